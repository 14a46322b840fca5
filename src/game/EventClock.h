// The game's sense of time: a monotonic clock, a way to sleep until the next event and serve
// it, and the two timers that start a computer turn and the next game between two computers.
// The turn engine runs on it. The program uses Qt's (QtEventClock, which serves the window's
// events while it waits); tests hand in a virtual one that runs a script of events, so a
// pause lasts no real time.
#pragma once

#include <functional>

class EventClock {
public:
    virtual ~EventClock() = default;

    // Seconds on a clock that never goes back.
    virtual double now() const = 0;
    // Sleeps until an event arrives or the clock reaches `deadline`, then serves every
    // pending event (each to completion, pauses included) and returns.
    virtual void waitAndServe(double deadline) = 0;
    // Timer 1 ticks every 500 ms (a computer turn), timer 2 every 100 ms (the next game of
    // two computers), while active; each tick calls onTick.
    virtual void setTimerActive(int timer, bool active) = 0;
    virtual bool timerActive(int timer) const = 0;

    std::function<void(int timer)> onTick;
};
