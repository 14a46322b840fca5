// The table drawn on a backing image the size of the window's table surface: cleared to
// the table green, cards drawn through the card renderer. The window shows the image in
// its paint event and is told which part changed.
//
// A full redraw should cost little more than copying 52 card pictures, so two things are
// kept: each card picture already laid on the table green (an opaque tile that is copied,
// not blended, and covers its whole cell), and which layout the image was last cleared for.
// Nothing draws outside the cells of that layout, so clearing again for it only needs to
// paint the cells of cards taken off.
#pragma once

#include "TableSurface.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class QPainter;

inline const QColor kTableGreen{0, 128, 0}; // BackColor

class TableCanvas : public TableSurface {
public:
    TableCanvas(CardTable& cards, CommonVariables& common);
    ~TableCanvas() override;

    // The client area (table surface and status bar) and the status bar's height, in
    // device-independent pixels, and the screen's pixel ratio. Resizes the image.
    void setGeometry(int clientWidth, int clientHeight, int statusBarHeight, qreal pixelRatio);

    const QImage& image() const { return m_image; }
    // Forgets the card tiles, as the renderer's cardsTerm forgets its pictures.
    void releaseTiles() { m_tiles.clear(); }

    // Told the logical rectangle to show again after each drawing operation.
    std::function<void(const QRect&)> changed;

protected:
    float clientWidth() const override { return static_cast<float>(m_clientWidth); }
    float clientHeight() const override { return static_cast<float>(m_clientHeight); }
    float statusBarHeight() const override { return static_cast<float>(m_statusBarHeight); }
    void beginDrawing() override;
    void clearTable() override;
    void drawCard(const CardRect& rect, int32_t cardId, int32_t mode) override;
    void eraseCard(const CardRect& rect) override;
    void drawingDone(const CardRect* rect) override;

private:
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_statusBarHeight = 0;
    const QImage& tileFor(int32_t cardId, int32_t mode, const CardRect& rect);

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;         // open from beginDrawing to drawingDone
    std::unordered_map<int64_t, QImage> m_tiles; // card pictures on green, for one card size
    QSize m_tileSize;
    std::optional<TableLayout> m_clearedLayout; // the image is green outside its cells
};
