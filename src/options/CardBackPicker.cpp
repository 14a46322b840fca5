#include "CardBackPicker.h"

#include "ShownNames.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

int wrapped(int row) {
    return (row - 1 + kCardBackRows) % kCardBackRows + 1;
}

} // namespace

CardBackPicker::CardBackPicker(std::function<int()> chosenRow, std::function<void(int)> choose,
                               QWidget* parent)
    : QWidget(parent)
    , m_chosenRow(std::move(chosenRow))
    , m_choose(std::move(choose)) {
    installAccessibleItems();
    setObjectName(QStringLiteral("CardBacks"));
    setAccessibleName(tr("Card backs"));
    setAccessibleDescription(tr("Arrow keys move over the backs, Space or Enter chooses one"));
    setFocusPolicy(Qt::TabFocus);
    // The dialog below keeps painting the thumbnails and taking the clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CardBackPicker::setCells(const CardBackCells& cells) {
    m_cells = cells;
    const QRect first = cells.cell(1);
    const QRect last = cells.cell(kCardBackRows);
    setGeometry(QRect(first.topLeft(), last.bottomRight() + QPoint(1, 1)));
    update();
}

QRect CardBackPicker::rowRect(int row) const {
    const QRect c = m_cells.cell(row);
    return c.translated(-pos());
}

void CardBackPicker::moveTo(int row) {
    if (row == m_row)
        return;
    update(rowRect(m_row));
    m_row = row;
    update(rowRect(m_row));
    if (hasFocus())
        notifyItemFocused(this, m_row - 1);
}

void CardBackPicker::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // The table's focus frame: a yellow band between two dark lines, inside the thumbnail.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rowRect(m_row);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(QPen(QColor(255, 221, 0), 3));
    painter.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 2, 2);
}

void CardBackPicker::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(wrapped(m_row - 1));
        break;
    case Qt::Key_Right:
        moveTo(wrapped(m_row + 1));
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveTo(wrapped(m_row + kBacksPerGridRow));
        break;
    case Qt::Key_Home:
        moveTo(1);
        break;
    case Qt::Key_End:
        moveTo(kCardBackRows);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_choose(m_row);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CardBackPicker::focusInEvent(QFocusEvent* event) {
    // The frame starts on the back in use.
    const int chosen = m_chosenRow();
    if (chosen >= 1 && chosen <= kCardBackRows)
        m_row = chosen;
    update();
    QWidget::focusInEvent(event);
    notifyItemFocused(this, m_row - 1);
}

void CardBackPicker::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

int CardBackPicker::itemCount() const {
    return kCardBackRows;
}

QString CardBackPicker::itemName(int index) const {
    return shownBackName(cardBackName(index + 1));
}

QRect CardBackPicker::itemRect(int index) const {
    return rowRect(index + 1);
}

int CardBackPicker::focusedItem() const {
    return hasFocus() ? m_row - 1 : -1;
}

bool CardBackPicker::itemSelected(int index) const {
    return m_chosenRow() == index + 1;
}

void CardBackPicker::activateItem(int index) {
    moveTo(index + 1);
    m_choose(index + 1);
}
