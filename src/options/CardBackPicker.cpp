/*
 * Draws the chosen mark and the focus frame over the thumbnails and turns keys into moves or a
 * choice. Two rows are kept apart: m_row, where the focus frame stands, and m_marked, the last
 * chosen row that was drawn. Choosing only calls m_choose; the mark moves when followChoice() next
 * asks m_chosenRow. Rows count from 1, while the accessible items count from 0, hence the shifts
 * by one.
 */
#include "CardBackPicker.h"

#include "ShownNames.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Adding kCardBackRows keeps the remainder from going negative: row 0 becomes 14, and row 15
// becomes 1.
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
    // QRect's bottomRight() is the last pixel inside, so the extra point takes in the edge that
    // the hit test also counts.
    setGeometry(QRect(first.topLeft(), last.bottomRight() + QPoint(1, 1)));
    update();
}

QRect CardBackPicker::rowRect(int row) const {
    const QRect c = m_cells.cell(row);
    // Cells are in the parent's coordinates, while painting and update() need this widget's own.
    return c.translated(-pos());
}

void CardBackPicker::moveTo(int row) {
    if (row == m_row)
        return;
    // Both the old and the new row need repainting, or the old frame would stay visible.
    update(rowRect(m_row));
    m_row = row;
    update(rowRect(m_row));
    if (hasFocus())
        notifyItemFocused(this, m_row - 1);
}

void CardBackPicker::followChoice() {
    const int chosen = m_chosenRow();
    // 0 stands for no mark, so a name that matches no back clears it.
    const int row = chosen >= 1 && chosen <= kCardBackRows ? chosen : 0;
    if (row == m_marked)
        return;
    const int before = m_marked;
    m_marked = row;
    update();
    // Both items changed state: the old one lost the selection and the new one gained it. Row 0
    // has no item to report.
    if (before != 0)
        notifyItemSelectionChanged(this, before - 1);
    if (row != 0)
        notifyItemSelectionChanged(this, row - 1);
}

void CardBackPicker::paintChosenMark(QPainter& painter, const QRect& cell) const {
    // A band in the selection colour between a dark line and a white one along the
    // thumbnail's edge, so it shows on dark and light backs alike, and a tick in a disc at the
    // lower right corner that stays in sight when the focus frame lies over the band.
    const QColor mark = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor tick = palette().color(QPalette::Active, QPalette::HighlightedText);
    const QRectF r = cell;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(QPen(mark, 3));
    painter.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 2, 2);
    // The QRectF corner is the true outer one. The disc reaches about 18 pixels in from it, while
    // the focus frame covers only the outer 5, so the tick stays clear.
    const QPointF centre = r.bottomRight() - QPointF(10.0, 10.0);
    painter.setPen(QPen(tick, 1.5));
    painter.setBrush(mark);
    painter.drawEllipse(centre, 7.5, 7.5);
    painter.setPen(QPen(tick, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{centre + QPointF(-3.6, 0.2), centre + QPointF(-1.0, 2.8),
                                   centre + QPointF(3.6, -2.6)});
}

void CardBackPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The mark goes first, so the focus frame lies on top when both are on the same row.
    if (m_marked != 0)
        paintChosenMark(painter, rowRect(m_marked));
    if (!hasFocus())
        return;
    // The table's focus frame: a yellow band between two dark lines, inside the thumbnail.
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
        // With two grid rows, up and down are the same step: 3 goes to 10, and 10 goes to 17,
        // which wraps to 3.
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
    // Set directly, since moveTo() sends no notice when the row is unchanged; the one below is
    // sent on every focus gain. With no valid choice the frame stays where it was.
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
    // Asks for the current choice rather than m_marked, which lags until followChoice() runs.
    return m_chosenRow() == index + 1;
}

void CardBackPicker::activateItem(int index) {
    moveTo(index + 1);
    m_choose(index + 1);
}
