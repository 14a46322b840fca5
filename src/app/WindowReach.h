// Keeping the main window within reach: a stored place whose title bar lies on no screen
// is moved onto the nearest screen, at its stored size, shrunk to fit where it must; a
// stored size no screen can show is brought within the screen the window lands on.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The outer frame `frame`, moved (and shrunk) so that its top strip of `titleBarHeight`
// pixels overlaps at least one of `screens`; unchanged when it already does, or when there
// is no screen at all.
QRect keepWithinReach(const QRect& frame, const QList<QRect>& screens, int titleBarHeight);

// The outer frame `frame` as stored, made fit to show: its width and height brought within
// the available area of the screen it lands on (the one its title bar overlaps most, else the
// nearest) and no smaller than `minimum` (unless that screen is smaller still). A frame whose
// size had to change is moved wholly onto that screen; then its title bar is kept in reach.
QRect fitStoredFrame(const QRect& frame, const QList<QRect>& screens, const QSize& minimum,
                     int titleBarHeight);

// A stored size made fit to show on a screen whose available area is `available`: within it,
// and no smaller than `minimum` (unless the screen is smaller still).
QSize fitStoredSize(const QSize& size, const QSize& available, const QSize& minimum);

// Whether the windowing system tells the program where its windows are and puts them where
// the program asks. A Wayland compositor does neither: it alone places the windows, and Qt
// reports each at the corner of its screen.
bool windowPlacesKnown();
