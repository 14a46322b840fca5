// The card artwork, drawn with QPainter on a fixed 200 x 300 canvas. The caller sets up the
// painter's transform so the canvas fills the picture; `px` is the size of one physical
// pixel in canvas units, so hairlines and small details can stay visible at table size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>

class QPainter;

namespace cardart {

inline constexpr double kCanvasWidth = 200.0;
inline constexpr double kCanvasHeight = 300.0;
inline constexpr double kCornerRadius = 14.0;

// Below this physical width the details that would only blur at table size drop out (the
// courts' ornament and small jewels, the ace of spades' wreath) and the index is bolder.
inline constexpr double kCompactWidth = 96.0;

// The corner index (rank above a smaller suit sign) owns a strip in the top-left corner and
// its turned copy in the bottom-right one. Pips, aces and court frames keep out of the strip
// grown by `margin`, so the index reads at a glance at every size. Canvas units.
struct IndexStrip {
    QRectF rect;   // holds all the index's ink
    double margin; // clear space kept around it
};
IndexStrip indexStrip(double px);

// Suit outlines centred on the origin, about one unit wide and one unit tall.
QPainterPath suitPath(int suit);
QColor suitColour(int suit);
bool suitIsRed(int suit);
// Fills the suit sign `size` units tall centred on `centre` in the suit's colour, turned
// upside down when `flipped`.
void drawSuitSign(QPainter& p, int suit, QPointF centre, double size, bool flipped);

// The rank's index glyph in a box one unit tall whose top-left is the origin; meant to be
// stroked with a round pen about 0.14 units wide. `width` receives the glyph's width.
QPainterPath rankGlyph(int rank, double& width);

// The card's rounded outline, inset by half the border width.
QPainterPath cardOutline(double borderWidth);

// The border width for a picture whose physical pixel is `px` canvas units.
double borderWidth(double px);

// What of a face to paint: everything, or (for measuring the layout) the two corner
// indices alone or the rest alone.
enum class FaceParts { All, Indices, Body };

void paintFace(QPainter& p, int rank, int suit, double px, FaceParts parts = FaceParts::All);

// A card's picture at `width` x `height` logical pixels on a device of pixel `ratio`: the
// renderer's one way of making a picture, also used to measure the faces' layout.
QImage renderCard(int32_t id, int32_t mode, int width, int height, qreal ratio,
                  FaceParts parts = FaceParts::All);
// False for an id that is not a back.
bool paintBack(QPainter& p, int id, double px);

// A small deterministic generator so textures never change between draws.
class Lcg {
public:
    explicit Lcg(uint32_t seed)
        : m_state(seed) {}
    uint32_t next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() & 0xFFFFFF) / 16777216.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t m_state;
};

} // namespace cardart
