// The settings file's bytes as lines, without any file: splitting bytes into decoded lines
// and encoding lines into bytes, within the bounds every settings file keeps.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// No more than this is read of any settings file: the file is a few hundred bytes, and a
// huge one is damaged, not worth reading to its end.
inline constexpr qsizetype kSettingsFileCap = 64 * 1024;

// Splits bytes into at most maxLines lines. A line ends at CR LF, LF or a lone CR and is
// taken without its line break; blanks at its start are skipped (so a line of blanks is
// empty). Each line is decoded as UTF-8 when it is valid UTF-8, else as Latin-1. A UTF-8
// byte order mark at the very start is not part of the first line.
QStringList decodeSettingsLines(QByteArrayView bytes, qsizetype maxLines);

// No line is written longer than this many UTF-16 code units; the longest the program makes
// (a window frame value) has fewer than a hundred.
inline constexpr qsizetype kSettingsLineCap = 128;

// The lines as UTF-8, each ended by CR LF and cut to kSettingsLineCap code units (never
// between the halves of a surrogate pair), so that what is written can always be read back
// whole: a line holds at most 3 bytes a code unit.
QByteArray encodeSettingsLines(const QStringList& lines);
