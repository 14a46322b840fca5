// Who deals the cards and knows their faces. At one table the faces are shuffled here and
// known from the start; across two machines each face becomes known only as its card is
// turned, and a new deal needs both machines. The turn engine asks the dealer for a deal and
// for the face of each card turned, and tells it when a result shows.
#pragma once

#include <functional>
#include <optional>

class CardTable;

class Dealer {
public:
    virtual ~Dealer() = default;

    // Lays a new deal on `cards` (their states are reset after): true when the deal lies there
    // now; false when it cannot come at once (it is asked of the other machine and comes
    // later, laid by a call to the engine's NewGame).
    virtual bool lay(CardTable& cards) = 0;
    // The face (0..51) at position on `cards`, turned now by the player to move, once it is
    // known here. A dealer that must wait for it serves events meanwhile, until the face
    // comes, the game ends, or `stop` says the turn is over; then none.
    virtual std::optional<int> reveal(const CardTable& cards, int position,
                                      const std::function<bool()>& stop) = 0;
    // The last pair is off and the result shows on the table, with the engine's scores.
    virtual void gameShown(int /*score1*/, int /*score2*/) {}
};
