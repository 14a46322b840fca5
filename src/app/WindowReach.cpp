#include "WindowReach.h"

#include <QGuiApplication>

#include <algorithm>
#include <limits>

namespace {

// Squared distance between the centres of two rectangles: "nearest" screen.
qint64 distance(const QRect& a, const QRect& b) {
    const qint64 dx = a.center().x() - b.center().x();
    const qint64 dy = a.center().y() - b.center().y();
    return dx * dx + dy * dy;
}

// The strip along the frame's top where its title bar is, at least one pixel each way.
QRect titleStrip(const QRect& frame, int titleBarHeight) {
    return {frame.left(), frame.top(), std::max(frame.width(), 1), std::max(titleBarHeight, 1)};
}

const QRect& nearestScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect* nearest = &screens.front();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 d = distance(frame, screen);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    return *nearest;
}

// The screen the frame lands on: the one its title bar overlaps most, else the nearest.
const QRect& landingScreen(const QRect& frame, const QList<QRect>& screens, int titleBarHeight) {
    const QRect strip = titleStrip(frame, titleBarHeight);
    const QRect* landing = nullptr;
    qint64 most = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = screen.intersected(strip);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && area > most) {
            most = area;
            landing = &screen;
        }
    }
    if (landing)
        return *landing;
    const QRect sized(frame.topLeft(),
                      QSize(std::max(frame.width(), 1), std::max(frame.height(), 1)));
    return nearestScreen(sized, screens);
}

int clampedLength(int length, int minimum, int available) {
    return std::clamp(length, std::min(minimum, available), available);
}

} // namespace

QRect keepWithinReach(const QRect& frame, const QList<QRect>& screens, int titleBarHeight) {
    if (screens.isEmpty())
        return frame;
    const QRect titleBar = titleStrip(frame, titleBarHeight);
    for (const QRect& screen : screens) {
        if (screen.intersects(titleBar))
            return frame;
    }
    const QRect& nearest = nearestScreen(frame, screens);
    QRect placed(frame.topLeft(), QSize(std::min(frame.width(), nearest.width()),
                                        std::min(frame.height(), nearest.height())));
    placed.moveLeft(
        std::clamp(placed.left(), nearest.left(), nearest.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), nearest.top(), nearest.bottom() - placed.height() + 1));
    return placed;
}

QRect fitStoredFrame(const QRect& frame, const QList<QRect>& screens, const QSize& minimum,
                     int titleBarHeight) {
    if (screens.isEmpty())
        return frame;
    const QRect& screen = landingScreen(frame, screens, titleBarHeight);
    const QSize size = fitStoredSize(frame.size(), screen.size(), minimum);
    QRect fitted(frame.topLeft(), size);
    if (size != frame.size()) {
        // A size that could not stay says nothing of where the window was meant to be seen
        // whole; the whole of it goes on the screen.
        fitted.moveLeft(
            std::clamp(fitted.left(), screen.left(), screen.right() - size.width() + 1));
        fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.bottom() - size.height() + 1));
    }
    return keepWithinReach(fitted, screens, titleBarHeight);
}

QSize fitStoredSize(const QSize& size, const QSize& available, const QSize& minimum) {
    return {clampedLength(size.width(), minimum.width(), available.width()),
            clampedLength(size.height(), minimum.height(), available.height())};
}

bool windowPlacesKnown() {
    // Qt 6 has no capability that says so, public or private: its platform integration's
    // WindowManagement is true for Wayland as for X11, and WindowActivation speaks of focus,
    // not places. What the plugin is tells it: Qt's Wayland plugins ("wayland",
    // "wayland-egl", "wayland-xcomposite-glx", ...) all name themselves after it, and none of
    // them can know a place, since the protocol gives a client no screen positions. Every
    // other platform (xcb, offscreen, Windows, macOS) reports and honours places.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
