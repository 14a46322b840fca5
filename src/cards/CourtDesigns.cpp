// The twelve court figures as data. Each suit's Jack, Queen and King differ in face, pose,
// costume colours and what they hold, after the customs players look for in a French-suited
// deck: the kings crowned and bearded, the diamond king in profile with an axe and the
// heart king with his sword raised behind his head; the queens with a flower, save the
// queen of spades with a sceptre; two jacks in profile. Grid: x 0..100, y 0..120, the card's
// middle line at y = 120. The black suits' figures wear no bright red, so a card's colour
// still reads from across the table.
#include "CardLib.h"
#include "CourtCards.h"

namespace cardart {

namespace {

const QColor kRed(196, 34, 46);
const QColor kDeepRed(150, 22, 36);
// The black suits' red: dark enough that no edge of it reads as the red suits' ink.
const QColor kBurgundy(120, 20, 40);
const QColor kBlue(38, 74, 160);
const QColor kNavy(30, 36, 74);
const QColor kYellow(236, 190, 58);
const QColor kGreen(40, 116, 76);
const QColor kWhite(246, 244, 236);
const QColor kBlack(32, 32, 40);
const QColor kGreyHair(214, 214, 220);
const QColor kBrownHair(112, 70, 36);
const QColor kFairHair(222, 176, 84);
const QColor kAuburnHair(160, 74, 36);
const QColor kDarkHair(52, 40, 34);

CourtDesign king(int suit) {
    CourtDesign d;
    d.robe = Robe::Mantle;
    switch (suit) {
    case kSuitClubs: // sceptre and orb, a full grey beard
        d.headwear = Headwear::Crown;
        d.hair = Hair::Curls;
        d.beard = Beard::Full;
        d.pattern = Pattern::Lozenges;
        d.robeColour = kBurgundy;
        d.sleeveColour = kBlue;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kGreyHair;
        d.accent = kGreen;
        d.left = {{14.0, 110.0}, {27.0, 94.0}, Holds::Orb, 0.0};
        d.right = {{88.0, 108.0}, {76.0, 92.0}, Holds::Sceptre, 10.0};
        break;
    case kSuitDiamonds: // in profile, an axe over his shoulder
        d.facing = Facing::Left;
        d.headwear = Headwear::Crown;
        d.hair = Hair::Curls;
        d.beard = Beard::Pointed;
        d.pattern = Pattern::Chevrons;
        d.robeColour = kBlue;
        d.sleeveColour = kRed;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kAuburnHair;
        d.accent = kRed;
        d.left = {{16.0, 112.0}, {30.0, 104.0}, Holds::Nothing, 0.0};
        d.right = {{88.0, 110.0}, {74.0, 96.0}, Holds::Axe, 12.0};
        break;
    case kSuitHearts: // the sword raised behind his head
        d.headwear = Headwear::ArchedCrown;
        d.hair = Hair::Long;
        d.beard = Beard::Full;
        d.pattern = Pattern::Stripes;
        d.robeColour = kRed;
        d.sleeveColour = kYellow;
        d.trimColour = kBlue;
        d.patternColour = kDeepRed;
        d.hairColour = kFairHair;
        d.accent = kBlue;
        d.left = {{16.0, 110.0}, {32.0, 100.0}, Holds::Nothing, 0.0};
        d.right = {{92.0, 70.0}, {80.0, 46.0}, Holds::Sword, -62.0};
        d.swordBehindHead = true;
        break;
    default: // spades: an upright sword and a forked beard
        d.headwear = Headwear::ArchedCrown;
        d.hair = Hair::Long;
        d.beard = Beard::Forked;
        d.pattern = Pattern::Dots;
        d.robeColour = kNavy;
        d.sleeveColour = kYellow;
        d.trimColour = kBurgundy;
        d.patternColour = kYellow;
        d.hairColour = kDarkHair;
        d.accent = kBurgundy;
        d.left = {{14.0, 112.0}, {30.0, 102.0}, Holds::Nothing, 0.0};
        d.right = {{90.0, 110.0}, {76.0, 98.0}, Holds::Sword, 4.0};
        break;
    }
    return d;
}

CourtDesign queen(int suit) {
    CourtDesign d;
    d.robe = Robe::Gown;
    d.beard = Beard::None;
    switch (suit) {
    case kSuitClubs: // a red rose
        d.headwear = Headwear::QueenCrown;
        d.hair = Hair::Long;
        d.pattern = Pattern::Stripes;
        d.robeColour = kBlue;
        d.sleeveColour = kBurgundy;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kBrownHair;
        d.accent = kBurgundy;
        d.left = {{14.0, 108.0}, {30.0, 92.0}, Holds::Flower, -8.0};
        d.right = {{86.0, 112.0}, {68.0, 106.0}, Holds::Nothing, 0.0};
        break;
    case kSuitDiamonds: // in profile under a veil, a yellow flower
        d.facing = Facing::Right;
        d.headwear = Headwear::VeiledCrown;
        d.hair = Hair::Long;
        d.pattern = Pattern::Lozenges;
        d.robeColour = kRed;
        d.sleeveColour = kYellow;
        d.trimColour = kBlue;
        d.patternColour = kYellow;
        d.hairColour = kFairHair;
        d.accent = kYellow;
        d.left = {{14.0, 112.0}, {32.0, 106.0}, Holds::Nothing, 0.0};
        d.right = {{88.0, 108.0}, {72.0, 90.0}, Holds::Flower, 14.0};
        break;
    case kSuitHearts: // veiled, a pale rose held at her side
        d.headwear = Headwear::VeiledCrown;
        d.hair = Hair::Curls;
        d.pattern = Pattern::Chevrons;
        d.robeColour = kGreen;
        d.sleeveColour = kRed;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kAuburnHair;
        d.accent = QColor(246, 170, 190);
        d.left = {{14.0, 110.0}, {32.0, 102.0}, Holds::Nothing, 0.0};
        d.right = {{90.0, 110.0}, {70.0, 98.0}, Holds::Flower, 18.0};
        break;
    default: // spades: the one queen with a sceptre
        d.headwear = Headwear::QueenCrown;
        d.hair = Hair::Long;
        d.pattern = Pattern::Dots;
        d.robeColour = kBlack;
        d.sleeveColour = kBlue;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kDarkHair;
        d.accent = kBurgundy;
        d.left = {{14.0, 110.0}, {30.0, 102.0}, Holds::Nothing, 0.0};
        d.right = {{88.0, 110.0}, {74.0, 94.0}, Holds::Sceptre, 6.0};
        break;
    }
    return d;
}

CourtDesign jack(int suit) {
    CourtDesign d;
    d.robe = Robe::Tunic;
    d.beard = Beard::None;
    switch (suit) {
    case kSuitClubs: // a lance with a pennant
        d.headwear = Headwear::Beret;
        d.hair = Hair::Curls;
        d.pattern = Pattern::Stripes;
        d.robeColour = kBlue;
        d.sleeveColour = kBurgundy;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kFairHair;
        d.accent = kBurgundy;
        d.left = {{12.0, 110.0}, {24.0, 96.0}, Holds::Lance, -4.0};
        d.right = {{86.0, 112.0}, {70.0, 108.0}, Holds::Nothing, 0.0};
        break;
    case kSuitDiamonds: // a broad hat, a sword held upright
        d.headwear = Headwear::BrimmedHat;
        d.hair = Hair::Short;
        d.pattern = Pattern::Chevrons;
        d.robeColour = kRed;
        d.sleeveColour = kYellow;
        d.trimColour = kBlue;
        d.patternColour = kYellow;
        d.hairColour = kBrownHair;
        d.accent = kBlue;
        d.left = {{14.0, 112.0}, {30.0, 106.0}, Holds::Nothing, 0.0};
        d.right = {{88.0, 108.0}, {74.0, 96.0}, Holds::Sword, -6.0};
        break;
    case kSuitHearts: // in profile, a torch
        d.facing = Facing::Left;
        d.headwear = Headwear::Beret;
        d.hair = Hair::Curls;
        d.pattern = Pattern::Lozenges;
        d.robeColour = kYellow;
        d.sleeveColour = kRed;
        d.trimColour = kBlue;
        d.patternColour = kRed;
        d.hairColour = kBrownHair;
        d.accent = kBlue;
        d.left = {{12.0, 110.0}, {26.0, 94.0}, Holds::Torch, -8.0};
        d.right = {{88.0, 112.0}, {72.0, 106.0}, Holds::Nothing, 0.0};
        break;
    default: // spades: in profile, a halberd
        d.facing = Facing::Right;
        d.headwear = Headwear::BrimmedHat;
        d.hair = Hair::Long;
        d.pattern = Pattern::Dots;
        d.robeColour = kNavy;
        d.sleeveColour = kGreen;
        d.trimColour = kYellow;
        d.patternColour = kYellow;
        d.hairColour = kDarkHair;
        d.accent = kBurgundy;
        d.left = {{14.0, 112.0}, {30.0, 104.0}, Holds::Nothing, 0.0};
        d.right = {{90.0, 110.0}, {78.0, 96.0}, Holds::Halberd, 2.0};
        break;
    }
    return d;
}

} // namespace

CourtDesign courtDesign(int rank, int suit) {
    if (rank == 12)
        return king(suit);
    if (rank == 11)
        return queen(suit);
    return jack(suit);
}

} // namespace cardart
