// The seats of a game at this table: a person, whose moves are the picks on the table; the
// computer, which plays a whole turn from its memory at its skill; and the dealer that
// shuffles the deck here, every face known from the start.
#pragma once

#include "ComputerOpponent.h"
#include "Dealer.h"
#include "Seat.h"

class PersonSeat : public Seat {
public:
    bool takesPicks() const override { return true; }
    // A person's cards come as picks, never by themselves.
    void play(SeatTurn& /*turn*/) override {}
};

class ComputerSeat : public Seat {
public:
    void play(SeatTurn& turn) override { ComputerPlay(turn); }
    // One whole turn: a strategy drawn against the skill picks two cards, the first is
    // turned, a pause, then the second, and the two are judged.
    void ComputerPlay(SeatTurn& turn);
    // The first and second position picked in the latest turn.
    const Picks& computerPick() const { return m_computerPick; }

private:
    Picks m_computerPick{};
};

class ShuffledDealer : public Dealer {
public:
    explicit ShuffledDealer(Random& random)
        : m_random(random) {}
    bool lay(CardTable& cards) override;
    std::optional<int> reveal(const CardTable& cards, int position,
                              const std::function<bool()>& stop) override;

private:
    Random& m_random;
};
