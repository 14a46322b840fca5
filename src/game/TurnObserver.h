// What a game's course looks like to someone who only follows it: each deal, each judged
// pair of cards and the end of the game, in the order they happen. The turn engine tells an
// observer; the observer changes nothing in the game (the records of play listen this way).
#pragma once

class TurnObserver {
public:
    virtual ~TurnObserver() = default;

    // A new deal lies on the table; a game that was running is gone unfinished.
    virtual void dealt() = 0;
    // Two cards of `player` (1 or 2) were judged: a pair taken (the player goes on) or a
    // miss (the turn passes).
    virtual void judged(int player, bool matched) = 0;
    // The last pair is taken; the final scores (2 a pair) of players 1 and 2.
    virtual void gameOver(int score1, int score2) = 0;
};
