// Whole files in tests: the bytes of one read, and one written in a single step.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What a missing or unreadable file reads as: text no test writes, so a file that is not
// there never passes for an empty one.
inline const QByteArray kNoFile("<no file>");

// The whole file at `path`, or kNoFile.
inline QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : kNoFile;
}

// Writes `bytes` as the whole file at `path`, replacing what it held; false when the file
// cannot be opened or not all of it is written.
[[nodiscard]] inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
