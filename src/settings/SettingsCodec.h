// The settings file's 23 lines as text, without any file: turning them into option values
// and window placement, and the values back into lines.
#pragma once

#include "ManageINIFile.h"

#include <QString>
#include <QStringList>

struct OptionValues;

inline constexpr int kSettingsLineCount = 23;

// The first line of the file's window frame (height); width, top and left follow.
inline constexpr int kFirstPlacementLine = 20;

// Applies the lines (as read: line breaks removed, blanks at their start skipped) to the
// options and the window, each value right after its conversion. Returns 0 when every line
// was applied, else the number (1-based) of the line where it stopped; the values before it
// stay applied. Fewer than 23 lines applies nothing.
int applySettingsLines(const QStringList& lines, OptionValues& options, SettingsWindow& window);

// Whether the lines read as a whole settings file: all 23 there and each one's value of the
// right kind, so that applying them would stop nowhere. Touches no options or window.
bool isWholeSettingsFile(const QStringList& lines);

// The 23 lines that hold the options and the window's frame.
QStringList settingsLines(const OptionValues& options, const WindowPlacement& placement);

// The lines with their frame lines (20..23) set to the placement. Needs 23 lines.
QStringList withPlacement(QStringList lines, const WindowPlacement& placement);

// A frame value as the file holds it: plain decimal, no exponent, the shortest text that
// reads back as the same single-precision value.
QString twipsText(float twips);
