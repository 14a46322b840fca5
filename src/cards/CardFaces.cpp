// The 52 faces: a white card, the two corner indices, the pips in their classic
// arrangements, and our own framed half-figure portraits for the court cards.
#include "CardArt.h"
#include "CardLib.h"
#include "CourtCards.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cardart {

namespace {

// Where everything on a face goes, in canvas units, for a picture whose physical pixel is
// `px` units. The index is sized for reading first; the pips share what is left between the
// two index strips and shrink when that is narrow.
struct FaceLayout {
    bool compact = false;
    double indexHeight = 0.0; // height of the rank glyph
    double indexStroke = 0.0; // pen width of the rank glyph
    double indexCx = 0.0;     // centre line of the index column
    double indexTop = 0.0;
    double indexSuit = 0.0; // the suit sign under the rank, smaller than a pip
    double indexSuitCy = 0.0;
    IndexStrip strip;
    double pipSize = 0.0;
    std::array<double, 3> columns{};
    double rowTop = 0.0;
    double rowBottom = 0.0;
    double aceSize = 0.0;
    QRectF courtFrame;
};

constexpr double kTenSqueeze = 0.8; // the two-digit "10" is set a little narrower

// The rank glyph's ink box in glyph units (height 1), without the pen.
QRectF glyphBox(int rank) {
    double width = 0.0;
    return rankGlyph(rank, width).boundingRect();
}

FaceLayout layoutFor(double px) {
    FaceLayout l;
    l.compact = kCanvasWidth / px < kCompactWidth;
    // Clear of the border (one pixel at table size) by more than a pixel of white.
    const double edge = std::max(7.0, 2.2 * px);
    // About 10 pixels tall at table size, a tenth of the card's height when large.
    l.indexHeight = std::clamp(10.0 * px, 34.0, 52.0);
    l.indexStroke = l.indexHeight * (l.compact ? 0.16 : 0.15);
    l.indexTop = edge + l.indexStroke / 2.0;

    // The widest and lowest glyph decide the strip, so every rank's index fits the same one.
    double widest = 0.0;
    double lowest = 0.0;
    for (int rank = 0; rank < 13; ++rank) {
        const QRectF box = glyphBox(rank);
        widest = std::max(widest, box.width() * (rank == 9 ? kTenSqueeze : 1.0));
        lowest = std::max(lowest, box.bottom());
    }
    const double columnWidth = widest * l.indexHeight + l.indexStroke;
    l.indexCx = edge + columnWidth / 2.0;
    const double margin = std::max(6.0, 2.0 * px);

    // Everything but the index starts at the first whole pixel clear of the margin, so not
    // even a soft edge shares a pixel with it.
    const double pipLeft = (std::ceil((edge + columnWidth + margin) / px) + 0.02) * px;
    const double room = kCanvasWidth - 2.0 * pipLeft;
    l.pipSize = std::min(36.0, room / 2.6);
    l.indexSuit = std::min(l.indexHeight * 0.62, l.pipSize * 0.8);
    const double rankBottom = l.indexTop + lowest * l.indexHeight + l.indexStroke / 2.0;
    const double gap = std::max(l.indexHeight * 0.12, 1.2 * px);
    l.indexSuitCy = rankBottom + gap + l.indexSuit * 0.52;
    const double stripBottom = l.indexSuitCy + l.indexSuit * 0.52;
    l.strip = {QRectF(edge, edge, columnWidth, stripBottom - edge), margin};

    const double left = std::max(pipLeft + l.pipSize / 2.0, 62.0);
    l.columns = {left, kCanvasWidth / 2.0, kCanvasWidth - left};
    l.rowTop = std::max(52.0, edge + l.pipSize / 2.0 + 2.0 * px);
    l.rowBottom = kCanvasHeight - l.rowTop;
    l.aceSize = std::min(88.0, room * 0.9);
    const double frameTop = std::max(edge, 16.0);
    l.courtFrame = QRectF(pipLeft, frameTop, room, kCanvasHeight - 2.0 * frameTop);
    return l;
}

void drawSuit(QPainter& p, int suit, QPointF centre, double size, bool flipped,
              const QColor& colour) {
    p.save();
    p.translate(centre);
    if (flipped)
        p.rotate(180.0);
    p.scale(size, size);
    p.fillPath(suitPath(suit), colour);
    p.restore();
}

void drawIndex(QPainter& p, int rank, int suit, const FaceLayout& l) {
    const QColor colour = suitColour(suit);
    double width = 0.0;
    const QPainterPath glyph = rankGlyph(rank, width);
    const double sx = rank == 9 ? kTenSqueeze : 1.0;
    p.save();
    p.translate(l.indexCx - width * l.indexHeight * sx / 2.0, l.indexTop);
    p.scale(l.indexHeight * sx, l.indexHeight);
    p.strokePath(glyph, QPen(colour, l.indexStroke / l.indexHeight, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
    p.restore();
    drawSuit(p, suit, QPointF(l.indexCx, l.indexSuitCy), l.indexSuit, false, colour);
}

struct PipSpot {
    int column; // 0 left, 1 middle, 2 right
    double row; // 0 top .. 1 bottom
};

// The classic arrangements for Two .. Ten.
std::vector<PipSpot> pipSpots(int rank) {
    constexpr double third = 1.0 / 3.0;
    const std::vector<PipSpot> sixSides = {{0, 0.0}, {2, 0.0}, {0, 0.5},
                                           {2, 0.5}, {0, 1.0}, {2, 1.0}};
    const std::vector<PipSpot> eightSides = {{0, 0.0},       {2, 0.0},       {0, third}, {2, third},
                                             {0, 1 - third}, {2, 1 - third}, {0, 1.0},   {2, 1.0}};
    std::vector<PipSpot> spots;
    switch (rank) {
    case 1:
        return {{1, 0.0}, {1, 1.0}};
    case 2:
        return {{1, 0.0}, {1, 0.5}, {1, 1.0}};
    case 3:
        return {{0, 0.0}, {2, 0.0}, {0, 1.0}, {2, 1.0}};
    case 4:
        return {{0, 0.0}, {2, 0.0}, {1, 0.5}, {0, 1.0}, {2, 1.0}};
    case 5:
        return sixSides;
    case 6:
        spots = sixSides;
        spots.push_back({1, 0.25});
        return spots;
    case 7:
        spots = sixSides;
        spots.push_back({1, 0.25});
        spots.push_back({1, 0.75});
        return spots;
    case 8:
        spots = eightSides;
        spots.push_back({1, 0.5});
        return spots;
    case 9:
        spots = eightSides;
        spots.push_back({1, 1.0 / 6.0});
        spots.push_back({1, 5.0 / 6.0});
        return spots;
    default:
        return {};
    }
}

void drawPips(QPainter& p, int rank, int suit, const FaceLayout& l) {
    const QColor colour = suitColour(suit);
    for (const PipSpot& s : pipSpots(rank)) {
        const double y = l.rowTop + (l.rowBottom - l.rowTop) * s.row;
        drawSuit(p, suit, QPointF(l.columns[static_cast<size_t>(s.column)], y), l.pipSize,
                 s.row > 0.5, colour);
    }
}

// The ace of spades carries the deck's ornament: a larger spade lined in white with a small
// white flourish inside and, where there is room to see it, a laurel ring around it.
void drawAceOfSpades(QPainter& p, const FaceLayout& l, double px) {
    const QColor ink = suitColour(kSuitSpades);
    const QPointF centre(100.0, 150.0);
    const double room = l.courtFrame.width();
    const bool ring = !l.compact && room > 100.0;
    const double size = ring ? std::min(96.0, room * 0.74) : std::min(104.0, room * 1.02);
    if (ring) {
        const double r = std::min(room / 2.0 - 2.0 * px, size * 0.66);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, std::max(1.6, 1.1 * px)));
        p.drawEllipse(centre, r, r);
        p.setPen(QPen(ink, std::max(0.5, 0.6 * px)));
        p.drawEllipse(centre, r - 4.0, r - 4.0);
        // Laurel: two sprigs climbing the ring from its foot, leaves on either side of a
        // stem that follows the ring.
        const double stemRadius = r + 5.0;
        p.setPen(QPen(ink, std::max(0.6, 0.8 * px), Qt::SolidLine, Qt::RoundCap));
        const QRectF stemBox(centre.x() - stemRadius, centre.y() - stemRadius, 2.0 * stemRadius,
                             2.0 * stemRadius);
        p.drawArc(stemBox, -70 * 16, -130 * 16);
        p.drawArc(stemBox, -110 * 16, 130 * 16);
        QPainterPath leaf;
        leaf.moveTo(0.0, 0.0);
        leaf.quadTo(3.2, -5.0, 0.0, -11.0);
        leaf.quadTo(-3.2, -5.0, 0.0, 0.0);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (const double side : {-1.0, 1.0}) {
            for (int i = 0; i < 10; ++i) {
                // Angles from the top of the ring, clockwise; the sprig climbs from the foot.
                const double degrees = 180.0 - side * (22.0 + i * 13.0);
                const double a = degrees * std::numbers::pi / 180.0;
                const double out = i % 2 == 0 ? 1.0 : -1.0;
                const QPointF at =
                    centre + QPointF(std::sin(a), -std::cos(a)) * (stemRadius + out * 0.8);
                p.save();
                p.translate(at);
                // Along the ring towards its top, leaning off the stem on alternate sides.
                p.rotate(degrees - side * 90.0 + out * side * 24.0);
                p.drawPath(leaf);
                p.restore();
            }
        }
        drawSuit(p, kSuitSpades, centre + QPointF(0.0, -r - 5.0), 8.0, false, ink);
    }
    drawSuit(p, kSuitSpades, centre, size, false, ink);
    // The white lining and flourish, in the spade's own units.
    p.save();
    p.translate(centre);
    p.scale(size, size);
    const double line = std::max(0.012, 0.9 * px / size);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!l.compact) {
        // Only where they show: at table size they would grey the spade.
        QTransform inset;
        inset.translate(0.0, 0.03);
        inset.scale(0.8, 0.8);
        p.drawPath(inset.map(suitPath(kSuitSpades)));
        QPainterPath flourish;
        flourish.moveTo(0.0, -0.22);
        flourish.cubicTo(0.16, -0.10, 0.20, 0.08, 0.06, 0.14);
        flourish.cubicTo(-0.02, 0.17, -0.06, 0.08, 0.02, 0.05);
        flourish.moveTo(0.0, -0.22);
        flourish.cubicTo(-0.16, -0.10, -0.20, 0.08, -0.06, 0.14);
        flourish.cubicTo(0.02, 0.17, 0.06, 0.08, -0.02, 0.05);
        p.drawPath(flourish);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath gem;
    gem.moveTo(0.0, -0.05);
    gem.lineTo(0.045, 0.02);
    gem.lineTo(0.0, 0.09);
    gem.lineTo(-0.045, 0.02);
    gem.closeSubpath();
    p.drawPath(gem);
    p.restore();
}

void drawAce(QPainter& p, int suit, const FaceLayout& l, double px) {
    if (suit == kSuitSpades) {
        drawAceOfSpades(p, l, px);
        return;
    }
    drawSuit(p, suit, QPointF(100.0, 150.0), l.aceSize, false, suitColour(suit));
}

} // namespace

IndexStrip indexStrip(double px) {
    return layoutFor(px).strip;
}

void paintFace(QPainter& p, int rank, int suit, double px, FaceParts parts) {
    const FaceLayout l = layoutFor(px);
    const double border = borderWidth(px);
    const QPainterPath outline = cardOutline(border);
    if (parts == FaceParts::All) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(outline);
    }

    if (parts != FaceParts::Indices) {
        if (rank == 0)
            drawAce(p, suit, l, px);
        else if (rank <= 9)
            drawPips(p, rank, suit, l);
        else
            drawCourt(p, rank, suit, l.courtFrame, px, l.compact);
    }

    if (parts != FaceParts::Body) {
        drawIndex(p, rank, suit, l);
        p.save();
        p.translate(kCanvasWidth, kCanvasHeight);
        p.rotate(180.0);
        drawIndex(p, rank, suit, l);
        p.restore();
    }

    if (parts == FaceParts::All) {
        p.setPen(QPen(QColor(40, 40, 48), border));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
}

} // namespace cardart
