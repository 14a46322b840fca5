// The parts court figures are made of, shared by the files that draw them: the grid's
// landmarks, the palette every figure shares, and the pen that carries the line width and
// the pose. Everything here draws on the half-figure grid (x 0..100, y 0..120, the card's
// middle line at y 120).
#pragma once

#include "CourtCards.h"

#include <QColor>
#include <QLinearGradient>
#include <QPen>
#include <QPointF>

class QPainter;

namespace cardart::court {

inline constexpr double kGridWidth = 100.0;
inline constexpr double kGridHeight = 120.0;
inline const QPointF kHead(50.0, 44.0); // the centre of a face

inline const QColor kSkin(248, 226, 204);
inline const QColor kSkinLine(168, 118, 92);
inline const QColor kInk(52, 40, 36);
inline const QColor kGold(222, 180, 70);
inline const QColor kGoldDark(150, 108, 30);
inline const QColor kSteel(208, 214, 226);
inline const QColor kSteelLine(96, 102, 120);
inline const QColor kWood(126, 82, 42);
inline const QColor kLips(186, 90, 96);

// What every part needs besides the design: the line width on the grid, whether fine
// detail shows, and which way the face looks (-1 left, 0 front, +1 right).
struct Pen {
    double lw;
    bool compact;
    double facing;
};

inline QPen line(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QColor outlineOf(const QColor& fill) {
    return fill.darker(190);
}

// Mirrors x about the head's centre line when the face looks left, so profile parts are
// written once, facing right.
inline QPointF side(const Pen& k, double x, double y) {
    const double f = k.facing < 0 ? -1.0 : 1.0;
    return {kHead.x() + f * x, kHead.y() + y};
}

// A horizontal shine across gold from `left` to `right`.
QLinearGradient goldShine(double left, double right);

// Heads (CourtHeads.cpp), in the order a figure draws them.
void drawVeil(QPainter& p, const CourtDesign& d, const Pen& k);       // behind everything
void drawHairBehind(QPainter& p, const CourtDesign& d, const Pen& k); // before the robe
void drawFrontFace(QPainter& p, const Pen& k, bool lashes);
void drawProfileFace(QPainter& p, const Pen& k, bool lashes);
void drawHairFront(QPainter& p, const CourtDesign& d, const Pen& k);
void drawBeard(QPainter& p, const CourtDesign& d, const Pen& k);
void drawHeadwear(QPainter& p, const CourtDesign& d, const Pen& k);

// Draws what `arm` holds with its grip at `grip` (CourtObjects.cpp).
void drawHeld(QPainter& p, const CourtDesign& d, const Arm& arm, QPointF grip, const Pen& k);

} // namespace cardart::court
