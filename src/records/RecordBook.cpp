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

// A history gains an entry at its end and keeps the latest kHistoryLimit.
void remember(std::vector<HistoryEntry>& history, const HistoryEntry& entry) {
    if (history.size() >= size_t(kHistoryLimit))
        history.erase(history.begin(),
                      history.begin() +
                          static_cast<std::ptrdiff_t>(history.size() - size_t(kHistoryLimit) + 1));
    history.push_back(entry);
}

// A deal's pairs as the history keeps them: each within a deal, and together too.
std::array<int, 2> pairsOfADeal(int first, int second) {
    const int a = std::clamp(first, 0, kPairsInADeal);
    return {a, std::clamp(second, 0, kPairsInADeal - a)};
}

std::array<PlayerIdentity, 2> recorded(const std::array<PlayerIdentity, 2>& players) {
    return {players[0].recorded(), players[1].recorded()};
}

} // namespace

QString recordedName(const QString& name) {
    if (name.size() <= kMaxRecordedNameLength)
        return name;
    qsizetype end = kMaxRecordedNameLength;
    if (name.at(end - 1).isHighSurrogate())
        --end;
    return name.left(end);
}

bool isRecordable(const GameResult& result) {
    const auto [one, two] = recorded(result.players);
    return (!one.computer || !two.computer) && !(one == two);
}

bool isRecordable(const UnfinishedDeal& deal) {
    return (deal.leaver == 0 || deal.leaver == 1) &&
           isRecordable(GameResult{.players = deal.players});
}

bool isRecordable(const SoloGame& game) {
    return !game.player.computer && game.turns > 0;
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
    const PlayerIdentity one = a.recorded();
    const PlayerIdentity two = b.recorded();
    const auto it = std::find_if(m_pairings.begin(), m_pairings.end(),
                                 [&](const PairingRecord& r) { return r.isPairing(one, two); });
    return it == m_pairings.end() ? nullptr : &*it;
}

const SoloRecord* RecordBook::findSolo(const PlayerIdentity& player) const {
    const PlayerIdentity who = player.recorded();
    const auto it = std::find_if(m_solos.begin(), m_solos.end(),
                                 [&](const SoloRecord& r) { return r.player == who; });
    return it == m_solos.end() ? nullptr : &*it;
}

PairingRecord& RecordBook::takeToFront(const std::array<PlayerIdentity, 2>& players,
                                       std::array<size_t, 2>& seatOf) {
    auto it = std::find_if(m_pairings.begin(), m_pairings.end(), [&](const PairingRecord& r) {
        return r.isPairing(players[0], players[1]);
    });
    PairingRecord record;
    if (it != m_pairings.end()) {
        record = std::move(*it);
        m_pairings.erase(it);
    } else if (players[0].computer) {
        // A person is listed first: the records read as the person's own.
        record.players = {players[1], players[0]};
    } else {
        record.players = {players[0], players[1]};
    }
    const bool sameSeats = record.sideOf(players[0]) == 0;
    seatOf = {sameSeats ? 0u : 1u, sameSeats ? 1u : 0u};
    m_pairings.insert(m_pairings.begin(), std::move(record));
    return m_pairings.front();
}

bool RecordBook::add(const GameResult& result, const QDateTime& when) {
    if (!isRecordable(result))
        return false;
    // seatOf[s]: the seat (0 or 1) that side s of the record took in this game.
    std::array<size_t, 2> seatOf{};
    PairingRecord& record = takeToFront(recorded(result.players), seatOf);

    // Once games are full, no more are counted, so wins and ties keep adding up to games and
    // network games stay within them; the other counts carry on, each up to its own limit.
    const bool counted = record.games < std::numeric_limits<int>::max();
    if (counted) {
        ++record.games;
        if (result.network)
            ++record.networkGames;
    }
    for (size_t s = 0; s < 2; ++s) {
        const size_t seat = seatOf[s];
        addUpTo(record.pairs[s], result.pairs[seat]);
        record.bestGame[s] = std::max(record.bestGame[s], result.pairs[seat]);
        record.longestRun[s] = std::max(record.longestRun[s], result.longestRun[seat]);
    }
    const int p0 = result.pairs[seatOf[0]];
    const int p1 = result.pairs[seatOf[1]];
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
    remember(record.history,
             HistoryEntry::game(record.lastPlayed, pairsOfADeal(p0, p1), result.network));
    return true;
}

bool RecordBook::add(const UnfinishedDeal& deal, const QDateTime& when) {
    if (!isRecordable(deal))
        return false;
    std::array<size_t, 2> seatOf{};
    PairingRecord& record = takeToFront(recorded(deal.players), seatOf);
    const size_t leaver = seatOf[0] == size_t(deal.leaver) ? 0 : 1;
    addUpTo(record.leftUnfinished[leaver], 1);
    // Leaving a deal that is going badly must not keep a run of wins alive.
    record.streak[leaver] = 0;
    record.lastPlayed = when.toUTC();
    remember(record.history,
             HistoryEntry::left(record.lastPlayed,
                                pairsOfADeal(deal.pairs[seatOf[0]], deal.pairs[seatOf[1]]),
                                deal.network, static_cast<int>(leaver)));
    return true;
}

bool RecordBook::add(const SoloGame& game, const QDateTime& when) {
    if (!isRecordable(game))
        return false;
    const PlayerIdentity who = game.player.recorded();
    auto it = std::find_if(m_solos.begin(), m_solos.end(),
                           [&](const SoloRecord& r) { return r.player == who; });
    SoloRecord record;
    if (it != m_solos.end()) {
        record = std::move(*it);
        m_solos.erase(it);
    } else {
        record.player = who;
    }
    addUpTo(record.games, 1);
    record.bestTurns = record.bestTurns > 0 ? std::min(record.bestTurns, game.turns) : game.turns;
    record.lastPlayed = when.toUTC();
    remember(record.history, HistoryEntry::solo(record.lastPlayed, game.turns));
    m_solos.insert(m_solos.begin(), std::move(record));
    return true;
}
