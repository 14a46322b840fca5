// The table drawn on a backing image the size of the window's table surface: cleared to
// the table green, cards drawn through the card renderer. The window shows the image in
// its paint event and is told which part changed.
//
// A full redraw should cost little more than copying 52 card pictures, so three things are
// kept: each card picture already laid on the table green (an opaque tile that is copied,
// not blended, and covers its whole cell), which tile each cell of the image shows (a redraw
// copies only the cells that change), and which layout the image was last cleared for.
// Nothing draws outside the cells of that layout, so clearing again for it only needs to
// paint the cells of cards taken off.
//
// While the window's corner is dragged (quick drawing), a card size never drawn before is
// not drawn afresh: the tiles of the last crisp size are scaled to it, which costs a few
// scaled copies per new size instead of rendering every picture. Ending quick drawing drops
// those drafts, and the next redraw is crisp.
//
// Cards can also be shown moving (CardMotion): the image always holds the table at rest,
// and the window paints each moving card over it, from the same tiles, at the clock's time.
#pragma once

#include "CardMotion.h"
#include "TableSurface.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class QPainter;

// The colour of the table under and between the cards.
inline const QColor kTableGreen{0, 128, 0};

class TableCanvas : public TableSurface {
public:
    TableCanvas(CardTable& cards, CommonVariables& common);
    ~TableCanvas() override;

    // The client area (table surface and status bar) and the status bar's height, in
    // device-independent pixels, and the screen's pixel ratio. Resizes the image.
    void setGeometry(int clientWidth, int clientHeight, int statusBarHeight, qreal pixelRatio);

    const QImage& image() const { return m_image; }
    // Forgets the card tiles, as the renderer's cardsTerm forgets its pictures.
    void releaseTiles();

    // Quick drawing, for a size that is still changing: see above.
    void setQuickDrawing(bool quick);
    // Whether some tile on the image is a scaled draft.
    bool showsDrafts() const { return m_drafting; }

    // Card movements: shown when on, on the clock given (seconds). Off, cards change at once.
    void setMotion(bool on, std::function<double()> clock);
    bool motionOn() const { return m_motionOn; }
    // The area of the cards moving (or just come to rest, when their movement ended since
    // the last call), to paint again; forgets the ended movements.
    QRegion advanceMotion();
    // Whether any card is still moving.
    bool moving() const { return !m_motion.empty(); }
    // Paints the cards moving at the clock's time over the image's picture in `painter`.
    void paintMovingCards(QPainter& painter, const QRegion& area);
    const CardMotion& motion() const { return m_motion; }

    // Told the logical rectangle to show again after each drawing operation.
    std::function<void(const QRect&)> changed;
    // Told when a card starts moving, so the window can paint frames until all are at rest.
    std::function<void()> motionStarted;

protected:
    float clientWidth() const override { return static_cast<float>(m_clientWidth); }
    float clientHeight() const override { return static_cast<float>(m_clientHeight); }
    float statusBarHeight() const override { return static_cast<float>(m_statusBarHeight); }
    void beginDrawing() override;
    void clearTable() override;
    void drawCard(const CardRect& rect, int32_t cardId, int32_t mode) override;
    void eraseCard(const CardRect& rect) override;
    void drawingDone(const CardRect* rect) override;
    void cardMoved(int position, CardMove move) override;

private:
    const QImage& tileFor(int32_t cardId, int32_t mode, const CardRect& rect);
    // Forgets what the image's cells show, so every cell is drawn again.
    void forgetCells();
    QRect logicalRect(int position) const;

    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_statusBarHeight = 0;

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;         // open from beginDrawing to drawingDone
    std::unordered_map<int64_t, QImage> m_tiles; // card pictures on green, for one card size
    QSize m_tileSize;
    uint64_t m_tileGeneration = 1; // changes whenever the tiles are made afresh
    // Which tile each cell of the image shows, by the cell's top-left corner.
    struct CellShows {
        int64_t tile;
        uint64_t generation;
        QSize size;
    };
    std::unordered_map<uint64_t, CellShows> m_cells;
    std::optional<TableLayout> m_clearedLayout; // the image is green outside its cells

    bool m_quick = false;
    bool m_drafting = false;                     // m_tiles are scaled from m_crisp
    std::unordered_map<int64_t, QImage> m_crisp; // the last crisp tiles, while drafting

    bool m_motionOn = false;
    std::function<double()> m_clock;
    CardMotion m_motion;
    bool m_skipSameCells = false; // the image is laid out as now: cells showing their tile stay
};
