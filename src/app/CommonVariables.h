// The values every part of the game shares: the drawn card size, the chosen back,
// the players' display names and the computer's two picks of the running turn.
#pragma once

#include "CardLib.h"

#include <QString>

#include <array>
#include <cstdint>

struct CommonVariables {
    int32_t CardWidth = 0; // native size after cardsInit, then the size of the latest layout
    int32_t CardHeight = 0;
    float CardAspect = 1.5f;               // native height / native width, set once at start
    int32_t CardBack = kDefaultBackId;     // id of the chosen back
    std::array<QString, 3> PlayerNames;    // display names, indexed by player 1 and 2
    std::array<int16_t, 2> ComputerPick{}; // first and second position of a computer turn
};
