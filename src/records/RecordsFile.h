// The records file's text: JSON with a version number, to and from a RecordBook. Pure: no
// file is touched here (RecordStore reads and writes the file). docs/records-format.md
// describes the file for its readers.
//
// Version 1, UTF-8:
//
//   {
//     "format": "Pairlore records",
//     "version": 1,
//     "pairings": [                       // most recent first
//       {
//         "players": [                    // side 0, side 1; every pair of numbers below
//           {"kind": "person", "name": "Ann"},          // follows this order
//           {"kind": "computer", "name": "Chip", "skill": 5}
//         ],
//         "games": 3, "ties": 0,
//         "networkGames": 1,              // of the games, those played over the network;
//                                         // left out when 0
//         "wins": [2, 1],                 // games each side won
//         "pairs": [40, 38],              // pairs each side took, all games together
//         "bestGame": [16, 14],           // most pairs each side took in one game
//         "longestRun": [5, 4],           // most pairs each side took in one turn
//         "streak": [2, 0],               // games won in a row up to the latest game
//         "longestStreak": [2, 1],        // most games ever won in a row
//         "leftUnfinished": [0, 1],       // deals each side left unfinished; left out at 0
//         "lastPlayed": "2024-05-01T20:15:00.000Z",  // the latest game's end, UTC
//         "history": [                    // the latest games, oldest first; left out when
//           {"ended": "2024-05-01T20:05:00.000Z", "pairs": [14, 12]},        // none
//           {"ended": "2024-05-01T20:10:00.000Z", "pairs": [4, 9],
//            "network": true, "leftBy": 1},                  // a deal side 1 left unfinished
//           {"ended": "2024-05-01T20:15:00.000Z", "pairs": [16, 10]}
//         ]
//       }
//     ],
//     "solo": [                           // games alone, most recent first; left out when none
//       {
//         "player": {"kind": "person", "name": "Ann"},
//         "games": 2, "bestTurns": 31,    // the fewest turns a game took
//         "lastPlayed": "2024-05-02T09:00:00.000Z",
//         "history": [{"ended": "2024-05-02T08:40:00.000Z", "turns": 35},
//                     {"ended": "2024-05-02T09:00:00.000Z", "turns": 31}]
//       }
//     ]
//   }
//
// A person has no "skill". Every count is a whole number from 0; wins and ties add up to
// games, and networkGames is at most games; the two players differ and at least one is a
// person; no pairing appears twice (the same two players at one keyboard and over the
// network are one pairing). A history entry's pairs are at most a deal's 26 together; a
// history longer than kHistoryLimit is read as its latest kHistoryLimit entries. A game alone
// is a person's, takes at least one turn, and bestTurns is 0 exactly when games is. Names are
// read cut to kMaxRecordedNameLength; a pairing (or a player alone) that cutting makes the
// same as a more recent one, or whose two players it makes one, is passed over. Members not
// named here are ignored on reading, which is how copies of the program from before network
// games read networkGames, and copies from before the history read leftUnfinished, history
// and solo: not at all. A file that breaks any of this is damaged; a "version" other than 1
// is one this program cannot read.
#pragma once

#include "RecordBook.h"

#include <QByteArray>
#include <QString>

namespace RecordsFile {

inline constexpr int kVersion = 1;
inline constexpr const char* kFormat = "Pairlore records";

enum class Status { Read, Damaged, UnknownVersion };

struct Decoded {
    Status status = Status::Damaged;
    RecordBook book; // the records when Read; empty otherwise
    QString problem; // what was wrong, for the developer; empty when Read
};

// How many of a book's records an encoding holds: the first of each list.
struct Kept {
    size_t pairings = 0;
    size_t solos = 0;
};

// The book as compact JSON (the file above without its blanks).
QByteArray encode(const RecordBook& book);
// As encode(), no longer than `cap` bytes: the records of both lists, the most recently
// played first, as many as fit whole; `kept` tells how many of each list did.
QByteArray encode(const RecordBook& book, qsizetype cap, Kept& kept);
Decoded decode(const QByteArray& bytes);

} // namespace RecordsFile
