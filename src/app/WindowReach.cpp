#include "WindowReach.h"

#include <algorithm>
#include <limits>

namespace {

// Squared distance between the centres of two rectangles: "nearest" screen.
qint64 distance(const QRect& a, const QRect& b) {
    const qint64 dx = a.center().x() - b.center().x();
    const qint64 dy = a.center().y() - b.center().y();
    return dx * dx + dy * dy;
}

} // namespace

QRect keepWithinReach(const QRect& frame, const QList<QRect>& screens, int titleBarHeight) {
    if (screens.isEmpty())
        return frame;
    const QRect titleBar(frame.left(), frame.top(), std::max(frame.width(), 1),
                         std::max(titleBarHeight, 1));
    for (const QRect& screen : screens) {
        if (screen.intersects(titleBar))
            return frame;
    }
    const QRect* nearest = &screens.front();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 d = distance(frame, screen);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    QRect placed(frame.topLeft(), QSize(std::min(frame.width(), nearest->width()),
                                        std::min(frame.height(), nearest->height())));
    placed.moveLeft(
        std::clamp(placed.left(), nearest->left(), nearest->right() - placed.width() + 1));
    placed.moveTop(
        std::clamp(placed.top(), nearest->top(), nearest->bottom() - placed.height() + 1));
    return placed;
}
