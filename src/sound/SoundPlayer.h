// What the window plays its sounds through: one call per sound, which returns at once and
// never fails where anyone can see it. The program hands in LazySounds, which loads
// EffectSounds at the first sound; tests hand in a recorder, or nothing.
#pragma once

#include "TableSound.h"

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(TableSound sound) = 0;
};
