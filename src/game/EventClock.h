// The main window's sense of time: a monotonic clock, a way to sleep until the next event
// and serve it, and the window's two timers. The program uses Qt's (QtEventClock); tests
// hand in a virtual one that runs a script of events, so a pause lasts no real time.
#pragma once

#include <functional>

class EventClock {
public:
    virtual ~EventClock() = default;

    virtual double now() const = 0;
    // Sleeps until an event arrives or the clock reaches `deadline`, then serves what came.
    virtual void waitAndServe(double deadline) = 0;
    // Timer 1 ticks every 500 ms, timer 2 every 100 ms, while active; each tick calls onTick.
    virtual void setTimerActive(int timer, bool active) = 0;
    virtual bool timerActive(int timer) const = 0;

    std::function<void(int timer)> onTick;
};
