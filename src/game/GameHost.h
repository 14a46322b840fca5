// What the turn engine needs from the window it runs in: a monotonic clock, a way to serve
// window events while it waits, the two timers, the status panels and the winner label, and
// a voice for what happens on the table.
// The main window implements it with Qt; tests implement it with a virtual clock and a
// script of events.
#pragma once

#include <QString>

// What a player may hear of the table.
enum class TableSound {
    CardTurned, // a card turns face up
    PairTaken,  // a pair leaves the table
    GameWon,    // the last pair is taken and the result shows
};

class GameHost {
public:
    virtual ~GameHost() = default;

    // Seconds on a clock that never goes back.
    virtual double monotonicSeconds() const = 0;
    // Sleeps until an event arrives or the clock reaches `deadline`, then serves every
    // pending event (each to completion, pauses included) and returns.
    virtual void serveEvents(double deadline) = 0;

    virtual void setTimer1Enabled(bool enabled) = 0; // 500 ms: a computer turn
    virtual void setTimer2Enabled(bool enabled) = 0; // 100 ms: the next game of two computers
    virtual bool timer2Enabled() const = 0;

    // Panels 1..3 of the status bar.
    virtual void setPanelText(int panel, const QString& text) = 0;
    // The winner label over the table; the caption breaks its line at a carriage return.
    virtual void showWinner(const QString& caption) = 0;
    virtual void hideWinner() = 0;

    // One short sentence about what just happened ("Player One turns the Queen of Hearts",
    // "No match. Player Two's Turn"), for those who follow the game by ear. The window hands
    // it to a screen reader; a host without one ignores it.
    virtual void announce(const QString& /*text*/) {}

    // How long a card takes to turn over on the table, in seconds: the engine counts a card
    // as face up (says it, and starts the delays that follow) only once it has turned. 0, the
    // default, turns cards at once.
    virtual double cardTurnSeconds() const { return 0; }
    // A sound for what just happened; a host without sounds ignores it.
    virtual void playSound(TableSound /*sound*/) {}
};
