// One side's view of a deal in play: its own secret half (the places half or the slots half, as
// the deal's number gives it), the other side's commitments and every entry opened so far. It
// checks each opening of the other side and knows the card at a place only once both halves of
// its path are open.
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
    OpenedTooEarly,       // an opening before both sets are in, or the slots half's first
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
    // slotsSide holds the slots half of this deal (slotsSideOf(deal)), the other side the places
    // half; the host holds the slots half of the first deal.
    explicit DealState(FairDeal ownHalf, Side slotsSide = Side::Host);

    Side ownSide() const { return m_own.side(); }
    Side peerSide() const { return otherSide(m_own.side()); }
    Side slotsSide() const { return m_slotsSide; }
    // This side's half maps slots to cards: it knows each card as soon as the place's opening
    // is in, one message before the other side.
    bool ownsSlots() const { return ownSide() == m_slotsSide; }
    const QList<QByteArray>& ownCommitments() const { return m_own.commitments(); }

    // Takes the other side's commitments, sent under its side's name.
    DealFault takePeerCommitments(Side side, const QList<QByteArray>& hashes);
    bool bothCommitted() const { return !m_peerCommitments.isEmpty(); }

    // Our half of the path of the card turned at place (1..52): the places half opens the
    // place's slot, the slots half the card of that slot once the places half's opening is in.
    // Nothing before both sets of commitments are in, or when our half of this place is open
    // already.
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
    Side m_slotsSide;
    QList<QByteArray> m_peerCommitments;
    Entries m_slotOfPlace{};
    Entries m_placeOfSlot{};
    Entries m_cardOfSlot{}; // card + 1
    Entries m_slotOfCard{}; // indexed by card + 1
    int m_openedCards = 0;
};

} // namespace net
