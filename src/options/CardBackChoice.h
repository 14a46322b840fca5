// The fourteen card backs the Deck tab offers: their ids and names, where their thumbnails
// sit in the dialog, which thumbnail a point falls on, and which back a name stands for.
#pragma once

#include "CardLib.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

// Rows 1..14 are the backs of kCardBacks in their order: rows 1..7 fill the top grid row left
// to right, 8..14 the bottom one.
inline constexpr int kCardBackRows = static_cast<int>(kCardBacks.size());
inline constexpr int kBacksPerGridRow = 7;

// The stored (English) name of row 1..14.
QString cardBackName(int row);
int32_t cardBackId(int row);

// The thumbnail grid for a client area of width x height pixels.
struct CardBackCells {
    int cellWidth = 0;
    int cellHeight = 0;
    int topOffset = 0;

    // The thumbnail of row 1..14; its right and bottom edges are inclusive for hit tests.
    QRect cell(int row) const;
};

CardBackCells cardBackCellsFor(int clientWidth, int clientHeight);

// The first row whose thumbnail contains (x, y), edges included.
std::optional<int> cardBackRowAt(const CardBackCells& cells, int x, int y);

// The id of the first back whose name equals `name` exactly.
std::optional<int32_t> cardBackIdForName(const QString& name);
