// The settings file's bytes: splitting them into lines and decoding them, encoding lines,
// and reading and writing the file itself.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Splits bytes into at most maxLines lines. A line ends at CR LF, LF or a lone CR and is
// taken without its line break; blanks at its start are skipped (so a line of blanks is
// empty). Each line is decoded as UTF-8 when it is valid UTF-8, else as Latin-1.
QStringList decodeSettingsLines(QByteArrayView bytes, qsizetype maxLines);

// The lines as UTF-8, each ended by CR LF.
QByteArray encodeSettingsLines(const QStringList& lines);

// Reads the first maxLines lines of the file (fewer when it has fewer) into lines; the rest
// of the file is never read. False when the file cannot be opened or read. The file is
// closed again before this returns.
bool readSettingsFile(const QString& path, qsizetype maxLines, QStringList& lines);

// Replaces the file with the bytes as one step: it ends up either whole old or whole new,
// whatever happens meanwhile (crash, kill, full disk). False when it was not replaced.
bool writeSettingsFile(const QString& path, const QByteArray& bytes);
