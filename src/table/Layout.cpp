/*
 * Turns a window size into a card size and margins, writes the resulting rectangles into the card
 * table, and finds a card from a point. ComputeLayout touches no shared state; its result takes
 * effect for LocateCard only once applyLayout has stored the rectangles.
 */
#include "Layout.h"

#include <cmath>

TableLayout ComputeLayout(float SW, float SH, float B, float CardAspect) {
    // The arithmetic stays in single precision where the layout rules ask for it, so that
    // halves land exactly where they should (64.5 rounds to 64).
    const float H1 = std::floor((SH - B) / 6.0f);
    const float W1 = H1 / CardAspect;
    const float product1 = W1 * H1;
    const int64_t A1 = roundHalfEven(product1);

    const float W2 = std::floor(SW / 10.0f);
    const float H2 = W2 * CardAspect;
    const float product2 = W2 * H2;
    const int64_t A2 = roundHalfEven(product2);

    TableLayout layout;
    // For 621 x 405 with a bar of 20 and an aspect of 1.5, the height fit is 64 high with area
    // 2731 and the width fit 62 wide with area 5766. The first wins, so cards are 43 x 64.
    if (A1 < A2) {
        layout.cardHeight = static_cast<int32_t>(H1);
        layout.cardWidth = static_cast<int32_t>(roundHalfEven(W1));
    } else {
        layout.cardWidth = static_cast<int32_t>(W2);
        layout.cardHeight = static_cast<int32_t>(roundHalfEven(H2));
    }
    // floor rounds a negative margin away from zero, where a plain cast would round toward it:
    // -1.5 becomes -2.
    layout.left = static_cast<int32_t>(
        std::floor((static_cast<double>(SW) - kGridColumns * layout.cardWidth) / 2.0));
    layout.top = static_cast<int32_t>(
        std::floor((static_cast<double>(SH) - B - kGridRows * layout.cardHeight) / 2.0));
    return layout;
}

bool cellHoldsPosition(int row, int column) {
    // Four rows of 8 and two of 10 make exactly 52 cells. applyLayout counts on this sum to stay
    // within the card table's rows.
    const bool cornerRow = row <= 1 || row >= 4;
    return !(cornerRow && (column == 0 || column == kGridColumns - 1));
}

void applyLayout(CardTable& cards, const TableLayout& layout) {
    int p = 0;
    for (int j = 0; j < kGridRows; ++j) {
        for (int i = 0; i < kGridColumns; ++i) {
            if (!cellHoldsPosition(j, i))
                continue;
            ++p;
            cards(p, CardLeft) = i * layout.cardWidth + layout.left;
            // The edge is inclusive, so one is taken off and the next card starts on the following
            // pixel.
            cards(p, CardRight) = (i + 1) * layout.cardWidth + layout.left - 1;
            cards(p, CardTop) = j * layout.cardHeight + layout.top;
            cards(p, CardBottom) = (j + 1) * layout.cardHeight + layout.top - 1;
        }
    }
}

std::optional<int> LocateCard(const CardTable& cards, float X, float Y) {
    for (int card = 1; card <= kPositions; ++card) {
        const bool inside = cards(card, CardLeft) <= X && X <= cards(card, CardRight) &&
                            cards(card, CardTop) <= Y && Y <= cards(card, CardBottom);
        // Cards taken off keep their rectangles, so the point test alone would still find them.
        if (inside && cards.isOnTable(card))
            return card;
    }
    return std::nullopt;
}
