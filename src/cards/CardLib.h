// The card-drawing library: the 52 faces and 14 backs, drawn by our own vector
// renderer and scaled into any rectangle of a painter's device.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QPainter;

// Face ids 0..51 (rank = id / 4, suit = id % 4); back ids 53..65 and 68.
inline constexpr int kModeFace = 0;
inline constexpr int kModeBack = 1;
inline constexpr int32_t kCardColour = 0xFFFF; // passed at every call; the renderer ignores it

// Suits in face-id order: id % 4.
inline constexpr int kSuitClubs = 0;
inline constexpr int kSuitDiamonds = 1;
inline constexpr int kSuitHearts = 2;
inline constexpr int kSuitSpades = 3;

// The 14 back designs, in menu order.
inline constexpr std::array<int32_t, 14> kBackIds = {53, 54, 55, 56, 57, 58, 59,
                                                     60, 61, 62, 63, 64, 65, 68};
inline constexpr int32_t kDefaultBackId = 64; // "Island"

// The display name of back `id`, or an empty string for an id that is not a back.
inline QString cardsBackName(int32_t id) {
    switch (id) {
    case 53:
        return QStringLiteral("Cross Hatch");
    case 54:
        return QStringLiteral("Weave");
    case 55:
        return QStringLiteral("Tweed");
    case 56:
        return QStringLiteral("Robot");
    case 57:
        return QStringLiteral("Rose");
    case 58:
        return QStringLiteral("Vine of the Night");
    case 59:
        return QStringLiteral("Vine of the Day");
    case 60:
        return QStringLiteral("Four Fish");
    case 61:
        return QStringLiteral("Three Fish");
    case 62:
        return QStringLiteral("Shell");
    case 63:
        return QStringLiteral("Castle");
    case 64:
        return QStringLiteral("Island");
    case 65:
        return QStringLiteral("Handfull of Cards");
    case 68:
        return QStringLiteral("The 'O'");
    default:
        return QString();
    }
}

// Reports the native card size in pixels (64 x 96). Always succeeds.
bool cardsInit(int32_t& width, int32_t& height);

// Draws card `cardId` in `mode` (kModeFace or kModeBack) scaled into the rectangle whose
// top-left pixel is (x, y). `dc` is the device context: a painter on the window's backing
// image. Pictures are cached per (id, size, device pixel ratio). An empty rectangle or an
// unknown id draws nothing and returns false.
bool cardsDraw(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height, int32_t cardId,
               int32_t mode, int32_t colour);

// Releases the cached pictures.
bool cardsTerm();
