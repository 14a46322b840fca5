// Suit outlines, the index glyphs and the card outline.
#include "CardArt.h"
#include "CardLib.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace cardart {

namespace {

// Builds the shapes cards are drawn from as fresh vector paths, with no state kept between calls.
// Suit outlines are closed shapes centred on the origin and about one unit across, with y growing
// downwards, so drawSuitSign can place any of them with one translation, an optional half turn and
// a scale, then fill it in the suit's colour. Rank glyphs are instead lines in a box one unit
// high, measured from its top left corner. The border width and card outline are in canvas units.
QPainterPath heartPath() {
    QPainterPath path;
    path.moveTo(0.0, -0.30);
    path.cubicTo(0.08, -0.50, 0.50, -0.56, 0.50, -0.16);
    path.cubicTo(0.50, 0.10, 0.16, 0.26, 0.0, 0.50);
    path.cubicTo(-0.16, 0.26, -0.50, 0.10, -0.50, -0.16);
    path.cubicTo(-0.50, -0.56, -0.08, -0.50, 0.0, -0.30);
    path.closeSubpath();
    return path;
}

QPainterPath diamondPath() {
    QPainterPath path;
    path.moveTo(0.0, -0.52);
    path.quadTo(0.20, -0.22, 0.40, 0.0);
    path.quadTo(0.20, 0.22, 0.0, 0.52);
    path.quadTo(-0.20, 0.22, -0.40, 0.0);
    path.quadTo(-0.20, -0.22, 0.0, -0.52);
    path.closeSubpath();
    return path;
}

// Lobes and stem form a single contour: the lobes curve in to x = ±0.04 at y = 0.24, and the stem
// flares from there to ±0.22 at the foot.
QPainterPath spadePath() {
    QPainterPath path;
    path.moveTo(0.0, -0.52);
    path.cubicTo(0.14, -0.30, 0.50, -0.14, 0.50, 0.12);
    path.cubicTo(0.50, 0.38, 0.18, 0.44, 0.04, 0.24);
    path.cubicTo(0.06, 0.38, 0.12, 0.46, 0.22, 0.52);
    path.lineTo(-0.22, 0.52);
    path.cubicTo(-0.12, 0.46, -0.06, 0.38, -0.04, 0.24);
    path.cubicTo(-0.18, 0.44, -0.50, 0.38, -0.50, 0.12);
    path.cubicTo(-0.50, -0.14, -0.14, -0.30, 0.0, -0.52);
    path.closeSubpath();
    return path;
}

QPainterPath clubPath() {
    QPainterPath path;
    // The parts overlap, and the default odd-even rule would leave holes where two of them meet.
    // Every part runs clockwise, so their windings add up; one drawn the other way could cancel
    // its neighbour.
    path.setFillRule(Qt::WindingFill);
    // With this radius the side leaves reach 0.275 + 0.225 = 0.5 from the middle, the same half
    // width as the heart and spade.
    const double r = 0.225;
    path.addEllipse(QPointF(0.0, -0.28), r, r);
    path.addEllipse(QPointF(-0.275, 0.08), r, r);
    path.addEllipse(QPointF(0.275, 0.08), r, r);
    // The heart of the clover, so no gap shows between the three leaves.
    QPainterPath middle;
    middle.moveTo(0.0, -0.20);
    middle.lineTo(0.16, 0.10);
    middle.lineTo(-0.16, 0.10);
    middle.closeSubpath();
    path.addPath(middle);
    QPainterPath stem;
    stem.moveTo(-0.05, 0.0);
    stem.lineTo(0.05, 0.0);
    stem.cubicTo(0.06, 0.30, 0.12, 0.44, 0.22, 0.52);
    stem.lineTo(-0.22, 0.52);
    stem.cubicTo(-0.12, 0.44, -0.06, 0.30, -0.05, 0.0);
    stem.closeSubpath();
    path.addPath(stem);
    return path;
}

} // namespace

QPainterPath suitPath(int suit) {
    switch (suit) {
    case kSuitClubs:
        return clubPath();
    case kSuitDiamonds:
        return diamondPath();
    case kSuitHearts:
        return heartPath();
    // Any value other than the three above gives a spade.
    default:
        return spadePath();
    }
}

bool suitIsRed(int suit) {
    return suit == kSuitDiamonds || suit == kSuitHearts;
}

// Points are scaled first, then turned, then moved, so `centre` stays in the caller's units and
// the turn is about the sign's own middle. A `size` of 10 makes a spade 10.4 units high, from
// -0.52 to 0.52.
void drawSuitSign(QPainter& p, int suit, QPointF centre, double size, bool flipped) {
    p.save();
    p.translate(centre);
    if (flipped)
        p.rotate(180.0);
    p.scale(size, size);
    p.fillPath(suitPath(suit), suitColour(suit));
    p.restore();
}

QColor suitColour(int suit) {
    return suitIsRed(suit) ? QColor(204, 22, 38) : QColor(24, 24, 30);
}

// Rank 0 is the ace and 12 the king; any other value outside 0..11 also gives the K. The top is y
// = 0 and the baseline y = 1, and every case must set `width`, the room the glyph takes from x =
// 0.
QPainterPath rankGlyph(int rank, double& width) {
    QPainterPath g;
    switch (rank) {
    case 0: // A
        g.moveTo(0.0, 1.0);
        g.lineTo(0.32, 0.0);
        g.lineTo(0.64, 1.0);
        // At y = 0.66 the legs stand at about x = 0.11 and 0.53, so the bar just fits between
        // them.
        g.moveTo(0.12, 0.66);
        g.lineTo(0.52, 0.66);
        width = 0.64;
        break;
    case 1: // 2
        g.moveTo(0.04, 0.22);
        g.cubicTo(0.08, 0.0, 0.54, -0.04, 0.54, 0.26);
        g.cubicTo(0.54, 0.48, 0.20, 0.70, 0.02, 1.0);
        g.lineTo(0.58, 1.0);
        width = 0.58;
        break;
    case 2: // 3
        g.moveTo(0.04, 0.12);
        g.cubicTo(0.20, -0.06, 0.54, 0.0, 0.52, 0.24);
        g.cubicTo(0.51, 0.42, 0.34, 0.46, 0.20, 0.46);
        g.moveTo(0.20, 0.46);
        g.cubicTo(0.44, 0.46, 0.58, 0.56, 0.57, 0.74);
        g.cubicTo(0.56, 1.04, 0.14, 1.04, 0.02, 0.86);
        width = 0.58;
        break;
    case 3: // 4
        g.moveTo(0.44, 1.0);
        g.lineTo(0.44, 0.0);
        g.lineTo(0.0, 0.70);
        g.lineTo(0.60, 0.70);
        width = 0.60;
        break;
    case 4: // 5
        g.moveTo(0.54, 0.0);
        g.lineTo(0.10, 0.0);
        g.lineTo(0.06, 0.44);
        g.cubicTo(0.30, 0.32, 0.58, 0.40, 0.58, 0.68);
        g.cubicTo(0.58, 1.04, 0.14, 1.04, 0.02, 0.86);
        width = 0.58;
        break;
    case 5: // 6
        g.moveTo(0.50, 0.04);
        g.cubicTo(0.14, -0.08, 0.03, 0.30, 0.03, 0.66);
        // The loop's left edge is x = 0.03, where the stroke above ends, so the two join.
        g.addEllipse(QRectF(0.03, 0.38, 0.54, 0.62));
        width = 0.58;
        break;
    case 6: // 7
        g.moveTo(0.02, 0.0);
        g.lineTo(0.58, 0.0);
        g.cubicTo(0.40, 0.30, 0.26, 0.60, 0.22, 1.0);
        width = 0.58;
        break;
    case 7: // 8
        g.addEllipse(QRectF(0.07, 0.0, 0.46, 0.46));
        g.addEllipse(QRectF(0.02, 0.44, 0.56, 0.56));
        width = 0.60;
        break;
    case 8: { // 9: the six turned over
        double w = 0.0;
        const QPainterPath six = rankGlyph(5, w);
        QTransform flip;
        // Maps (x, y) to (w - x, 1 - y), which brings the turned glyph back into its box: the
        // six's tip at (0.50, 0.04) lands at (0.08, 0.96).
        flip.translate(w, 1.0);
        flip.rotate(180.0);
        g = flip.map(six);
        width = w;
        break;
    }
    case 9: // 10, set a little tighter than two glyphs side by side
        g.moveTo(0.0, 0.14);
        g.lineTo(0.14, 0.0);
        g.lineTo(0.14, 1.0);
        g.addEllipse(QRectF(0.37, 0.0, 0.44, 1.0));
        width = 0.81;
        break;
    case 10: // J
        g.moveTo(0.18, 0.0);
        g.lineTo(0.54, 0.0);
        g.moveTo(0.44, 0.0);
        g.lineTo(0.44, 0.70);
        g.cubicTo(0.44, 1.06, 0.02, 1.06, 0.0, 0.74);
        width = 0.54;
        break;
    case 11: // Q
        g.addEllipse(QRectF(0.0, 0.0, 0.62, 1.0));
        g.moveTo(0.36, 0.70);
        g.lineTo(0.66, 1.02);
        width = 0.66;
        break;
    default: // K
        g.moveTo(0.04, 0.0);
        g.lineTo(0.04, 1.0);
        g.moveTo(0.60, 0.0);
        g.lineTo(0.04, 0.62);
        // This point lies on the upper arm, whose x at y = 0.40 is about 0.24, so the leg branches
        // off it without a gap.
        g.moveTo(0.24, 0.40);
        g.lineTo(0.62, 1.0);
        width = 0.62;
        break;
    }
    return g;
}

// `px` grows as the card shrinks: at 0.5 the border is 1.2 units, at 2.0 it is 2.0, so it never
// gets thinner than one physical pixel.
double borderWidth(double px) {
    return std::max(1.2, px * 1.0);
}

// Inset by half the border, so a pen of that width stays within the canvas: a border of 1.2 puts
// the path 0.6 from each edge. The radius shrinks by the same half, leaving the stroke's outer
// edge with kCornerRadius.
QPainterPath cardOutline(double border) {
    QPainterPath path;
    const double h = border / 2.0;
    path.addRoundedRect(QRectF(h, h, kCanvasWidth - border, kCanvasHeight - border),
                        kCornerRadius - h, kCornerRadius - h);
    return path;
}

} // namespace cardart
