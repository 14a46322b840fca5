/*
 * Draws the table into a backing image and paints cards in motion separately on the window's
 * painter. Each operation opens a painter, erases or draws cells, and closes the painter before
 * reporting the changed area. drawCard fetches a tile from the cache and copies it unless the
 * cell's record says that tile is already there. The records hold only while the image, the layout
 * and the tile generation stay the same, so whatever changes one of these must also invalidate
 * them.
 */
#include "TableCanvas.h"

#include "CardLib.h"

#include <QPainter>

namespace {

// A cell's key: its top-left corner.
uint64_t cellKey(const CardRect& rect) {
    // Casting to 32 bits unsigned first keeps a negative y from spreading sign bits over the half
    // that holds x.
    return (uint64_t{static_cast<uint32_t>(rect.x)} << 32) | static_cast<uint32_t>(rect.y);
}

int64_t tileKey(int32_t cardId, int32_t mode) {
    // Keys stay distinct as long as mode is 0 or 1: card 5 gives 10 and 11.
    return int64_t{cardId} * 2 + mode;
}

} // namespace

TableCanvas::TableCanvas(CardTable& cards, CommonVariables& common)
    : TableSurface(cards, common) {
}

// Defined here because destroying the unique_ptr needs the full QPainter type, which the header
// only declares.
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
        // The new image holds no cards, so both the cleared layout and the cell records would be
        // wrong if kept.
        m_clearedLayout.reset();
        forgetCells();
    }
}

void TableCanvas::releaseTiles() {
    m_tiles.clear();
    m_crisp.clear();
    m_drafting = false;
    m_tileSize = QSize();
    // The cell records stay, but none matches the new generation, so the next drawing copies every
    // card again.
    ++m_tileGeneration;
}

void TableCanvas::forgetCells() {
    m_cells.clear();
}

void TableCanvas::setQuickDrawing(bool quick) {
    m_quick = quick;
    if (!quick && m_drafting)
        releaseTiles();
}

void TableCanvas::beginDrawing() {
    // One painter serves a whole operation: a full redraw is 52 blits, not 52 set-ups.
    if (!m_image.isNull()) {
        // With a null image there is no painter, and the drawing hooks test for that before they
        // draw.
        m_painter = std::make_unique<QPainter>(&m_image);
        // Tiles are opaque: copying them is enough, no blending needed.
        m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    }
    // DrawPlayTable has already stored the new layout by now. If it differs from the one last
    // cleared for, the cell records belong to other places and must not suppress a copy.
    m_skipSameCells = m_clearedLayout == currentLayout();
}

void TableCanvas::clearTable() {
    // A deal or a new layout: whatever moved is at rest now.
    m_motion.stopAll();
    if (!m_painter)
        return;
    const TableLayout now = currentLayout();
    // Cells of the old layout may lie anywhere, so the whole image is filled. With the records
    // emptied to match, skipping is valid again.
    if (m_clearedLayout != now) {
        m_painter->fillRect(QRect(QPoint(0, 0), m_image.deviceIndependentSize().toSize()),
                            kTableGreen);
        m_clearedLayout = now;
        forgetCells();
        m_skipSameCells = true;
        return;
    }
    // Cards still on the table are about to be drawn over their whole cells.
    for (int p = 1; p <= kPositions; ++p) {
        if (!cards().isOnTable(p))
            eraseCard(rectOf(p));
    }
}

// The reference points into m_tiles and holds until the tiles are cleared, which a call with
// another card size does.
const QImage& TableCanvas::tileFor(int32_t cardId, int32_t mode, const CardRect& rect) {
    const QSize size(rect.width, rect.height);
    // Only crisp tiles are moved to m_crisp. While drafting they stay put, so each new size is
    // scaled from the crisp originals and blur does not build up over a drag.
    if (size != m_tileSize) {
        // One card size at a time: a resize starts afresh, from drafts while it is quick.
        if (m_quick && !m_drafting)
            m_crisp = std::move(m_tiles);
        m_tiles.clear();
        m_tileSize = size;
        m_drafting = m_quick && !m_crisp.empty();
        ++m_tileGeneration;
    }
    const int64_t key = tileKey(cardId, mode);
    auto found = m_tiles.find(key);
    if (found != m_tiles.end())
        return found->second;
    const qreal ratio = m_image.devicePixelRatio();
    const QSize physical = (QSizeF(size) * ratio).toSize();
    if (m_drafting) {
        // A picture missing from the crisp set falls through and is rendered in full, even while
        // drafting.
        const auto crisp = m_crisp.find(key);
        if (crisp != m_crisp.end()) {
            QImage draft =
                crisp->second.scaled(physical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            draft.setDevicePixelRatio(ratio);
            return m_tiles.emplace(key, std::move(draft)).first->second;
        }
    }
    QImage tile(physical, QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio);
    tile.fill(kTableGreen);
    {
        // The inner block ends the painter before the tile is moved into the map.
        QPainter painter(&tile);
        cardsDraw(painter, 0, 0, rect.width, rect.height, cardId, mode);
    }
    return m_tiles.emplace(key, std::move(tile)).first->second;
}

void TableCanvas::drawCard(const CardRect& rect, int32_t cardId, int32_t mode) {
    if (!m_painter || rect.width <= 0 || rect.height <= 0)
        return;
    const QImage& tile = tileFor(cardId, mode, rect);
    const CellShows shows{tileKey(cardId, mode), m_tileGeneration, QSize(rect.width, rect.height)};
    // A cell without a record is always copied. One with a record is skipped only if tile,
    // generation and size all match, since a key alone would also match a tile made before a
    // resize.
    auto [cell, added] = m_cells.try_emplace(cellKey(rect), shows);
    if (!added) {
        const CellShows& was = cell->second;
        if (m_skipSameCells && was.tile == shows.tile && was.generation == shows.generation &&
            was.size == shows.size)
            return; // the cell shows this very tile already
        cell->second = shows;
    }
    m_painter->drawImage(QPoint(rect.x, rect.y), tile);
}

void TableCanvas::eraseCard(const CardRect& rect) {
    if (!m_painter)
        return;
    m_painter->fillRect(QRect(rect.x, rect.y, rect.width, rect.height), kTableGreen);
    // Without this, a card later drawn here with the same tile would be skipped and the cell would
    // stay green.
    m_cells.erase(cellKey(rect));
}

void TableCanvas::drawingDone(const CardRect* rect) {
    // The painter must be closed first, as the callback may lead to the image being read.
    m_painter.reset();
    if (!changed)
        return;
    changed(rect ? QRect(rect->x, rect->y, rect->width, rect->height)
                 : QRect(0, 0, m_clientWidth, m_clientHeight));
}

void TableCanvas::setMotion(bool on, std::function<double()> clock) {
    m_motionOn = on;
    m_clock = std::move(clock);
    if (!m_motionOn)
        m_motion.stopAll();
}

void TableCanvas::cardMoved(int position, CardMove move) {
    if (!m_motionOn || !m_clock)
        return;
    m_motion.start(position, move, m_clock());
    if (motionStarted)
        motionStarted();
}

QRect TableCanvas::logicalRect(int position) const {
    const CardRect r = rectOf(position);
    return QRect(r.x, r.y, r.width, r.height);
}

QRegion TableCanvas::advanceMotion() {
    QRegion area;
    // The area is gathered before ended movements are dropped, so a card that has just come to
    // rest is repainted once more in its final state.
    for (const int position : m_motion.positions())
        area += logicalRect(position);
    if (m_clock)
        m_motion.dropEnded(m_clock());
    return area;
}

void TableCanvas::paintMovingCards(QPainter& painter, const QRegion& area) {
    if (m_motion.empty() || !m_clock)
        return;
    const double now = m_clock();
    for (const int position : m_motion.positions()) {
        const std::optional<CardPose> pose = m_motion.poseAt(position, now);
        const QRect cell = logicalRect(position);
        if (!pose || cell.isEmpty() || !area.intersects(cell))
            continue;
        const CardRect rect = rectOf(position);
        const QImage& tile = pose->showsFace
                                 ? tileFor(cards()(position, CardValue), kModeFace, rect)
                                 : tileFor(cardBack(), kModeBack, rect);
        // The cell is table green around the card as it turns or shrinks.
        painter.fillRect(cell, kTableGreen);
        // widthScale narrows only the width, and the card stays centred: a 60 pixel cell at 0.5
        // and scale 1 gives a width of 30, starting 15 pixels in.
        const double width = cell.width() * pose->widthScale * pose->scale;
        const double height = cell.height() * pose->scale;
        const QRectF target(cell.x() + (cell.width() - width) / 2.0,
                            cell.y() + (cell.height() - height) / 2.0, width, height);
        // A card seen almost edge-on is left out, and its cell shows only the green just filled.
        if (target.width() < 0.5)
            continue;
        painter.setOpacity(pose->opacity);
        painter.drawImage(target, tile);
        // Restored so that the next card's green fill is opaque again.
        painter.setOpacity(1.0);
    }
}
