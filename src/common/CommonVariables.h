// The values several parts of the game share: the drawn card size, the chosen back and the
// players' display names.
#pragma once

#include "CardLib.h"

#include <QString>

#include <array>
#include <cstdint>

struct CommonVariables {
    int32_t CardWidth = 0; // native size after cardsInit, then the size of the latest layout
    int32_t CardHeight = 0;
    float CardAspect = 1.5f;            // native height / native width, set once at start
    int32_t CardBack = kDefaultBackId;  // id of the chosen back
    std::array<QString, 3> PlayerNames; // display names, indexed by player 1 and 2
};
