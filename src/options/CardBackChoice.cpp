/*
 * Converts a back's row to its name, id and thumbnail rectangle, and a point or name back to a row
 * or id. The hit test asks cell() for its rectangles, so both follow the grid sizes that
 * cardBackCellsFor() derives from the client area.
 */
#include "CardBackChoice.h"

#include "Rounding.h"

namespace {

int nearest(double value) {
    return static_cast<int>(roundHalfEven(value));
}

} // namespace

QString cardBackName(int row) {
    return QString::fromLatin1(kCardBacks.at(static_cast<size_t>(row - 1)).name);
}

int32_t cardBackId(int row) {
    return kCardBacks.at(static_cast<size_t>(row - 1)).id;
}

QRect CardBackCells::cell(int row) const {
    const int r = (row - 1) / kBacksPerGridRow;
    const int k = (row - 1) % kBacksPerGridRow;
    return QRect(1 + cellWidth * k, topOffset + cellHeight * r, cellWidth - 1, cellHeight - 1);
}

CardBackCells cardBackCellsFor(int clientWidth, int clientHeight) {
    CardBackCells cells;
    cells.cellWidth = nearest(clientWidth / 7.0);
    // A third of the height: 300 gives cells 100 high and a topOffset of 25.
    cells.cellHeight = nearest(clientHeight / 2.0 / 1.5);
    cells.topOffset = nearest(cells.cellHeight / 4.0);
    return cells;
}

std::optional<int> cardBackRowAt(const CardBackCells& cells, int x, int y) {
    for (int row = 1; row <= kCardBackRows; ++row) {
        const QRect c = cells.cell(row);
        const int left = c.x();
        const int top = c.y();
        // With cellWidth 60, row 1 takes x 1 to 60 and row 2 starts at 61, so inclusive edges
        // neither overlap nor leave a gap.
        if (left <= x && x <= left + c.width() && top <= y && y <= top + c.height())
            return row;
    }
    return std::nullopt;
}

std::optional<int32_t> cardBackIdForName(const QString& name) {
    for (const CardBackDesign& back : kCardBacks) {
        if (name == QLatin1String(back.name))
            return back.id;
    }
    return std::nullopt;
}
