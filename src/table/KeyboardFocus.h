// Moving a keyboard focus over the card table. The 52 positions fill the 6 x 10 grid row by
// row, the corner cells of rows 1, 2, 5 and 6 staying empty, so rows 1, 2, 5 and 6 hold eight
// places and rows 3 and 4 ten. Only positions still on the table can hold the focus.
//
// Left and Right walk the places in reading order (along a row, then on to the next row),
// wrapping from the last card on the table to the first. Up and Down go to the nearest row
// in that direction that still has a card, wrapping from the bottom row to the top, and land
// on the card of that row whose column is nearest (the left one of two equally near).
#pragma once

#include "CardTable.h"

enum class FocusMove { Left, Right, Up, Down };

// Grid cell of position 1..52, zero-based: row 0..5, column 0..9.
struct GridCell {
    int row = 0;
    int column = 0;
};
GridCell gridCellOf(int position);

// What a person calls a position: its row 1..6 and its place 1..8 or 1..10 within the row,
// counted from the left over the places that exist (so the first card of row 1 is place 1,
// though it stands in the second column).
int rowNumberOf(int position);
int placeInRowOf(int position);

// The first position on the table in reading order; 0 when the table is empty.
int firstOnTable(const CardTable& cards);

// Where the focus goes from `from` (a position 1..52, on the table or not) for one key. Gives
// `from` itself when no other card is on the table in that direction, and 0 only when the
// table is empty.
int nextFocus(const CardTable& cards, int from, FocusMove move);

// The card on the table nearest to `position` on the grid (straight-line distance between
// cells); of equally near cards the first one after `position` in reading order. `position`
// itself when it is still on the table, 0 when the table is empty.
int nearestOnTable(const CardTable& cards, int position);
