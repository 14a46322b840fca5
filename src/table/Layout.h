// Table geometry: the card size that fits the window, the grid of six rows of ten cells
// with the corner cells left empty, and finding the position under a point.
#pragma once

#include "CardTable.h"
#include "Rounding.h"

#include <cstdint>
#include <optional>

inline constexpr int kGridRows = 6;
inline constexpr int kGridColumns = 10;

// The size and offset of the card grid for one window size.
struct TableLayout {
    int32_t cardWidth = 0;
    int32_t cardHeight = 0;
    int32_t left = 0; // left margin of the grid, may be negative
    int32_t top = 0;  // top margin of the grid, may be negative

    friend bool operator==(const TableLayout&, const TableLayout&) = default;
};

// Sizes the cards for a client area of SW x SH pixels whose bottom B pixels are the status
// bar, in single precision: the smaller of the height fit and the width fit wins, the width
// fit on equal areas.
TableLayout ComputeLayout(float SW, float SH, float B, float CardAspect);

// True when grid cell (row, column) holds a position (the corner cells of rows 0, 1, 4, 5
// stay empty).
bool cellHoldsPosition(int row, int column);

// Writes the rectangles of positions 1..52 for `layout`, walking the grid row by row.
void applyLayout(CardTable& cards, const TableLayout& layout);

// The position on the table whose rectangle holds (X, Y), the first of them when two share an
// edge; none when no card on the table does.
std::optional<int> LocateCard(const CardTable& cards, float X, float Y);
