/*
 * Works out which position the keyboard focus goes to, for a key press or when the focused card is
 * gone. A table built once maps each position to its grid cell and its place in the row. Sideways
 * moves step through position numbers, vertical moves search one row after another, and the
 * nearest-card search compares distances between cells. Everything reads the CardTable without
 * changing it, and 0 stands for no card.
 */
#include "KeyboardFocus.h"

#include "Layout.h"

#include <array>
#include <cstdlib>

namespace {

struct PositionCells {
    std::array<GridCell, kPositions + 1> cell{};
    std::array<int, kPositions + 1> placeInRow{};
};

// The same walk as applyLayout: row by row, skipping the empty corner cells.
const PositionCells& positionCells() {
    // Built on the first call and shared from then on. Entry 0 keeps its default cell and place 0,
    // since positions start at 1.
    static const PositionCells cells = [] {
        PositionCells c;
        int p = 0;
        for (int row = 0; row < kGridRows; ++row) {
            int place = 0;
            for (int column = 0; column < kGridColumns; ++column) {
                if (!cellHoldsPosition(row, column))
                    continue;
                // The count runs on across rows while the place restarts: position 1 is row 0,
                // column 1, place 1, and position 17 is row 2, column 0, place 1.
                ++p;
                c.cell[static_cast<size_t>(p)] = {row, column};
                c.placeInRow[static_cast<size_t>(p)] = ++place;
            }
        }
        return c;
    }();
    return cells;
}

bool valid(int position) {
    return position >= 1 && position <= kPositions;
}

// The position `steps` after `position` in reading order, wrapping.
int stepped(int position, int steps) {
    // The remainder of a negative number is negative in C++, so 52 is added before the second
    // remainder. One step back from 1: (0 - 1) % 52 = -1, then 51, giving position 52.
    return ((position - 1 + steps) % kPositions + kPositions) % kPositions + 1;
}

int alongReadingOrder(const CardTable& cards, int from, int direction) {
    // The last step, 52, comes back to `from` itself, which the loop passes over; the fallback
    // after the loop decides whether `from` can keep the focus.
    for (int k = 1; k <= kPositions; ++k) {
        const int p = stepped(from, direction * k);
        if (p != from && cards.isOnTable(p))
            return p;
    }
    return cards.isOnTable(from) ? from : 0;
}

int acrossRows(const CardTable& cards, int from, int direction) {
    const GridCell start = gridCellOf(from);
    // The sixth step comes back to the starting row. With all other rows empty, Up and Down
    // therefore still reach another card in the same row.
    for (int k = 1; k <= kGridRows; ++k) {
        const int row = ((start.row + direction * k) % kGridRows + kGridRows) % kGridRows;
        int best = 0;
        // Two columns are at most 9 apart, so 10 lets the first card found in the row win.
        int bestDistance = kGridColumns;
        for (int p = 1; p <= kPositions; ++p) {
            const GridCell c = gridCellOf(p);
            if (c.row != row || p == from || !cards.isOnTable(p))
                continue;
            const int distance = std::abs(c.column - start.column);
            // Positions are scanned from left to right, so the strict comparison keeps the left
            // card of two equally near.
            if (distance < bestDistance) {
                best = p;
                bestDistance = distance;
            }
        }
        if (best != 0)
            return best;
    }
    return cards.isOnTable(from) ? from : 0;
}

} // namespace

GridCell gridCellOf(int position) {
    // at() throws for an index past 52, and a negative position becomes such an index when cast.
    return positionCells().cell.at(static_cast<size_t>(position));
}

int rowNumberOf(int position) {
    return gridCellOf(position).row + 1;
}

int placeInRowOf(int position) {
    return positionCells().placeInRow.at(static_cast<size_t>(position));
}

int firstOnTable(const CardTable& cards) {
    for (int p = 1; p <= kPositions; ++p) {
        if (cards.isOnTable(p))
            return p;
    }
    return 0;
}

int nextFocus(const CardTable& cards, int from, FocusMove move) {
    if (!valid(from))
        return firstOnTable(cards);
    switch (move) {
    case FocusMove::Right:
        return alongReadingOrder(cards, from, +1);
    case FocusMove::Left:
        return alongReadingOrder(cards, from, -1);
    case FocusMove::Down:
        return acrossRows(cards, from, +1);
    case FocusMove::Up:
        return acrossRows(cards, from, -1);
    }
    return from;
}

int nearestOnTable(const CardTable& cards, int position) {
    if (!valid(position))
        return firstOnTable(cards);
    if (cards.isOnTable(position))
        return position;
    const GridCell start = gridCellOf(position);
    int best = 0;
    int bestDistance = 0;
    // 51 steps visit every other position once; the position itself is already known to be off the
    // table.
    for (int k = 1; k < kPositions; ++k) {
        const int p = stepped(position, k);
        if (!cards.isOnTable(p))
            continue;
        const GridCell c = gridCellOf(p);
        // Squared distances sort like real ones and stay whole: two rows away is 4, one row and
        // two columns away is 5, so the first is nearer.
        const int distance = (c.row - start.row) * (c.row - start.row) +
                             (c.column - start.column) * (c.column - start.column);
        if (best == 0 || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}
