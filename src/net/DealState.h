// One side's view of a deal in play: its own secret half, the other side's commitments and
// every entry opened so far. It checks each opening of the other side and knows the card at a
// place only once both halves of its path are open.
#pragma once

#include "FairDeal.h"
#include "NetProtocol.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

namespace net {

// What is wrong with something the other side sent in a deal: each one ends the game.
enum class DealFault {
    None,
    WrongSide,            // commitments sent under our own side's name
    CommitmentsTwice,     // a second set of commitments in one deal
    BadCommitments,       // not 52 values of 32 bytes
    ReflectedCommitments, // one of our own commitments sent back as the other side's
    OpenedTooEarly,       // an opening before both sets are in, or the host's before the guest's
    NotAskedFor,          // an opening of another place or slot than the turned card's
    WrongOpening,         // the opening does not match its commitment
    PlaceTwice,           // a place opened a second time
    SlotTwice,            // two places led to the same slot
    CardTwice,            // two slots held the same card
};

// A short English sentence for the log (the player sees a translated one from the window).
const char* dealFaultText(DealFault fault);

class DealState {
public:
    explicit DealState(FairDeal ownHalf);

    Side ownSide() const { return m_own.side(); }
    Side peerSide() const { return otherSide(m_own.side()); }
    const QList<QByteArray>& ownCommitments() const { return m_own.commitments(); }

    // Takes the other side's commitments, sent under its side's name.
    DealFault takePeerCommitments(Side side, const QList<QByteArray>& hashes);
    bool bothCommitted() const { return !m_peerCommitments.isEmpty(); }

    // Our half of the path of the card turned at place (1..52): the guest opens the place's
    // slot, the host the card of that slot once the guest's opening is in. Nothing before both
    // sets of commitments are in, or when our half of this place is open already.
    std::optional<Opening> openOwn(int place);
    // Checks and takes the other side's opening for the card turned at place (1..52).
    DealFault takePeerOpening(int place, const Opening& opening);

    // The face (0..51) at place, known only when both halves of its path are open.
    std::optional<int> cardAt(int place) const;
    // Every place's card is known: both permutations were opened and checked whole.
    bool complete() const { return m_openedCards == kCardCount; }

private:
    using Entries = std::array<int, kCardCount + 1>; // index 1..52, 0 = not opened

    DealFault checkOpening(Side side, const Opening& opening) const;
    void recordPlace(int place, int slot);
    void recordSlot(int slot, int card);

    FairDeal m_own;
    QList<QByteArray> m_peerCommitments;
    Entries m_slotOfPlace{};
    Entries m_placeOfSlot{};
    Entries m_cardOfSlot{}; // card + 1
    Entries m_slotOfCard{}; // indexed by card + 1
    int m_openedCards = 0;
};

} // namespace net
