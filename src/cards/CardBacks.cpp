// The 14 card backs. Each is a white rounded card with a framed panel; the panel's design
// is drawn on the 200 x 300 canvas and clipped to the panel.
#include "CardArt.h"
#include "CardLib.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <tuple>

namespace cardart {

namespace {

constexpr double kPi = std::numbers::pi;
// Leaves a 9-unit margin on each side of the 200 x 300 canvas (9 + 182 = 191 and 9 + 282 = 291),
// so the centre is (100, 150). The designs fill this plain rectangle and let shapes run over it;
// the rounded corners come from the clip that paintBack sets.
const QRectF kPanel(9.0, 9.0, 182.0, 282.0);
constexpr double kPanelRadius = 8.0;

// Round caps reach half the width past each end, and round joins let curves built from short
// straight pieces look smooth. The width is in the painter's current units, so a caller that has
// scaled the painter must divide it down, as drawFish does.
QPen line(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// A pointed leaf lying along +x from the origin.
QPainterPath leafPath(double length, double width) {
    // `width` places the curve's control points and is not the leaf's real half-breadth. A cubic
    // stays inside its controls, so each side bulges to roughly 0.68 of `width`: leafPath(30, 6)
    // is about 4 units deep on either side of the midrib.
    QPainterPath leaf;
    leaf.moveTo(0.0, 0.0);
    leaf.cubicTo(length * 0.3, -width, length * 0.72, -width * 0.8, length, 0.0);
    leaf.cubicTo(length * 0.72, width * 0.8, length * 0.3, width, 0.0, 0.0);
    leaf.closeSubpath();
    return leaf;
}

QPointF along(const QPainterPath& path, double t) {
    // The clamp lets callers sample just past either end, as headingAt does, because
    // pointAtPercent accepts only 0 to 1.
    return path.pointAtPercent(std::clamp(t, 0.0, 1.0));
}

// Direction of travel along `path` at `t`, in degrees for QPainter::rotate.
double headingAt(const QPainterPath& path, double t) {
    // The direction comes from two points either side of `t`. At an end the clamp in along() pulls
    // one of them back, so t = 0 compares 0 with 0.004 and still gives a usable direction. Canvas
    // y grows downwards, which matches the clockwise sense of QPainter::rotate, so the angle needs
    // no change of sign.
    const QPointF a = along(path, t - 0.004);
    const QPointF b = along(path, t + 0.004);
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / kPi;
}

// Five round petals and a bright centre.
void drawBlossom(QPainter& p, QPointF centre, double radius, const QColor& petal,
                 const QColor& heart, double hair) {
    // Each petal is an ellipse centred 0.55 radii out with a half-height of 0.55 radii, so it runs
    // from the blossom's centre to 1.1 radii: a radius of 8 reaches 8.8. Petals overlap their
    // neighbours, and the heart goes on last to cover the point where they meet. The pen and brush
    // are left changed for the caller.
    p.setPen(line(petal.darker(130), hair));
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 72.0);
        p.drawEllipse(QPointF(0.0, -radius * 0.55), radius * 0.42, radius * 0.55);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
}

// ---------------------------------------------------------------------------------------

void crossHatch(QPainter& p, double px) {
    const QColor ink(168, 26, 40);
    // The ink covers the whole panel first; the pale field laid over it is 7 units smaller on each
    // side, and what remains showing is the solid band.
    p.fillRect(kPanel, ink);
    const QRectF field = kPanel.adjusted(7.0, 7.0, -7.0, -7.0);
    p.fillRect(field, QColor(252, 246, 240));
    p.save();
    // IntersectClip narrows the rounded clip already set by paintBack. Replacing that clip instead
    // would lose the panel's limits until the matching restore.
    p.setClipRect(field, Qt::IntersectClip);
    // The pitch is 8 units until a pixel exceeds 2.5 units, then it grows with the pixel so the
    // hatching does not close up. At px = 4 the lines are 12.8 units apart along the top and 3.6
    // wide.
    const double spacing = std::max(8.0, 3.2 * px);
    p.setPen(QPen(ink, std::max(1.3, 0.9 * px)));
    // The field is 168 wide and 268 tall. Lines fall at 45 degrees, so one that crosses the lower
    // left must start up to 268 units left of the field, and starting at -300 covers that. The
    // second set is measured from the right edge with the same offsets, which makes the pattern
    // mirror itself about the vertical centre line.
    for (double d = -300.0; d < 320.0; d += spacing) {
        p.drawLine(QPointF(field.left() + d, field.top()),
                   QPointF(field.left() + d + 300.0, field.top() + 300.0));
        p.drawLine(QPointF(field.right() - d, field.top()),
                   QPointF(field.right() - d - 300.0, field.top() + 300.0));
    }
    p.restore();
    // A fine rule inside the solid band.
    p.setPen(QPen(QColor(252, 246, 240), std::max(0.8, 0.7 * px)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kPanel.adjusted(3.0, 3.0, -3.0, -3.0));
}

// The strips are built in passes: full across strips, then full down strips over them, which puts
// the down strips on top at all crossings. The second loop redraws a piece of the across strip at
// alternate crossings and adds the shadows. The highlights come last because they follow whichever
// strip ended up on top.
void weave(QPainter& p, double px) {
    // Two sets of flat strips, honey across and walnut down, each passing over one strip
    // and under the next, with dark gaps between them.
    const double cell = std::max(17.0, 5.5 * px);
    // The strip takes 0.76 of its cell and the rest is the dark gap: with a cell of 17 the strip
    // is 12.92 wide and the gap 4.08.
    const double band = cell * 0.76;
    p.fillRect(kPanel, QColor(52, 30, 12));
    const QColor across(236, 200, 132);
    const QColor down(184, 118, 60);
    // The two spare cells make the grid overhang the panel on both sides once it is centred. With
    // a cell of 17, 182 / 17 rounds up to 11, giving 13 columns that are 221 units wide and start
    // at x = -10.5; the clip trims the excess.
    const int columns = static_cast<int>(std::ceil(kPanel.width() / cell)) + 2;
    const int rows = static_cast<int>(std::ceil(kPanel.height() / cell)) + 2;
    const double x0 = 100.0 - columns * cell / 2.0;
    const double y0 = 150.0 - rows * cell / 2.0;
    const auto centreX = [&](int i) {
        return x0 + (i + 0.5) * cell;
    };
    const auto centreY = [&](int j) {
        return y0 + (j + 0.5) * cell;
    };

    // The round of a strip across its width.
    const auto fillStrip = [&](QRectF r, bool horizontal, const QColor& base) {
        // The gradient runs across the strip's narrow side, top to bottom or left to right. It
        // depends only on the strip's edges, so a short piece redrawn at a crossing has the same
        // shading as the full strip beneath and shows no seam.
        QLinearGradient g(r.topLeft(), horizontal ? r.bottomLeft() : r.topRight());
        g.setColorAt(0.0, base.darker(135));
        g.setColorAt(0.35, base.lighter(110));
        g.setColorAt(0.6, base);
        g.setColorAt(1.0, base.darker(150));
        p.fillRect(r, g);
    };
    // Shade a stretch of strip that runs out from under a crossing strip.
    const auto shadow = [&](QRectF r, QPointF from, QPointF to) {
        // `from` lies on the edge of the covering strip, where the shade is darkest, and `to` is
        // where it fades to nothing. `r` has to span the same stretch, since the gradient alone
        // does not limit what is painted.
        QLinearGradient g(from, to);
        g.setColorAt(0.0, QColor(30, 12, 0, 150));
        g.setColorAt(1.0, QColor(30, 12, 0, 0));
        p.fillRect(r, g);
    };

    for (int j = 0; j < rows; ++j)
        fillStrip(QRectF(kPanel.left(), centreY(j) - band / 2, kPanel.width(), band), true, across);
    for (int i = 0; i < columns; ++i)
        fillStrip(QRectF(centreX(i) - band / 2, kPanel.top(), band, kPanel.height()), false, down);

    // Kept just under the gap of 0.24 cells, so a shadow fades out before it reaches the next
    // strip lying across. With a cell of 17 it is 3.74 against a gap of 4.08.
    const double reach = cell * 0.22;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const double cx = centreX(i);
            const double cy = centreY(j);
            // The parity of i + j flips with each step along a row or down a column, so any one
            // strip goes over, under, over. Crossing (0, 0) is even and leaves the down strip on
            // top; (1, 0) and (0, 1) are odd and bring the across strip up.
            if ((i + j) % 2 == 1) {
                // The across strip is on top here: redraw it over the crossing.
                fillStrip(QRectF(cx - cell / 2, cy - band / 2, cell, band), true, across);
                for (const double side : {-1.0, 1.0}) {
                    const double edge = cy + side * band / 2;
                    const QRectF r = side < 0 ? QRectF(cx - band / 2, edge - reach, band, reach)
                                              : QRectF(cx - band / 2, edge, band, reach);
                    shadow(r, QPointF(cx, edge), QPointF(cx, edge + side * reach));
                }
            } else {
                // Here the down strip stays on top, so the shadows fall to its left and right on
                // the across strip. In the other branch they fall above and below, on the down
                // strip.
                for (const double side : {-1.0, 1.0}) {
                    const double edge = cx + side * band / 2;
                    const QRectF r = side < 0 ? QRectF(edge - reach, cy - band / 2, reach, band)
                                              : QRectF(edge, cy - band / 2, reach, band);
                    shadow(r, QPointF(edge, cy), QPointF(edge + side * reach, cy));
                }
            }
        }
    }
    // Light catches the ridges of the strips on top.
    if (px < 2.5) {
        // Drawn only when the picture is more than 80 physical pixels wide (200 / 2.5). The line
        // sits 0.18 of a band off centre, which is 0.32 of the way across the strip, close to the
        // brightest stop of the gradient at 0.35.
        p.setPen(line(QColor(255, 246, 220, 90), std::max(0.8, px * 0.6)));
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                const double cx = centreX(i);
                const double cy = centreY(j);
                if ((i + j) % 2 == 1)
                    p.drawLine(QPointF(cx - cell * 0.4, cy - band * 0.18),
                               QPointF(cx + cell * 0.4, cy - band * 0.18));
                else
                    p.drawLine(QPointF(cx - band * 0.18, cy - cell * 0.4),
                               QPointF(cx - band * 0.18, cy + cell * 0.4));
            }
        }
    }
}

void tweed(QPainter& p, double px) {
    p.fillRect(kPanel, QColor(100, 108, 88));
    // Herringbone bands give the cloth its structure; flecks of other wools sit on top.
    const double band = 16.0;
    // Flecks are never shorter on average than about 1.7 pixels nor thinner than 0.9, so they do
    // not vanish in a small picture. The count falls with the square of the length to keep the
    // coverage similar: a length of 3.4 gives 6215 flecks, and px = 4 gives a length of 7.2 and
    // 1386 flecks.
    const double length = std::max(3.4, 1.8 * px);
    const double width = std::max(1.1, 0.9 * px);
    const int count = std::min(
        9000, static_cast<int>(kPanel.width() * kPanel.height() / (length * length) * 1.4));
    const QColor wools[] = {QColor(128, 136, 110), QColor(76, 82, 66),   QColor(150, 150, 124),
                            QColor(222, 210, 176), QColor(170, 92, 56),  QColor(60, 56, 50),
                            QColor(120, 146, 82),  QColor(96, 116, 138), QColor(140, 128, 96)};
    // Matched by index with `wools`, so a colour added there needs a weight here. The weights sum
    // to 109, which makes the first two wools about 55 percent of the flecks.
    const int weights[] = {30, 30, 14, 6, 4, 8, 4, 3, 10};
    int total = 0;
    for (const int w : weights)
        total += w;
    // The fixed seed gives the same cloth on each draw. Each fleck takes five numbers in a set
    // order (x, y, angle, wool, length), so adding, removing or reordering a call changes the
    // whole pattern. A smaller count simply uses the start of the same sequence.
    Lcg rng(0x7eedu);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(kPanel.left() - 4.0, kPanel.right() + 4.0);
        const double y = rng.range(kPanel.top() - 4.0, kPanel.bottom() + 4.0);
        // x can fall up to 4 units left of the panel, where the quotient is negative. The floor
        // puts those flecks in band -1; a bare cast would round towards zero and join them to band
        // 0. In C++ -1 % 2 is -1, which is not 0, so they correctly get the odd band's slant.
        const int bandIndex = static_cast<int>(std::floor((x - kPanel.left()) / band));
        const double angle = (bandIndex % 2 == 0 ? 55.0 : 125.0) + rng.range(-12.0, 12.0);
        // Picks a wool in proportion to its weight. A draw of 65 passes the first two weights (65
        // - 30 - 30 = 5) and stops at the third, since 5 is less than 14. The draw is below
        // `total`, so the loop ends before `k` can leave the arrays.
        int pick = static_cast<int>(rng.next() % static_cast<uint32_t>(total));
        size_t k = 0;
        while (pick >= weights[k]) {
            pick -= weights[k];
            ++k;
        }
        const double a = angle * kPi / 180.0;
        const double l = length * rng.range(0.6, 1.3);
        const QPointF d(std::cos(a) * l / 2.0, std::sin(a) * l / 2.0);
        p.setPen(line(withAlpha(wools[k], 210), width));
        p.drawLine(QPointF(x, y) - d, QPointF(x, y) + d);
    }
    // A soft sheen so the cloth does not look flat.
    QLinearGradient sheen(kPanel.topLeft(), kPanel.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 240, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 240, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(kPanel, sheen);
}

// The figure is layered from back to front: the body hides the shoulders and the tops of the legs,
// and the head hides the top of the neck, the antenna's foot and the inner edges of the ears.
// Moving a block in this order would expose joints that are now covered.
void robot(QPainter& p, double px) {
    QLinearGradient sky(0.0, kPanel.top(), 0.0, kPanel.bottom());
    sky.setColorAt(0.0, QColor(90, 180, 220));
    sky.setColorAt(1.0, QColor(28, 84, 150));
    p.fillRect(kPanel, sky);
    const double hair = std::max(0.8, px * 0.8);
    if (px < 2.0) {
        p.setPen(QPen(QColor(255, 255, 255, 40), hair));
        for (double x = kPanel.left() + 10.0; x < kPanel.right(); x += 14.0)
            p.drawLine(QPointF(x, kPanel.top()), QPointF(x, kPanel.bottom()));
        for (double y = kPanel.top() + 10.0; y < kPanel.bottom(); y += 14.0)
            p.drawLine(QPointF(kPanel.left(), y), QPointF(kPanel.right(), y));
    }
    const QColor outline(60, 70, 86);
    // The gradient is in canvas coordinates and not relative to the shape, so x0 and x1 must be
    // the left and right edges of whatever is filled next.
    auto metal = [](double x0, double x1) {
        QLinearGradient g(x0, 0.0, x1, 0.0);
        g.setColorAt(0.0, QColor(150, 160, 176));
        g.setColorAt(0.35, QColor(236, 240, 246));
        g.setColorAt(1.0, QColor(140, 150, 166));
        return g;
    };
    const double ow = std::max(1.6, px * 1.0);

    // Shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 50, 90));
    p.drawEllipse(QPointF(100.0, 262.0), 58.0, 9.0);

    // Arms: the left hangs, the right waves.
    for (const bool waving : {false, true}) {
        QPainterPath arm;
        if (waving) {
            arm.moveTo(140.0, 146.0);
            arm.quadTo(160.0, 140.0, 164.0, 120.0);
            arm.lineTo(168.0, 96.0);
        } else {
            arm.moveTo(60.0, 146.0);
            arm.quadTo(42.0, 160.0, 40.0, 196.0);
        }
        p.setBrush(Qt::NoBrush);
        // The arm is stroked twice along one path: first in the outline colour, wider by `ow` on
        // each side, then at 12 units in grey. With ow = 1.6 the first stroke is 15.2 wide and
        // leaves a 1.6 rim.
        p.setPen(line(outline, 12.0 + 2 * ow));
        p.drawPath(arm);
        p.setPen(line(QColor(200, 206, 216), 12.0));
        p.drawPath(arm);
        const QPointF hand = waving ? QPointF(168.0, 90.0) : QPointF(40.0, 202.0);
        p.setPen(line(outline, ow));
        p.setBrush(QColor(250, 200, 70));
        p.drawEllipse(hand, 9.0, 9.0);
        p.setBrush(QColor(28, 84, 150));
        p.drawEllipse(hand, 3.5, 3.5);
    }

    // Legs and feet.
    p.setPen(line(outline, ow));
    for (const double x : {74.0, 110.0}) {
        p.setBrush(metal(x, x + 16.0));
        p.drawRect(QRectF(x, 204.0, 16.0, 40.0));
        p.setBrush(QColor(250, 200, 70));
        p.drawRoundedRect(QRectF(x - 8.0, 240.0, 32.0, 16.0), 6.0, 6.0);
    }

    // Body with a chest panel.
    p.setBrush(metal(58.0, 142.0));
    p.drawRoundedRect(QRectF(58.0, 128.0, 84.0, 80.0), 12.0, 12.0);
    p.setBrush(QColor(36, 52, 84));
    p.drawRoundedRect(QRectF(72.0, 142.0, 56.0, 40.0), 6.0, 6.0);
    p.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(110, 230, 120), QColor(250, 210, 70), QColor(250, 110, 90)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(84.0 + i * 16.0, 154.0), 4.5, 4.5);
    }
    // A little heart, because it is a friendly robot.
    p.save();
    // The suit outline is about one unit in size, so the painter is moved and scaled by 14 for it.
    // fillPath uses no pen, so no outline is enlarged along with it.
    p.translate(100.0, 171.0);
    p.scale(14.0, 14.0);
    p.fillPath(suitPath(kSuitHearts), QColor(250, 110, 130));
    p.restore();
    p.setPen(line(outline, ow));
    p.setBrush(QColor(250, 200, 70));
    p.drawEllipse(QPointF(76.0, 196.0), 4.0, 4.0);
    p.drawEllipse(QPointF(124.0, 196.0), 4.0, 4.0);

    // Neck, head, ears and antenna.
    p.setBrush(metal(90.0, 110.0));
    p.drawRect(QRectF(90.0, 116.0, 20.0, 14.0));
    p.setBrush(QColor(250, 200, 70));
    p.drawRoundedRect(QRectF(54.0, 78.0, 10.0, 22.0), 3.0, 3.0);
    p.drawRoundedRect(QRectF(136.0, 78.0, 10.0, 22.0), 3.0, 3.0);
    p.setPen(line(outline, ow * 1.4));
    p.drawLine(QPointF(100.0, 62.0), QPointF(100.0, 44.0));
    p.setPen(line(outline, ow));
    QRadialGradient glow(QPointF(98.0, 38.0), 8.0);
    glow.setColorAt(0.0, QColor(255, 200, 190));
    glow.setColorAt(1.0, QColor(230, 70, 60));
    p.setBrush(glow);
    p.drawEllipse(QPointF(100.0, 40.0), 6.5, 6.5);
    p.setBrush(metal(62.0, 138.0));
    p.drawRoundedRect(QRectF(62.0, 60.0, 76.0, 58.0), 14.0, 14.0);
    // Eyes.
    for (const double x : {83.0, 117.0}) {
        p.setPen(line(outline, ow));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 84.0), 11.0, 11.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 120));
        p.drawEllipse(QPointF(x + 2.0, 86.0), 5.5, 5.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 3.5, 84.0), 1.8, 1.8);
    }
    // Smile.
    p.setPen(line(outline, std::max(2.6, px * 1.2)));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(86.0, 102.0);
    smile.quadTo(100.0, 113.0, 114.0, 102.0);
    p.drawPath(smile);
}

// Painted from the stem up to the bloom. The stem starts at y = 150, and the outer petals reach
// down to 112 + 50 * 0.86 = 155, so its top is hidden. Its lower end at 292 is just past the
// panel's edge at 291 and is cut by the clip.
void rose(QPainter& p, double px) {
    QRadialGradient back(QPointF(100.0, 130.0), 190.0);
    back.setColorAt(0.0, QColor(46, 96, 64));
    back.setColorAt(1.0, QColor(10, 36, 22));
    p.fillRect(kPanel, back);
    const double hair = std::max(0.8, px * 0.7);

    // Stem, thorns and leaves.
    const QColor stemColour(70, 130, 62);
    QPainterPath stem;
    stem.moveTo(100.0, 150.0);
    stem.cubicTo(104.0, 190.0, 92.0, 230.0, 98.0, 292.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(stemColour.darker(140), 7.0));
    p.drawPath(stem);
    p.setPen(line(stemColour, 4.5));
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(stemColour.darker(120));
    for (const double t : {0.35, 0.55, 0.78}) {
        const QPointF at = along(stem, t);
        // The exact comparison works because `t` is a copy of the same 0.55 literal in the list.
        // If that entry is changed, this test has to change too, or the middle thorn moves to the
        // right-hand side.
        const double side = t == 0.55 ? -1.0 : 1.0;
        QPainterPath thorn;
        thorn.moveTo(at + QPointF(0.0, -4.0));
        thorn.lineTo(at + QPointF(side * 8.0, -6.0));
        thorn.lineTo(at + QPointF(0.0, 3.0));
        thorn.closeSubpath();
        p.drawPath(thorn);
    }
    const QColor leafColour(72, 150, 70);
    // Each entry is a position along the stem, an angle clockwise from pointing right, and a
    // length. An angle of -150 sends the leaf up and to the left, -20 to the right and slightly
    // up. The gradient and veins are laid out in the leaf's own turned axes, so they follow it
    // round.
    for (const auto& [t, angle, size] :
         {std::tuple{0.42, -150.0, 44.0}, std::tuple{0.62, -20.0, 48.0},
          std::tuple{0.25, -40.0, 34.0}}) {
        const QPointF at = along(stem, t);
        p.save();
        p.translate(at);
        p.rotate(angle);
        QLinearGradient g(0.0, -size * 0.3, 0.0, size * 0.3);
        g.setColorAt(0.0, leafColour.lighter(125));
        g.setColorAt(1.0, leafColour.darker(150));
        p.setPen(line(leafColour.darker(170), hair));
        p.setBrush(g);
        p.drawPath(leafPath(size, size * 0.36));
        p.setPen(line(leafColour.darker(170), hair));
        p.drawLine(QPointF(2.0, 0.0), QPointF(size * 0.9, 0.0));
        for (int v = 1; v < 5; ++v) {
            const double x = size * v / 5.5;
            p.drawLine(QPointF(x, 0.0), QPointF(x + size * 0.12, -size * 0.12));
            p.drawLine(QPointF(x, 0.0), QPointF(x + size * 0.12, size * 0.12));
        }
        p.restore();
    }

    // Green sepals under the bloom.
    p.setPen(line(stemColour.darker(150), hair));
    p.setBrush(stemColour);
    for (const double angle : {60.0, 100.0, 130.0}) {
        p.save();
        p.translate(100.0, 146.0);
        p.rotate(angle);
        p.drawPath(leafPath(30.0, 6.0));
        p.restore();
    }

    // The bloom: rings of petals, each darker at its base, round a tight spiral heart.
    const QPointF heart(100.0, 112.0);
    const QColor petal(214, 30, 58);
    // `radius` is the petal's length from the heart, `width` the sideways offset of its control
    // points, and `turn` the rotation in degrees of the first petal, so petals in one ring sit
    // over the joins of another.
    struct Ring {
        int count;
        double radius;
        double width;
        double turn;
    };
    // Listed from the outside in, because each ring is painted over the one before. `ringIndex`
    // darkens them in turn: darker() gets 100, 112, 124 and 136, and 100 leaves the colour as it
    // is.
    const Ring rings[] = {
        {6, 50.0, 30.0, 0.0}, {5, 38.0, 26.0, 30.0}, {5, 27.0, 20.0, 8.0}, {4, 17.0, 14.0, 40.0}};
    int ringIndex = 0;
    for (const Ring& ring : rings) {
        for (int i = 0; i < ring.count; ++i) {
            p.save();
            p.translate(heart);
            // The scale comes before the rotation so that the whole ring is flattened vertically,
            // as if tipped back: an outer petal of 50 reaches 50 sideways but 43 up or down. In
            // the other order each petal would be squeezed along its own axis and the ring would
            // stay round.
            p.scale(1.0, 0.86);
            p.rotate(ring.turn + i * 360.0 / ring.count);
            QPainterPath shape;
            shape.moveTo(0.0, 0.0);
            shape.cubicTo(-ring.width, -ring.radius * 0.35, -ring.width * 0.8, -ring.radius, 0.0,
                          -ring.radius);
            shape.cubicTo(ring.width * 0.8, -ring.radius, ring.width, -ring.radius * 0.35, 0.0,
                          0.0);
            QRadialGradient g(QPointF(0.0, 0.0), ring.radius);
            const QColor c = petal.darker(100 + ringIndex * 12);
            g.setColorAt(0.0, c.darker(190));
            g.setColorAt(0.75, c);
            g.setColorAt(1.0, c.lighter(125));
            p.setPen(line(QColor(110, 8, 24), hair));
            p.setBrush(g);
            p.drawPath(shape);
            p.restore();
        }
        ++ringIndex;
    }
    // The spiral of the tight bud at the centre.
    p.setBrush(Qt::NoBrush);
    p.setPen(line(QColor(100, 6, 22), std::max(1.4, px)));
    QPainterPath spiral;
    // Sixty steps of 0.22 radians make 13.2 radians, a little over two turns, while the radius
    // grows from 1.5 to 13.5. The 0.86 on y matches the flattening of the petal rings.
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 0.22;
        const double r = 1.5 + i * 0.2;
        const QPointF pt = heart + QPointF(std::cos(a) * r, std::sin(a) * r * 0.86);
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    p.drawPath(spiral);
}

// A vine climbing the panel, with leaves, tendrils and small flowers.
struct VineColours {
    QColor stem;
    QColor leaf;
    QColor vein;
    QColor petal;
    QColor heart;
};

// Both vine backs paint their sky first and then call this. Tendrils, leaves and blossoms are
// placed by fractions of the path, counted from the bottom, so reshaping the curve carries them
// along with it. The path starts at y = 300, below the panel, so the vine seems to grow in from
// the edge.
void drawVine(QPainter& p, const VineColours& c, double px) {
    const double hair = std::max(0.8, px * 0.7);
    QPainterPath vine;
    vine.moveTo(56.0, 300.0);
    // At each join the control points on both sides lie nearly in line with the shared point, for
    // example (150, 214), (100, 190) and (44, 164). That keeps the vine free of kinks, so a joint
    // and its two neighbours should be moved together.
    vine.cubicTo(150.0, 260.0, 150.0, 214.0, 100.0, 190.0);
    vine.cubicTo(44.0, 164.0, 52.0, 118.0, 104.0, 104.0);
    vine.cubicTo(150.0, 92.0, 120.0, 56.0, 62.0, 20.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(c.stem.darker(150), 6.5));
    p.drawPath(vine);
    p.setPen(line(c.stem, 4.0));
    p.drawPath(vine);

    // Tendrils curl off the vine between the leaves.
    p.setPen(line(c.stem, std::max(1.2, px * 0.8)));
    for (int i = 0; i < 6; ++i) {
        const double t = 0.08 + i * 0.16;
        const QPointF at = along(vine, t);
        const double side = i % 2 == 0 ? 1.0 : -1.0;
        p.save();
        p.translate(at);
        // The painter is turned to the vine's direction plus 70 degrees to one side. `side` also
        // flips the curl's y below, so tendrils on opposite sides mirror each other.
        p.rotate(headingAt(vine, t) + side * 70.0);
        QPainterPath curl;
        curl.moveTo(0.0, 0.0);
        // Walks 24 steps of 0.32 radians, about 1.2 turns, while the radius shrinks from about 9.7
        // to 2, which winds the tendril inwards. The radius would reach zero at k = 30, so the
        // loop stops while the curl is still open.
        for (int k = 1; k <= 24; ++k) {
            const double a = k * 0.32;
            const double r = 10.0 * (1.0 - k / 30.0);
            curl.lineTo(10.0 + std::sin(a) * r, side * (r - std::cos(a) * r));
        }
        p.drawPath(curl);
        p.restore();
    }

    // Leaves in pairs of sides, each with its midrib.
    for (int i = 0; i < 14; ++i) {
        const double t = 0.04 + i * 0.068;
        const QPointF at = along(vine, t);
        const double side = i % 2 == 0 ? 1.0 : -1.0;
        // The sine gives sizes between 14 and 26 that look irregular, yet are the same on each
        // draw without a random generator.
        const double size = 20.0 + 6.0 * std::sin(i * 1.7);
        p.save();
        p.translate(at);
        p.rotate(headingAt(vine, t) + side * 55.0);
        QLinearGradient g(0.0, -size * 0.4, 0.0, size * 0.4);
        g.setColorAt(0.0, c.leaf.lighter(130));
        g.setColorAt(1.0, c.leaf.darker(140));
        p.setPen(line(c.vein, hair));
        p.setBrush(g);
        p.drawPath(leafPath(size, size * 0.42));
        p.drawLine(QPointF(1.0, 0.0), QPointF(size * 0.85, 0.0));
        p.restore();
    }
    // Blossoms go on after the leaves so they are not covered. Those in the lower half of the vine
    // shift 8 units right and those in the upper half 8 units left, with all four raised by 4.
    for (const double t : {0.16, 0.46, 0.73, 0.95})
        drawBlossom(p, along(vine, t) + QPointF(t < 0.5 ? 8.0 : -8.0, -4.0), 8.0, c.petal, c.heart,
                    hair);
}

void vineOfTheNight(QPainter& p, double px) {
    QLinearGradient sky(0.0, kPanel.top(), 0.0, kPanel.bottom());
    sky.setColorAt(0.0, QColor(8, 12, 40));
    sky.setColorAt(1.0, QColor(26, 40, 88));
    p.fillRect(kPanel, sky);
    // Stars, the same every time.
    Lcg rng(0x5ea7u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(kPanel.left(), kPanel.right()),
                         rng.range(kPanel.top(), kPanel.bottom()));
        // The radius never drops below 0.45 pixels, so a star stays close to a pixel across in a
        // small picture. The random number is drawn whichever limit wins, so the stars keep their
        // places at all sizes.
        const double r = std::max(rng.range(0.5, 1.5), px * 0.45);
        p.setBrush(QColor(255, 250, 220, static_cast<int>(rng.range(110.0, 255.0))));
        p.drawEllipse(at, r, r);
    }
    for (const QPointF& at : {QPointF(40.0, 46.0), QPointF(160.0, 140.0), QPointF(36.0, 230.0)}) {
        // Each curve uses the centre as its control point, which pulls the sides inwards and
        // leaves four thin points.
        QPainterPath sparkle;
        sparkle.moveTo(at + QPointF(0.0, -6.0));
        sparkle.quadTo(at, at + QPointF(6.0, 0.0));
        sparkle.quadTo(at, at + QPointF(0.0, 6.0));
        sparkle.quadTo(at, at + QPointF(-6.0, 0.0));
        sparkle.quadTo(at, at + QPointF(0.0, -6.0));
        p.fillPath(sparkle, QColor(255, 250, 220));
    }
    // A crescent moon with a faint halo.
    const QPointF moon(146.0, 54.0);
    QRadialGradient halo(moon, 44.0);
    halo.setColorAt(0.0, QColor(250, 240, 190, 90));
    halo.setColorAt(1.0, QColor(250, 240, 190, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 44.0, 44.0);
    // The crescent is a disc of radius 22 less a circle of radius 19 set about 12.2 units up and
    // to the right. The bite breaks through the upper right rim, and the remaining moon is
    // thickest at the lower left, about 22 + 12.2 - 19 = 15.2.
    QPainterPath disc;
    disc.addEllipse(moon, 22.0, 22.0);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(10.0, -7.0), 19.0, 19.0);
    p.fillPath(disc.subtracted(bite), QColor(250, 242, 200));

    drawVine(p,
             {QColor(64, 96, 78), QColor(58, 128, 112), QColor(24, 60, 52), QColor(226, 232, 255),
              QColor(250, 230, 140)},
             px);
}

void vineOfTheDay(QPainter& p, double px) {
    QLinearGradient sky(0.0, kPanel.top(), 0.0, kPanel.bottom());
    sky.setColorAt(0.0, QColor(150, 206, 245));
    sky.setColorAt(1.0, QColor(252, 246, 214));
    p.fillRect(kPanel, sky);
    // The sun, with rays.
    const QPointF sun(146.0, 56.0);
    QRadialGradient glow(sun, 56.0);
    glow.setColorAt(0.0, QColor(255, 240, 150, 160));
    glow.setColorAt(1.0, QColor(255, 240, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 56.0, 56.0);
    p.setBrush(QColor(255, 196, 50));
    // Twelve rays at 30 degree steps. Each is drawn pointing up from 25 to 38 units out and then
    // rotated; as the disc's radius is 20, a ring of sky 5 units wide shows between them.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(sun);
        p.rotate(i * 30.0);
        QPainterPath ray;
        ray.moveTo(-4.0, -25.0);
        ray.lineTo(0.0, -38.0);
        ray.lineTo(4.0, -25.0);
        ray.closeSubpath();
        p.drawPath(ray);
        p.restore();
    }
    QRadialGradient face(sun - QPointF(5.0, 5.0), 24.0);
    face.setColorAt(0.0, QColor(255, 248, 180));
    face.setColorAt(1.0, QColor(255, 190, 40));
    p.setBrush(face);
    p.drawEllipse(sun, 20.0, 20.0);
    // One small cloud.
    p.setBrush(QColor(255, 255, 255, 220));
    for (const auto& [x, y, r] : {std::tuple{34.0, 52.0, 10.0}, std::tuple{46.0, 46.0, 13.0},
                                  std::tuple{60.0, 52.0, 10.0}, std::tuple{46.0, 56.0, 9.0}})
        p.drawEllipse(QPointF(x, y), r * 1.2, r);

    drawVine(p,
             {QColor(110, 120, 50), QColor(92, 172, 64), QColor(40, 96, 30), QColor(246, 132, 160),
              QColor(255, 214, 60)},
             px);
}

// A fish facing +x, centred on the origin, one unit long.
struct FishColours {
    QColor body;
    QColor belly;
    QColor fin;
    // Used only when drawFish is called with `stripes` set.
    QColor stripe;
};

// The fish is drawn in its own axes, where its body ends at x = 0.5, and the painter's transform
// places, turns and enlarges it. From the scale call to the last restore the numbers are fractions
// of `length`. The tail, back fin and belly fin come before the body, which covers their roots.
void drawFish(QPainter& p, QPointF centre, double length, double angle, const FishColours& c,
              bool stripes, double px) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(length, length);
    // The painter is now scaled by `length`, and the pen would be scaled with it, so the width is
    // divided first. For a length of 78, 0.8 becomes about 0.0103 and is drawn as 0.8 canvas units
    // again.
    const double hair = std::max(0.8, px * 0.7) / length;
    const QColor edge = c.fin.darker(150);

    QPainterPath tail;
    tail.moveTo(-0.26, 0.0);
    tail.cubicTo(-0.38, -0.1, -0.48, -0.24, -0.56, -0.30);
    tail.quadTo(-0.46, 0.0, -0.56, 0.30);
    tail.cubicTo(-0.48, 0.24, -0.38, 0.1, -0.26, 0.0);
    tail.closeSubpath();
    QPainterPath dorsal;
    dorsal.moveTo(0.22, -0.20);
    dorsal.cubicTo(0.12, -0.40, -0.08, -0.40, -0.20, -0.12);
    dorsal.closeSubpath();
    QPainterPath ventral;
    ventral.moveTo(0.02, 0.18);
    ventral.quadTo(-0.06, 0.32, -0.16, 0.30);
    ventral.lineTo(-0.14, 0.12);
    ventral.closeSubpath();
    p.setPen(line(edge, hair));
    p.setBrush(c.fin);
    p.drawPath(tail);
    p.drawPath(dorsal);
    p.drawPath(ventral);

    QPainterPath body;
    body.moveTo(0.5, 0.0);
    body.cubicTo(0.42, -0.26, -0.06, -0.32, -0.30, -0.05);
    body.lineTo(-0.30, 0.05);
    body.cubicTo(-0.06, 0.32, 0.42, 0.26, 0.5, 0.0);
    body.closeSubpath();
    QLinearGradient shade(0.0, -0.26, 0.0, 0.26);
    shade.setColorAt(0.0, c.body.darker(125));
    shade.setColorAt(0.45, c.body);
    shade.setColorAt(1.0, c.belly);
    p.setBrush(shade);
    p.drawPath(body);

    p.save();
    // Stripes and scales are drawn past the body's edge and cut to its shape here. Intersecting
    // keeps the panel's clip in force too, so a fish near the edge cannot mark the card's margin.
    p.setClipPath(body, Qt::IntersectClip);
    if (stripes) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.stripe);
        for (const double x : {0.16, -0.12}) {
            QPainterPath band;
            band.moveTo(x - 0.04, -0.4);
            band.quadTo(x + 0.06, 0.0, x - 0.04, 0.4);
            band.lineTo(x + 0.04, 0.4);
            band.quadTo(x + 0.14, 0.0, x + 0.04, -0.4);
            band.closeSubpath();
            p.drawPath(band);
        }
    } else if (px / length < 0.02) {
        // Scales, where there is room for them.
        p.setPen(line(withAlpha(c.body.darker(150), 120), hair));
        p.setBrush(Qt::NoBrush);
        // Scales are drawn only if a pixel is less than a fiftieth of the fish: for a length of
        // 78, px must be below 1.56, a picture of about 129 pixels or more in width. Odd rows
        // shift by 0.037, half the 0.075 spacing, so the rows interlock; the test for 0 also sorts
        // the negative rows correctly.
        for (int row = -2; row <= 2; ++row) {
            for (int col = 0; col < 6; ++col) {
                const double x = 0.12 - col * 0.075 + (row % 2 == 0 ? 0.0 : 0.037);
                const double y = row * 0.07;
                QPainterPath scale;
                scale.moveTo(x, y - 0.04);
                scale.quadTo(x - 0.05, y, x, y + 0.04);
                p.drawPath(scale);
            }
        }
    }
    // Ends only the clip to the body. The fish's own position, turn and scale stay until the last
    // restore, so the gill, fin and eye below are still in fractions of its length.
    p.restore();

    // Gill, eye and pectoral fin.
    p.setPen(line(edge, hair * 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath gill;
    gill.moveTo(0.24, -0.16);
    gill.quadTo(0.17, 0.0, 0.24, 0.15);
    p.drawPath(gill);
    p.setPen(line(edge, hair));
    p.setBrush(withAlpha(c.fin, 230));
    QPainterPath pectoral;
    pectoral.moveTo(0.14, 0.04);
    pectoral.quadTo(0.02, 0.0, -0.02, 0.12);
    pectoral.quadTo(0.08, 0.12, 0.14, 0.04);
    p.drawPath(pectoral);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.34, -0.06), 0.062, 0.062);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(0.355, -0.06), 0.035, 0.035);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.365, -0.072), 0.012, 0.012);
    p.restore();
}

// `seed` fixes the layout, so each back passes its own to get a different but repeatable cluster.
// `area` limits the centres only: a bubble of the largest radius can stick out of it by 5.5 units.
void drawBubbles(QPainter& p, uint32_t seed, int count, QRectF area, double px) {
    Lcg rng(seed);
    p.setBrush(QColor(255, 255, 255, 40));
    p.setPen(line(QColor(230, 250, 255, 170), std::max(0.8, px * 0.7)));
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()),
                         rng.range(area.top(), area.bottom()));
        const double r = rng.range(2.0, 5.5);
        p.drawEllipse(at, r, r);
    }
}

void fillSea(QPainter& p, const QColor& top, const QColor& bottom, double px) {
    QLinearGradient sea(0.0, kPanel.top(), 0.0, kPanel.bottom());
    sea.setColorAt(0.0, top);
    sea.setColorAt(1.0, bottom);
    p.fillRect(kPanel, sea);
    // Shafts of light from the surface.
    p.setPen(Qt::NoPen);
    // The shafts start at x = 30, 76, 122 and 168, lean left as they fall and widen from 18 to 30
    // units. The first ends at x = -20, outside the panel, and relies on the clip.
    for (int i = 0; i < 4; ++i) {
        QPainterPath shaft;
        const double x = 30.0 + i * 46.0;
        shaft.moveTo(x, kPanel.top());
        shaft.lineTo(x + 18.0, kPanel.top());
        shaft.lineTo(x - 20.0, kPanel.bottom());
        shaft.lineTo(x - 50.0, kPanel.bottom());
        shaft.closeSubpath();
        QLinearGradient fade(0.0, kPanel.top(), 0.0, kPanel.bottom());
        fade.setColorAt(0.0, QColor(255, 255, 255, 36));
        fade.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(fade);
        p.drawPath(shaft);
    }
    (void)px;
}

void fourFish(QPainter& p, double px) {
    fillSea(p, QColor(50, 150, 200), QColor(12, 50, 112), px);
    const FishColours colours[] = {
        {QColor(248, 146, 40), QColor(255, 214, 150), QColor(240, 110, 30), Qt::white},
        {QColor(250, 204, 60), QColor(255, 240, 180), QColor(236, 160, 30), Qt::white},
        {QColor(248, 146, 40), QColor(255, 214, 150), QColor(240, 110, 30), Qt::white},
        {QColor(250, 204, 60), QColor(255, 240, 180), QColor(236, 160, 30), Qt::white},
    };
    // Four fish chase one another round the middle of the card.
    for (int i = 0; i < 4; ++i) {
        // The fish sit at 45, 135, 225 and 315 degrees on an ellipse of 44 by 74. Its tangent is
        // (-44 sin a, 74 cos a), which gives the heading, so each fish follows the next clockwise.
        // The first is at about (131, 202) and heads 121 degrees, down and to the left.
        const double a = (i * 90.0 + 45.0) * kPi / 180.0;
        const QPointF at(100.0 + std::cos(a) * 44.0, 150.0 + std::sin(a) * 74.0);
        const double heading = std::atan2(std::cos(a) * 74.0, -std::sin(a) * 44.0) * 180.0 / kPi;
        drawFish(p, at, 78.0, heading, colours[i], false, px);
    }
    drawBubbles(p, 0xb0b1u, 9, QRectF(82.0, 110.0, 36.0, 80.0), px);
}

void threeFish(QPainter& p, double px) {
    fillSea(p, QColor(70, 180, 200), QColor(16, 76, 120), px);
    // Sand and weed along the bottom.
    QPainterPath sand;
    // The sand's outline is built here but painted after the weed, so that it buries the feet of
    // the strands at y = 264.
    sand.moveTo(kPanel.left(), 262.0);
    sand.cubicTo(60.0, 250.0, 130.0, 270.0, kPanel.right(), 254.0);
    sand.lineTo(kPanel.right(), kPanel.bottom());
    sand.lineTo(kPanel.left(), kPanel.bottom());
    sand.closeSubpath();
    const QColor weed(60, 150, 90);
    for (const auto& [x, h, sway] :
         {std::tuple{30.0, 70.0, 8.0}, std::tuple{44.0, 50.0, -6.0}, std::tuple{150.0, 84.0, -9.0},
          std::tuple{166.0, 56.0, 7.0}, std::tuple{120.0, 40.0, 6.0}}) {
        QPainterPath strand;
        strand.moveTo(x, 264.0);
        // The two control points lean to opposite sides by `sway`, which bends the strand into an
        // S. A negative `sway` mirrors it.
        strand.cubicTo(x + sway, 264.0 - h * 0.33, x - sway, 264.0 - h * 0.66, x + sway * 0.5,
                       264.0 - h);
        p.setBrush(Qt::NoBrush);
        p.setPen(line(weed.darker(130), 6.0));
        p.drawPath(strand);
        p.setPen(line(weed, 3.6));
        p.drawPath(strand);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 212, 160));
    p.drawPath(sand);
    p.setBrush(QColor(200, 178, 130));
    Lcg rng(0x5a4du);
    for (int i = 0; i < 16; ++i) {
        const QPointF at(rng.range(16.0, 184.0), rng.range(268.0, 286.0));
        p.drawEllipse(at, rng.range(1.2, 2.6), rng.range(1.0, 1.8));
    }

    drawFish(
        p, QPointF(112.0, 70.0), 92.0, 180.0,
        {QColor(252, 200, 40), QColor(255, 236, 160), QColor(40, 90, 190), QColor(40, 90, 190)},
        true, px);
    drawFish(p, QPointF(78.0, 144.0), 84.0, 186.0,
             {QColor(250, 120, 40), QColor(255, 200, 150), QColor(236, 96, 24), Qt::white}, true,
             px);
    drawFish(
        p, QPointF(124.0, 212.0), 76.0, 176.0,
        {QColor(150, 100, 220), QColor(220, 200, 250), QColor(110, 70, 190), QColor(250, 220, 90)},
        false, px);
    drawBubbles(p, 0xb0b2u, 8, QRectF(36.0, 20.0, 40.0, 90.0), px);
}

void shell(QPainter& p, double px) {
    QRadialGradient water(QPointF(100.0, 140.0), 180.0);
    water.setColorAt(0.0, QColor(60, 170, 176));
    water.setColorAt(1.0, QColor(10, 70, 92));
    p.fillRect(kPanel, water);
    // Ripples of light across the sand beneath.
    const double hair = std::max(0.8, px * 0.7);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(QColor(255, 255, 255, 40), std::max(1.6, px)));
    for (int i = 0; i < 9; ++i) {
        QPainterPath ripple;
        const double y = 24.0 + i * 32.0;
        ripple.moveTo(kPanel.left(), y);
        ripple.cubicTo(60.0, y - 10.0, 120.0, y + 10.0, kPanel.right(), y - 4.0);
        p.drawPath(ripple);
    }

    const QPointF hinge(100.0, 212.0);
    const double radius = 92.0;
    const int ribs = 13;
    // The fan spans 144 degrees centred on -90, which is straight up because y grows downwards.
    // Thirteen ribs make each about 11.1 degrees wide. `at` turns an angle and a distance from the
    // hinge into a canvas point: at(-90, 92) is (100, 120).
    const double start = -162.0;
    const double end = -18.0;
    const double step = (end - start) / ribs;
    auto at = [&](double deg, double r) {
        const double a = deg * kPi / 180.0;
        return hinge + QPointF(std::cos(a) * r, std::sin(a) * r);
    };
    // Soft shadow under the shell.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 40, 80));
    p.drawEllipse(QPointF(104.0, 214.0), 70.0, 14.0);
    // Ears at the hinge: two small ribbed wings.
    QPainterPath ears;
    ears.moveTo(hinge + QPointF(0.0, -6.0));
    ears.lineTo(hinge + QPointF(-28.0, -16.0));
    ears.quadTo(hinge + QPointF(-30.0, -2.0), hinge + QPointF(-20.0, 8.0));
    ears.quadTo(hinge + QPointF(0.0, 14.0), hinge + QPointF(20.0, 8.0));
    ears.quadTo(hinge + QPointF(30.0, -2.0), hinge + QPointF(28.0, -16.0));
    ears.closeSubpath();
    p.setPen(line(QColor(170, 90, 60), hair));
    p.setBrush(QColor(240, 166, 116));
    p.drawPath(ears);
    for (const double side : {-1.0, 1.0}) {
        for (int k = 1; k <= 3; ++k)
            p.drawLine(hinge + QPointF(side * 4.0, 4.0),
                       hinge + QPointF(side * (8.0 + k * 6.0), -14.0 + k * 5.0));
    }
    // The fan of ribs, each ending in a scallop.
    for (int i = 0; i < ribs; ++i) {
        const double a0 = start + i * step;
        const double a1 = a0 + step;
        // This is the control point of the scallop, and the curve goes only about halfway to it: a
        // bulge of 9 lifts the middle of the edge by roughly 4 units. The two outermost ribs get a
        // flatter edge.
        const double bulge = radius + (i == 0 || i == ribs - 1 ? 4.0 : 9.0);
        QPainterPath rib;
        rib.moveTo(hinge);
        rib.lineTo(at(a0, radius));
        rib.quadTo(at((a0 + a1) / 2.0, bulge), at(a1, radius));
        rib.closeSubpath();
        QRadialGradient g(hinge, radius + 8.0);
        const bool light = i % 2 == 0;
        g.setColorAt(0.0, QColor(220, 120, 80));
        g.setColorAt(0.55, light ? QColor(252, 184, 130) : QColor(240, 154, 104));
        g.setColorAt(1.0, light ? QColor(255, 230, 196) : QColor(250, 206, 164));
        p.setPen(line(QColor(176, 92, 58), hair));
        p.setBrush(g);
        p.drawPath(rib);
    }
    // Growth lines across the ribs.
    p.setBrush(Qt::NoBrush);
    p.setPen(line(QColor(176, 92, 58, 110), hair));
    // Each growth line is an arc made of 40 straight pieces of 3.6 degrees, short enough to look
    // round. The radii stay below the fan's 92, so no line crosses the scallops.
    for (const double r : {30.0, 48.0, 64.0, 78.0}) {
        QPainterPath arc;
        arc.moveTo(at(start, r));
        for (int k = 1; k <= 40; ++k)
            arc.lineTo(at(start + (end - start) * k / 40.0, r));
        p.drawPath(arc);
    }
    // A pearl.
    QRadialGradient pearl(QPointF(96.0, 204.0), 8.0);
    pearl.setColorAt(0.0, Qt::white);
    pearl.setColorAt(1.0, QColor(210, 206, 220));
    p.setPen(line(QColor(150, 146, 160), hair));
    p.setBrush(pearl);
    p.drawEllipse(QPointF(100.0, 208.0), 7.0, 7.0);
}

void castle(QPainter& p, double px) {
    QLinearGradient sky(0.0, kPanel.top(), 0.0, 230.0);
    sky.setColorAt(0.0, QColor(96, 160, 226));
    sky.setColorAt(1.0, QColor(206, 232, 250));
    p.fillRect(kPanel, sky);
    const double hair = std::max(0.8, px * 0.8);
    // Clouds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (const auto& [x, y] : {std::pair{40.0, 40.0}, std::pair{150.0, 30.0}}) {
        p.drawEllipse(QPointF(x, y), 16.0, 8.0);
        p.drawEllipse(QPointF(x + 12.0, y - 4.0), 12.0, 9.0);
        p.drawEllipse(QPointF(x - 12.0, y + 1.0), 10.0, 6.0);
    }
    // Hills.
    QPainterPath far;
    far.moveTo(kPanel.left(), 224.0);
    far.cubicTo(60.0, 196.0, 140.0, 200.0, kPanel.right(), 220.0);
    far.lineTo(kPanel.right(), kPanel.bottom());
    far.lineTo(kPanel.left(), kPanel.bottom());
    // Neither hill path is closed. A fill closes it implicitly, and with no pen set there is no
    // outline to show the missing side.
    p.setBrush(QColor(110, 170, 90));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(kPanel.left(), 250.0);
    near.cubicTo(50.0, 230.0, 150.0, 228.0, kPanel.right(), 248.0);
    near.lineTo(kPanel.right(), kPanel.bottom());
    near.lineTo(kPanel.left(), kPanel.bottom());
    p.setBrush(QColor(80, 148, 70));
    p.drawPath(near);
    // The road up to the gate.
    QPainterPath road;
    // The road begins at y = 232, slightly above the foot of the wall at 236. The wall and gate
    // are painted later and cover that end, so no strip of grass shows between them.
    road.moveTo(92.0, 232.0);
    road.lineTo(108.0, 232.0);
    road.cubicTo(112.0, 260.0, 140.0, 270.0, 150.0, 292.0);
    road.lineTo(118.0, 292.0);
    road.cubicTo(108.0, 270.0, 90.0, 260.0, 92.0, 232.0);
    p.setBrush(QColor(214, 196, 150));
    p.drawPath(road);

    const QColor stone(196, 190, 178);
    const QColor stoneDark(150, 144, 134);
    const QColor roof(64, 80, 150);
    const QColor outline(90, 86, 80);
    // Fills a stone rectangle, lit from the left. The courses need a picture over about 133 pixels
    // wide (px below 1.5). Joints start 12 units in on one course and 6 on the next, so they are
    // staggered: a wall starting at x = 80 has them at 92, 104 and so on, then at 86, 98 and so
    // on.
    auto wall = [&](QRectF r) {
        QLinearGradient g(r.left(), 0.0, r.right(), 0.0);
        g.setColorAt(0.0, stone.lighter(108));
        g.setColorAt(1.0, stoneDark);
        p.setPen(line(outline, hair));
        p.setBrush(g);
        p.drawRect(r);
        if (px < 1.5) {
            // Courses of stone.
            p.setPen(line(withAlpha(outline, 70), hair * 0.7));
            int course = 0;
            for (double y = r.top() + 7.0; y < r.bottom(); y += 7.0, ++course) {
                p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
                for (double x = r.left() + (course % 2 ? 6.0 : 12.0); x < r.right(); x += 12.0)
                    p.drawLine(QPointF(x, y - 7.0), QPointF(x, y));
            }
        }
    };
    auto battlements = [&](double left, double right, double top) {
        // n merlons and the n - 1 gaps between them share one width, so both ends of the wall
        // finish on a merlon. For the 100-unit curtain wall, 105 / 11 gives 9 merlons, each 100 /
        // 17 = 5.9 wide. The minimum of two keeps the divisor at 3 or more.
        const int merlons = std::max(2, static_cast<int>((right - left + 5.0) / 11.0));
        const double w = (right - left) / (merlons * 2 - 1);
        p.setPen(line(outline, hair));
        p.setBrush(stone);
        for (int i = 0; i < merlons; ++i)
            p.drawRect(QRectF(left + i * 2 * w, top - 8.0, w, 8.0));
    };
    auto window = [&](QPointF c, double w, double h) {
        QPainterPath slit;
        slit.moveTo(c.x() - w / 2, c.y() + h / 2);
        slit.lineTo(c.x() - w / 2, c.y() - h / 2 + w / 2);
        // Qt's arc angles run anticlockwise from the right, so 180 with a sweep of -180 goes from
        // the left side over the top to the right. The arc starts exactly where the last line
        // ended; moving one without the other would add a stray edge.
        slit.arcTo(QRectF(c.x() - w / 2, c.y() - h / 2, w, w), 180.0, -180.0);
        slit.lineTo(c.x() + w / 2, c.y() + h / 2);
        slit.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 44, 60));
        p.drawPath(slit);
    };
    // The pole is 20 units long and its callers choose `top` so that it ends at the spire's tip:
    // 28 + 20 equals 96 - 48 for the keep, and 50 + 20 equals 116 - 46 for the towers. Changing a
    // spire's height means moving its flag.
    auto flag = [&](QPointF top, const QColor& colour) {
        p.setPen(line(QColor(80, 70, 60), std::max(1.2, px)));
        p.drawLine(top, top + QPointF(0.0, 20.0));
        QPainterPath pennant;
        pennant.moveTo(top);
        pennant.cubicTo(top + QPointF(8.0, -3.0), top + QPointF(14.0, 5.0),
                        top + QPointF(22.0, 3.0));
        pennant.lineTo(top + QPointF(0.0, 9.0));
        pennant.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(pennant);
    };
    auto cone = [&](double left, double right, double base, double height) {
        QPainterPath spire;
        spire.moveTo(left - 4.0, base);
        spire.lineTo((left + right) / 2.0, base - height);
        spire.lineTo(right + 4.0, base);
        spire.closeSubpath();
        QLinearGradient g(left, 0.0, right, 0.0);
        g.setColorAt(0.0, roof.lighter(140));
        g.setColorAt(1.0, roof.darker(130));
        p.setPen(line(roof.darker(160), hair));
        p.setBrush(g);
        p.drawPath(spire);
    };

    // Keep behind, curtain wall, then the two towers in front.
    flag(QPointF(100.0, 28.0), QColor(250, 200, 50));
    cone(80.0, 120.0, 96.0, 48.0);
    wall(QRectF(80.0, 96.0, 40.0, 80.0));
    window(QPointF(100.0, 118.0), 8.0, 16.0);
    // The curtain wall starts at y = 150 and covers the foot of the keep, which runs down to 176.
    // The towers are painted next and hide both ends of the wall along with its battlements there.
    wall(QRectF(50.0, 150.0, 100.0, 86.0));
    battlements(50.0, 150.0, 150.0);
    for (const double x : {30.0, 138.0}) {
        flag(QPointF(x + 16.0, 50.0), QColor(220, 60, 60));
        cone(x, x + 32.0, 116.0, 46.0);
        wall(QRectF(x, 116.0, 32.0, 122.0));
        window(QPointF(x + 16.0, 140.0), 7.0, 16.0);
        window(QPointF(x + 16.0, 190.0), 7.0, 16.0);
    }
    window(QPointF(70.0, 176.0), 7.0, 14.0);
    window(QPointF(130.0, 176.0), 7.0, 14.0);
    // The gate with its portcullis.
    QPainterPath gate;
    gate.moveTo(86.0, 236.0);
    gate.lineTo(86.0, 208.0);
    gate.arcTo(QRectF(86.0, 194.0, 28.0, 28.0), 180.0, -180.0);
    gate.lineTo(114.0, 236.0);
    gate.closeSubpath();
    p.setPen(line(outline, hair));
    p.setBrush(QColor(70, 50, 36));
    p.drawPath(gate);
    p.save();
    // The bars are drawn as a plain grid over the gate's box and cut to the arch. The restore
    // below is needed so that the clip does not outlast the gate.
    p.setClipPath(gate, Qt::IntersectClip);
    p.setPen(line(QColor(40, 30, 24), std::max(1.2, px)));
    for (double x = 90.0; x < 114.0; x += 6.0)
        p.drawLine(QPointF(x, 190.0), QPointF(x, 236.0));
    for (double y = 204.0; y < 236.0; y += 7.0)
        p.drawLine(QPointF(86.0, y), QPointF(114.0, y));
    p.restore();
}

// Returns a closed outline: out from the base along the left edge, then back along the right.
// `fine` takes 22 steps instead of 10 and adds the notches. The rib must have some length, because
// the direction at each sample is divided by its own length.
QPainterPath frondPath(QPointF base, QPointF control, QPointF tip, double width, bool fine) {
    // Leaflets hang from a curved midrib; sampling the rib and offsetting gives the frond.
    QPainterPath rib;
    rib.moveTo(base);
    rib.quadTo(control, tip);
    const int steps = fine ? 22 : 10;
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF at = rib.pointAtPercent(t);
        const QPointF ahead = rib.pointAtPercent(std::min(1.0, t + 0.01));
        const QPointF behind = rib.pointAtPercent(std::max(0.0, t - 0.01));
        QPointF d = ahead - behind;
        const double len = std::hypot(d.x(), d.y());
        d /= len;
        const QPointF normal(-d.y(), d.x());
        // The sine opens the frond from nothing at the base and closes it at t = 1 / 1.15, about
        // 0.87; past that the edges run along the rib. The last factor trims the outer part. With
        // width 11 at t = 0.5 this gives 11 * 0.97 * 0.85, about 9.1, and a fine frond's notch
        // there cuts it to 5.
        double w = width * std::sin(kPi * std::min(1.0, t * 1.15)) * (1.0 - 0.3 * t);
        // Notches between the leaflets.
        if (fine && i % 2 == 1)
            w *= 0.55;
        // In a fine frond the even samples are leaflet tips, pulled 3 units back towards the base
        // so that the edge looks jagged. The right side is only 0.8 as wide as the left, which
        // makes the frond lopsided.
        left << at + normal * w - d * (fine && i % 2 == 0 ? 3.0 : 0.0);
        right << at - normal * w * 0.8 - d * (fine && i % 2 == 0 ? 3.0 : 0.0);
    }
    QPainterPath path;
    path.moveTo(base);
    for (const QPointF& pt : left)
        path.lineTo(pt);
    // Runs backwards so the outline returns from the tip to the base without crossing itself. The
    // index must be signed, as the loop ends when it drops below zero.
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

void island(QPainter& p, double px) {
    const double horizon = 188.0;
    const double hair = std::max(0.8, px * 0.7);
    QLinearGradient sky(0.0, kPanel.top(), 0.0, horizon);
    sky.setColorAt(0.0, QColor(40, 110, 200));
    sky.setColorAt(0.7, QColor(130, 190, 236));
    sky.setColorAt(1.0, QColor(252, 226, 180));
    p.fillRect(QRectF(kPanel.left(), kPanel.top(), kPanel.width(), horizon - kPanel.top()), sky);

    // Sun and its glow.
    const QPointF sun(142.0, 62.0);
    QRadialGradient glow(sun, 60.0);
    glow.setColorAt(0.0, QColor(255, 246, 200, 200));
    glow.setColorAt(0.35, QColor(255, 236, 160, 90));
    glow.setColorAt(1.0, QColor(255, 236, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 60.0, 60.0);
    p.setBrush(QColor(255, 232, 120));
    p.drawEllipse(sun, 18.0, 18.0);
    p.setBrush(QColor(255, 250, 210));
    p.drawEllipse(sun, 13.0, 13.0);

    // Clouds.
    p.setBrush(QColor(255, 255, 255, 230));
    for (const auto& [x, y, s] : {std::tuple{48.0, 92.0, 1.0}, std::tuple{120.0, 130.0, 0.75}}) {
        p.drawEllipse(QPointF(x, y), 22.0 * s, 8.0 * s);
        p.drawEllipse(QPointF(x - 8.0 * s, y - 5.0 * s), 11.0 * s, 9.0 * s);
        p.drawEllipse(QPointF(x + 7.0 * s, y - 7.0 * s), 12.0 * s, 11.0 * s);
    }
    // Two gulls.
    p.setBrush(Qt::NoBrush);
    p.setPen(line(QColor(50, 60, 80), std::max(1.3, px)));
    for (const auto& [x, y, s] : {std::tuple{70.0, 50.0, 1.0}, std::tuple{88.0, 62.0, 0.7}}) {
        QPainterPath gull;
        gull.moveTo(x - 8.0 * s, y);
        gull.quadTo(x - 4.0 * s, y - 5.0 * s, x, y + 1.0 * s);
        gull.quadTo(x + 4.0 * s, y - 5.0 * s, x + 8.0 * s, y);
        p.drawPath(gull);
    }

    // Sea, with the sun's glitter on it.
    QLinearGradient sea(0.0, horizon, 0.0, kPanel.bottom());
    sea.setColorAt(0.0, QColor(40, 150, 200));
    sea.setColorAt(1.0, QColor(8, 64, 128));
    p.fillRect(QRectF(kPanel.left(), horizon, kPanel.width(), kPanel.bottom() - horizon), sea);
    p.setPen(line(QColor(255, 250, 220, 170), std::max(1.2, px)));
    Lcg rng(0x15a1u);
    // Fourteen short strokes directly below the sun, whose sideways scatter grows as they near the
    // viewer: the first is at y = 191 within 6 units of the sun's x, the last at 224.8 within
    // 26.8.
    for (int i = 0; i < 14; ++i) {
        const double y = horizon + 3.0 + i * 2.6;
        const double spread = 6.0 + i * 1.6;
        const double x = sun.x() + rng.range(-spread, spread);
        const double w = rng.range(3.0, 9.0);
        p.drawLine(QPointF(x - w / 2, y), QPointF(x + w / 2, y));
    }
    // Wavelets.
    p.setPen(line(QColor(255, 255, 255, 110), std::max(1.2, px)));
    for (const auto& [x, y] :
         {std::pair{30.0, 262.0}, std::pair{150.0, 272.0}, std::pair{170.0, 236.0},
          std::pair{24.0, 206.0}, std::pair{96.0, 280.0}}) {
        QPainterPath wave;
        wave.moveTo(x - 9.0, y);
        wave.quadTo(x - 4.5, y - 4.0, x, y);
        wave.quadTo(x + 4.5, y - 4.0, x + 9.0, y);
        p.drawPath(wave);
    }

    // Shallow water ringing the island, then the sand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 214, 210, 200));
    p.drawEllipse(QPointF(86.0, 234.0), 66.0, 17.0);
    QPainterPath sand;
    sand.moveTo(28.0, 236.0);
    sand.cubicTo(44.0, 212.0, 118.0, 206.0, 146.0, 234.0);
    sand.cubicTo(120.0, 246.0, 56.0, 248.0, 28.0, 236.0);
    sand.closeSubpath();
    QLinearGradient sandShade(0.0, 210.0, 0.0, 246.0);
    sandShade.setColorAt(0.0, QColor(252, 232, 170));
    sandShade.setColorAt(1.0, QColor(222, 186, 110));
    p.setBrush(sandShade);
    p.drawPath(sand);

    // The palm: a curved, ringed trunk...
    QPainterPath trunkLine;
    trunkLine.moveTo(78.0, 228.0);
    trunkLine.cubicTo(82.0, 190.0, 96.0, 150.0, 118.0, 118.0);
    // Small pictures, 100 pixels or less in width, get 8 segments so that the outlines do not
    // merge into a dark trunk.
    const int segments = px < 2.0 ? 16 : 8;
    for (int i = 0; i < segments; ++i) {
        const double t0 = static_cast<double>(i) / segments;
        const double t1 = static_cast<double>(i + 1) / segments;
        const QPointF a = trunkLine.pointAtPercent(t0);
        const QPointF b = trunkLine.pointAtPercent(t1);
        QPointF d = b - a;
        d /= std::hypot(d.x(), d.y());
        const QPointF n(-d.y(), d.x());
        // The half-width tapers from 6.5 at the foot to 4 at the crown. Each segment's upper edge
        // is flared by 1.15 and the next starts at the plain width, so every joint has a small
        // step that reads as a ring.
        const double w0 = 6.5 - 2.5 * t0;
        const double w1 = 6.5 - 2.5 * t1;
        QPainterPath seg;
        seg.moveTo(a + n * w0);
        seg.lineTo(b + n * w1 * 1.15);
        seg.lineTo(b - n * w1 * 1.15);
        seg.lineTo(a - n * w0);
        seg.closeSubpath();
        p.setPen(line(QColor(96, 64, 34), hair));
        p.setBrush(i % 2 == 0 ? QColor(170, 120, 70) : QColor(150, 104, 58));
        p.drawPath(seg);
    }
    // ...coconuts and fronds.
    const QPointF crown(118.0, 118.0);
    const bool fine = px < 2.0;
    struct Frond {
        QPointF control;
        QPointF tip;
        double width;
    };
    // Control points and tips are canvas positions and not offsets from the crown. Later fronds
    // are painted over earlier ones, which leaves the short upright one in front.
    const Frond fronds[] = {
        {{96.0, 88.0}, {60.0, 112.0}, 11.0},   {{104.0, 80.0}, {78.0, 84.0}, 10.0},
        {{122.0, 82.0}, {142.0, 80.0}, 10.0},  {{150.0, 92.0}, {174.0, 122.0}, 11.0},
        {{142.0, 112.0}, {160.0, 146.0}, 9.0}, {{96.0, 112.0}, {80.0, 146.0}, 9.0},
        {{120.0, 92.0}, {112.0, 78.0}, 6.0},
    };
    for (const Frond& f : fronds) {
        const QPainterPath shape = frondPath(crown, f.control, f.tip, f.width, fine);
        QLinearGradient g(crown, f.tip);
        g.setColorAt(0.0, QColor(30, 110, 50));
        g.setColorAt(1.0, QColor(90, 170, 70));
        p.setPen(line(QColor(20, 80, 36), hair));
        p.setBrush(g);
        p.drawPath(shape);
        QPainterPath rib;
        rib.moveTo(crown);
        rib.quadTo(f.control, f.tip);
        p.setBrush(Qt::NoBrush);
        p.drawPath(rib);
    }
    p.setPen(line(QColor(60, 36, 20), hair));
    p.setBrush(QColor(110, 70, 36));
    for (const QPointF& c : {QPointF(114.0, 124.0), QPointF(122.0, 125.0), QPointF(118.0, 130.0)})
        p.drawEllipse(c, 4.6, 4.6);
}

void handfullOfCards(QPainter& p, double px) {
    QRadialGradient felt(QPointF(100.0, 140.0), 190.0);
    felt.setColorAt(0.0, QColor(30, 140, 80));
    felt.setColorAt(1.0, QColor(8, 70, 40));
    p.fillRect(kPanel, felt);
    const double hair = std::max(0.8, px * 0.8);
    const QColor skin(244, 206, 172);
    const QColor skinLine(168, 114, 82);
    // The fan turns about this point. Card positions are measured from it, and each card's lower
    // edge is 30 units above it, so the cards spread apart at the foot as well as at the top.
    const QPointF pivot(100.0, 226.0);

    // Sleeve, cuff and the palm; the fingers are hidden behind the fan.
    QPainterPath sleeve;
    sleeve.moveTo(66.0, 300.0);
    sleeve.lineTo(76.0, 268.0);
    sleeve.lineTo(130.0, 268.0);
    sleeve.lineTo(142.0, 300.0);
    sleeve.closeSubpath();
    p.setPen(line(QColor(20, 34, 80), hair));
    p.setBrush(QColor(44, 76, 160));
    p.drawPath(sleeve);
    p.setPen(line(skinLine, hair));
    p.setBrush(skin);
    QPainterPath palm;
    palm.moveTo(80.0, 268.0);
    palm.cubicTo(72.0, 236.0, 80.0, 204.0, 104.0, 196.0);
    palm.cubicTo(128.0, 190.0, 146.0, 204.0, 140.0, 222.0);
    palm.cubicTo(136.0, 240.0, 128.0, 254.0, 126.0, 268.0);
    palm.closeSubpath();
    p.drawPath(palm);

    // The fan: ten to ace.
    const int ranks[] = {9, 10, 11, 12, 0};
    const int suits[] = {kSuitHearts, kSuitClubs, kSuitDiamonds, kSuitSpades, kSuitHearts};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        // The cards lean -32, -16, 0, 16 and 32 degrees, painted from left to right. Each covers
        // the right side of the one before but leaves its top-left corner showing, which is why
        // only that corner gets an index.
        p.rotate(-32.0 + i * 16.0);
        const QRectF card(-29.0, -126.0, 58.0, 96.0);
        p.setPen(line(QColor(60, 60, 70), std::max(1.0, px)));
        p.setBrush(QColor(254, 254, 250));
        p.drawRoundedRect(card, 6.0, 6.0);
        const int suit = suits[i];
        const QColor colour = suitColour(suit);
        double width = 0.0;
        // rankGlyph fills in `width`, so it has to run before the translate below, which uses it
        // to centre the glyph 9.5 units from the card's left edge. The ten is squeezed to 0.85 of
        // its width to fit the corner.
        const QPainterPath glyph = rankGlyph(ranks[i], width);
        const double squeeze = ranks[i] == 9 ? 0.85 : 1.0;
        const double h = 15.0;
        p.save();
        p.translate(card.left() + 9.5 - width * h * squeeze / 2.0, card.top() + 6.0);
        p.scale(h * squeeze, h);
        // The pen is in glyph units and grows with the scale: 0.17 * 15 makes strokes about 2.6
        // canvas units thick.
        p.strokePath(glyph, QPen(colour, 0.17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.restore();
        p.save();
        p.translate(card.left() + 9.5, card.top() + 30.0);
        p.scale(10.0, 10.0);
        p.fillPath(suitPath(suit), colour);
        p.restore();
        p.save();
        p.translate(card.center() + QPointF(3.0, -8.0));
        p.scale(26.0, 26.0);
        p.fillPath(suitPath(suit), colour);
        p.restore();
        p.restore();
    }

    // The thumb presses the fan together at its foot.
    p.setPen(line(skinLine, hair));
    p.setBrush(skin);
    QPainterPath thumb;
    // Painted after the cards, while the palm came before them, so the fan appears gripped between
    // the two. The cuff follows at the very end and covers the line at y = 268 where the sleeve
    // meets the hand.
    thumb.moveTo(80.0, 250.0);
    thumb.cubicTo(78.0, 232.0, 84.0, 212.0, 96.0, 200.0);
    thumb.cubicTo(102.0, 193.0, 112.0, 197.0, 109.0, 206.0);
    thumb.cubicTo(104.0, 220.0, 104.0, 238.0, 110.0, 254.0);
    thumb.closeSubpath();
    p.drawPath(thumb);
    p.setPen(line(withAlpha(skinLine, 160), hair));
    p.setBrush(QColor(252, 226, 210));
    p.save();
    p.translate(102.5, 201.0);
    p.rotate(-36.0);
    p.drawRoundedRect(QRectF(-5.0, -4.5, 10.0, 9.0), 4.0, 4.0);
    p.restore();
    p.setBrush(Qt::white);
    p.setPen(line(QColor(150, 150, 160), hair));
    p.drawRoundedRect(QRectF(72.0, 262.0, 62.0, 12.0), 4.0, 4.0);
}

void theO(QPainter& p, double px) {
    QRadialGradient back(QPointF(100.0, 150.0), 180.0);
    back.setColorAt(0.0, QColor(110, 50, 160));
    back.setColorAt(1.0, QColor(34, 10, 66));
    p.fillRect(kPanel, back);
    // A sunburst behind the letter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    // Steps of two draw every other 15 degree wedge, giving 12 rays with equal gaps. They extend
    // 260 units, well past the panel's corners at about 168, so their outer ends are never seen.
    for (int i = 0; i < 24; i += 2) {
        QPainterPath ray;
        ray.moveTo(100.0, 150.0);
        for (const int k : {i, i + 1}) {
            const double a = k * kPi / 12.0;
            ray.lineTo(100.0 + std::cos(a) * 260.0, 150.0 + std::sin(a) * 260.0);
        }
        ray.closeSubpath();
        p.drawPath(ray);
    }

    // The letter: an outer oval less a tilted inner one, for a calligraphic swell.
    QPainterPath outer;
    outer.addEllipse(QPointF(100.0, 150.0), 70.0, 100.0);
    QPainterPath innerShape;
    innerShape.addEllipse(QPointF(0.0, 0.0), 36.0, 70.0);
    // Qt applies the later call to the points first, so the inner oval is turned about its own
    // centre at the origin and then moved to the middle of the card. Swapping the calls would
    // swing it off centre.
    QTransform tilt;
    tilt.translate(100.0, 150.0);
    tilt.rotate(-16.0);
    const QPainterPath inner = tilt.map(innerShape);
    const QPainterPath ring = outer.subtracted(inner);

    p.save();
    p.translate(5.0, 6.0);
    p.fillPath(ring, QColor(10, 0, 30, 120));
    p.restore();
    QLinearGradient gold(40.0, 50.0, 160.0, 250.0);
    gold.setColorAt(0.0, QColor(255, 240, 170));
    gold.setColorAt(0.45, QColor(236, 180, 60));
    gold.setColorAt(0.7, QColor(255, 220, 120));
    gold.setColorAt(1.0, QColor(170, 110, 20));
    p.setPen(line(QColor(120, 70, 10), std::max(1.4, px)));
    p.setBrush(gold);
    p.drawPath(ring);
    // A bright line along the inside of the rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(line(QColor(255, 250, 220, 170), std::max(1.2, px * 0.8)));
    // Runs 6 units inside the outer oval. The tilted hole reaches only about 40 units sideways and
    // 68 up or down, so this 64 by 94 line stays on the gold all the way round.
    p.drawEllipse(QPointF(100.0, 150.0), 64.0, 94.0);
    // Sparkles.
    for (const auto& [x, y, s] : {std::tuple{56.0, 80.0, 9.0}, std::tuple{150.0, 226.0, 7.0},
                                  std::tuple{160.0, 60.0, 5.0}, std::tuple{40.0, 240.0, 5.0}}) {
        QPainterPath sparkle;
        const QPointF at(x, y);
        sparkle.moveTo(at + QPointF(0.0, -s));
        sparkle.quadTo(at, at + QPointF(s, 0.0));
        sparkle.quadTo(at, at + QPointF(0.0, s));
        sparkle.quadTo(at, at + QPointF(-s, 0.0));
        sparkle.quadTo(at, at + QPointF(0.0, -s));
        p.fillPath(sparkle, QColor(255, 250, 230));
    }
}

struct BackDesign {
    // Paints the whole panel, background included, given the pixel size in canvas units. It may
    // leave the pen and brush as it likes, since paintBack saves and restores round the call, but
    // it must balance its own saves.
    void (*draw)(QPainter&, double);
    QColor rim; // the line round the panel
};

// The art of each back, in the order of kCardBacks.
const BackDesign kDesigns[] = {
    {crossHatch, QColor(120, 16, 28)},    {weave, QColor(70, 44, 22)},
    {tweed, QColor(60, 64, 50)},          {robot, QColor(20, 60, 110)},
    {rose, QColor(10, 36, 22)},           {vineOfTheNight, QColor(8, 12, 40)},
    {vineOfTheDay, QColor(90, 140, 180)}, {fourFish, QColor(12, 50, 112)},
    {threeFish, QColor(16, 76, 120)},     {shell, QColor(10, 70, 92)},
    {castle, QColor(50, 90, 60)},         {island, QColor(8, 64, 128)},
    {handfullOfCards, QColor(8, 70, 40)}, {theO, QColor(34, 10, 66)},
};
// Checks the number of entries and not their order: two swapped rows would still compile, and each
// id would show the other's art.
static_assert(std::size(kDesigns) == kCardBacks.size());

} // namespace

// Looks up the id before touching the painter, so an unknown id returns false with nothing drawn.
// The layers are the white card, the clipped design, the rim and finally the border.
bool paintBack(QPainter& p, int id, double px) {
    const BackDesign* design = nullptr;
    // One index serves both tables, which is why their order must agree. The loop runs to the end,
    // so if an id appeared twice the later entry would win.
    for (size_t i = 0; i < kCardBacks.size(); ++i) {
        if (kCardBacks[i].id == id)
            design = &kDesigns[i];
    }
    if (!design)
        return false;

    const double border = borderWidth(px);
    const QPainterPath outline = cardOutline(border);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(outline);

    QPainterPath panel;
    panel.addRoundedRect(kPanel, kPanelRadius, kPanelRadius);
    p.save();
    // This is the clip the designs depend on to round the panel's corners and trim whatever they
    // draw beyond it. The restore removes it before the rim is stroked; otherwise the outer half
    // of that line would be cut away.
    p.setClipPath(panel);
    design->draw(p, px);
    p.restore();
    p.setPen(QPen(design->rim, std::max(1.0, px)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);

    // The brush is still NoBrush from the rim. With a brush set, this last pass would fill the
    // outline and paint over the finished design.
    p.setPen(QPen(QColor(40, 40, 48), border));
    p.drawPath(outline);
    return true;
}

} // namespace cardart
