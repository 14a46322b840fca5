// Draws a court card from its design: the frame and its ornament, then the half-figure in
// the upper half and the same turned about the card's centre. Every part below reads the
// design and draws on the half-figure grid (x 0..100, y 0..120, the middle line at y 120).
#include "CardArt.h"
#include "CardLib.h"
#include "CourtCards.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace cardart {

namespace {

constexpr double kGridWidth = 100.0;
constexpr double kGridHeight = 120.0;
const QPointF kHead(50.0, 44.0);

const QColor kSkin(248, 226, 204);
const QColor kSkinLine(168, 118, 92);
const QColor kInk(52, 40, 36);
const QColor kGold(222, 180, 70);
const QColor kGoldDark(150, 108, 30);
const QColor kSteel(208, 214, 226);
const QColor kSteelLine(96, 102, 120);
const QColor kWood(126, 82, 42);
const QColor kLips(186, 90, 96);

// What every part needs besides the design: the line width on the grid, whether fine
// detail shows, and which way the face looks (-1 left, 0 front, +1 right).
struct Pen {
    double lw;
    bool compact;
    double facing;
};

QPen line(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor outlineOf(const QColor& fill) {
    return fill.darker(190);
}

// Mirrors x about the head's centre line when the face looks left, so profile parts are
// written once, facing right.
QPointF side(const Pen& k, double x, double y) {
    const double f = k.facing < 0 ? -1.0 : 1.0;
    return {kHead.x() + f * x, kHead.y() + y};
}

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
// Head, hair and beard

void drawFrontFace(QPainter& p, const Pen& k, bool lashes) {
    const QPointF c = kHead;
    p.setPen(line(kSkinLine, k.lw));
    p.setBrush(kSkin);
    p.drawRect(QRectF(c.x() - 5.5, c.y() + 8.0, 11.0, 14.0));
    p.drawEllipse(c, 11.5, 14.5);
    const double ey = c.y() - 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const double eye = k.compact ? 2.0 : 1.6;
    p.drawEllipse(QPointF(c.x() - 4.6, ey), eye, eye * 1.1);
    p.drawEllipse(QPointF(c.x() + 4.6, ey), eye, eye * 1.1);
    if (k.compact)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(line(kInk, k.lw * 0.9));
    QPainterPath brows;
    brows.moveTo(c.x() - 7.8, ey - 3.6);
    brows.quadTo(c.x() - 4.6, ey - 5.8, c.x() - 1.6, ey - 3.8);
    brows.moveTo(c.x() + 7.8, ey - 3.6);
    brows.quadTo(c.x() + 4.6, ey - 5.8, c.x() + 1.6, ey - 3.8);
    if (lashes) {
        brows.moveTo(c.x() - 6.2, ey - 0.4);
        brows.lineTo(c.x() - 7.4, ey - 1.6);
        brows.moveTo(c.x() + 6.2, ey - 0.4);
        brows.lineTo(c.x() + 7.4, ey - 1.6);
    }
    p.drawPath(brows);
    p.setPen(line(kSkinLine, k.lw * 0.9));
    QPainterPath nose;
    nose.moveTo(c.x() + 0.3, ey + 1.0);
    nose.quadTo(c.x() - 2.2, ey + 6.0, c.x() + 0.8, ey + 6.6);
    p.drawPath(nose);
    p.setPen(line(kLips, k.lw * 1.3));
    QPainterPath mouth;
    mouth.moveTo(c.x() - 3.0, ey + 10.0);
    mouth.quadTo(c.x(), ey + 11.6, c.x() + 3.0, ey + 10.0);
    p.drawPath(mouth);
}

// A face seen from the side, looking right on the grid (mirrored for left).
void drawProfileFace(QPainter& p, const Pen& k, bool lashes) {
    p.setPen(line(kSkinLine, k.lw));
    p.setBrush(kSkin);
    p.drawRect(QRectF(side(k, -4.0, 8.0).x() - 5.0, kHead.y() + 8.0, 10.0, 14.0));
    QPainterPath head;
    head.moveTo(side(k, 0.0, -14.5));
    head.cubicTo(side(k, 6.0, -14.5), side(k, 10.0, -10.0), side(k, 10.0, -4.0));
    head.lineTo(side(k, 14.5, 3.5));
    head.lineTo(side(k, 10.2, 5.6));
    head.quadTo(side(k, 11.8, 7.2), side(k, 10.6, 8.4));
    head.quadTo(side(k, 11.4, 10.2), side(k, 10.0, 12.6));
    head.cubicTo(side(k, 8.0, 15.6), side(k, 0.0, 15.6), side(k, -4.0, 12.0));
    head.cubicTo(side(k, -10.0, 8.0), side(k, -12.0, -2.0), side(k, -10.0, -8.0));
    head.cubicTo(side(k, -8.0, -13.0), side(k, -4.0, -14.5), side(k, 0.0, -14.5));
    head.closeSubpath();
    p.drawPath(head);
    // The ear.
    p.drawEllipse(side(k, -3.0, 1.5), 2.4, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const double eye = k.compact ? 2.0 : 1.6;
    p.drawEllipse(side(k, 5.6, -1.0), eye * 0.9, eye * 1.1);
    if (k.compact)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(line(kInk, k.lw * 0.9));
    QPainterPath brow;
    brow.moveTo(side(k, 3.0, -4.6));
    brow.quadTo(side(k, 6.0, -6.4), side(k, 8.8, -4.8));
    if (lashes) {
        brow.moveTo(side(k, 7.0, -1.4));
        brow.lineTo(side(k, 8.4, -2.6));
    }
    p.drawPath(brow);
    p.setPen(line(kLips, k.lw * 1.3));
    p.drawLine(side(k, 10.4, 8.6), side(k, 7.8, 8.8));
}

// Hair that hangs behind the head and shoulders, drawn before the robe.
void drawHairBehind(QPainter& p, const CourtDesign& d, const Pen& k) {
    if (d.hair != Hair::Long)
        return;
    QPainterPath back;
    if (k.facing == 0) {
        back.moveTo(50.0, 28.0);
        back.cubicTo(30.0, 28.0, 32.0, 52.0, 27.0, 76.0);
        back.cubicTo(33.0, 80.0, 40.0, 78.0, 42.0, 70.0);
        back.lineTo(58.0, 70.0);
        back.cubicTo(60.0, 78.0, 67.0, 80.0, 73.0, 76.0);
        back.cubicTo(68.0, 52.0, 70.0, 28.0, 50.0, 28.0);
    } else {
        back.moveTo(side(k, 2.0, -16.0));
        back.cubicTo(side(k, -14.0, -16.0), side(k, -16.0, 8.0), side(k, -18.0, 32.0));
        back.cubicTo(side(k, -12.0, 36.0), side(k, -6.0, 34.0), side(k, -2.0, 26.0));
        back.lineTo(side(k, 2.0, 0.0));
    }
    back.closeSubpath();
    p.setPen(line(outlineOf(d.hairColour), k.lw));
    p.setBrush(d.hairColour);
    p.drawPath(back);
}

// Hair over the forehead and at the sides, drawn after the face.
void drawHairFront(QPainter& p, const CourtDesign& d, const Pen& k) {
    p.setPen(line(outlineOf(d.hairColour), k.lw));
    p.setBrush(d.hairColour);
    if (k.facing == 0) {
        if (d.hair == Hair::Curls) {
            for (const double s : {-1.0, 1.0}) {
                p.drawEllipse(QPointF(50.0 + s * 12.5, 44.0), 4.6, 6.0);
                p.drawEllipse(QPointF(50.0 + s * 12.0, 53.0), 4.0, 4.6);
            }
        }
        QPainterPath fringe;
        fringe.moveTo(38.3, 45.0);
        fringe.cubicTo(37.0, 30.0, 63.0, 30.0, 61.7, 45.0);
        fringe.cubicTo(59.0, 38.0, 53.0, 36.0, 50.0, 38.5);
        fringe.cubicTo(47.0, 36.0, 41.0, 38.0, 38.3, 45.0);
        fringe.closeSubpath();
        p.drawPath(fringe);
        return;
    }
    // In profile the hair covers the back of the skull down to the nape.
    QPainterPath cap;
    cap.moveTo(side(k, 8.0, -9.0));
    cap.cubicTo(side(k, 6.0, -17.0), side(k, -10.0, -17.0), side(k, -11.5, -4.0));
    cap.cubicTo(side(k, -12.0, 4.0), side(k, -9.0, 10.0), side(k, -6.0, 12.0));
    cap.lineTo(side(k, -5.0, 4.0));
    cap.cubicTo(side(k, -6.0, -4.0), side(k, 0.0, -10.0), side(k, 8.0, -9.0));
    cap.closeSubpath();
    p.drawPath(cap);
    if (d.hair == Hair::Curls) {
        p.drawEllipse(side(k, -9.0, 10.0), 4.0, 4.6);
        p.drawEllipse(side(k, -4.0, 14.0), 3.6, 4.0);
    }
}

void drawBeard(QPainter& p, const CourtDesign& d, const Pen& k) {
    if (d.beard == Beard::None)
        return;
    const double chin = d.beard == Beard::Full ? 76.0 : d.beard == Beard::Forked ? 80.0 : 74.0;
    QPainterPath beard;
    if (k.facing == 0) {
        beard.moveTo(38.2, 46.0);
        if (d.beard == Beard::Pointed) {
            beard.cubicTo(38.0, 58.0, 46.0, 66.0, 50.0, chin);
            beard.cubicTo(54.0, 66.0, 62.0, 58.0, 61.8, 46.0);
        } else if (d.beard == Beard::Forked) {
            beard.cubicTo(37.0, 62.0, 42.0, 72.0, 44.0, chin);
            beard.lineTo(50.0, 70.0);
            beard.lineTo(56.0, chin);
            beard.cubicTo(58.0, 72.0, 63.0, 62.0, 61.8, 46.0);
        } else {
            beard.cubicTo(37.0, 62.0, 43.0, 72.0, 50.0, chin);
            beard.cubicTo(57.0, 72.0, 63.0, 62.0, 61.8, 46.0);
        }
        beard.cubicTo(60.0, 52.0, 58.0, 55.0, 55.0, 55.5);
        beard.cubicTo(53.0, 58.0, 47.0, 58.0, 45.0, 55.5);
        beard.cubicTo(42.0, 55.0, 40.0, 52.0, 38.2, 46.0);
    } else {
        beard.moveTo(side(k, -4.0, 4.0));
        beard.cubicTo(side(k, -4.0, 14.0), side(k, 2.0, 22.0), side(k, 8.0, chin - kHead.y()));
        beard.cubicTo(side(k, 11.0, 24.0), side(k, 12.0, 16.0), side(k, 10.4, 10.0));
        beard.lineTo(side(k, 7.0, 10.4));
        beard.cubicTo(side(k, 4.0, 9.0), side(k, 2.0, 6.0), side(k, -4.0, 4.0));
    }
    beard.closeSubpath();
    p.setPen(line(outlineOf(d.hairColour), k.lw));
    p.setBrush(d.hairColour);
    p.drawPath(beard);
    // A moustache over the lip.
    QPainterPath moustache;
    if (k.facing == 0) {
        moustache.moveTo(50.0, 53.0);
        moustache.cubicTo(46.0, 51.0, 42.0, 53.0, 41.0, 57.0);
        moustache.cubicTo(44.0, 55.0, 47.0, 55.5, 50.0, 55.0);
        moustache.cubicTo(53.0, 55.5, 56.0, 55.0, 59.0, 57.0);
        moustache.cubicTo(58.0, 53.0, 54.0, 51.0, 50.0, 53.0);
    } else {
        moustache.moveTo(side(k, 10.6, 6.0));
        moustache.cubicTo(side(k, 8.0, 5.0), side(k, 4.0, 6.0), side(k, 3.0, 10.0));
        moustache.cubicTo(side(k, 6.0, 8.0), side(k, 8.0, 8.0), side(k, 10.6, 7.6));
    }
    moustache.closeSubpath();
    p.drawPath(moustache);
    if (k.facing == 0 && !k.compact) {
        p.setPen(line(kLips, k.lw * 1.3));
        p.drawLine(QPointF(48.0, 59.0), QPointF(52.0, 59.0));
    }
}

// ---------------------------------------------------------------------------------------
// Headwear

QLinearGradient goldShine(double left, double right) {
    QLinearGradient shine(left, 0.0, right, 0.0);
    shine.setColorAt(0.0, kGoldDark);
    shine.setColorAt(0.45, QColor(250, 222, 124));
    shine.setColorAt(1.0, kGoldDark);
    return shine;
}

void drawCrown(QPainter& p, const CourtDesign& d, const Pen& k, bool arched) {
    const double cx = 50.0 + k.facing * 1.5;
    p.setPen(line(outlineOf(d.accent), k.lw));
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(cx, 24.0), 12.0, 9.0);
    QPainterPath crown;
    crown.moveTo(cx - 14.0, 33.0);
    crown.lineTo(cx - 16.0, 13.0);
    crown.lineTo(cx - 8.0, 22.0);
    crown.lineTo(cx, 8.0);
    crown.lineTo(cx + 8.0, 22.0);
    crown.lineTo(cx + 16.0, 13.0);
    crown.lineTo(cx + 14.0, 33.0);
    crown.closeSubpath();
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(goldShine(cx - 14.0, cx + 14.0));
    if (arched) {
        // Two arches meeting under an orb and cross, over the velvet cap.
        QPainterPath arch;
        arch.moveTo(cx - 13.0, 28.0);
        arch.cubicTo(cx - 12.0, 8.0, cx + 12.0, 8.0, cx + 13.0, 28.0);
        arch.lineTo(cx + 10.0, 28.0);
        arch.cubicTo(cx + 9.0, 12.0, cx - 9.0, 12.0, cx - 10.0, 28.0);
        arch.closeSubpath();
        p.drawPath(arch);
        p.drawEllipse(QPointF(cx, 9.5), 3.0, 3.0);
        p.drawRect(QRectF(cx - 0.9, 1.0, 1.8, 6.0));
        p.drawRect(QRectF(cx - 3.0, 2.8, 6.0, 1.8));
        crown = QPainterPath();
        crown.moveTo(cx - 14.5, 33.0);
        crown.lineTo(cx - 15.5, 22.0);
        crown.lineTo(cx - 10.0, 26.0);
        crown.lineTo(cx - 5.0, 20.0);
        crown.lineTo(cx, 25.0);
        crown.lineTo(cx + 5.0, 20.0);
        crown.lineTo(cx + 10.0, 26.0);
        crown.lineTo(cx + 15.5, 22.0);
        crown.lineTo(cx + 14.5, 33.0);
        crown.closeSubpath();
    }
    p.drawPath(crown);
    p.drawRect(QRectF(cx - 14.5, 28.0, 29.0, 6.0));
    if (k.compact)
        return;
    p.setPen(line(QColor(150, 150, 160), k.lw * 0.7));
    p.setBrush(Qt::white);
    if (!arched) {
        for (const double x : {-16.0, 0.0, 16.0})
            p.drawEllipse(QPointF(cx + x, x == 0.0 ? 8.0 : 13.0), 2.2, 2.2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(d.accent == d.robeColour ? d.sleeveColour : d.accent.lighter(115));
    p.drawEllipse(QPointF(cx, 31.0), 2.6, 2.2);
    p.setBrush(QColor(60, 150, 110));
    p.drawEllipse(QPointF(cx - 9.0, 31.0), 1.6, 1.6);
    p.drawEllipse(QPointF(cx + 9.0, 31.0), 1.6, 1.6);
}

void drawQueenCrown(QPainter& p, const CourtDesign& d, const Pen& k) {
    const double cx = 50.0 + k.facing * 1.5;
    QPainterPath tiara;
    tiara.moveTo(cx - 12.0, 31.0);
    tiara.lineTo(cx - 10.0, 21.0);
    tiara.lineTo(cx - 5.0, 26.0);
    tiara.lineTo(cx, 15.0);
    tiara.lineTo(cx + 5.0, 26.0);
    tiara.lineTo(cx + 10.0, 21.0);
    tiara.lineTo(cx + 12.0, 31.0);
    tiara.quadTo(cx, 27.0, cx - 12.0, 31.0);
    tiara.closeSubpath();
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(goldShine(cx - 12.0, cx + 12.0));
    p.drawPath(tiara);
    p.setPen(Qt::NoPen);
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(cx, 23.5), 2.3, 2.7);
    if (k.compact)
        return;
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx - 10.0, 21.0), 1.5, 1.5);
    p.drawEllipse(QPointF(cx + 10.0, 21.0), 1.5, 1.5);
    p.drawEllipse(QPointF(cx, 15.0), 1.5, 1.5);
}

// A veil falls from under the crown to the shoulders, behind the head.
void drawVeil(QPainter& p, const CourtDesign& d, const Pen& k) {
    // Mostly white, tinted with the gown's second colour.
    const QColor veil((d.sleeveColour.red() + 3 * 250) / 4, (d.sleeveColour.green() + 3 * 248) / 4,
                      (d.sleeveColour.blue() + 3 * 242) / 4);
    QPainterPath path;
    const double back = k.facing == 0 ? 0.0 : -k.facing * 6.0;
    path.moveTo(50.0 + back, 22.0);
    path.cubicTo(26.0 + back, 24.0, 28.0 + back, 56.0, 22.0 + back, 80.0);
    path.lineTo(78.0 + back, 80.0);
    path.cubicTo(72.0 + back, 56.0, 74.0 + back, 24.0, 50.0 + back, 22.0);
    path.closeSubpath();
    p.setPen(line(outlineOf(veil), k.lw));
    p.setBrush(veil);
    p.drawPath(path);
}

void drawBeret(QPainter& p, const CourtDesign& d, const Pen& k) {
    // A feather swept back, then a tilted beret with a band and a jewel.
    const double f = k.facing < 0 ? -1.0 : 1.0;
    const double mirror = k.facing == 0 ? 1.0 : -f;
    p.save();
    p.translate(50.0, 28.0);
    p.scale(mirror, 1.0);
    QPainterPath feather;
    feather.moveTo(8.0, -2.0);
    feather.cubicTo(16.0, -18.0, 30.0, -24.0, 42.0, -22.0);
    feather.cubicTo(34.0, -16.0, 24.0, -6.0, 12.0, 2.0);
    feather.closeSubpath();
    p.setPen(line(QColor(150, 150, 160), k.lw * 0.8));
    p.setBrush(QColor(252, 250, 244));
    p.drawPath(feather);
    if (!k.compact) {
        p.setPen(line(kGoldDark, k.lw * 0.7));
        p.setBrush(Qt::NoBrush);
        QPainterPath quill;
        quill.moveTo(10.0, 0.0);
        quill.cubicTo(18.0, -12.0, 28.0, -19.0, 40.0, -21.5);
        p.drawPath(quill);
    }
    p.rotate(-8.0);
    p.setPen(line(outlineOf(d.accent), k.lw));
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(0.0, -3.0), 17.0, 7.5);
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-12.5, 0.5, 25.0, 4.2), 2.0, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(d.trimColour == kGold ? Qt::white : d.trimColour);
    p.drawEllipse(QPointF(8.0, 2.6), 1.8, 1.8);
    p.restore();
}

void drawBrimmedHat(QPainter& p, const CourtDesign& d, const Pen& k) {
    const double cx = 50.0 + k.facing * 2.0;
    // An ostrich feather sweeping back from the band, tipped with the second colour.
    const double back = k.facing == 0 ? 1.0 : -k.facing;
    QPainterPath feather;
    feather.moveTo(cx + back * 6.0, 24.0);
    feather.cubicTo(cx + back * 12.0, 8.0, cx + back * 26.0, 6.0, cx + back * 32.0, 14.0);
    feather.cubicTo(cx + back * 24.0, 12.0, cx + back * 16.0, 18.0, cx + back * 10.0, 27.0);
    feather.closeSubpath();
    p.setPen(line(QColor(150, 150, 160), k.lw * 0.8));
    p.setBrush(QColor(252, 250, 244));
    p.drawPath(feather);
    p.setPen(Qt::NoPen);
    p.setBrush(d.sleeveColour);
    p.drawEllipse(QPointF(cx + back * 29.0, 12.5), 3.4, 2.2);
    p.setPen(line(outlineOf(d.accent), k.lw));
    p.setBrush(d.accent);
    QPainterPath crown;
    crown.moveTo(cx - 11.0, 30.0);
    crown.cubicTo(cx - 12.0, 14.0, cx + 12.0, 14.0, cx + 11.0, 30.0);
    crown.closeSubpath();
    p.drawPath(crown);
    p.drawEllipse(QPointF(cx, 30.5), 21.0, 4.6);
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(kGold);
    p.drawRect(QRectF(cx - 11.0, 25.0, 22.0, 3.6));
}

void drawHeadwear(QPainter& p, const CourtDesign& d, const Pen& k) {
    switch (d.headwear) {
    case Headwear::Crown:
        drawCrown(p, d, k, false);
        break;
    case Headwear::ArchedCrown:
        drawCrown(p, d, k, true);
        break;
    case Headwear::QueenCrown:
    case Headwear::VeiledCrown:
        drawQueenCrown(p, d, k);
        break;
    case Headwear::Beret:
        drawBeret(p, d, k);
        break;
    case Headwear::BrimmedHat:
        drawBrimmedHat(p, d, k);
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Held objects, drawn upright with the grip at the origin; the caller turns them.

void drawBlade(QPainter& p, const QPainterPath& blade, const Pen& k) {
    p.setPen(line(kSteelLine, k.lw));
    p.setBrush(kSteel);
    p.drawPath(blade);
}

void drawPole(QPainter& p, double bottom, double top, double width, const Pen& k) {
    p.setPen(line(kWood.darker(160), k.lw));
    p.setBrush(kWood);
    p.drawRect(QRectF(-width / 2.0, top, width, bottom - top));
}

void drawSword(QPainter& p, const Pen& k) {
    QPainterPath blade;
    blade.moveTo(-2.7, -5.0);
    blade.lineTo(-2.2, -62.0);
    blade.lineTo(0.0, -69.0);
    blade.lineTo(2.2, -62.0);
    blade.lineTo(2.7, -5.0);
    blade.closeSubpath();
    drawBlade(p, blade, k);
    if (!k.compact) {
        p.setPen(line(kSteelLine, k.lw * 0.6));
        p.drawLine(QPointF(0.0, -8.0), QPointF(0.0, -62.0));
    }
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-10.0, -7.0, 20.0, 3.4), 1.6, 1.6);
    p.setBrush(kWood);
    p.drawRect(QRectF(-1.7, -4.0, 3.4, 11.0));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0.0, 8.5), 2.4, 2.4);
}

void drawAxe(QPainter& p, const Pen& k) {
    drawPole(p, 26.0, -54.0, 3.2, k);
    QPainterPath head;
    head.moveTo(-1.6, -52.0);
    head.lineTo(-9.0, -57.0);
    head.cubicTo(-20.0, -62.0, -23.0, -40.0, -18.0, -32.0);
    head.lineTo(-9.0, -40.0);
    head.lineTo(-1.6, -42.0);
    head.closeSubpath();
    head.moveTo(1.6, -50.0);
    head.lineTo(7.0, -48.0);
    head.lineTo(1.6, -44.0);
    head.closeSubpath();
    drawBlade(p, head, k);
}

void drawSceptre(QPainter& p, const CourtDesign& d, const Pen& k) {
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(goldShine(-2.0, 2.0));
    p.drawRect(QRectF(-1.6, -44.0, 3.2, 66.0));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0.0, -14.0), 2.8, 2.0);
    p.drawEllipse(QPointF(0.0, -46.0), 4.4, 4.4);
    // A fleuron: a tall middle petal between two curled side petals.
    QPainterPath fleur;
    fleur.moveTo(0.0, -50.0);
    fleur.cubicTo(4.0, -54.0, 3.0, -60.0, 0.0, -64.0);
    fleur.cubicTo(-3.0, -60.0, -4.0, -54.0, 0.0, -50.0);
    fleur.moveTo(0.0, -50.0);
    fleur.cubicTo(4.0, -50.0, 9.0, -54.0, 7.0, -58.0);
    fleur.cubicTo(5.0, -54.0, 3.0, -53.0, 0.0, -51.0);
    fleur.moveTo(0.0, -50.0);
    fleur.cubicTo(-4.0, -50.0, -9.0, -54.0, -7.0, -58.0);
    fleur.cubicTo(-5.0, -54.0, -3.0, -53.0, 0.0, -51.0);
    p.drawPath(fleur);
    p.setPen(Qt::NoPen);
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(0.0, -46.0), 1.8, 1.8);
}

void drawOrb(QPainter& p, const CourtDesign& d, const Pen& k) {
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(goldShine(-7.0, 7.0));
    p.drawEllipse(QPointF(0.0, -10.0), 7.5, 7.5);
    p.setBrush(d.accent);
    p.drawRect(QRectF(-7.5, -11.2, 15.0, 2.4));
    p.drawRect(QRectF(-1.2, -17.5, 2.4, 7.5));
    p.setBrush(kGold);
    p.drawRect(QRectF(-0.9, -24.0, 1.8, 6.5));
    p.drawRect(QRectF(-3.0, -22.0, 6.0, 1.8));
}

void drawFlower(QPainter& p, const CourtDesign& d, const Pen& k) {
    const QColor leaf(56, 130, 64);
    p.setPen(line(leaf.darker(150), k.lw * 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(0.0, 6.0);
    stem.cubicTo(1.0, -10.0, -2.0, -22.0, 0.0, -34.0);
    p.drawPath(stem);
    p.setPen(line(leaf.darker(150), k.lw * 0.8));
    p.setBrush(leaf);
    QPainterPath leaves;
    leaves.moveTo(0.4, -14.0);
    leaves.quadTo(6.0, -22.0, 12.0, -20.0);
    leaves.quadTo(8.0, -13.0, 0.4, -14.0);
    leaves.moveTo(-0.2, -22.0);
    leaves.quadTo(-6.0, -30.0, -11.0, -27.0);
    leaves.quadTo(-7.0, -21.0, -0.2, -22.0);
    p.drawPath(leaves);
    p.setPen(line(d.accent.darker(150), k.lw * 0.8));
    p.setBrush(d.accent);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(0.0, -38.0);
        p.rotate(i * 72.0);
        p.drawEllipse(QPointF(0.0, -4.4), 3.0, 4.2);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0.0, -38.0), 2.4, 2.4);
}

void drawHalberd(QPainter& p, const Pen& k) {
    drawPole(p, 60.0, -62.0, 3.0, k);
    QPainterPath head;
    head.moveTo(-1.5, -62.0);
    head.lineTo(0.0, -78.0);
    head.lineTo(1.5, -62.0);
    head.closeSubpath();
    head.moveTo(1.5, -66.0);
    head.lineTo(11.0, -70.0);
    head.quadTo(17.0, -60.0, 11.0, -48.0);
    head.lineTo(1.5, -54.0);
    head.closeSubpath();
    head.moveTo(-1.5, -64.0);
    head.lineTo(-10.0, -68.0);
    head.lineTo(-1.5, -58.0);
    head.closeSubpath();
    drawBlade(p, head, k);
}

void drawLance(QPainter& p, const CourtDesign& d, const Pen& k) {
    drawPole(p, 60.0, -66.0, 2.8, k);
    QPainterPath point;
    point.moveTo(0.0, -80.0);
    point.quadTo(3.6, -72.0, 0.0, -64.0);
    point.quadTo(-3.6, -72.0, 0.0, -80.0);
    point.closeSubpath();
    drawBlade(p, point, k);
    QPainterPath pennant;
    pennant.moveTo(1.4, -62.0);
    pennant.cubicTo(8.0, -64.0, 14.0, -58.0, 24.0, -58.0);
    pennant.cubicTo(16.0, -54.0, 10.0, -50.0, 1.4, -48.0);
    pennant.closeSubpath();
    p.setPen(line(outlineOf(d.accent), k.lw));
    p.setBrush(d.accent);
    p.drawPath(pennant);
    p.setPen(line(d.trimColour, 1.6));
    p.drawLine(QPointF(3.0, -55.5), QPointF(14.0, -56.5));
}

void drawTorch(QPainter& p, const Pen& k) {
    QPainterPath flame;
    flame.moveTo(-6.0, -18.0);
    flame.cubicTo(-9.0, -28.0, -2.0, -30.0, -1.0, -42.0);
    flame.cubicTo(3.0, -36.0, 9.0, -30.0, 6.0, -18.0);
    flame.closeSubpath();
    p.setPen(line(QColor(200, 90, 20), k.lw));
    p.setBrush(QColor(244, 140, 40));
    p.drawPath(flame);
    QPainterPath core;
    core.moveTo(-3.0, -18.0);
    core.cubicTo(-4.0, -24.0, 0.0, -26.0, 0.0, -32.0);
    core.cubicTo(3.0, -27.0, 5.0, -23.0, 3.0, -18.0);
    core.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 222, 90));
    p.drawPath(core);
    drawPole(p, 18.0, -14.0, 4.0, k);
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(kGold);
    QPainterPath cup;
    cup.moveTo(-7.0, -19.0);
    cup.lineTo(7.0, -19.0);
    cup.lineTo(3.0, -12.0);
    cup.lineTo(-3.0, -12.0);
    cup.closeSubpath();
    p.drawPath(cup);
}

void drawHeld(QPainter& p, const CourtDesign& d, const Arm& arm, QPointF grip, const Pen& k) {
    if (arm.holds == Holds::Nothing)
        return;
    p.save();
    p.translate(grip);
    p.rotate(arm.angle);
    switch (arm.holds) {
    case Holds::Nothing:
        break;
    case Holds::Sword:
        drawSword(p, k);
        break;
    case Holds::Axe:
        drawAxe(p, k);
        break;
    case Holds::Sceptre:
        drawSceptre(p, d, k);
        break;
    case Holds::Orb:
        drawOrb(p, d, k);
        break;
    case Holds::Flower:
        drawFlower(p, d, k);
        break;
    case Holds::Halberd:
        drawHalberd(p, k);
        break;
    case Holds::Lance:
        drawLance(p, d, k);
        break;
    case Holds::Torch:
        drawTorch(p, k);
        break;
    }
    p.restore();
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
