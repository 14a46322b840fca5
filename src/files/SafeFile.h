// Files the program keeps (the settings, the table switches, the records and their locks),
// read and written so that nothing at their paths can make the program hang or write
// somewhere else.
//
// Only regular files are read or written. Whatever else may stand at a file's path (a
// folder, a device, a FIFO, a socket, or a link to one of them) is never opened, so nothing
// hangs on it and nothing replaces it. A read stops at a cap its caller names. Paths are as
// NativePath.h describes.
#pragma once

#include <QByteArray>
#include <QString>

// What stands at a path, looked at without opening it.
enum class FileKind {
    Missing,       // nothing (and no link)
    Regular,       // a regular file
    LinkToRegular, // a symbolic link (or chain of them) that ends at a regular file
    Other,         // a folder, device, FIFO, socket, dangling link, or a link to any of these
};
FileKind fileKind(const QString& path);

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

// Reads a regular file (also through links), at most `cap` bytes of it, without waiting on
// anything; `cut` tells whether the file goes on past the cap. False when the path is not a
// regular file or it cannot be opened or read.
bool readRegularFile(const QString& path, qsizetype cap, QByteArray& bytes, bool& cut);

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
bool replaceFileAtomically(const QString& path, const QByteArray& bytes,
                           ThroughLink link = ThroughLink::Refuse);

// Makes the folder and any missing folders above it. True when it exists afterwards.
bool makeFolder(const QString& folder);

// Whether a new file can be made in the existing folder: tries it with a file that is
// removed again at once.
bool canCreateFileIn(const QString& folder);
