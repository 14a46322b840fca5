#include "RecordBook.h"

#include <algorithm>
#include <limits>

namespace {

// Counts stop at the largest int rather than wrap: a file of counts a program cannot hold
// would be set aside at the next start.
void addUpTo(int& count, int amount) {
    count = amount > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max()
                                                             : count + amount;
}

} // namespace

bool isRecordable(const GameResult& result) {
    const auto& [one, two] = result.players;
    return (!one.computer || !two.computer) && !(one == two);
}

int PairingRecord::sideOf(const PlayerIdentity& who) const {
    if (players[0] == who)
        return 0;
    if (players[1] == who)
        return 1;
    return -1;
}

bool PairingRecord::isPairing(const PlayerIdentity& a, const PlayerIdentity& b) const {
    return (players[0] == a && players[1] == b) || (players[0] == b && players[1] == a);
}

const PairingRecord* RecordBook::find(const PlayerIdentity& a, const PlayerIdentity& b) const {
    const auto it = std::find_if(m_pairings.begin(), m_pairings.end(),
                                 [&](const PairingRecord& r) { return r.isPairing(a, b); });
    return it == m_pairings.end() ? nullptr : &*it;
}

bool RecordBook::add(const GameResult& result, const QDateTime& when) {
    if (!isRecordable(result))
        return false;
    const auto& seats = result.players;
    auto it = std::find_if(m_pairings.begin(), m_pairings.end(),
                           [&](const PairingRecord& r) { return r.isPairing(seats[0], seats[1]); });
    PairingRecord record;
    if (it != m_pairings.end()) {
        record = std::move(*it);
        m_pairings.erase(it);
    } else if (seats[0].computer) {
        // A person is listed first: the records read as the person's own.
        record.players = {seats[1], seats[0]};
    } else {
        record.players = {seats[0], seats[1]};
    }

    // seatOf[s]: the seat (0 or 1) that side s of the record took in this game.
    const bool sameSeats = record.sideOf(seats[0]) == 0;
    const std::array<int, 2> seatOf{sameSeats ? 0 : 1, sameSeats ? 1 : 0};
    // Once games are full, no more are counted, so wins and ties keep adding up to games and
    // network games stay within them; the other counts carry on, each up to its own limit.
    const bool counted = record.games < std::numeric_limits<int>::max();
    if (counted) {
        ++record.games;
        if (result.network)
            ++record.networkGames;
    }
    for (size_t s = 0; s < 2; ++s) {
        const auto seat = static_cast<size_t>(seatOf[s]);
        addUpTo(record.pairs[s], result.pairs[seat]);
        record.bestGame[s] = std::max(record.bestGame[s], result.pairs[seat]);
        record.longestRun[s] = std::max(record.longestRun[s], result.longestRun[seat]);
    }
    const int p0 = result.pairs[static_cast<size_t>(seatOf[0])];
    const int p1 = result.pairs[static_cast<size_t>(seatOf[1])];
    if (p0 == p1) {
        if (counted)
            ++record.ties;
        record.streak = {0, 0}; // a tie ends both streaks
    } else {
        const size_t winner = p0 > p1 ? 0 : 1;
        if (counted)
            ++record.wins[winner];
        addUpTo(record.streak[winner], 1);
        record.streak[1 - winner] = 0;
        record.longestStreak[winner] =
            std::max(record.longestStreak[winner], record.streak[winner]);
    }
    record.lastPlayed = when.toUTC();
    m_pairings.insert(m_pairings.begin(), std::move(record));
    return true;
}
