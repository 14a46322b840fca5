// The settings file's bytes: splitting them into lines and decoding them, encoding lines,
// and reading and writing the file itself.
//
// Only regular files are read or written. Whatever else may stand at the file's path (a
// folder, a device, a FIFO, a socket, or a link to one of them) is never opened, so nothing
// hangs on it and nothing replaces it. Reads stop at kSettingsFileCap bytes: the file is a
// few hundred bytes, and a huge one is damaged, not worth reading to its end.
// Paths are as NativePath.h describes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// No more than this is read of any settings file.
inline constexpr qsizetype kSettingsFileCap = 64 * 1024;

// What stands at a path, looked at without opening it.
enum class SettingsFileKind {
    Missing,       // nothing (and no link)
    Regular,       // a regular file
    LinkToRegular, // a symbolic link (or chain of them) that ends at a regular file
    Other,         // a folder, device, FIFO, socket, dangling link, or a link to any of these
};
SettingsFileKind settingsFileKind(const QString& path);

// The folder that really holds the file at `path`: through a link that ends at a regular
// file, the folder of that file, so that two links to one file share the locks kept beside it.
QString folderHoldingFile(const QString& path);

#ifdef Q_OS_UNIX
// Opens the lock file at `path` for flock, making it when missing: never through a link,
// never inherited by a program we start (which would keep the lock alive after we end), and
// private to the user (0600). Where it cannot be made (a folder we may only read), an
// existing one is opened for reading, which is all flock needs. Only a regular file of this
// user's own is kept, or another user could hold the lock by making the file first. Gives the
// descriptor, or -1 with errno set: EPERM when what stands there is not such a file.
int openPrivateLockFile(const QString& path);
#endif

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

// Reads a regular file (also through links), at most `cap` bytes of it, without waiting on
// anything; `cut` tells whether the file goes on past the cap. False when the path is not a
// regular file or it cannot be opened or read. The records of play read their file so too.
bool readRegularFile(const QString& path, qsizetype cap, QByteArray& bytes, bool& cut);

// Reads a regular file (also through links), at most kSettingsFileCap bytes of it, without
// waiting on anything. When the file goes on past the cap, the line cut there is dropped:
// bytes holds only the lines that end within the cap. False when the path is not a regular
// file or it cannot be opened or read.
bool readSettingsBytes(const QString& path, QByteArray& bytes);

// Reads the first maxLines lines of the file (fewer when it has fewer) as readSettingsBytes
// does. The file is closed again before this returns.
bool readSettingsFile(const QString& path, qsizetype maxLines, QStringList& lines);

// Whether a write may go through a symbolic link at the path.
enum class ThroughLink {
    Refuse, // a link at the path is left alone, and so is what it points to
    Follow, // a link to a regular file is kept and the file it leads to is replaced
};

// Replaces the file with the bytes as one step: it ends up either whole old or whole new,
// whatever happens meanwhile (crash, kill, full disk). Only a missing file (created) or a
// regular file that may be written is replaced; a link only as `link` allows. The new file
// keeps the old one's permissions (and owner, where we may set it). False when it was not
// replaced.
bool writeSettingsFile(const QString& path, const QByteArray& bytes,
                       ThroughLink link = ThroughLink::Refuse);

// Makes the folder and any missing folders above it. True when it exists afterwards.
bool makeFolder(const QString& folder);

// Whether a new file can be made in the existing folder: tries it with a file that is
// removed again at once.
bool canCreateFileIn(const QString& folder);
