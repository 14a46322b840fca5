// The fourteen card backs the Deck tab offers: their ids and names, where their thumbnails
// sit in the dialog, which thumbnail a point falls on, and which back a name stands for.
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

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
// bottom one. The names are the stored ones; shownBackName() gives them in the player's
// language.
inline constexpr std::array<CardBackRow, kCardBackRows + 1> CardBackTable{{
    {0, ""},
    {53, QT_TRANSLATE_NOOP("CardBackName", "Cross Hatch")},
    {54, QT_TRANSLATE_NOOP("CardBackName", "Weave")},
    {55, QT_TRANSLATE_NOOP("CardBackName", "Tweed")},
    {56, QT_TRANSLATE_NOOP("CardBackName", "Robot")},
    {57, QT_TRANSLATE_NOOP("CardBackName", "Rose")},
    {58, QT_TRANSLATE_NOOP("CardBackName", "Vine of the Night")},
    {59, QT_TRANSLATE_NOOP("CardBackName", "Vine of the Day")},
    {60, QT_TRANSLATE_NOOP("CardBackName", "Four Fish")},
    {61, QT_TRANSLATE_NOOP("CardBackName", "Three Fish")},
    {62, QT_TRANSLATE_NOOP("CardBackName", "Shell")},
    {63, QT_TRANSLATE_NOOP("CardBackName", "Castle")},
    {64, QT_TRANSLATE_NOOP("CardBackName", "Island")},
    {65, QT_TRANSLATE_NOOP("CardBackName", "Handfull of Cards")},
    {68, QT_TRANSLATE_NOOP("CardBackName", "The 'O'")},
}};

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
