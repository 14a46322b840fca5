// The heads of the court figures: faces from the front and in profile, hair, beards and
// what they wear on their heads, each chosen by the design.
#include "CourtParts.h"

#include <QPainter>
#include <QPainterPath>

namespace cardart::court {

namespace {

// Paints from back to front: the cap in the accent colour, the arches if asked for, the gold
// points, then the band from y 28 to 34. The band has to follow the points and the cap because it
// covers the bottom edge of both, which lies at y 33.
void drawCrown(QPainter& p, const CourtDesign& d, const Pen& k, bool arched) {
    // facing is 0 for a front view, -1 for left and 1 for right, so the centre is 50, 48.5 or
    // 51.5. Each x below is measured from cx, which moves the crown as one piece.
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
    // The gradient spans the base of the crown, while the outer points reach 16 units from cx.
    // Past its ends a Qt gradient holds the end colour by default, so those tips are plain dark
    // gold.
    p.setBrush(goldShine(cx - 14.0, cx + 14.0));
    if (arched) {
        // Two arches meeting under an orb and cross, over the velvet cap.
        QPainterPath arch;
        // One closed band: the outer curve runs left to right and the inner one returns beneath
        // it. The outer top lies at (28 + 3 * 8 + 3 * 8 + 28) / 8 = 13 and the inner at 16, so the
        // orb, which spans 6.5 to 12.5, sits just above the band.
        arch.moveTo(cx - 13.0, 28.0);
        arch.cubicTo(cx - 12.0, 8.0, cx + 12.0, 8.0, cx + 13.0, 28.0);
        arch.lineTo(cx + 10.0, 28.0);
        arch.cubicTo(cx + 9.0, 12.0, cx - 9.0, 12.0, cx - 10.0, 28.0);
        arch.closeSubpath();
        p.drawPath(arch);
        p.drawEllipse(QPointF(cx, 9.5), 3.0, 3.0);
        p.drawRect(QRectF(cx - 0.9, 1.0, 1.8, 6.0));
        p.drawRect(QRectF(cx - 3.0, 2.8, 6.0, 1.8));
        // The open crown's middle point rises to y 8 and would cover the arches, so the path is
        // replaced by a low rim with points no higher than y 20. Drawn after the arches, it hides
        // their feet at y 28.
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
        // These are the tips of the open crown: offset 0 has its tip at y 8, offsets -16 and 16 at
        // y 13. The arched rim has its points elsewhere, so it gets no pearls; move these if the
        // points above move.
        for (const double x : {-16.0, 0.0, 16.0})
            p.drawEllipse(QPointF(cx + x, x == 0.0 ? 8.0 : 13.0), 2.2, 2.2);
    }
    p.setPen(Qt::NoPen);
    // When the cap already shares the robe's colour, the middle jewel takes the sleeve colour
    // instead of a lighter accent.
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
    // The base is arched: with the control point at y 27 the curve peaks at (31 + 2 * 27 + 31) / 4
    // = 29, two units above its ends.
    tiara.quadTo(cx, 27.0, cx - 12.0, 31.0);
    tiara.closeSubpath();
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(goldShine(cx - 12.0, cx + 12.0));
    p.drawPath(tiara);
    p.setPen(Qt::NoPen);
    // The centre jewel comes before the compact test, so small cards keep it and lose only the
    // three pearls on the tips.
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(cx, 23.5), 2.3, 2.7);
    if (k.compact)
        return;
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx - 10.0, 21.0), 1.5, 1.5);
    p.drawEllipse(QPointF(cx + 10.0, 21.0), 1.5, 1.5);
    p.drawEllipse(QPointF(cx, 15.0), 1.5, 1.5);
}

void drawBeret(QPainter& p, const CourtDesign& d, const Pen& k) {
    // A feather swept back, then a tilted beret with a band and a jewel.
    const double f = k.facing < 0 ? -1.0 : 1.0;
    // The feather is laid out sweeping right, which is backwards for a face looking left, so only
    // a face looking right needs the flip: facing 1 gives -1, while 0 and -1 give 1. The origin
    // moves to (50, 28) first so that the flip turns about the head's middle and not the grid's
    // edge.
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
    // Only what follows is tilted; the feather keeps its own angle. A negative angle lifts the
    // feather's side, and because the turn happens inside the mirrored frame this holds for both
    // profiles. The restore at the end keeps the flip and tilt away from the arms, which are drawn
    // next.
    p.rotate(-8.0);
    p.setPen(line(outlineOf(d.accent), k.lw));
    p.setBrush(d.accent);
    p.drawEllipse(QPointF(0.0, -3.0), 17.0, 7.5);
    p.setPen(line(kGoldDark, k.lw));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-12.5, 0.5, 25.0, 4.2), 2.0, 2.0);
    p.setPen(Qt::NoPen);
    // The jewel has no outline and sits on a gold band, so a gold trim would vanish there; white
    // takes its place.
    p.setBrush(d.trimColour == kGold ? Qt::white : d.trimColour);
    p.drawEllipse(QPointF(8.0, 2.6), 1.8, 1.8);
    p.restore();
}

void drawBrimmedHat(QPainter& p, const CourtDesign& d, const Pen& k) {
    const double cx = 50.0 + k.facing * 2.0;
    // An ostrich feather sweeping back from the band, tipped with the second colour.
    const double back = k.facing == 0 ? 1.0 : -k.facing;
    // Direction comes from multiplying offsets by back, not from a painter transform. Looking
    // right, cx is 52 and back is -1, so the plume ends at x 20; looking left it ends at 48 + 32 =
    // 80. It is drawn first so that the hat overlaps its root.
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

} // namespace

// left and right are x positions in the caller's current painter coordinates, normally the edges
// of the shape to be filled. Both ends share y 0, so the colour varies only across the shape, with
// the highlight slightly left of the middle.
QLinearGradient goldShine(double left, double right) {
    QLinearGradient shine(left, 0.0, right, 0.0);
    shine.setColorAt(0.0, kGoldDark);
    shine.setColorAt(0.45, QColor(250, 222, 124));
    shine.setColorAt(1.0, kGoldDark);
    return shine;
}

void drawFrontFace(QPainter& p, const Pen& k, bool lashes) {
    const QPointF c = kHead;
    p.setPen(line(kSkinLine, k.lw));
    p.setBrush(kSkin);
    // The neck goes down before the head, whose oval then hides the neck's top edge.
    p.drawRect(QRectF(c.x() - 5.5, c.y() + 8.0, 11.0, 14.0));
    p.drawEllipse(c, 11.5, 14.5);
    const double ey = c.y() - 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Compact faces have only eyes for features, so these are drawn larger.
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
    // Each lash starts at the outer edge of its eye: 4.6 to the eye's centre plus a radius of 1.6
    // gives 6.2. A change to either number has to be carried over here.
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
    // Only the centre's x goes through side(). The rectangle is then built outwards from it, so
    // its width stays positive whichever way the face looks.
    p.drawRect(QRectF(side(k, -4.0, 8.0).x() - 5.0, kHead.y() + 8.0, 10.0, 14.0));
    QPainterPath head;
    head.moveTo(side(k, 0.0, -14.5));
    // The outline runs from the top of the skull down the forehead to the nose tip at offset 14.5,
    // over the two lips and the chin, then back along the jaw and up the skull.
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
    // The mouth starts beside the notch where the two lip curves of the outline meet, at offset
    // (10.6, 8.4).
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
        // This straight edge at y 70 is hidden later by the robe, whose top between x 42 and 58
        // lies between y 62 and 65.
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
    // The fringe, or the cap in profile, is drawn for every hair style; Curls only adds to it. The
    // front view uses fixed grid positions centred on x 50, while the face is placed from kHead,
    // so moving kHead means moving these too.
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
    // The lowest point of the beard as a grid y, not an offset from the head: 76 for Full, 80 for
    // Forked and 74 otherwise.
    const double chin = d.beard == Beard::Full ? 76.0 : d.beard == Beard::Forked ? 80.0 : 74.0;
    QPainterPath beard;
    if (k.facing == 0) {
        beard.moveTo(38.2, 46.0);
        if (d.beard == Beard::Pointed) {
            beard.cubicTo(38.0, 58.0, 46.0, 66.0, 50.0, chin);
            beard.cubicTo(54.0, 66.0, 62.0, 58.0, 61.8, 46.0);
        } else if (d.beard == Beard::Forked) {
            beard.cubicTo(37.0, 62.0, 42.0, 72.0, 44.0, chin);
            // The notch between the two points is 10 units deep, from y 80 up to 70.
            beard.lineTo(50.0, 70.0);
            beard.lineTo(56.0, chin);
            beard.cubicTo(58.0, 72.0, 63.0, 62.0, 61.8, 46.0);
        } else {
            beard.cubicTo(37.0, 62.0, 43.0, 72.0, 50.0, chin);
            beard.cubicTo(57.0, 72.0, 63.0, 62.0, 61.8, 46.0);
        }
        // All front beards share this upper edge, which returns from the right cheek to the start
        // and dips below the moustache on the way.
        beard.cubicTo(60.0, 52.0, 58.0, 55.0, 55.0, 55.5);
        beard.cubicTo(53.0, 58.0, 47.0, 58.0, 45.0, 55.5);
        beard.cubicTo(42.0, 55.0, 40.0, 52.0, 38.2, 46.0);
    } else {
        beard.moveTo(side(k, -4.0, 4.0));
        // side() works in offsets from the head, so the grid value chin is converted here. In
        // profile the styles differ only in this length, and a forked beard shows no fork.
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
    // From the front the filled beard has covered the mouth drawn with the face: its upper edge is
    // near y 57.4 at the middle and the mouth belongs at 59. In profile the mouth lies in the gap
    // between moustache and beard and needs no second stroke.
    if (k.facing == 0 && !k.compact) {
        p.setPen(line(kLips, k.lw * 1.3));
        p.drawLine(QPointF(48.0, 59.0), QPointF(52.0, 59.0));
    }
}

// A veil falls from under the crown to the shoulders, behind the head.
void drawVeil(QPainter& p, const CourtDesign& d, const Pen& k) {
    // Mostly white, tinted with the gown's second colour.
    const QColor veil((d.sleeveColour.red() + 3 * 250) / 4, (d.sleeveColour.green() + 3 * 248) / 4,
                      (d.sleeveColour.blue() + 3 * 242) / 4);
    QPainterPath path;
    // In profile the veil shifts 6 units away from the direction of the face: looking right, its
    // hem spans x 16 to 72 instead of 22 to 78.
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

// VeiledCrown shares the queen's crown because its veil must lie behind everything else;
// drawFigure paints that first, through drawVeil. There is no default, so a headwear value without
// a case leaves the head bare.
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

} // namespace cardart::court
