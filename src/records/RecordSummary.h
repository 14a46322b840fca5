// What a record's latest games come to, in numbers and in one sentence: the sentence the
// Records window's chart is read as by a screen reader and shows under itself ("Latest games:
// 20. Ann won 14, lost 6, tied 0; best streak 5."). Plain functions of a record, so a test
// builds the sentence from a table of histories without a window.
#pragma once

#include "RecordBook.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <span>

// How many of a record's latest entries its chart shows.
inline constexpr size_t kChartEntries = 50;

// The latest entries of a history, as many as `count` (all when fewer).
std::span<const HistoryEntry> latestEntries(const std::vector<HistoryEntry>& history, size_t count);

// The games and deals left unfinished of a pairing's entries, from side 0's view.
struct PairingTally {
    int games = 0; // played to the end
    int won = 0;
    int lost = 0;
    int tied = 0;
    int bestStreak = 0;                  // side 0's most games won in a row among them
    std::array<int, 2> leftUnfinished{}; // deals each side left
};
PairingTally tally(std::span<const HistoryEntry> entries);

class RecordSummary {
    Q_DECLARE_TR_FUNCTIONS(RecordSummary)

public:
    // The sentence for a pairing's `entries`; the names are the two sides' as the window
    // shows them.
    static QString ofPairing(std::span<const HistoryEntry> entries,
                             const std::array<QString, 2>& names);
    // The sentence for the `entries` of a player's games alone.
    static QString ofSolo(std::span<const HistoryEntry> entries);
};
