#include "ComputerOpponent.h"

#include "CardTable.h"
#include "Random.h"

#include <vector>

namespace {

using PositionList = std::vector<int16_t>;

PositionList positionsWhere(const CardTable& cards, auto&& predicate) {
    PositionList list;
    for (int p = 1; p <= kPositions; ++p) {
        if (cards.isOnTable(p) && predicate(p))
            list.push_back(static_cast<int16_t>(p));
    }
    return list;
}

// The entry numbered floor(n r) + 1 of a list of n entries.
int16_t randomEntry(const PositionList& list, Random& random) {
    return list[static_cast<size_t>(random.nextIndex(static_cast<int>(list.size())))];
}

// A random entry that differs from `other`; the list must hold another entry.
int16_t randomEntryOtherThan(const PositionList& list, int other, Random& random) {
    int16_t pick = 0;
    do {
        pick = randomEntry(list, random);
    } while (pick == other);
    return pick;
}

bool isSeen(const CardTable& cards, int p) {
    return cards(p, CardUnseen) == 0;
}

// Second card for a turn whose first card is already up, from memory.
int16_t partnerFromMemory(const CardTable& cards, Random& random, int first) {
    for (int p = 1; p <= kPositions; ++p) {
        if (p != first && cards.isOnTable(p) && isSeen(cards, p) &&
            cards(p, CardRank) == cards(first, CardRank))
            return static_cast<int16_t>(p);
    }
    const PositionList unseen =
        positionsWhere(cards, [&](int p) { return p != first && !isSeen(cards, p); });
    if (!unseen.empty())
        return randomEntry(unseen, random);
    const PositionList others = positionsWhere(cards, [&](int p) { return p != first; });
    return randomEntry(others, random);
}

} // namespace

bool playsFromMemory(double r, int skill) {
    return !(10.0 * r >= skill);
}

void ComputerPlayStrategyWin(const CardTable& cards, Random& random, Picks& ComputerPick,
                             int firstUp) {
    if (firstUp != 0) {
        ComputerPick = {static_cast<int16_t>(firstUp), partnerFromMemory(cards, random, firstUp)};
        return;
    }

    // A known pair: the last one found wins, i.e. the highest lower position, paired with
    // the nearest higher card of its rank.
    bool found = false;
    for (int i = 1; i <= kPositions; ++i) {
        if (!cards.isOnTable(i) || !isSeen(cards, i))
            continue;
        for (int k = i + 1; k <= kPositions; ++k) {
            if (cards.isOnTable(k) && isSeen(cards, k) &&
                cards(i, CardRank) == cards(k, CardRank)) {
                ComputerPick = {static_cast<int16_t>(i), static_cast<int16_t>(k)};
                found = true;
                break;
            }
        }
    }
    if (found)
        return;

    const PositionList unseen = positionsWhere(cards, [&](int p) { return !isSeen(cards, p); });
    const PositionList seen = positionsWhere(cards, [&](int p) { return isSeen(cards, p); });
    // Every rank keeps an even count on the table, so with no known pair at least one card
    // is unseen; should that ever not hold, a random turn is still a legal one.
    if (unseen.empty()) {
        ComputerPlayStrategyLoose(cards, random, ComputerPick);
        return;
    }
    ComputerPick[0] = randomEntry(unseen, random);
    if (unseen.size() >= 2)
        ComputerPick[1] = randomEntryOtherThan(unseen, ComputerPick[0], random);
    else
        ComputerPick[1] = randomEntry(seen, random);
}

void ComputerPlayStrategyLoose(const CardTable& cards, Random& random, Picks& ComputerPick,
                               int firstUp) {
    const PositionList onTable = positionsWhere(cards, [](int) { return true; });
    if (firstUp != 0) {
        ComputerPick = {static_cast<int16_t>(firstUp),
                        randomEntryOtherThan(onTable, firstUp, random)};
        return;
    }
    const int a = random.nextIndex(static_cast<int>(onTable.size()));
    int b = a;
    do {
        b = random.nextIndex(static_cast<int>(onTable.size()));
    } while (b == a);
    ComputerPick = {onTable[static_cast<size_t>(a)], onTable[static_cast<size_t>(b)]};
}
