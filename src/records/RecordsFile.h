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
//         "lastPlayed": "2024-05-01T20:15:00.000Z"   // the latest game's end, UTC
//       }
//     ]
//   }
//
// A person has no "skill". Every count is a whole number from 0; wins and ties add up to
// games, and networkGames is at most games; the two players differ and at least one is a
// person; no pairing appears twice (the same two players at one keyboard and over the
// network are one pairing). Members not named here are ignored on reading, which is how
// copies of the program from before network games read networkGames: not at all. A file that breaks
// any of this is damaged; a "version" other than 1 is one this program cannot read.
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

// The book as compact JSON (the file above without its blanks).
QByteArray encode(const RecordBook& book);
// As encode(), no longer than `cap` bytes: the pairings in their order, most recent first,
// as many as fit whole; `kept` tells how many did.
QByteArray encode(const RecordBook& book, qsizetype cap, size_t& kept);
Decoded decode(const QByteArray& bytes);

} // namespace RecordsFile
