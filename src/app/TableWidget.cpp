#include "TableWidget.h"

#include "PlayTable.h"

#include <QMouseEvent>
#include <QPainter>

TableWidget::TableWidget(PlayTable& window)
    : QWidget(&window)
    , m_window(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(0, 0);
}

void TableWidget::paintEvent(QPaintEvent* event) {
    m_window.tablePainted();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), m_window.canvas().image());
}

void TableWidget::resizeEvent(QResizeEvent*) {
    m_window.tableResized();
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    // Any button turns a card; the card turns as the button goes down.
    m_window.tablePressed(event->position());
}

void TableWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_window.tableGotFocus();
}
