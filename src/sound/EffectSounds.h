// The table's sounds through Qt Multimedia's QSoundEffect, which plays short sounds held in
// memory with little delay. The effects live in a thread of their own: connecting to the
// sound server (or finding there is none) and every play happen there, so the game never
// waits on it. With no audio device, no sound server or a device that fails, the effects
// report an error and are simply not heard: no message, no delay.
#pragma once

#include "SoundPlayer.h"

#include <QObject>

#include <memory>

class QThread;
class SoundWorker;

class EffectSounds : public SoundPlayer {
public:
    EffectSounds();
    ~EffectSounds() override;
    EffectSounds(const EffectSounds&) = delete;
    EffectSounds& operator=(const EffectSounds&) = delete;

    void play(TableSound sound) override;

    // How many sounds were handed to a working device so far, and how many found none
    // (or a failing one) and were dropped; both counted in the sound thread.
    int heard() const;
    int dropped() const;

private:
    QThread* m_thread = nullptr;
    SoundWorker* m_worker = nullptr;
};
