#include "TableWidget.h"

#include "CardNames.h"
#include "KeyboardFocus.h"
#include "PlayTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The focus frame: a bright yellow band between two dark lines, so it stands out on every
// back, on white faces and on the green.
const QColor kFrameBand(255, 221, 0);
const QColor kFrameLine(20, 20, 20);
constexpr qreal kFrameBandWidth = 3;
constexpr qreal kFrameRadius = 5;

} // namespace

TableWidget::TableWidget(PlayTable& window)
    : QWidget(&window)
    , m_window(window) {
    installAccessibleItems();
    setObjectName(QStringLiteral("Table"));
    setAccessibleName(tr("Card table"));
    setAccessibleDescription(tr("Arrow keys choose a card, Space or Enter turns it over"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(0, 0);
}

void TableWidget::paintEvent(QPaintEvent* event) {
    m_window.tablePainted();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), m_window.canvas().image());
    m_window.canvas().paintMovingCards(painter, event->region());
    paintFocusFrame(painter);
}

void TableWidget::paintFocusFrame(QPainter& painter) const {
    if (!m_frameShown || !m_window.cards().isOnTable(m_focus))
        return;
    const QRectF r = cardRect(m_focus);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Around the card, so that none of its face is hidden: a dark line on the card's own
    // edge, the yellow band just outside it, and a dark line outside the band.
    painter.setPen(QPen(kFrameLine, 1));
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), kFrameRadius, kFrameRadius);
    const qreal band = kFrameBandWidth / 2;
    painter.setPen(QPen(kFrameBand, kFrameBandWidth));
    painter.drawRoundedRect(r.adjusted(-band, -band, band, band), kFrameRadius + 1,
                            kFrameRadius + 1);
    const qreal outer = kFrameBandWidth + 0.5;
    painter.setPen(QPen(kFrameLine, 1));
    painter.drawRoundedRect(r.adjusted(-outer, -outer, outer, outer), kFrameRadius + 2,
                            kFrameRadius + 2);
}

void TableWidget::resizeEvent(QResizeEvent*) {
    m_window.tableResized();
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    // The mouse takes over from the keyboard: the frame goes.
    if (m_frameShown) {
        m_frameShown = false;
        update(frameArea(m_focus));
    }
    // Any button turns a card; the card turns as the button goes down.
    m_window.tablePressed(event->position());
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    const CardTable& cards = m_window.cards();
    FocusMove move{};
    switch (event->key()) {
    case Qt::Key_Left:
        move = FocusMove::Left;
        break;
    case Qt::Key_Right:
        move = FocusMove::Right;
        break;
    case Qt::Key_Up:
        move = FocusMove::Up;
        break;
    case Qt::Key_Down:
        move = FocusMove::Down;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_frameShown && cards.isOnTable(m_focus))
            m_window.tablePicked(m_focus);
        else
            moveFocusTo(nearestOnTable(cards, m_focus));
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The first arrow key shows the frame where it was last (or on the nearest card still
    // there); the following ones move it.
    moveFocusTo(m_frameShown ? nextFocus(cards, m_focus, move) : nearestOnTable(cards, m_focus));
}

void TableWidget::moveFocusTo(int position) {
    if (position == 0)
        return;
    const bool wasShown = m_frameShown;
    const int before = m_focus;
    m_focus = position;
    m_frameShown = true;
    if (wasShown && before == position)
        return;
    if (wasShown)
        update(frameArea(before));
    update(frameArea(position));
    if (hasFocus())
        notifyItemFocused(this, position - 1);
}

void TableWidget::cardsChanged() {
    const CardTable& cards = m_window.cards();
    for (int p = 1; p <= kPositions; ++p) {
        const int state = stateOf(p);
        if (m_states[static_cast<size_t>(p)] != state) {
            m_states[static_cast<size_t>(p)] = state;
            notifyItemNameChanged(this, p - 1);
        }
    }
    if (m_frameShown && !cards.isOnTable(m_focus)) {
        // The framed card left the table: the frame lands on the nearest one. On an empty
        // table it stays where it was and shows again with the next deal.
        const int nearest = nearestOnTable(cards, m_focus);
        if (nearest != 0)
            moveFocusTo(nearest);
    }
}

int TableWidget::stateOf(int position) const {
    const CardTable& cards = m_window.cards();
    if (!cards.isOnTable(position))
        return 3;
    return cards(position, CardFaceDown) != 0 ? 1 : 2;
}

QRect TableWidget::frameArea(int position) const {
    const int reach = static_cast<int>(kFrameBandWidth) + 1;
    return cardRect(position).adjusted(-reach, -reach, reach, reach);
}

QRect TableWidget::cardRect(int position) const {
    const CardTable& cards = m_window.cards();
    return QRect(QPoint(cards(position, CardLeft), cards(position, CardTop)),
                 QPoint(cards(position, CardRight), cards(position, CardBottom)));
}

int TableWidget::itemCount() const {
    return kPositions;
}

QString TableWidget::itemName(int index) const {
    return placeDescription(m_window.cards(), index + 1);
}

QRect TableWidget::itemRect(int index) const {
    return cardRect(index + 1);
}

int TableWidget::focusedItem() const {
    return m_frameShown ? m_focus - 1 : -1;
}

bool TableWidget::itemUnavailable(int index) const {
    return !m_window.cards().isOnTable(index + 1);
}

void TableWidget::activateItem(int index) {
    moveFocusTo(index + 1);
    m_window.tablePicked(index + 1);
}

void TableWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The window's GotFocus is the window receiving the keyboard focus. The focus that a
    // closing menu or popup hands back never left the window, so it changes nothing.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
        m_window.tableGotFocus();
}
