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
        m_clearedLayout.reset();
    }
}

void TableCanvas::beginDrawing() {
    // One painter serves a whole operation: a full redraw is 52 blits, not 52 set-ups.
    if (!m_image.isNull()) {
        m_painter = std::make_unique<QPainter>(&m_image);
        // Tiles are opaque: copying them is enough, no blending needed.
        m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    }
}

void TableCanvas::clearTable() {
    if (!m_painter)
        return;
    const TableLayout now = currentLayout();
    if (m_clearedLayout != now) {
        m_painter->fillRect(QRect(QPoint(0, 0), m_image.deviceIndependentSize().toSize()),
                            kTableGreen);
        m_clearedLayout = now;
        return;
    }
    // Cards still on the table are about to be drawn over their whole cells.
    for (int p = 1; p <= kPositions; ++p) {
        if (!cards().isOnTable(p))
            eraseCard(rectOf(p));
    }
}

const QImage& TableCanvas::tileFor(int32_t cardId, int32_t mode, const CardRect& rect) {
    const QSize size(rect.width, rect.height);
    if (size != m_tileSize) {
        m_tiles.clear(); // one card size at a time: a resize starts afresh
        m_tileSize = size;
    }
    const int64_t key = int64_t{cardId} * 2 + mode;
    auto found = m_tiles.find(key);
    if (found != m_tiles.end())
        return found->second;
    const qreal ratio = m_image.devicePixelRatio();
    QImage tile((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio);
    tile.fill(kTableGreen);
    {
        QPainter painter(&tile);
        cardsDraw(painter, 0, 0, rect.width, rect.height, cardId, mode, kCardColour);
    }
    return m_tiles.emplace(key, std::move(tile)).first->second;
}

void TableCanvas::drawCard(const CardRect& rect, int32_t cardId, int32_t mode) {
    if (!m_painter || rect.width <= 0 || rect.height <= 0)
        return;
    m_painter->drawImage(QPoint(rect.x, rect.y), tileFor(cardId, mode, rect));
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
