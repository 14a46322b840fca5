#include "TableCanvas.h"

#include "CardLib.h"

#include <QPainter>

TableCanvas::TableCanvas(CardTable& cards, CommonVariables& common)
    : TableSurface(cards, common) {
}

TableCanvas::~TableCanvas() = default;

void TableCanvas::setGeometry(int clientWidth, int clientHeight, int statusBarHeight,
                              qreal pixelRatio) {
    m_clientWidth = clientWidth;
    m_clientHeight = clientHeight;
    m_statusBarHeight = statusBarHeight;
    const QSize logical(std::max(clientWidth, 0), std::max(clientHeight - statusBarHeight, 0));
    const QSize physical = (QSizeF(logical) * pixelRatio).toSize();
    if (m_image.size() != physical || m_image.devicePixelRatio() != pixelRatio) {
        m_image = QImage(physical, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(pixelRatio);
        m_image.fill(kTableGreen);
    }
}

void TableCanvas::beginDrawing() {
    // One painter serves a whole operation: a full redraw is 52 blits, not 52 set-ups.
    if (!m_image.isNull())
        m_painter = std::make_unique<QPainter>(&m_image);
}

void TableCanvas::clearTable() {
    if (m_painter)
        m_painter->fillRect(QRect(QPoint(0, 0), m_image.deviceIndependentSize().toSize()),
                            kTableGreen);
}

void TableCanvas::drawCard(const CardRect& rect, int32_t cardId, int32_t mode) {
    if (m_painter)
        cardsDraw(*m_painter, rect.x, rect.y, rect.width, rect.height, cardId, mode, kCardColour);
}

void TableCanvas::eraseCard(const CardRect& rect) {
    if (m_painter)
        m_painter->fillRect(QRect(rect.x, rect.y, rect.width, rect.height), kTableGreen);
}

void TableCanvas::drawingDone(const CardRect* rect) {
    m_painter.reset();
    if (!changed)
        return;
    changed(rect ? QRect(rect->x, rect->y, rect->width, rect->height)
                 : QRect(0, 0, m_clientWidth, m_clientHeight));
}
