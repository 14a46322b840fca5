// A GameHost on a virtual clock: scripted events and the two timers run when the clock
// reaches them, inside a pause or between turns, so a test drives whole games in
// microseconds and places a command exactly inside any wait.
#pragma once

#include "GameHost.h"
#include "TurnEngine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

// Thrown by a scripted exit: unwinds out of every pause, so nothing of the turn runs after.
struct ProcessEnded : std::runtime_error {
    ProcessEnded()
        : std::runtime_error("process ended") {}
};

class VirtualHost : public GameHost {
public:
    static constexpr double kTimer1Interval = 0.5;
    static constexpr double kTimer2Interval = 0.1;
    static constexpr double kOff = std::numeric_limits<double>::infinity();

    TurnEngine* engine = nullptr;
    double now = 0;
    std::multimap<double, std::function<void()>> script;
    double timer1Due = kOff;
    double timer2Due = kOff;
    std::array<QString, 4> panels;
    QString winner;
    bool winnerShown = false;
    int servedEvents = 0; // events run inside pauses
    int deals = 0;        // every deal hides the winner label exactly once
    double lastDealAt = 0;
    QStringList announcements; // every sentence the engine announced, in order

    void at(double time, std::function<void()> action) { script.emplace(time, std::move(action)); }

    double monotonicSeconds() const override { return now; }

    void serveEvents(double deadline) override {
        if (nextDue() > deadline) {
            now = std::max(now, deadline);
            return;
        }
        ++servedEvents;
        runNext();
    }

    // Runs everything due up to `time` outside any pause, then sets the clock to it.
    void runUntil(double time) {
        while (nextDue() <= time)
            runNext();
        now = std::max(now, time);
    }

    // Runs until `done` holds, or gives up after `limit` seconds of virtual time.
    bool runUntil(const std::function<bool()>& done, double limit) {
        const double end = now + limit;
        while (!done()) {
            if (nextDue() > end)
                return false;
            runNext();
        }
        return true;
    }

    void setTimer1Enabled(bool enabled) override {
        timer1Due = enabled ? now + kTimer1Interval : kOff;
    }
    void setTimer2Enabled(bool enabled) override {
        timer2Due = enabled ? now + kTimer2Interval : kOff;
    }
    bool timer2Enabled() const override { return timer2Due != kOff; }
    bool timer1Enabled() const { return timer1Due != kOff; }
    void setPanelText(int panel, const QString& text) override {
        panels[static_cast<size_t>(panel)] = text;
    }
    void showWinner(const QString& caption) override {
        winner = caption;
        winnerShown = true;
    }
    void hideWinner() override {
        winnerShown = false;
        ++deals;
        lastDealAt = now;
    }
    void announce(const QString& text) override { announcements << text; }

private:
    double nextDue() const {
        double due = std::min(timer1Due, timer2Due);
        if (!script.empty())
            due = std::min(due, script.begin()->first);
        return due;
    }

    void runNext() {
        const double due = nextDue();
        now = std::max(now, due);
        if (!script.empty() && script.begin()->first == due) {
            auto action = std::move(script.begin()->second);
            script.erase(script.begin());
            action();
        } else if (timer1Due == due) {
            timer1Due = now + kTimer1Interval; // a repeating timer, as in Qt
            engine->Timer1Tick();
        } else {
            timer2Due = now + kTimer2Interval;
            engine->Timer2Tick();
        }
    }
};
