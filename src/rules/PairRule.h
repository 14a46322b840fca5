// The rule of pairs: a face's rank, when two faces pair and what a pair scores. The card table
// and the network game's protocol both judge by it, so the two can never disagree on a pair.
#pragma once

#include <QtGlobal>

// Face ids run 0..51, four to a rank: rank = id div 4 (0 Ace .. 12 King), suit = id mod 4.
inline constexpr int kFaceCount = 52;

constexpr int rankOf(int face) {
    return face / 4;
}

// Two faces pair exactly when their ranks are equal; the suit plays no part.
constexpr bool isPair(int face1, int face2) {
    return rankOf(face1) == rankOf(face2);
}

// What a pair taken adds to its player's score: the status bar, the result and the protocol
// all count in these points, 52 in a whole deal.
inline constexpr int kPairPoints = 2;
