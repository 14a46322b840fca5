// The main window's outer frame as the settings file stores it: its size and place in twips
// (pixels * 15), read back at start and written at exit. A frame given before the window
// first appears waits until then, when the frame the window manager puts around it is
// known; a stored frame is fitted to the screens (see WindowReach.h). Where the windowing
// system neither tells nor honours a window's place (Wayland), the stored place is kept as
// it was read and written back unchanged.
#pragma once

#include "ManageINIFile.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QMainWindow;

class WindowFrame : public QObject, public SettingsWindow {
    Q_OBJECT

public:
    // The design of the window the frame is around.
    struct Design {
        QPoint clientPlace;  // where the area below the menu bar starts at the first start
        QSize clientSize;    // that area's size, the status bar included
        QSize minimumTable;  // the smallest table a stored size may leave
        int statusBarHeight; // the status bar under the table
    };

    // The frame of `window`, which has its menu bar and status bar. `placesKnown` says
    // whether the windowing system reports and honours the window's place.
    WindowFrame(QMainWindow& window, const Design& design, bool placesKnown);

    bool placesKnown() const { return m_placesKnown; }

    // Gives the window its design size at its design place: a position given with the size
    // is the inside's, so whatever frame the window manager puts around it, the area below
    // the menu bar is where it was designed to be.
    void placeAtDesign();
    // Called when the window first shows: a stored frame waits for its first appearance,
    // and a stored place on a screen that is gone is brought back within reach.
    void firstShown();

    // SettingsWindow: a maximised or minimised window gives its normal place.
    WindowPlacement outerPlacement() const override;
    bool setOuterHeight(float twips) override;
    bool setOuterWidth(float twips) override;
    bool setOuterTop(float twips) override;
    bool setOuterLeft(float twips) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    QRect outerRect() const;
    bool setOuterRect(const QRect& outer);
    // Gives the window the stored frame it has not taken yet, fitted to the screens, with
    // the frame the window manager puts around it as it is now known.
    void applyPendingOuter();
    QSize minimumInnerSize() const;
    // The stored frame `outer` fitted to show: to the screens where places are known, else
    // only its size, to the screen the window is on.
    QRect fittedOuter(const QRect& outer, const QSize& minimum) const;
    // The outer frame's place at the first start: the area below the menu bar at its design
    // place, with the frame as it is now known.
    QPoint designOuterPlace() const;
    // One stored size or place applied to the outer frame; false when it is out of reach.
    bool changeOuter(float twips, void (*change)(QRect&, int));
    // A stored place kept as it is, where the window's place is not known; false when it is
    // out of reach.
    static bool keepPlace(float twips, std::optional<float>& kept);

    QMainWindow& m_window;
    Design m_design;
    // A stored outer frame the window has not taken yet: given before the window first
    // appeared, when the frame the window manager puts around it was not known.
    std::optional<QRect> m_pendingOuter;
    // Where the window's place is not known (Wayland), the stored place read at start is
    // kept in twips and written back as it was; before one is read, the design place is.
    bool m_placesKnown = true;
    std::optional<float> m_keptTop;
    std::optional<float> m_keptLeft;
};
