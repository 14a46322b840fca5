// Lets a test pose the turn engine in a state (a turn running, given scores) without playing
// up to it; the game itself only reads these through the engine's accessors.
#pragma once

#include "TurnEngine.h"

struct TurnEngineTestAccess {
    static bool& busy(TurnEngine& engine) { return engine.Busy; }
    static std::array<int16_t, 3>& scores(TurnEngine& engine) { return engine.Score; }
};
