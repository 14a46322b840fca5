// The 52 faces: a white card, the two corner indices, the pips in their classic
// arrangements, and our own framed half-figure portraits for the court cards.
#include "CardArt.h"
#include "CardLib.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace cardart {

namespace {

struct FaceLayout {
    bool compact = false;
    double indexHeight = 32.0; // height of the rank glyph
    double indexStroke = 0.15; // pen width relative to the glyph height
    double tenSqueeze = 0.9;   // horizontal squeeze of the two-digit "10"
    double indexCx = 19.0;     // centre line of the index column
    double indexTop = 12.0;
    double indexPip = 20.0; // the small suit pip under the rank
    double indexGap = 6.0;
    double pipSize = 36.0;
    std::array<double, 3> columns{62.0, 100.0, 138.0};
    double rowTop = 54.0;
    double rowBottom = 246.0;
    double aceSize = 88.0;
    QRectF courtFrame{40.0, 26.0, 120.0, 248.0};
};

FaceLayout layoutFor(double px) {
    FaceLayout l;
    if (kCanvasWidth / px >= kCompactWidth)
        return l;
    // Table size: the index must be read at a glance, so it grows and the pips give way.
    l.compact = true;
    l.indexHeight = 58.0;
    l.indexStroke = 0.16;
    l.tenSqueeze = 0.86;
    l.indexCx = 28.0;
    l.indexTop = 12.0;
    l.indexPip = 30.0;
    l.indexGap = 10.0;
    l.pipSize = 32.0;
    l.columns = {72.0, 100.0, 128.0};
    l.rowTop = 36.0;
    l.rowBottom = 264.0;
    l.aceSize = 76.0;
    l.courtFrame = QRectF(53.0, 8.0, 94.0, 284.0);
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
    const double sx = rank == 9 ? l.tenSqueeze : 1.0;
    p.save();
    p.translate(l.indexCx - width * l.indexHeight * sx / 2.0, l.indexTop);
    p.scale(l.indexHeight * sx, l.indexHeight);
    p.strokePath(glyph, QPen(colour, l.indexStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
    const double pipY = l.indexTop + l.indexHeight + l.indexGap + l.indexPip / 2.0;
    drawSuit(p, suit, QPointF(l.indexCx, pipY), l.indexPip, false, colour);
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

void drawAce(QPainter& p, int suit, const FaceLayout& l, double px) {
    const QColor colour = suitColour(suit);
    const QPointF centre(100.0, 150.0);
    if (suit == kSuitSpades && !l.compact) {
        // The ace of spades gets its traditional bit of ceremony: a fine double ring.
        p.setPen(QPen(colour, std::max(0.9, px), Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 62.0, 62.0);
        p.setPen(QPen(colour, std::max(0.5, px * 0.7), Qt::SolidLine));
        p.drawEllipse(centre, 58.0, 58.0);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(45.0 + 90.0 * i);
            drawSuit(p, suit, QPointF(0.0, -60.0), 7.0, false, colour);
            p.restore();
        }
    }
    drawSuit(p, suit, centre, l.aceSize, false, colour);
}

// ---------------------------------------------------------------------------------------
// Court cards. Each half of the frame holds the same half-figure, drawn on a 100 x 100
// local grid whose bottom edge is the card's middle line; the lower half is the upper one
// turned about the centre.

struct CourtPalette {
    QColor robe;
    QColor robeDark;
    QColor lining;
    QColor gold{218, 176, 64};
    QColor goldDark{150, 110, 28};
    QColor jewel;
    QColor skin{248, 226, 204};
    QColor skinLine{168, 120, 96};
    QColor ink{52, 40, 36};
    QColor background;
    QColor flower;
};

CourtPalette paletteFor(int suit) {
    CourtPalette c;
    if (suitIsRed(suit)) {
        c.robe = QColor(200, 30, 46);
        c.robeDark = QColor(130, 16, 28);
        c.lining = QColor(44, 78, 160);
        c.jewel = QColor(40, 90, 200);
        c.background = QColor(253, 244, 234);
        c.flower = QColor(236, 110, 140);
    } else {
        c.robe = QColor(44, 50, 70);
        c.robeDark = QColor(16, 18, 28);
        c.lining = QColor(44, 96, 168);
        c.jewel = QColor(40, 150, 110);
        c.background = QColor(236, 241, 250);
        c.flower = QColor(126, 110, 210);
    }
    return c;
}

QPen line(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawRobe(QPainter& p, const CourtPalette& c, double lw) {
    QPainterPath robe;
    // Square shoulders falling to straight sides; it runs on past the middle line so a tall
    // frame is filled too.
    robe.moveTo(6.0, 160.0);
    robe.lineTo(6.0, 86.0);
    robe.cubicTo(6.0, 76.0, 12.0, 72.0, 24.0, 69.0);
    robe.lineTo(40.0, 63.0);
    robe.lineTo(60.0, 63.0);
    robe.lineTo(76.0, 69.0);
    robe.cubicTo(88.0, 72.0, 94.0, 76.0, 94.0, 86.0);
    robe.lineTo(94.0, 160.0);
    robe.closeSubpath();
    QLinearGradient shade(0.0, 0.0, 100.0, 0.0);
    shade.setColorAt(0.0, c.robeDark);
    shade.setColorAt(0.35, c.robe);
    shade.setColorAt(0.65, c.robe);
    shade.setColorAt(1.0, c.robeDark);
    p.setPen(line(c.robeDark, lw));
    p.setBrush(shade);
    p.drawPath(robe);

    // Sleeves' lining shows as a band over each shoulder.
    p.setPen(Qt::NoPen);
    p.setBrush(c.lining);
    QPainterPath band;
    band.moveTo(12.0, 160.0);
    band.lineTo(12.0, 86.0);
    band.cubicTo(12.0, 80.0, 17.0, 76.0, 26.0, 73.0);
    band.lineTo(30.0, 76.0);
    band.cubicTo(22.0, 80.0, 19.0, 84.0, 19.0, 90.0);
    band.lineTo(19.0, 160.0);
    band.closeSubpath();
    p.drawPath(band);
    QTransform mirror(-1.0, 0.0, 0.0, 1.0, 100.0, 0.0);
    p.drawPath(mirror.map(band));
}

void drawHead(QPainter& p, const CourtPalette& c, QPointF centre, double rx, double ry, double lw,
              bool compact) {
    // Neck.
    p.setPen(line(c.skinLine, lw));
    p.setBrush(c.skin);
    p.drawRect(QRectF(centre.x() - 5.5, centre.y() + ry - 6.0, 11.0, 14.0));
    p.drawEllipse(centre, rx, ry);

    const double ex = rx * 0.40;
    const double ey = centre.y() - ry * 0.02;
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawEllipse(QPointF(centre.x() - ex, ey), compact ? 1.9 : 1.5, compact ? 2.1 : 1.7);
    p.drawEllipse(QPointF(centre.x() + ex, ey), compact ? 1.9 : 1.5, compact ? 2.1 : 1.7);
    if (compact)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(line(c.ink, lw * 0.9));
    QPainterPath brows;
    brows.moveTo(centre.x() - ex - 3.2, ey - 3.6);
    brows.quadTo(centre.x() - ex, ey - 5.6, centre.x() - ex + 3.0, ey - 3.8);
    brows.moveTo(centre.x() + ex + 3.2, ey - 3.6);
    brows.quadTo(centre.x() + ex, ey - 5.6, centre.x() + ex - 3.0, ey - 3.8);
    p.drawPath(brows);
    p.setPen(line(c.skinLine, lw * 0.9));
    QPainterPath nose;
    nose.moveTo(centre.x() + 0.3, ey + 1.0);
    nose.quadTo(centre.x() - 2.2, ey + 6.0, centre.x() + 0.8, ey + 6.6);
    p.drawPath(nose);
    p.setPen(line(QColor(184, 96, 100), lw * 1.2));
    QPainterPath mouth;
    mouth.moveTo(centre.x() - 3.2, ey + 10.0);
    mouth.quadTo(centre.x(), ey + 11.8, centre.x() + 3.2, ey + 10.0);
    p.drawPath(mouth);
    // A touch of colour on the cheeks.
    QRadialGradient cheek(QPointF(0, 0), 3.4);
    cheek.setColorAt(0.0, QColor(240, 160, 150, 110));
    cheek.setColorAt(1.0, QColor(240, 160, 150, 0));
    p.setPen(Qt::NoPen);
    for (const double side : {-1.0, 1.0}) {
        p.save();
        p.translate(centre.x() + side * rx * 0.55, ey + 6.0);
        p.setBrush(cheek);
        p.drawEllipse(QPointF(0, 0), 3.4, 3.4);
        p.restore();
    }
}

// A white disk with a gold rim carrying the suit pip.
void drawBadge(QPainter& p, const CourtPalette& c, int suit, QPointF centre, double radius,
               double lw) {
    p.setPen(line(c.goldDark, lw));
    p.setBrush(c.gold);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    drawSuit(p, suit, centre, radius * 1.05, false, suitColour(suit));
}

void drawKing(QPainter& p, int suit, const CourtPalette& c, double lw, bool compact) {
    const QColor white(240, 240, 244);
    const QColor whiteLine(150, 150, 160);
    // Hair behind the head.
    p.setPen(line(whiteLine, lw));
    p.setBrush(white);
    p.drawEllipse(QPointF(50.0, 44.0), 16.0, 15.0);

    drawRobe(p, c, lw);
    // Ermine collar: white fur in a V with black tails.
    QPainterPath collar;
    collar.moveTo(32.0, 65.0);
    collar.lineTo(68.0, 65.0);
    collar.lineTo(50.0, 92.0);
    collar.closeSubpath();
    QPainterPath inner;
    inner.moveTo(42.0, 65.0);
    inner.lineTo(58.0, 65.0);
    inner.lineTo(50.0, 80.0);
    inner.closeSubpath();
    p.setPen(line(whiteLine, lw));
    p.setBrush(Qt::white);
    p.drawPath(collar);
    p.setBrush(c.gold);
    p.drawPath(inner);
    if (!compact) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.ink);
        for (const QPointF& spot : {QPointF(37.0, 68.0), QPointF(63.0, 68.0), QPointF(44.0, 79.0),
                                    QPointF(56.0, 79.0), QPointF(50.0, 87.0)}) {
            QPainterPath tail;
            tail.moveTo(spot + QPointF(-1.2, 0.0));
            tail.lineTo(spot + QPointF(1.2, 0.0));
            tail.lineTo(spot + QPointF(0.0, 3.0));
            tail.closeSubpath();
            p.drawPath(tail);
        }
    }

    drawHead(p, c, QPointF(50.0, 46.0), 12.5, 15.0, lw, compact);

    // Beard and moustache.
    QPainterPath beard;
    beard.moveTo(37.6, 46.0);
    beard.cubicTo(37.0, 62.0, 43.0, 72.0, 50.0, 75.0);
    beard.cubicTo(57.0, 72.0, 63.0, 62.0, 62.4, 46.0);
    beard.cubicTo(60.0, 52.0, 58.0, 55.0, 55.0, 55.0);
    beard.cubicTo(53.0, 57.5, 47.0, 57.5, 45.0, 55.0);
    beard.cubicTo(42.0, 55.0, 40.0, 52.0, 37.6, 46.0);
    beard.closeSubpath();
    p.setPen(line(whiteLine, lw));
    p.setBrush(white);
    p.drawPath(beard);
    QPainterPath moustache;
    moustache.moveTo(50.0, 53.0);
    moustache.cubicTo(46.0, 51.0, 42.0, 53.0, 41.0, 57.0);
    moustache.cubicTo(44.0, 55.0, 47.0, 55.5, 50.0, 55.0);
    moustache.cubicTo(53.0, 55.5, 56.0, 55.0, 59.0, 57.0);
    moustache.cubicTo(58.0, 53.0, 54.0, 51.0, 50.0, 53.0);
    p.drawPath(moustache);
    if (!compact) {
        p.setPen(line(QColor(184, 96, 100), lw * 1.2));
        p.drawLine(QPointF(48.0, 58.6), QPointF(52.0, 58.6));
    }

    // Crown: a velvet cap under five gold points.
    p.setPen(line(c.robeDark, lw));
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(50.0, 24.0), 12.0, 9.0);
    QPainterPath crown;
    crown.moveTo(36.0, 33.0);
    crown.lineTo(34.0, 13.0);
    crown.lineTo(42.0, 22.0);
    crown.lineTo(50.0, 8.0);
    crown.lineTo(58.0, 22.0);
    crown.lineTo(66.0, 13.0);
    crown.lineTo(64.0, 33.0);
    crown.closeSubpath();
    QLinearGradient shine(36.0, 0.0, 64.0, 0.0);
    shine.setColorAt(0.0, c.goldDark);
    shine.setColorAt(0.45, QColor(248, 220, 120));
    shine.setColorAt(1.0, c.goldDark);
    p.setPen(line(c.goldDark, lw));
    p.setBrush(shine);
    p.drawPath(crown);
    p.drawRect(QRectF(35.5, 28.0, 29.0, 6.0));
    p.setBrush(Qt::white);
    p.setPen(line(whiteLine, lw * 0.7));
    for (const QPointF& tip : {QPointF(34.0, 13.0), QPointF(50.0, 8.0), QPointF(66.0, 13.0)})
        p.drawEllipse(tip, 2.2, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(c.jewel);
    p.drawEllipse(QPointF(50.0, 31.0), 2.6, 2.2);
    p.drawEllipse(QPointF(40.5, 31.0), 1.6, 1.6);
    p.drawEllipse(QPointF(59.5, 31.0), 1.6, 1.6);

    // Sceptre crowned with the suit, held in the right hand.
    p.setPen(line(c.goldDark, lw));
    p.setBrush(c.gold);
    p.drawRect(QRectF(81.0, 58.0, 3.2, 102.0));
    drawBadge(p, c, suit, QPointF(82.6, 52.0), 8.5, lw);
    p.setPen(line(c.skinLine, lw));
    p.setBrush(c.skin);
    p.drawEllipse(QPointF(82.6, 84.0), 5.0, 4.2);
}

void drawQueen(QPainter& p, int suit, const CourtPalette& c, double lw, bool compact) {
    const QColor hair(156, 102, 42);
    const QColor hairLine(104, 64, 24);
    // Long hair falling behind the shoulders.
    QPainterPath back;
    back.moveTo(50.0, 26.0);
    back.cubicTo(30.0, 26.0, 32.0, 50.0, 28.0, 74.0);
    back.cubicTo(34.0, 78.0, 40.0, 76.0, 42.0, 70.0);
    back.lineTo(58.0, 70.0);
    back.cubicTo(60.0, 76.0, 66.0, 78.0, 72.0, 74.0);
    back.cubicTo(68.0, 50.0, 70.0, 26.0, 50.0, 26.0);
    back.closeSubpath();
    p.setPen(line(hairLine, lw));
    p.setBrush(hair);
    p.drawPath(back);

    drawRobe(p, c, lw);
    // A lace collar, scalloped, round the neckline.
    p.setPen(line(QColor(170, 170, 180), lw * 0.8));
    p.setBrush(Qt::white);
    QPainterPath lace;
    lace.moveTo(34.0, 66.0);
    for (int i = 0; i < 8; ++i) {
        const double x0 = 34.0 + i * 4.0;
        lace.quadTo(x0 + 2.0, 72.0 + (i % 2) * 1.0, x0 + 4.0, 66.0);
    }
    lace.lineTo(66.0, 66.0);
    lace.lineTo(66.0, 64.0);
    lace.lineTo(34.0, 64.0);
    lace.closeSubpath();
    p.drawPath(lace);

    drawHead(p, c, QPointF(50.0, 46.0), 11.5, 14.5, lw, compact);
    // Hair framing the forehead.
    QPainterPath fringe;
    fringe.moveTo(38.0, 46.0);
    fringe.cubicTo(36.0, 30.0, 46.0, 28.0, 50.0, 34.0);
    fringe.cubicTo(54.0, 28.0, 64.0, 30.0, 62.0, 46.0);
    fringe.cubicTo(60.0, 38.0, 56.0, 36.0, 50.0, 38.0);
    fringe.cubicTo(44.0, 36.0, 40.0, 38.0, 38.0, 46.0);
    fringe.closeSubpath();
    p.setPen(line(hairLine, lw));
    p.setBrush(hair);
    p.drawPath(fringe);
    if (!compact) {
        // Lashes.
        p.setPen(line(c.ink, lw * 0.8));
        for (const double side : {-1.0, 1.0}) {
            const double x = 50.0 + side * 4.6;
            p.drawLine(QPointF(x + side * 1.4, 45.0), QPointF(x + side * 2.6, 43.8));
        }
    }

    // Tiara: a low gold arch with a jewel and a flower.
    QPainterPath tiara;
    tiara.moveTo(38.0, 31.0);
    tiara.lineTo(41.0, 22.0);
    tiara.lineTo(45.0, 26.0);
    tiara.lineTo(50.0, 16.0);
    tiara.lineTo(55.0, 26.0);
    tiara.lineTo(59.0, 22.0);
    tiara.lineTo(62.0, 31.0);
    tiara.quadTo(50.0, 27.0, 38.0, 31.0);
    tiara.closeSubpath();
    QLinearGradient shine(38.0, 0.0, 62.0, 0.0);
    shine.setColorAt(0.0, c.goldDark);
    shine.setColorAt(0.5, QColor(250, 224, 128));
    shine.setColorAt(1.0, c.goldDark);
    p.setPen(line(c.goldDark, lw));
    p.setBrush(shine);
    p.drawPath(tiara);
    p.setPen(Qt::NoPen);
    p.setBrush(c.jewel);
    p.drawEllipse(QPointF(50.0, 24.0), 2.4, 2.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(41.0, 22.0), 1.5, 1.5);
    p.drawEllipse(QPointF(59.0, 22.0), 1.5, 1.5);

    // Pearls along the neckline.
    if (!compact) {
        p.setPen(line(QColor(160, 160, 170), lw * 0.5));
        p.setBrush(Qt::white);
        for (int i = 0; i < 7; ++i) {
            const double t = -1.0 + i / 3.0;
            p.drawEllipse(QPointF(50.0 + t * 7.5, 62.5 + (1.0 - t * t) * 3.0), 1.3, 1.3);
        }
    }

    drawBadge(p, c, suit, QPointF(50.0, 86.0), 8.0, lw);

    // A flower on a long stem in her left hand.
    p.setPen(line(QColor(46, 110, 60), lw * 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(20.0, 96.0);
    stem.cubicTo(18.0, 80.0, 20.0, 66.0, 17.0, 56.0);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 70));
    QPainterPath leaf;
    leaf.moveTo(19.0, 74.0);
    leaf.quadTo(24.0, 66.0, 30.0, 68.0);
    leaf.quadTo(26.0, 75.0, 19.0, 74.0);
    p.drawPath(leaf);
    p.setPen(line(c.flower.darker(140), lw * 0.7));
    p.setBrush(c.flower);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(17.0, 52.0);
        p.rotate(i * 72.0);
        p.drawEllipse(QPointF(0.0, -4.2), 2.8, 4.0);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.gold);
    p.drawEllipse(QPointF(17.0, 52.0), 2.2, 2.2);
    p.setPen(line(c.skinLine, lw));
    p.setBrush(c.skin);
    p.drawEllipse(QPointF(19.5, 84.0), 4.6, 4.0);
}

void drawJack(QPainter& p, int suit, const CourtPalette& c, double lw, bool compact) {
    const QColor hair(112, 70, 38);
    const QColor hairLine(70, 42, 20);
    drawRobe(p, c, lw);
    // A plain gold collar.
    QPainterPath collar;
    collar.moveTo(36.0, 64.0);
    collar.lineTo(64.0, 64.0);
    collar.lineTo(58.0, 74.0);
    collar.lineTo(50.0, 70.0);
    collar.lineTo(42.0, 74.0);
    collar.closeSubpath();
    p.setPen(line(c.goldDark, lw));
    p.setBrush(c.gold);
    p.drawPath(collar);
    // Buttons down the front.
    p.setBrush(c.gold);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(50.0, 79.0 + i * 7.0), 1.8, 1.8);

    // Short curls on either side of the head.
    p.setPen(line(hairLine, lw));
    p.setBrush(hair);
    for (const double side : {-1.0, 1.0}) {
        p.drawEllipse(QPointF(50.0 + side * 12.0, 44.0), 4.5, 6.0);
        p.drawEllipse(QPointF(50.0 + side * 11.0, 53.0), 3.8, 4.5);
    }
    drawHead(p, c, QPointF(50.0, 46.0), 11.5, 14.0, lw, compact);
    QPainterPath fringe;
    fringe.moveTo(38.5, 44.0);
    fringe.cubicTo(38.0, 30.0, 62.0, 30.0, 61.5, 44.0);
    fringe.cubicTo(58.0, 38.0, 52.0, 36.0, 46.0, 38.5);
    fringe.cubicTo(42.0, 39.0, 40.0, 41.0, 38.5, 44.0);
    fringe.closeSubpath();
    p.drawPath(fringe);

    // Feather swept back from the cap.
    QPainterPath feather;
    feather.moveTo(58.0, 26.0);
    feather.cubicTo(66.0, 10.0, 80.0, 4.0, 92.0, 6.0);
    feather.cubicTo(84.0, 12.0, 74.0, 22.0, 62.0, 30.0);
    feather.closeSubpath();
    p.setPen(line(QColor(150, 150, 160), lw * 0.8));
    p.setBrush(QColor(252, 250, 244));
    p.drawPath(feather);
    p.setPen(line(c.goldDark, lw * 0.7));
    QPainterPath quill;
    quill.moveTo(60.0, 28.0);
    quill.cubicTo(68.0, 16.0, 78.0, 9.0, 90.0, 6.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(quill);

    // The cap: a tilted beret with a gold band.
    p.save();
    p.translate(50.0, 28.0);
    p.rotate(-8.0);
    p.setPen(line(c.robeDark, lw));
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(0.0, -3.0), 17.0, 7.5);
    p.setPen(line(c.goldDark, lw));
    p.setBrush(c.gold);
    p.drawRoundedRect(QRectF(-12.5, 0.5, 25.0, 4.2), 2.0, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(c.jewel);
    p.drawEllipse(QPointF(8.0, 2.6), 1.8, 1.8);
    p.restore();

    // A small shield bearing the suit, on his left.
    QPainterPath shield;
    shield.moveTo(8.0, 74.0);
    shield.lineTo(30.0, 74.0);
    shield.lineTo(30.0, 86.0);
    shield.cubicTo(30.0, 94.0, 22.0, 98.0, 19.0, 100.0);
    shield.cubicTo(16.0, 98.0, 8.0, 94.0, 8.0, 86.0);
    shield.closeSubpath();
    p.setPen(line(c.goldDark, lw * 1.4));
    p.setBrush(Qt::white);
    p.drawPath(shield);
    drawSuit(p, suit, QPointF(19.0, 85.0), 13.0, false, suitColour(suit));
    // And a halberd over the right shoulder.
    p.setPen(line(QColor(110, 74, 40), lw * 2.2));
    p.drawLine(QPointF(84.0, 160.0), QPointF(84.0, 38.0));
    QPainterPath blade;
    blade.moveTo(84.0, 28.0);
    blade.lineTo(87.0, 40.0);
    blade.lineTo(94.0, 42.0);
    blade.quadTo(92.0, 48.0, 84.0, 50.0);
    blade.lineTo(81.0, 40.0);
    blade.closeSubpath();
    p.setPen(line(QColor(110, 114, 130), lw));
    p.setBrush(QColor(206, 212, 224));
    p.drawPath(blade);
    p.setPen(line(c.skinLine, lw));
    p.setBrush(c.skin);
    p.drawEllipse(QPointF(84.0, 80.0), 4.6, 4.0);
}

void drawCourt(QPainter& p, int rank, int suit, const FaceLayout& l, double px) {
    const CourtPalette c = paletteFor(suit);
    const QRectF frame = l.courtFrame;
    const double middle = kCanvasHeight / 2.0;
    p.fillRect(frame, c.background);

    const double halfHeight = middle - frame.top();
    const double scale = std::min(frame.width(), halfHeight) / 100.0;
    // Lines on the portrait stay at least about half a pixel wide.
    const double lw = std::max(0.55, 0.5 * px / scale);

    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(kCanvasWidth, kCanvasHeight);
            p.rotate(180.0);
        }
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), halfHeight));
        if (!l.compact) {
            // A faint diamond lattice behind the figure.
            p.setPen(QPen(QColor(c.gold.red(), c.gold.green(), c.gold.blue(), 70), 0.6));
            for (double d = -300.0; d < 300.0; d += 12.0) {
                p.drawLine(QPointF(frame.left() + d, frame.top()),
                           QPointF(frame.left() + d + 300.0, frame.top() + 300.0));
                p.drawLine(QPointF(frame.right() - d, frame.top()),
                           QPointF(frame.right() - d - 300.0, frame.top() + 300.0));
            }
        }
        // A figure in a tall frame stands in the middle of its half; the robe runs on down.
        const double rise = (halfHeight - 100.0 * scale) * 0.45;
        p.translate(100.0 - 50.0 * scale, middle - 100.0 * scale - rise);
        p.scale(scale, scale);
        if (rank == 12)
            drawKing(p, suit, c, lw, l.compact);
        else if (rank == 11)
            drawQueen(p, suit, c, lw, l.compact);
        else
            drawJack(p, suit, c, lw, l.compact);
        p.restore();
    }

    // Frame: gold outside, a fine suit-coloured rule inside, and the middle line.
    p.setBrush(Qt::NoBrush);
    const double gold = std::max(1.6, px * 1.0);
    p.setPen(QPen(c.goldDark, gold));
    p.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
    p.drawRect(frame);
    if (!l.compact) {
        p.setPen(QPen(suitColour(suit), std::max(0.6, px * 0.6)));
        p.drawRect(frame.adjusted(2.6, 2.6, -2.6, -2.6));
        drawSuit(p, suit, QPointF(frame.left() + 12.0, frame.top() + 13.0), 13.0, false,
                 suitColour(suit));
        drawSuit(p, suit, QPointF(frame.right() - 12.0, frame.bottom() - 13.0), 13.0, true,
                 suitColour(suit));
    }
}

} // namespace

void paintFace(QPainter& p, int rank, int suit, double px) {
    const FaceLayout l = layoutFor(px);
    const double border = borderWidth(px);
    const QPainterPath outline = cardOutline(border);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(outline);

    if (rank == 0)
        drawAce(p, suit, l, px);
    else if (rank <= 9)
        drawPips(p, rank, suit, l);
    else
        drawCourt(p, rank, suit, l, px);

    drawIndex(p, rank, suit, l);
    p.save();
    p.translate(kCanvasWidth, kCanvasHeight);
    p.rotate(180.0);
    drawIndex(p, rank, suit, l);
    p.restore();

    p.setPen(QPen(QColor(40, 40, 48), border));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

} // namespace cardart
