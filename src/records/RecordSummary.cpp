#include "RecordSummary.h"

#include "PlayerNames.h"

#include <algorithm>

std::span<const HistoryEntry> latestEntries(const std::vector<HistoryEntry>& history,
                                            size_t count) {
    const size_t shown = std::min(count, history.size());
    return std::span<const HistoryEntry>(history).last(shown);
}

PairingTally tally(std::span<const HistoryEntry> entries) {
    PairingTally t;
    int streak = 0;
    for (const HistoryEntry& e : entries) {
        if (e.kind == HistoryEntry::Kind::LeftUnfinished) {
            ++t.leftUnfinished[e.leaver == 0 ? 0 : 1];
            // As in the records: leaving ends the leaver's streak, not the other's.
            if (e.leaver == 0)
                streak = 0;
            continue;
        }
        if (e.kind != HistoryEntry::Kind::Game)
            continue;
        ++t.games;
        if (e.pairs[0] > e.pairs[1]) {
            ++t.won;
            t.bestStreak = std::max(t.bestStreak, ++streak);
        } else {
            streak = 0;
            ++(e.pairs[0] < e.pairs[1] ? t.lost : t.tied);
        }
    }
    return t;
}

QString RecordSummary::ofPairing(std::span<const HistoryEntry> entries,
                                 const std::array<QString, 2>& names) {
    const PairingTally t = tally(entries);
    if (t.games == 0 && t.leftUnfinished == std::array<int, 2>{})
        return tr("No games to show yet: the history begins with the next game.");
    const QString first = isolatedName(names[0]);
    const QString second = isolatedName(names[1]);
    //: The chart of a pairing's latest games, in words. %1 is how many games it shows, %2
    //: the first player's name; then that player's wins, losses, ties and most wins in a row.
    // All at once, so a name holding "%3" stays as it is.
    const auto n = [](int value) {
        return QString::number(value);
    };
    QString sentence = tr("Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.")
                           .arg(n(t.games), first, n(t.won), n(t.lost), n(t.tied), n(t.bestStreak));
    if (t.leftUnfinished != std::array<int, 2>{})
        //: Follows the sentence above: how many deals each player left unfinished among
        //: the latest ("Ann 0, Bob 2").
        sentence += QLatin1Char(' ') +
                    tr("Deals left unfinished: %1 %2, %3 %4.")
                        .arg(first, n(t.leftUnfinished[0]), second, n(t.leftUnfinished[1]));
    return sentence;
}

QString RecordSummary::ofSolo(std::span<const HistoryEntry> entries) {
    int games = 0;
    int fewest = 0;
    int latest = 0;
    for (const HistoryEntry& e : entries) {
        if (e.kind != HistoryEntry::Kind::Solo)
            continue;
        ++games;
        fewest = fewest > 0 ? std::min(fewest, e.turns) : e.turns;
        latest = e.turns;
    }
    if (games == 0)
        return tr("No games to show yet: the history begins with the next game.");
    //: The chart of a player's latest games alone, in words: how many it shows, the fewest
    //: turns one of them took, and the turns of the latest.
    return tr("Latest games alone: %1. Fewest turns: %2; latest game: %3.")
        .arg(QString::number(games), QString::number(fewest), QString::number(latest));
}
