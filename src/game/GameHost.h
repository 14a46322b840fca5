// What the turn engine shows in the window it runs in: the status panels and the winner
// label, a voice for what happens on the table, its sounds and how long a card takes to
// turn. Time and the timers are the engine's EventClock, apart from this.
// The main window implements it with Qt; tests implement it by recording what is shown.
#pragma once

#include "TableSound.h"

#include <QString>

class GameHost {
public:
    virtual ~GameHost() = default;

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
