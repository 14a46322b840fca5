// Two game clocks on one virtual time, for two sessions that play each other in one test
// process over loopback. A wait first serves what Qt has (the sockets, the queued calls),
// then runs the earliest timer tick of either clock that is due by its deadline, as two
// programs' timers would fire; otherwise virtual time moves on to the deadline. A pause
// lasts no real time, and the network's replies come as fast as the loopback brings them.
#pragma once

#include "EventClock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

class SharedVirtualTime {
public:
    class Clock : public EventClock {
    public:
        explicit Clock(SharedVirtualTime& time)
            : m_time(time) {
            m_time.m_clocks.push_back(this);
        }
        double now() const override { return m_time.t; }
        void waitAndServe(double deadline) override { m_time.serve(deadline); }
        void setTimerActive(GameTimer timer, bool active) override {
            m_due[static_cast<size_t>(timer)] = active ? m_time.t + intervalOf(timer) : kOff;
        }
        bool timerActive(GameTimer timer) const override {
            return m_due[static_cast<size_t>(timer)] != kOff;
        }

    private:
        friend class SharedVirtualTime;
        SharedVirtualTime& m_time;
        std::array<double, 3> m_due{kOff, kOff, kOff};
    };

    static constexpr double kOff = std::numeric_limits<double>::infinity();
    double t = 0;

    // One step of the top level: serve, then run a tick due within `step` seconds.
    void step(double step = 0.1) { serve(t + step); }

private:
    void serve(double deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Clock* clock = nullptr;
        int timer = 0;
        double due = kOff;
        for (Clock* c : m_clocks) {
            for (int k = 1; k <= 2; ++k) {
                if (c->m_due[static_cast<size_t>(k)] < due) {
                    due = c->m_due[static_cast<size_t>(k)];
                    clock = c;
                    timer = k;
                }
            }
        }
        if (clock && due <= deadline) {
            t = std::max(t, due);
            const auto which = static_cast<GameTimer>(timer);
            clock->m_due[static_cast<size_t>(timer)] = t + EventClock::intervalOf(which);
            if (clock->onTick)
                clock->onTick(which);
            return;
        }
        t = std::max(t, deadline);
    }

    std::vector<Clock*> m_clocks;
};
