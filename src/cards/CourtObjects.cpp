// What the court figures hold, each drawn upright with the grip at the origin; drawHeld
// turns it to the arm's angle and puts it in the hand.
#include "CourtParts.h"

#include <QPainter>
#include <QPainterPath>

namespace cardart::court {

namespace {

// Leaves the steel pen and brush set on the painter, so a caller that goes on drawing in another
// colour has to set its own.
void drawBlade(QPainter& p, const QPainterPath& blade, const Pen& k) {
    p.setPen(line(kSteelLine, k.lw));
    p.setBrush(kSteel);
    p.drawPath(blade);
}

// Because y grows downwards, `bottom` must be the larger number. The axe passes 26 and -54, which
// gives a pole 80 high running from below the hand to above it.
void drawPole(QPainter& p, double bottom, double top, double width, const Pen& k) {
    p.setPen(line(kWood.darker(160), k.lw));
    p.setBrush(kWood);
    p.drawRect(QRectF(-width / 2.0, top, width, bottom - top));
}

// The parts overlap from the tip down, so the order matters: the guard (y -7 to -3.6) hides the
// open end of the blade at -5, the grip starts at -4 over the guard, and the pommel reaches up to
// 6.1 over the grip's end at 7.
void drawSword(QPainter& p, const Pen& k) {
    QPainterPath blade;
    blade.moveTo(-2.7, -5.0);
    blade.lineTo(-2.2, -62.0);
    blade.lineTo(0.0, -69.0);
    blade.lineTo(2.2, -62.0);
    blade.lineTo(2.7, -5.0);
    blade.closeSubpath();
    drawBlade(p, blade, k);
    // The centre groove is fine detail, so the compact drawing leaves it out.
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
    // The width of 3.2 puts the pole's edges at x -1.6 and 1.6, where the two parts of the head
    // begin. Change the width and those coordinates together.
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

// Built upwards from the rod, each piece covering the joint before it: the ball spans y -50.4 to
// -41.6, over the rod's top at -44, and the petals start at -50, just inside the ball.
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
    // The side petals are the same curves with the sign of x turned, so a change to one belongs in
    // the other.
    fleur.moveTo(0.0, -50.0);
    fleur.cubicTo(4.0, -50.0, 9.0, -54.0, 7.0, -58.0);
    fleur.cubicTo(5.0, -54.0, 3.0, -53.0, 0.0, -51.0);
    fleur.moveTo(0.0, -50.0);
    fleur.cubicTo(-4.0, -50.0, -9.0, -54.0, -7.0, -58.0);
    fleur.cubicTo(-5.0, -54.0, -3.0, -53.0, 0.0, -51.0);
    p.drawPath(fleur);
    // Without a pen the jewel gets no outline; its radius of 1.8 inside the ball's 4.4 leaves a
    // gold ring 2.6 wide.
    p.setPen(Qt::NoPen);
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(0.0, -46.0), 1.8, 1.8);
}

// The ball's centre is 10 above the grip and its radius 7.5, so it rests just above the hand, from
// y -17.5 to -2.5. The upright strap and the cross both meet at its top, -17.5.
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
    // The stem is an open curve, and drawPath would fill the area it bounds with whatever brush
    // was set before.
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
    // Five petals at 72 degrees make the full turn about the flower's centre at y -38. Saving and
    // restoring inside the loop keeps the turns from adding up. Petals start 0.2 from the centre,
    // and the gold disc drawn later covers their inner ends.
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

// One path holds three closed shapes: the spike on top, the axe blade on the right and the hook on
// the left. They start at x -1.5 or 1.5, the edges of the 3.0 wide pole.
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
    // This width is in grid units and not taken from k.lw, so the stripe keeps its size on the
    // pennant when the outlines get thicker or thinner.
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
    // Drawn after the flame and before the cup, which spans y -19 to -12 and so hides both the
    // pole's top at -14 and the flame's flat base at -18.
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

} // namespace

void drawHeld(QPainter& p, const CourtDesign& d, const Arm& arm, QPointF grip, const Pen& k) {
    if (arm.holds == Holds::Nothing)
        return;
    p.save();
    // Moving first and turning second makes the object turn about its own grip. At 90 degrees the
    // sword's tip (0, -69) lands 69 to the right of `grip`; in the other order the grip itself
    // would swing away from the hand.
    p.translate(grip);
    p.rotate(arm.angle);
    switch (arm.holds) {
    // Already handled above; a new kind of object needs its own case here, or nothing is drawn for
    // it.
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
    // Also undoes the pens and brushes the object's function left behind.
    p.restore();
}

} // namespace cardart::court
