// The game's clock on virtual time: a pause lasts no real time, and the events a test
// schedules run exactly when the virtual clock reaches them, inside a pause or between
// turns, together with the two timers. The window tests hand it to the main window; the
// headless games (GameFixture) run on it too.
#pragma once

#include "EventClock.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>

class VirtualClock : public EventClock {
public:
    static constexpr double kOff = std::numeric_limits<double>::infinity();

    double t = 0;
    std::multimap<double, std::function<void()>> script;
    int depth = 0;  // how many pauses are waiting right now
    int served = 0; // waits that ran an event or a tick

    void at(double time, std::function<void()> action) { script.emplace(time, std::move(action)); }

    double now() const override { return t; }

    void waitAndServe(double deadline) override {
        // Whatever Qt has posted meanwhile (resizes, repaints, deletions) is served too.
        QCoreApplication::sendPostedEvents();
        ++depth;
        if (nextDue() <= deadline) {
            ++served;
            runNext();
        } else
            t = std::max(t, deadline);
        --depth;
    }

    void setTimerActive(GameTimer timer, bool active) override {
        m_due[index(timer)] = active ? t + intervalOf(timer) : kOff;
    }
    bool timerActive(GameTimer timer) const override { return m_due[index(timer)] != kOff; }

    double nextDue() const {
        double due = std::min(m_due[1], m_due[2]);
        if (!script.empty())
            due = std::min(due, script.begin()->first);
        return due;
    }

    // Runs the next due event or tick, outside or inside a pause.
    void runNext() {
        const double due = nextDue();
        if (due == kOff)
            return;
        t = std::max(t, due);
        if (!script.empty() && script.begin()->first == due) {
            auto action = std::move(script.begin()->second);
            script.erase(script.begin());
            action();
            return;
        }
        const GameTimer timer = m_due[1] == due ? GameTimer::Timer1 : GameTimer::Timer2;
        m_due[index(timer)] = t + intervalOf(timer); // repeating, as a QTimer
        if (onTick)
            onTick(timer);
    }

    // Runs everything due up to `time` at the top level.
    void runUntil(double time) {
        while (nextDue() <= time)
            runNext();
        t = std::max(t, time);
    }

    // Runs until `done` holds, or gives up after `limit` seconds of virtual time.
    bool runUntil(const std::function<bool()>& done, double limit) {
        const double end = t + limit;
        while (!done()) {
            if (nextDue() > end)
                return false;
            runNext();
        }
        return true;
    }

private:
    static size_t index(GameTimer timer) { return static_cast<size_t>(timer); }

    std::array<double, 3> m_due{kOff, kOff, kOff};
};
