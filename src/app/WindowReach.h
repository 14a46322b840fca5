// Keeping the main window within reach: a stored place whose title bar lies on no screen
// is moved onto the nearest screen, at its stored size, shrunk to fit where it must.
#pragma once

#include <QList>
#include <QRect>

// The outer frame `frame`, moved (and shrunk) so that its top strip of `titleBarHeight`
// pixels overlaps at least one of `screens`; unchanged when it already does, or when there
// is no screen at all.
QRect keepWithinReach(const QRect& frame, const QList<QRect>& screens, int titleBarHeight);
