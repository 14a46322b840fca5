// A GameHost with a virtual clock beside it: scripted events and the two timers run when the
// clock reaches them, inside a pause or between turns, so a test drives whole games in
// microseconds and places a command exactly inside any wait. The scheduling is
// VirtualClock's, the same the window tests use; this records what the engine shows.
#pragma once

#include "GameHost.h"
#include "VirtualClock.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <stdexcept>

// Thrown by a scripted exit: unwinds out of every pause, so nothing of the turn runs after.
struct ProcessEnded : std::runtime_error {
    ProcessEnded()
        : std::runtime_error("process ended") {}
};

class VirtualHost : public GameHost {
public:
    VirtualHost() = default;
    VirtualHost(const VirtualHost&) = delete;
    VirtualHost& operator=(const VirtualHost&) = delete;

    VirtualClock clock;
    double& now = clock.t;
    std::multimap<double, std::function<void()>>& script = clock.script;
    std::array<QString, 4> panels;
    QString winner;
    bool winnerShown = false;
    int& servedEvents = clock.served; // events run inside pauses
    int deals = 0;                    // every deal hides the winner label exactly once
    double lastDealAt = 0;
    QStringList announcements; // every sentence the engine announced, in order
    QList<double> announcedAt; // and when
    double turnSeconds = 0;    // how long a card takes to turn over
    QList<TableSound> sounds;  // every sound asked for, in order

    void at(double time, std::function<void()> action) { clock.at(time, std::move(action)); }
    void runUntil(double time) { clock.runUntil(time); }
    bool runUntil(const std::function<bool()>& done, double limit) {
        return clock.runUntil(done, limit);
    }

    bool timer1Enabled() const { return clock.timerActive(GameTimer::Timer1); }
    bool timer2Enabled() const { return clock.timerActive(GameTimer::Timer2); }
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
    void announce(const QString& text) override {
        announcements << text;
        announcedAt << now;
    }
    double cardTurnSeconds() const override { return turnSeconds; }
    void playSound(TableSound sound) override { sounds << sound; }
};
