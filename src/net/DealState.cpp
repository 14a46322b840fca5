// One side's view of a deal in play.
#include "DealState.h"

#include "Commitment.h"

#include <utility>

namespace net {

namespace {
bool inRange(int n) {
    return n >= 1 && n <= kCardCount;
}
} // namespace

const char* dealFaultText(DealFault fault) {
    switch (fault) {
    case DealFault::None:
        return "no fault";
    case DealFault::WrongSide:
        return "commitments sent under the wrong side";
    case DealFault::CommitmentsTwice:
        return "commitments sent twice in one deal";
    case DealFault::BadCommitments:
        return "commitments of the wrong count or size";
    case DealFault::ReflectedCommitments:
        return "our own commitments sent back";
    case DealFault::OpenedTooEarly:
        return "an entry opened before its time";
    case DealFault::NotAskedFor:
        return "an entry opened that was not asked for";
    case DealFault::WrongOpening:
        return "an opening that does not match its commitment";
    case DealFault::PlaceTwice:
        return "a place opened twice";
    case DealFault::SlotTwice:
        return "a slot shown twice";
    case DealFault::CardTwice:
        return "a card shown twice";
    }
    return "unknown fault";
}

DealState::DealState(FairDeal ownHalf, Side slotsSide)
    : m_own(std::move(ownHalf))
    , m_slotsSide(slotsSide) {
}

// The list is stored only after every hash has passed. bothCommitted() goes by that list being
// non-empty, so a refused set leaves the deal as uncommitted as before.
DealFault DealState::takePeerCommitments(Side side, const QList<QByteArray>& hashes) {
    if (side != peerSide())
        return DealFault::WrongSide;
    if (bothCommitted())
        return DealFault::CommitmentsTwice;
    if (hashes.size() != kCardCount)
        return DealFault::BadCommitments;
    for (const QByteArray& hash : hashes) {
        if (hash.size() != kHashSize)
            return DealFault::BadCommitments;
        // Our hashes cover our own side's byte while checkOpening hashes with the other side's, so
        // a copied one is refused here instead of at its opening.
        if (m_own.commitments().contains(hash))
            return DealFault::ReflectedCommitments;
    }
    m_peerCommitments = hashes;
    return DealFault::None;
}

// A card's path is opened in two steps: the places half turns place into slot, then the slots half
// turns slot into card. If place 7 opens to slot 30 and slot 30 to value 12, cardAt(7) gives face
// 11. Each step is recorded as it is opened, so asking twice for the same place yields nothing the
// second time.
std::optional<Opening> DealState::openOwn(int place) {
    if (!bothCommitted() || !inRange(place))
        return std::nullopt;
    const int slot = m_slotOfPlace[place];
    if (!ownsSlots()) {
        if (slot != 0)
            return std::nullopt;
        Opening opening = m_own.open(place);
        recordPlace(place, opening.value);
        return opening;
    }
    // Slot 0 means the other side's opening for this place has not been taken yet, so there is no
    // key to open.
    if (slot == 0 || m_cardOfSlot[slot] != 0)
        return std::nullopt;
    Opening opening = m_own.open(slot);
    recordSlot(slot, opening.value);
    return opening;
}

DealFault DealState::takePeerOpening(int place, const Opening& opening) {
    if (!bothCommitted())
        return DealFault::OpenedTooEarly;
    if (!inRange(place))
        return DealFault::NotAskedFor;
    const int slot = m_slotOfPlace[place];
    if (ownsSlots()) {
        if (slot != 0)
            return DealFault::PlaceTwice;
        // The places half is keyed by place, so the key must be the very place that was turned.
        if (opening.key != place)
            return DealFault::NotAskedFor;
        // This has to come before the value is used as an index: it also proves the value lies in
        // 1..52.
        if (const DealFault fault = checkOpening(peerSide(), opening); fault != DealFault::None)
            return fault;
        // A matching hash shows only that the entry was committed to, not that the entries form a
        // permutation. Two places committed to the same slot both pass the hash and are caught
        // here.
        if (m_placeOfSlot[opening.value] != 0)
            return DealFault::SlotTwice;
        recordPlace(place, opening.value);
        return DealFault::None;
    }
    // Here the slot comes from our own openOwn for this place, which has to run before the other
    // side's card can be taken.
    if (slot == 0)
        return DealFault::OpenedTooEarly;
    if (m_cardOfSlot[slot] != 0)
        return DealFault::PlaceTwice;
    if (opening.key != slot)
        return DealFault::NotAskedFor;
    if (const DealFault fault = checkOpening(peerSide(), opening); fault != DealFault::None)
        return fault;
    // The same test for the slots half: two slots committed to one card are found when the second
    // is opened.
    if (m_slotOfCard[opening.value] != 0)
        return DealFault::CardTwice;
    recordSlot(slot, opening.value);
    return DealFault::None;
}

std::optional<int> DealState::cardAt(int place) const {
    if (!inRange(place))
        return std::nullopt;
    const int slot = m_slotOfPlace[place];
    if (slot == 0 || m_cardOfSlot[slot] == 0)
        return std::nullopt;
    // Cards are stored as 1..52 to keep 0 for unopened; faces are counted from 0.
    return m_cardOfSlot[slot] - 1;
}

DealFault DealState::checkOpening(Side side, const Opening& opening) const {
    if (!inRange(opening.key) || !inRange(opening.value) || opening.salt.size() != kSaltSize)
        return DealFault::WrongOpening;
    const QByteArray hash =
        commitmentOf(m_own.dealId(), side, opening.key, opening.value, opening.salt);
    // Keys start at 1 and the list at 0. The list must be filled by now, which takePeerOpening
    // ensures by asking bothCommitted() first.
    return hash == m_peerCommitments[opening.key - 1] ? DealFault::None : DealFault::WrongOpening;
}

// The two arrays are kept as inverses of each other; the reverse one makes a repeated slot visible
// in one lookup.
void DealState::recordPlace(int place, int slot) {
    m_slotOfPlace[place] = slot;
    m_placeOfSlot[slot] = place;
}

void DealState::recordSlot(int slot, int card) {
    m_cardOfSlot[slot] = card;
    m_slotOfCard[card] = slot;
    // Callers refuse a slot that already has a card, so each slot is counted once and complete()
    // can rely on the total.
    ++m_openedCards;
}

} // namespace net
