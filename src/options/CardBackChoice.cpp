#include "CardBackChoice.h"

#include <cmath>

namespace {

// Round half to even, so 23.5 gives 24 and 22.5 gives 22.
int nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

QString cardBackName(int row) {
    return QString::fromLatin1(CardBackTable.at(static_cast<size_t>(row)).name);
}

int32_t cardBackId(int row) {
    return CardBackTable.at(static_cast<size_t>(row)).id;
}

QRect CardBackCells::cell(int row) const {
    const int r = (row - 1) / kBacksPerGridRow;
    const int k = (row - 1) % kBacksPerGridRow;
    return QRect(1 + cellWidth * k, topOffset + cellHeight * r, cellWidth - 1, cellHeight - 1);
}

CardBackCells cardBackCellsFor(int clientWidth, int clientHeight) {
    CardBackCells cells;
    cells.cellWidth = nearest(clientWidth / 7.0);
    cells.cellHeight = nearest(clientHeight / 2.0 / 1.5);
    cells.topOffset = nearest(cells.cellHeight / 4.0);
    return cells;
}

std::optional<int> cardBackRowAt(const CardBackCells& cells, int x, int y) {
    for (int row = 1; row <= kCardBackRows; ++row) {
        const QRect c = cells.cell(row);
        const int left = c.x();
        const int top = c.y();
        if (left <= x && x <= left + c.width() && top <= y && y <= top + c.height())
            return row;
    }
    return std::nullopt;
}

std::optional<int32_t> cardBackIdForName(const QString& name) {
    for (int row = 1; row <= kCardBackRows; ++row) {
        if (name == QLatin1String(CardBackTable.at(static_cast<size_t>(row)).name))
            return cardBackId(row);
    }
    return std::nullopt;
}
