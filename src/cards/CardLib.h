// The card-drawing library: the 52 faces and 14 backs, drawn by our own vector
// renderer and scaled into any rectangle of a painter's device.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

class QPainter;

// Face ids 0..51 (rank = id / 4, suit = id % 4); back ids 53..65 and 68.
inline constexpr int kModeFace = 0;
inline constexpr int kModeBack = 1;

// Suits in face-id order: id % 4.
inline constexpr int kSuitClubs = 0;
inline constexpr int kSuitDiamonds = 1;
inline constexpr int kSuitHearts = 2;
inline constexpr int kSuitSpades = 3;

// A back design: its id and its stored name, the same in every language (the settings file
// keeps it); shownBackName() gives it in the player's language.
struct CardBackDesign {
    int32_t id;
    const char* name;
};

// The 14 back designs, in menu order.
inline constexpr std::array<CardBackDesign, 14> kCardBacks{{
    {53, QT_TRANSLATE_NOOP("CardBackName", "Cross Hatch")},
    {54, QT_TRANSLATE_NOOP("CardBackName", "Weave")},
    {55, QT_TRANSLATE_NOOP("CardBackName", "Tweed")},
    {56, QT_TRANSLATE_NOOP("CardBackName", "Robot")},
    {57, QT_TRANSLATE_NOOP("CardBackName", "Rose")},
    {58, QT_TRANSLATE_NOOP("CardBackName", "Vine of the Night")},
    {59, QT_TRANSLATE_NOOP("CardBackName", "Vine of the Day")},
    {60, QT_TRANSLATE_NOOP("CardBackName", "Four Fish")},
    {61, QT_TRANSLATE_NOOP("CardBackName", "Three Fish")},
    {62, QT_TRANSLATE_NOOP("CardBackName", "Shell")},
    {63, QT_TRANSLATE_NOOP("CardBackName", "Castle")},
    {64, QT_TRANSLATE_NOOP("CardBackName", "Island")},
    {65, QT_TRANSLATE_NOOP("CardBackName", "Handfull of Cards")},
    {68, QT_TRANSLATE_NOOP("CardBackName", "The 'O'")},
}};

// Their ids alone, in the same order.
inline constexpr std::array<int32_t, kCardBacks.size()> kBackIds = [] {
    std::array<int32_t, kCardBacks.size()> ids{};
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = kCardBacks[i].id;
    return ids;
}();

// The back a new player sees, and the one an unknown name falls back to at start.
inline constexpr int32_t kDefaultBackId = 64;

// The stored name of back `id`; null for an id that is not a back.
constexpr const char* backNameOf(int32_t id) {
    for (const CardBackDesign& back : kCardBacks) {
        if (back.id == id)
            return back.name;
    }
    return nullptr;
}

static_assert(backNameOf(kDefaultBackId) != nullptr);

// Reports the native card size in pixels (64 x 96). Always succeeds.
bool cardsInit(int32_t& width, int32_t& height);

// Draws card `cardId` in `mode` (kModeFace or kModeBack) scaled into the rectangle whose
// top-left pixel is (x, y). `dc` is the device context: a painter on the window's backing
// image. Pictures are cached per (id, size, device pixel ratio). An empty rectangle or an
// unknown id draws nothing and returns false.
bool cardsDraw(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height, int32_t cardId,
               int32_t mode);

// Releases the cached pictures.
bool cardsTerm();
