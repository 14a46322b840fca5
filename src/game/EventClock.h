// The game's sense of time: a monotonic clock, a way to sleep until the next event and serve
// it, and the two timers that start a computer turn and the next game between two computers.
// The turn engine runs on it. The program uses Qt's (QtEventClock, which serves the window's
// events while it waits); tests hand in a virtual one that runs a script of events, so a
// pause lasts no real time.
#pragma once

#include <functional>

// The engine's two timers, by their names at the table.
enum class GameTimer {
    Timer1 = 1, // every 500 ms: the turn of a seat that plays by itself (a computer)
    Timer2 = 2, // every 100 ms once a game has ended: the next game of two computers
};

class EventClock {
public:
    virtual ~EventClock() = default;

    // Seconds on a clock that never goes back.
    virtual double now() const = 0;
    // Sleeps until an event arrives or the clock reaches `deadline`, then serves every
    // pending event (each to completion, pauses included) and returns.
    virtual void waitAndServe(double deadline) = 0;
    // Each timer ticks at its interval while active; each tick calls onTick.
    virtual void setTimerActive(GameTimer timer, bool active) = 0;
    virtual bool timerActive(GameTimer timer) const = 0;

    // The interval of a timer, in seconds.
    static constexpr double intervalOf(GameTimer timer) {
        return timer == GameTimer::Timer1 ? 0.5 : 0.1;
    }

    std::function<void(GameTimer timer)> onTick;
};
