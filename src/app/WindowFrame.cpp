#include "WindowFrame.h"

#include "WindowReach.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// How much of the frame's top must lie on a screen for the title bar to be in reach.
constexpr int kTitleBarReach = 30;

// The available areas of the screens: where a window may be placed.
QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    return screens;
}

// Twips to pixels for a stored size or place; values no screen could hold are refused.
bool twipsToPixels(float twips, int& pixels) {
    constexpr float kLimit = 1'000'000.0f * 15.0f;
    if (!(twips > -kLimit && twips < kLimit))
        return false;
    pixels = static_cast<int>(std::lround(twips / 15.0f));
    return true;
}

} // namespace

WindowFrame::WindowFrame(QMainWindow& window, const Design& design, bool placesKnown)
    : QObject(&window)
    , m_window(window)
    , m_design(design)
    , m_placesKnown(placesKnown) {
}

void WindowFrame::placeAtDesign() {
    const int menuHeight = m_window.menuBar()->sizeHint().height();
    m_window.setGeometry(m_design.clientPlace.x(), m_design.clientPlace.y() - menuHeight,
                         m_design.clientSize.width(), menuHeight + m_design.clientSize.height());
}

void WindowFrame::firstShown() {
    // A stored frame waits for the window's first appearance, when its frame is known.
    m_window.windowHandle()->installEventFilter(this);
    if (m_pendingOuter || !m_placesKnown)
        return;
    // A stored place may lie on a screen that is gone: bring the title bar back in reach.
    const QRect outer = outerRect();
    const QRect reachable = keepWithinReach(outer, availableScreens(), kTitleBarReach);
    if (reachable != outer)
        setOuterRect(reachable);
}

QMargins WindowFrame::frameMargins() const {
    // Qt knows the frame only once the window is shown; before that the frame is the window.
    const QRect frame = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect WindowFrame::outerRect() const {
    if (m_pendingOuter)
        return *m_pendingOuter;
    const bool normal =
        !(m_window.isMaximized() || m_window.isMinimized() || m_window.isFullScreen());
    return (normal ? m_window.geometry() : m_window.normalGeometry()).marginsAdded(frameMargins());
}

WindowPlacement WindowFrame::outerPlacement() const {
    const QRect r = outerRect();
    WindowPlacement placement{
        static_cast<float>(r.height()) * 15.0f, static_cast<float>(r.width()) * 15.0f,
        static_cast<float>(r.top()) * 15.0f, static_cast<float>(r.left()) * 15.0f};
    if (!m_placesKnown) {
        // The size is the window's own; the place, which nothing here can know, is the one
        // read at start, unchanged, or the design place.
        const QPoint design = designOuterPlace();
        placement.top = m_keptTop.value_or(static_cast<float>(design.y()) * 15.0f);
        placement.left = m_keptLeft.value_or(static_cast<float>(design.x()) * 15.0f);
    }
    return placement;
}

QPoint WindowFrame::designOuterPlace() const {
    const QMargins margins = frameMargins();
    return {m_design.clientPlace.x() - margins.left(),
            m_design.clientPlace.y() - m_window.menuBar()->sizeHint().height() - margins.top()};
}

QRect WindowFrame::fittedOuter(const QRect& outer, const QSize& minimum) const {
    if (m_placesKnown)
        return fitStoredFrame(outer, availableScreens(), minimum, kTitleBarReach);
    // Only the compositor places the window, always in reach: the size is fitted to the
    // screen it shows on, and the place is left as it was.
    const QScreen* shownOn =
        m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return outer;
    return {outer.topLeft(), fitStoredSize(outer.size(), shownOn->availableSize(), minimum)};
}

bool WindowFrame::setOuterRect(const QRect& outer) {
    m_pendingOuter = outer;
    if (m_window.windowHandle() && m_window.windowHandle()->isExposed()) {
        applyPendingOuter();
        return true;
    }
    // Not on the screen yet, so its frame is not known: the window manager is asked to put
    // the frame's corner at the stored place (a position given alone is the frame's), and
    // the size is made right when the window first appears.
    const QRect fitted = fittedOuter(outer, minimumInnerSize());
    m_window.resize(fitted.size());
    if (m_placesKnown)
        m_window.move(fitted.topLeft());
    return true;
}

QSize WindowFrame::minimumInnerSize() const {
    // The menu bar, a usable table and the status bar with its three panels side by side,
    // each at least its least width (a long name in one is cut to fit).
    const QMenuBar* menuBar = m_window.menuBar();
    const int width = std::max({m_design.minimumTable.width(), menuBar->sizeHint().width(),
                                m_window.statusBar()->minimumSizeHint().width(),
                                m_window.minimumSizeHint().width()});
    return {width, menuBar->sizeHint().height() + m_design.minimumTable.height() +
                       m_design.statusBarHeight};
}

void WindowFrame::applyPendingOuter() {
    // The frame is known once the window is on the screen; none (offscreen, or a window
    // manager that draws none) leaves the inside as the frame.
    const QMargins margins = frameMargins();
    const QRect fitted = fittedOuter(*m_pendingOuter, minimumInnerSize().grownBy(margins));
    m_pendingOuter.reset();
    if (m_placesKnown)
        m_window.setGeometry(fitted.marginsRemoved(margins));
    else
        m_window.resize(fitted.marginsRemoved(margins).size());
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.windowHandle() && event->type() == QEvent::Expose && m_pendingOuter &&
        m_window.windowHandle()->isExposed())
        applyPendingOuter();
    return QObject::eventFilter(watched, event);
}

bool WindowFrame::changeOuter(float twips, void (*change)(QRect&, int)) {
    int px = 0;
    if (!twipsToPixels(twips, px))
        return false;
    QRect r = outerRect();
    change(r, px);
    return setOuterRect(r);
}

bool WindowFrame::keepPlace(float twips, std::optional<float>& kept) {
    int pixels = 0;
    if (!twipsToPixels(twips, pixels))
        return false;
    kept = twips;
    return true;
}

bool WindowFrame::setOuterHeight(float twips) {
    return changeOuter(twips, [](QRect& r, int px) { r.setHeight(px); });
}

bool WindowFrame::setOuterWidth(float twips) {
    return changeOuter(twips, [](QRect& r, int px) { r.setWidth(px); });
}

bool WindowFrame::setOuterTop(float twips) {
    if (!m_placesKnown)
        return keepPlace(twips, m_keptTop);
    return changeOuter(twips, [](QRect& r, int px) { r.moveTop(px); });
}

bool WindowFrame::setOuterLeft(float twips) {
    if (!m_placesKnown)
        return keepPlace(twips, m_keptLeft);
    return changeOuter(twips, [](QRect& r, int px) { r.moveLeft(px); });
}
