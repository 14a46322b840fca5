/*
 * The computer seat acts on the table only through SeatTurn, whose turnCard also judges the pair,
 * while the dealer answers at once from the shuffled deck.
 */
#include "LocalSeats.h"

#include "CardTable.h"
#include "OptionValues.h"
#include "Random.h"

void ComputerSeat::ComputerPlay(SeatTurn& turn) {
    const CardTable& cards = turn.cards();
    // A card already up (the player became a computer after turning it) is the first card.
    int firstUp = 0;
    for (int p = 1; p <= kPositions && firstUp == 0; ++p) {
        if (cards.isFaceUpOnTable(p))
            firstUp = p;
    }
    // At skill 7 a draw of 0.65 plays from memory (6.5 < 7) and 0.72 plays at random.
    const double r = turn.random().next();
    if (playsFromMemory(r, turn.skill()))
        ComputerPlayStrategyWin(cards, turn.random(), m_computerPick, firstUp);
    else
        ComputerPlayStrategyLoose(cards, turn.random(), m_computerPick, firstUp);

    if (firstUp == 0)
        turn.turnCard(m_computerPick[0]);
    // Events are served here, but a new deal requested meanwhile waits for the turn to end, so the
    // second pick still fits this table.
    turn.Pause(turn.delayOf(FlipTimeBetweenComputerSelections));
    turn.turnCard(m_computerPick[1]);
}

bool ShuffledDealer::lay(CardTable& cards) {
    cards.ShuffleTheDeck(m_random);
    return true;
}

std::optional<int> ShuffledDealer::reveal(const CardTable& cards, int position,
                                          const std::function<bool()>& /*stop*/) {
    // Without a face the engine leaves the card unturned; nothing here waits, so `stop` is not
    // consulted.
    if (!cards.faceKnown(position))
        return std::nullopt;
    return cards(position, CardValue);
}
