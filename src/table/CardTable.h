// The card table: for each of the 52 positions, the face lying there, the rectangle it
// covers on the table and whether it is face down, taken off or not yet seen this deal.
#pragma once

#include "PairRule.h"

#include <array>
#include <cstddef>
#include <cstdint>

class Random;

enum CardAttribute : int {
    CardValue = 0, // face id 0..51
    CardLeft,      // leftmost pixel column
    CardRight,     // rightmost pixel column, inclusive
    CardTop,       // top pixel row
    CardBottom,    // bottom pixel row, inclusive
    CardFaceDown,  // 1 the back shows, 0 the face shows
    CardRank,      // 0..12
    CardRemoved,   // 1 taken off the table
    CardUnseen,    // 1 the face has not been shown this deal
};

inline constexpr int kPositions = 52;
inline constexpr int kFaces = kFaceCount;

class CardTable {
public:
    // Cards(p, attribute) for positions 1..52; row 0 exists and is never used.
    int32_t& operator()(int position, CardAttribute attribute) {
        return m_cells[static_cast<size_t>(position)][attribute];
    }
    int32_t operator()(int position, CardAttribute attribute) const {
        return m_cells[static_cast<size_t>(position)][attribute];
    }

    // A new random face for every position, drawn by rejection after reseeding.
    void ShuffleTheDeck(Random& random);
    // Every position face down, on the table and unseen.
    void ResetCardStates();
    // A deal whose faces are not on this machine: no position holds a face until setFace
    // gives it the one turned there.
    void ForgetFaces();
    void setFace(int position, int32_t face);
    bool faceKnown(int position) const { return (*this)(position, CardValue) >= 0; }

    bool isOnTable(int position) const { return (*this)(position, CardRemoved) == 0; }
    bool isFaceUpOnTable(int position) const {
        return isOnTable(position) && (*this)(position, CardFaceDown) == 0;
    }
    int faceUpCount() const;
    int onTableCount() const;

private:
    std::array<std::array<int32_t, 9>, kPositions + 1> m_cells{};
};
