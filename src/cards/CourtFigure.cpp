// Draws a court card from its design: the frame and its ornament, then the half-figure in
// the upper half and the same turned about the card's centre. The figure is the robe, the
// head (CourtHeads.cpp), and two arms ending in hands round what they hold
// (CourtObjects.cpp).
#include "CardArt.h"
#include "CardLib.h"
#include "CourtCards.h"
#include "CourtParts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace cardart {

namespace {

using namespace court;

// ---------------------------------------------------------------------------------------
// Robe

QPointF shoulderOf(Robe robe, bool right) {
    const double x = robe == Robe::Gown ? 24.0 : robe == Robe::Mantle ? 20.0 : 19.0;
    return {right ? kGridWidth - x : x, 76.0};
}

QPainterPath robePath(Robe robe) {
    QPainterPath path;
    switch (robe) {
    case Robe::Mantle:
        path.moveTo(2.0, 124.0);
        path.lineTo(4.0, 88.0);
        path.cubicTo(5.0, 76.0, 14.0, 70.0, 30.0, 66.0);
        path.lineTo(42.0, 62.0);
        path.lineTo(58.0, 62.0);
        path.lineTo(70.0, 66.0);
        path.cubicTo(86.0, 70.0, 95.0, 76.0, 96.0, 88.0);
        path.lineTo(98.0, 124.0);
        break;
    case Robe::Gown:
        path.moveTo(10.0, 124.0);
        path.lineTo(13.0, 90.0);
        path.cubicTo(14.0, 80.0, 20.0, 76.0, 32.0, 72.0);
        path.lineTo(40.0, 65.0);
        path.lineTo(60.0, 65.0);
        path.lineTo(68.0, 72.0);
        path.cubicTo(80.0, 76.0, 86.0, 80.0, 87.0, 90.0);
        path.lineTo(90.0, 124.0);
        break;
    case Robe::Tunic:
        path.moveTo(7.0, 124.0);
        path.lineTo(9.0, 88.0);
        path.cubicTo(10.0, 78.0, 18.0, 72.0, 30.0, 68.0);
        path.lineTo(42.0, 64.0);
        path.lineTo(58.0, 64.0);
        path.lineTo(70.0, 68.0);
        path.cubicTo(82.0, 72.0, 90.0, 78.0, 91.0, 88.0);
        path.lineTo(93.0, 124.0);
        break;
    }
    path.closeSubpath();
    return path;
}

// The robe's pattern as one filled path, so it costs a single fill however many motifs.
QPainterPath patternPath(Pattern pattern) {
    QPainterPath path;
    switch (pattern) {
    case Pattern::Plain:
        break;
    case Pattern::Stripes:
        for (double x = 4.0; x < 100.0; x += 13.0)
            path.addRect(QRectF(x, 60.0, 4.5, 64.0));
        break;
    case Pattern::Chevrons:
        for (double y = 78.0; y < 126.0; y += 12.0) {
            path.moveTo(0.0, y - 10.0);
            path.lineTo(50.0, y + 6.0);
            path.lineTo(100.0, y - 10.0);
            path.lineTo(100.0, y - 5.0);
            path.lineTo(50.0, y + 11.0);
            path.lineTo(0.0, y - 5.0);
            path.closeSubpath();
        }
        break;
    case Pattern::Lozenges:
        for (int row = 0; row < 6; ++row) {
            for (double x = (row % 2) * 7.0; x < 104.0; x += 14.0) {
                const double y = 70.0 + row * 10.0;
                path.moveTo(x, y - 4.0);
                path.lineTo(x + 3.2, y);
                path.lineTo(x, y + 4.0);
                path.lineTo(x - 3.2, y);
                path.closeSubpath();
            }
        }
        break;
    case Pattern::Dots:
        for (int row = 0; row < 6; ++row) {
            for (double x = (row % 2) * 6.0 + 3.0; x < 104.0; x += 12.0)
                path.addEllipse(QPointF(x, 70.0 + row * 10.0), 1.9, 1.9);
        }
        break;
    }
    return path;
}

// The pattern cut to the robe's outline. Cutting paths is slow and the result depends on
// neither size nor colour, so each robe and pattern is cut once and kept.
const QPainterPath& robePattern(Robe robe, Pattern pattern) {
    static std::array<std::array<std::optional<QPainterPath>, 5>, 3> cut;
    auto& slot = cut[static_cast<size_t>(robe)][static_cast<size_t>(pattern)];
    if (!slot)
        slot = robePath(robe).intersected(patternPath(pattern));
    return *slot;
}

void drawRobe(QPainter& p, const CourtDesign& d, const Pen& k) {
    const QPainterPath robe = robePath(d.robe);
    QLinearGradient shade(0.0, 0.0, kGridWidth, 0.0);
    shade.setColorAt(0.0, d.robeColour.darker(135));
    shade.setColorAt(0.3, d.robeColour);
    shade.setColorAt(0.7, d.robeColour);
    shade.setColorAt(1.0, d.robeColour.darker(135));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(robe);
    p.setBrush(d.patternColour);
    p.drawPath(robePattern(d.robe, d.pattern));

    switch (d.robe) {
    case Robe::Mantle: {
        // An ermine front band and an ermine collar over the shoulders.
        p.setPen(line(QColor(150, 150, 160), k.lw));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(44.0, 80.0, 12.0, 44.0));
        QPainterPath collar;
        collar.moveTo(24.0, 67.0);
        collar.quadTo(50.0, 58.0, 76.0, 67.0);
        collar.quadTo(66.0, 86.0, 50.0, 88.0);
        collar.quadTo(34.0, 86.0, 24.0, 67.0);
        collar.closeSubpath();
        p.drawPath(collar);
        if (!k.compact) {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            for (const QPointF& spot :
                 {QPointF(32.0, 70.0), QPointF(68.0, 70.0), QPointF(40.0, 78.0),
                  QPointF(60.0, 78.0), QPointF(50.0, 83.0), QPointF(50.0, 96.0),
                  QPointF(50.0, 110.0)}) {
                QPainterPath tail;
                tail.moveTo(spot + QPointF(-1.3, 0.0));
                tail.lineTo(spot + QPointF(1.3, 0.0));
                tail.lineTo(spot + QPointF(0.0, 3.4));
                tail.closeSubpath();
                p.drawPath(tail);
            }
        }
        break;
    }
    case Robe::Gown: {
        // A square neckline over a white chemise, edged with the trim, and a jewelled
        // stomacher down the front.
        p.setPen(line(d.trimColour.darker(150), k.lw));
        p.setBrush(d.sleeveColour);
        QPainterPath stomacher;
        stomacher.moveTo(40.0, 80.0);
        stomacher.lineTo(60.0, 80.0);
        stomacher.lineTo(55.0, 124.0);
        stomacher.lineTo(45.0, 124.0);
        stomacher.closeSubpath();
        p.drawPath(stomacher);
        // The neckline: skin above a scalloped white lace edge.
        QPainterPath neckline;
        neckline.moveTo(38.0, 65.0);
        neckline.quadTo(50.0, 86.0, 62.0, 65.0);
        neckline.closeSubpath();
        p.setPen(line(kSkinLine, k.lw));
        p.setBrush(kSkin);
        p.drawPath(neckline);
        p.setPen(line(d.trimColour, 2.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath edge;
        edge.moveTo(37.0, 65.0);
        edge.quadTo(50.0, 88.0, 63.0, 65.0);
        p.drawPath(edge);
        if (!k.compact) {
            p.setPen(line(QColor(160, 160, 170), k.lw * 0.6));
            p.setBrush(Qt::white);
            for (int i = 0; i < 7; ++i) {
                const double t = -0.75 + i * 0.25;
                p.drawEllipse(QPointF(50.0 + t * 9.0, 71.0 + (1.0 - t * t) * 3.2), 1.2, 1.2);
            }
        }
        p.setPen(line(d.trimColour.darker(150), k.lw));
        p.setBrush(d.trimColour);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(50.0, 90.0 + i * 10.0), 2.2, 2.2);
        break;
    }
    case Robe::Tunic: {
        // A pointed collar, buttons and a belt with a buckle.
        p.setPen(line(d.trimColour.darker(160), k.lw));
        p.setBrush(d.trimColour);
        QPainterPath collar;
        collar.moveTo(36.0, 64.0);
        collar.lineTo(64.0, 64.0);
        collar.lineTo(60.0, 75.0);
        collar.lineTo(50.0, 70.0);
        collar.lineTo(40.0, 75.0);
        collar.closeSubpath();
        p.drawPath(collar);
        p.drawRect(QRectF(8.0, 110.0, 84.0, 6.0));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(50.0, 80.0 + i * 9.0), 1.9, 1.9);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(46.5, 109.0, 7.0, 8.0));
        break;
    }
    }
    p.setPen(line(outlineOf(d.robeColour), k.lw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(robe);
}

// ---------------------------------------------------------------------------------------
// Arms and hands

QPointF unit(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0.0 ? v / n : QPointF(0.0, -1.0);
}

// The hand's centre: a little beyond the wrist, along the forearm.
QPointF gripOf(const Arm& arm) {
    return arm.wrist + unit(arm.wrist - arm.elbow) * 4.6;
}

void drawSleeve(QPainter& p, const CourtDesign& d, const Arm& arm, bool right, const Pen& k) {
    const QPointF shoulder = shoulderOf(d.robe, right);
    const double width = d.robe == Robe::Tunic ? 10.0 : 11.5;
    // The sleeve is the arm's bone drawn with a wide round pen, over a slightly wider one in
    // the outline colour; round at the shoulder, its round end at the wrist under the cuff.
    const QPolygonF bone{shoulder, arm.elbow,
                         arm.wrist - unit(arm.wrist - arm.elbow) * (width / 2.0)};
    p.setBrush(Qt::NoBrush);
    p.setPen(line(outlineOf(d.sleeveColour), width + 2.0 * k.lw));
    p.drawPolyline(bone);
    p.setPen(line(d.sleeveColour, width));
    p.drawPolyline(bone);
    // The cuff, across the forearm at the wrist.
    const QPointF along = unit(arm.wrist - arm.elbow);
    const QPointF across(-along.y(), along.x());
    const double half = width / 2.0 + 0.8;
    QPainterPath cuff;
    cuff.moveTo(arm.wrist + across * half);
    cuff.lineTo(arm.wrist + across * half - along * (width / 2.0));
    cuff.lineTo(arm.wrist - across * half - along * (width / 2.0));
    cuff.lineTo(arm.wrist - across * half);
    cuff.closeSubpath();
    p.setPen(line(outlineOf(d.trimColour), k.lw));
    p.setBrush(d.robe == Robe::Mantle ? QColor(Qt::white) : d.trimColour);
    p.drawPath(cuff);
}

void drawHand(QPainter& p, const Arm& arm, const Pen& k) {
    const QPointF along = unit(arm.wrist - arm.elbow);
    const double angle = std::atan2(along.y(), along.x()) * 180.0 / std::numbers::pi;
    p.save();
    p.translate(gripOf(arm));
    p.rotate(angle);
    p.setPen(line(kSkinLine, k.lw));
    p.setBrush(kSkin);
    // A closed hand round what it holds, or a hand at rest; the thumb lies over the grip.
    p.drawRoundedRect(QRectF(-4.8, -4.4, 9.6, 8.8), 3.6, 3.6);
    p.drawEllipse(QPointF(-0.6, -4.0), 3.4, 1.8);
    if (!k.compact && arm.holds != Holds::Nothing) {
        p.setPen(line(kSkinLine, k.lw * 0.7));
        for (const double y : {-0.6, 1.8})
            p.drawLine(QPointF(1.0, y), QPointF(4.4, y));
    }
    p.restore();
}

void drawArm(QPainter& p, const CourtDesign& d, const Arm& arm, bool right, const Pen& k,
             bool heldDrawn) {
    drawSleeve(p, d, arm, right, k);
    if (!heldDrawn)
        drawHeld(p, d, arm, gripOf(arm), k);
    drawHand(p, arm, k);
}

void drawFigure(QPainter& p, const CourtDesign& d, const Pen& k) {
    if (d.headwear == Headwear::VeiledCrown)
        drawVeil(p, d, k);
    drawHairBehind(p, d, k);
    drawRobe(p, d, k);
    if (d.swordBehindHead)
        drawHeld(p, d, d.right, gripOf(d.right), k);
    const bool lashes = d.robe == Robe::Gown;
    if (k.facing == 0)
        drawFrontFace(p, k, lashes);
    else
        drawProfileFace(p, k, lashes);
    drawHairFront(p, d, k);
    drawBeard(p, d, k);
    drawHeadwear(p, d, k);
    drawArm(p, d, d.left, false, k, false);
    drawArm(p, d, d.right, true, k, d.swordBehindHead);
}

// ---------------------------------------------------------------------------------------
// Frame

// A light all-over ornament of small gold lozenges, one fill for the whole field.
QPainterPath fieldOrnament(const QRectF& r) {
    QPainterPath path;
    const double step = 11.0;
    int row = 0;
    for (double y = r.top() + step / 2.0; y < r.bottom(); y += step, ++row) {
        for (double x = r.left() + (row % 2 ? step : step / 2.0); x < r.right(); x += step) {
            path.moveTo(x, y - 1.8);
            path.lineTo(x + 1.3, y);
            path.lineTo(x, y + 1.8);
            path.lineTo(x - 1.3, y);
            path.closeSubpath();
        }
    }
    return path;
}

void drawFrame(QPainter& p, int suit, const QRectF& frame, double px, bool compact) {
    const double middle = kCanvasHeight / 2.0;
    const QColor ink = suitColour(suit);
    p.setBrush(Qt::NoBrush);
    if (compact) {
        p.setPen(QPen(kGoldDark, std::max(1.4, px)));
        p.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
        p.drawRect(frame);
        return;
    }
    // A gold band between two fine rules, a suit-coloured rule inside, and the middle line
    // drawn as a band of its own with a lozenge at its centre.
    const double band = 3.2;
    p.setPen(QPen(kGold, band));
    p.drawRect(frame.adjusted(band / 2.0, band / 2.0, -band / 2.0, -band / 2.0));
    p.setPen(QPen(kGoldDark, std::max(0.5, 0.7 * px)));
    p.drawRect(frame);
    p.drawRect(frame.adjusted(band, band, -band, -band));
    p.setPen(QPen(ink, std::max(0.5, 0.6 * px)));
    p.drawRect(frame.adjusted(band + 1.6, band + 1.6, -band - 1.6, -band - 1.6));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(frame.left(), middle - 1.6, frame.width(), 3.2));
    p.setPen(QPen(kGoldDark, std::max(0.5, 0.7 * px)));
    p.drawLine(QPointF(frame.left(), middle - 1.6), QPointF(frame.right(), middle - 1.6));
    p.drawLine(QPointF(frame.left(), middle + 1.6), QPointF(frame.right(), middle + 1.6));
    QPainterPath lozenge;
    lozenge.moveTo(100.0, middle - 5.0);
    lozenge.lineTo(106.0, middle);
    lozenge.lineTo(100.0, middle + 5.0);
    lozenge.lineTo(94.0, middle);
    lozenge.closeSubpath();
    p.setBrush(kGold);
    p.drawPath(lozenge);
    // Gold corner pieces, each a small square set on its point.
    for (const QPointF& corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        QPainterPath piece;
        piece.moveTo(corner + QPointF(0.0, -3.6));
        piece.lineTo(corner + QPointF(3.6, 0.0));
        piece.lineTo(corner + QPointF(0.0, 3.6));
        piece.lineTo(corner + QPointF(-3.6, 0.0));
        piece.closeSubpath();
        p.drawPath(piece);
    }
}

} // namespace

void drawCourt(QPainter& p, int rank, int suit, const QRectF& bounds, double px, bool compact) {
    const CourtDesign d = courtDesign(rank, suit);
    // The frame's outer rule and its corner pieces stay inside the bounds.
    const double pad = compact ? std::max(1.4, px) / 2.0 : 3.6 + 0.5 * px;
    const QRectF frame = bounds.adjusted(pad, pad, -pad, -pad);
    const double middle = kCanvasHeight / 2.0;
    const bool red = suitIsRed(suit);
    p.setPen(Qt::NoPen);
    p.setBrush(red ? QColor(253, 246, 234) : QColor(240, 243, 250));
    p.drawRect(frame);
    if (!compact) {
        p.setBrush(QColor(kGold.red(), kGold.green(), kGold.blue(), 90));
        p.drawPath(fieldOrnament(frame.adjusted(6.0, 6.0, -6.0, -6.0)));
    }

    const double halfHeight = middle - frame.top();
    // Wide enough for both hands in a narrow frame; the shoulders may run off its sides.
    const double scale = std::min(halfHeight / kGridHeight, frame.width() / 80.0);
    // Lines on the portrait stay about half a pixel wide at least.
    const Pen k{std::max(0.5, 0.5 * px / scale), compact,
                d.facing == Facing::Front  ? 0.0
                : d.facing == Facing::Left ? -1.0
                                           : 1.0};
    // The upper half is drawn once, on its own device pixels, and the lower half is the same
    // pixels turned about the card's centre: exactly the figure mirrored, at half the cost.
    const QTransform toDevice = p.worldTransform();
    const QRectF card = toDevice.mapRect(QRectF(0.0, 0.0, kCanvasWidth, kCanvasHeight));
    const QRectF upper(frame.left(), frame.top(), frame.width(), halfHeight);
    const QRectF upperOnDevice = toDevice.mapRect(upper);
    const QRect pixels(QPoint(static_cast<int>(std::floor(upperOnDevice.left())),
                              static_cast<int>(std::floor(upperOnDevice.top()))),
                       QPoint(static_cast<int>(std::ceil(upperOnDevice.right())) - 1,
                              static_cast<int>(std::ceil(upperOnDevice.bottom())) - 1));
    if (pixels.isEmpty())
        return;
    QImage half(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    half.fill(Qt::transparent);
    {
        QPainter hp(&half);
        hp.setRenderHints(p.renderHints());
        hp.setWorldTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        hp.setClipRect(upper);
        hp.translate(frame.center().x() - kGridWidth / 2.0 * scale, middle - kGridHeight * scale);
        hp.scale(scale, scale);
        drawFigure(hp, d, k);
    }
    p.save();
    p.resetTransform();
    p.drawImage(pixels.topLeft(), half);
    const int width = static_cast<int>(std::lround(card.width()));
    const int height = static_cast<int>(std::lround(card.height()));
    p.drawImage(QPoint(width - pixels.right() - 1, height - pixels.bottom() - 1),
                half.mirrored(true, true));
    p.restore();

    drawFrame(p, suit, frame, px, compact);
    if (!compact) {
        const double inset = 15.0;
        drawSuitSign(p, suit, QPointF(frame.left() + inset, frame.top() + inset), 12.0, false);
        drawSuitSign(p, suit, QPointF(frame.right() - inset, frame.bottom() - inset), 12.0, true);
    }
}

} // namespace cardart
