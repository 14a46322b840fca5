// Who sits where: one value for each game on the table. Each seat has the one who moves for
// it, the kind, name and skill it plays as, and whether it plays at this table or on another
// machine; the dealer and the four delays govern the whole game. The options make it for a
// game at one table, the network game for a game across two machines; the turn engine, the
// records, the status bar and the announcements all read it. A game alone has one seat in
// play, player 1's: a miss leaves the turn with that player, and the engine counts the turns.
#pragma once

#include "OptionValues.h"

#include <QString>

#include <array>

class Dealer;
class Seat;

struct SeatPlayer {
    Seat* player = nullptr; // who moves for this seat
    PlayerKind kind = PlayerKind::Person;
    QString name; // as the table shows it
    int skill = 5;
    bool here = true; // plays at this table (false: on the other machine)
    // Shown as this table's own player ("Ann (you)"): in a game across two machines each
    // table marks its own, so two players of one name are told apart. Never recorded.
    bool you = false;
};

struct Seats {
    std::array<SeatPlayer, 3> seat; // indexed by player 1 and 2
    std::array<int, 5> delay{};     // whole seconds, slots 1..4 (DelaySlot)
    Dealer* dealer = nullptr;
    bool alone = false; // player 1 plays alone; seat 2 is not in play

    const SeatPlayer& operator[](int player) const { return seat[static_cast<size_t>(player)]; }
    SeatPlayer& operator[](int player) { return seat[static_cast<size_t>(player)]; }
    bool isComputer(int player) const { return (*this)[player].kind == PlayerKind::Computer; }
    // Every player in play is a computer: a finished game is followed by the next one.
    bool onlyComputers() const { return isComputer(1) && (alone || isComputer(2)); }
    // One of the players plays on another machine.
    bool acrossMachines() const { return !(*this)[1].here || (!alone && !(*this)[2].here); }
    // Who moves after `player` misses: the other player, or the same one alone.
    int afterMiss(int player) const { return alone ? player : (player == 1 ? 2 : 1); }
};

// The seats of a game at this table as the options set them: each player's kind and skill,
// the names PlayerNames holds, the options' delays; `person` and `computer` move for them.
Seats seatsAtOneTable(const OptionValues& options, const std::array<QString, 3>& names,
                      Seat& person, Seat& computer, Dealer& dealer);
