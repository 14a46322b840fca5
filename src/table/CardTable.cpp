/*
 * Deals faces to the table's positions, sets their states and counts them. Positions run from 1,
 * and each rank is derived from its face value, so the two change together. Shuffling leaves the
 * state flags alone; a fresh deal also needs them reset.
 */
#include "CardTable.h"

#include "Random.h"

void CardTable::ShuffleTheDeck(Random& random) {
    random.reseed();
    // Rejection: each position draws among all 52 faces until it gets one not placed yet,
    // which makes every arrangement equally likely.
    std::array<bool, kFaces> placed{};
    for (int p = 1; p <= kPositions; ++p) {
        int32_t face = -1;
        while (face < 0) {
            // Truncation maps a draw to a face: 0.5 * 52 gives 26. The draw must stay below 1, or
            // the index passes the end.
            face = static_cast<int32_t>(random.next() * kFaces);
            if (placed[static_cast<size_t>(face)])
                face = -1;
        }
        // Marked faces are never drawn again, so the search ends only while positions do not
        // outnumber faces.
        placed[static_cast<size_t>(face)] = true;
        (*this)(p, CardValue) = face;
    }
    for (int p = 1; p <= kPositions; ++p)
        (*this)(p, CardRank) = rankOf((*this)(p, CardValue));
}

void CardTable::ResetCardStates() {
    for (int p = 1; p <= kPositions; ++p) {
        (*this)(p, CardFaceDown) = 1;
        (*this)(p, CardRemoved) = 0;
        (*this)(p, CardUnseen) = 1;
    }
}

// -1 marks an unknown face, for which faceName and pairName return empty text.
void CardTable::ForgetFaces() {
    for (int p = 1; p <= kPositions; ++p) {
        (*this)(p, CardValue) = -1;
        (*this)(p, CardRank) = -1;
    }
}

void CardTable::setFace(int position, int32_t face) {
    (*this)(position, CardValue) = face;
    (*this)(position, CardRank) = rankOf(face);
}

int CardTable::faceUpCount() const {
    int count = 0;
    for (int p = 1; p <= kPositions; ++p)
        count += isFaceUpOnTable(p) ? 1 : 0;
    return count;
}

int CardTable::onTableCount() const {
    int count = 0;
    for (int p = 1; p <= kPositions; ++p)
        count += isOnTable(p) ? 1 : 0;
    return count;
}
