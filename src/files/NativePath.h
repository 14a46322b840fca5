// File names as the file system spells them. On Unix a name is bytes, not necessarily valid
// UTF-8 (a folder copied from an old disk, a name in another code page). Such a name must
// still be opened, written and locked, so a path travels through the program as a QString
// that keeps every byte: valid UTF-8 is decoded as usual, and each byte that is not part of
// valid UTF-8 is kept as the lone surrogate U+DC00 + byte, which no real text contains.
// Every file the program keeps (SafeFile.h) and every folder it looks for is reached through
// these; Qt's file classes would lose those bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of a path for the file system.
QByteArray nativePath(const QString& path);

// The path of bytes the file system gave, every byte kept.
QString pathFromNative(QByteArrayView bytes);

// The folder part of a path ("/a/b" of "/a/b/c"; "/" of "/c"; "." of "c").
QString folderOfPath(const QString& path);
