// The twelve court cards. Every figure is put together from the same parts (head, hair,
// beard, headwear, robe, two arms with hands, the objects they hold), each chosen and
// coloured by a row of data, so the twelve stay distinct and the drawing code stays one.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace cardart {

enum class Facing { Front, Left, Right }; // Left: the face turned to the viewer's left
enum class Headwear { Crown, ArchedCrown, QueenCrown, VeiledCrown, Beret, BrimmedHat };
enum class Hair { Short, Curls, Long };
enum class Beard { None, Full, Forked, Pointed };
enum class Robe { Mantle, Gown, Tunic };
enum class Pattern { Plain, Stripes, Chevrons, Lozenges, Dots };
enum class Holds { Nothing, Sword, Axe, Sceptre, Orb, Flower, Halberd, Lance, Torch };

// One arm: where the elbow and the wrist are on the 100 x 120 half-figure grid (the shoulder
// follows from the robe), and what the hand holds, leaning `angle` degrees from upright.
struct Arm {
    QPointF elbow;
    QPointF wrist;
    Holds holds = Holds::Nothing;
    double angle = 0.0;
};

struct CourtDesign {
    Facing facing = Facing::Front;
    Headwear headwear = Headwear::Crown;
    Hair hair = Hair::Short;
    Beard beard = Beard::None;
    Robe robe = Robe::Tunic;
    Pattern pattern = Pattern::Plain;
    QColor robeColour;   // the body of the garment
    QColor sleeveColour; // sleeves and the garment's second colour
    QColor trimColour;   // bands, collar and cuffs
    QColor patternColour;
    QColor hairColour;
    QColor accent; // hat, veil, flower or pennant
    Arm left;      // the arm on the viewer's left
    Arm right;     // the arm on the viewer's right
    bool swordBehindHead = false;
};

// The design of court `rank` (10 Jack, 11 Queen, 12 King) of `suit`.
CourtDesign courtDesign(int rank, int suit);

// Draws the court card inside `bounds` (canvas units): the framed double portrait turned
// about the card's centre. `px` is one physical pixel in canvas units; `compact` drops
// details too fine to see.
void drawCourt(QPainter& p, int rank, int suit, const QRectF& bounds, double px, bool compact);

} // namespace cardart
