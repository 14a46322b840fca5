// A seat at the table: whoever makes the moves for one player. A person here turns cards on
// the table, the computer from its memory, the other machine's player through the network;
// the turn engine asks the seat to move without asking what kind it is. SeatTurn is what a
// seat may see and do while it moves.
#pragma once

class CardTable;
class Random;

// The turn as a moving seat sees it; the turn engine provides it.
class SeatTurn {
public:
    virtual ~SeatTurn() = default;

    virtual const CardTable& cards() const = 0;
    virtual Random& random() = 0;
    // The skill (0..10) of the player to move.
    virtual int skill() const = 0;
    // Waits `seconds` while serving events; a delay slot's seconds (none while a deal is put
    // off).
    virtual void Pause(double seconds) = 0;
    virtual double delayOf(int slot) const = 0;
    // The seat may turn a card now: it is to move, no deal is put off, fewer than two up.
    virtual bool mayTurn() const = 0;
    // Turns the card at position for the player to move and, when it is the second card up,
    // judges the two.
    virtual void turnCard(int position) = 0;
};

class Seat {
public:
    virtual ~Seat() = default;

    // Picks on the table (a press, the keyboard) count for this seat's player.
    virtual bool takesPicks() const { return false; }
    // The seat is to move and nothing else runs (a tick of Timer1, or the seat said its move
    // is ready): it turns its cards through `turn`, or returns at once when it has no move
    // ready yet.
    virtual void play(SeatTurn& turn) = 0;
};
