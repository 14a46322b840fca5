// The values several parts of the game share: the drawn card size (set by the start-up
// and each layout of the table, read by the table and its window), the chosen back (set by
// the options, drawn by the table) and the players' display names (set by the options,
// spoken by the turn engine, kept by the records).
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct CommonVariables {
    int32_t CardWidth = 0; // native size after cardsInit, then the size of the latest layout
    int32_t CardHeight = 0;
    float CardAspect = 1.5f;            // native height / native width, set once at start
    int32_t CardBack = 64;              // id of the chosen back ("Island")
    std::array<QString, 3> PlayerNames; // display names, indexed by player 1 and 2
};
