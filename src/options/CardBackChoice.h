// The fourteen card backs the Deck tab offers: their ids and names, where their thumbnails
// sit in the dialog, which thumbnail a point falls on, and which back a name stands for.
#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct CardBackRow {
    int32_t id;
    const char* name;
};

inline constexpr int kCardBackRows = 14;
inline constexpr int kBacksPerGridRow = 7;
inline constexpr int32_t kDefaultCardBack = 64; // "Island"

// Rows 1..14 (row 0 is unused): rows 1..7 fill the top grid row left to right, 8..14 the
// bottom one.
inline constexpr std::array<CardBackRow, kCardBackRows + 1> CardBackTable{{
    {0, ""},
    {53, "Cross Hatch"},
    {54, "Weave"},
    {55, "Tweed"},
    {56, "Robot"},
    {57, "Rose"},
    {58, "Vine of the Night"},
    {59, "Vine of the Day"},
    {60, "Four Fish"},
    {61, "Three Fish"},
    {62, "Shell"},
    {63, "Castle"},
    {64, "Island"},
    {65, "Handfull of Cards"},
    {68, "The 'O'"},
}};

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
