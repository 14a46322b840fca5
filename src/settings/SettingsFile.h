// Reading the settings file and files of its kind (the table switches, the desktop's
// kdeglobals) as lines. The reads are those of SafeFile.h: a regular file only (also
// through links), never waiting on anything, at most kSettingsFileCap bytes. Writing goes
// through replaceFileAtomically (SafeFile.h) with bytes from encodeSettingsLines.
#pragma once

#include "SettingsLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a regular file (also through links), at most kSettingsFileCap bytes of it, without
// waiting on anything. When the file goes on past the cap, the line cut there is dropped:
// bytes holds only the lines that end within the cap. False when the path is not a regular
// file or it cannot be opened or read.
bool readSettingsBytes(const QString& path, QByteArray& bytes);

// Reads the first maxLines lines of the file (fewer when it has fewer) as readSettingsBytes
// does. The file is closed again before this returns.
bool readSettingsFile(const QString& path, qsizetype maxLines, QStringList& lines);
