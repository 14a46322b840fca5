// The card-drawing library: the 52 faces and 14 backs, drawn by our own vector
// renderer and scaled into any rectangle of a painter's device.
#pragma once

#include <cstdint>

class QPainter;

// Face ids 0..51 (rank = id / 4, suit = id % 4); back ids 53..65 and 68.
inline constexpr int kFirstBackId = 53;
inline constexpr int kModeFace = 0;
inline constexpr int kModeBack = 1;
inline constexpr int32_t kCardColour = 0xFFFF; // passed at every call; the renderer ignores it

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
