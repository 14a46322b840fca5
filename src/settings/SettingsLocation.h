// Where Pairlore.ini lives.
//
// The file sits in the program's folder. Where that folder cannot be written (an install
// under /usr or Program Files), it sits in the user's configuration folder instead, and is
// both read and written there, so settings are never silently lost. A file already in the
// program's folder is not forgotten then: while the configuration folder has none yet, it
// is copied there once and carries on from there.
#pragma once

#include <QString>

#include <functional>

inline constexpr char kSettingsFileName[] = "Pairlore.ini";

// Where to read and write the file, and which file to copy there first (empty: none).
struct SettingsLocation {
    QString filePath;
    QString seedFrom;
};

// Chooses the location from the two folders, whether a folder can be written and whether a
// file is there to read. The program's folder wins when it can be written; then the
// configuration folder; when neither can, the program's folder, where the file can at least
// be read.
SettingsLocation chooseSettingsLocation(const QString& programFolder, const QString& configFolder,
                                        const std::function<bool(const QString&)>& canWriteFolder,
                                        const std::function<bool(const QString&)>& fileExists);

// Whether a new file can be made in the folder: tries it with a temporary file, after
// making the folder when it is missing.
bool canWriteFolder(const QString& folder);

// Chooses the location on the real folders (with canWriteFolder unless another check is
// given), copies the seed file when there is one, and returns the file's path.
QString resolveSettingsFile(const QString& programFolder, const QString& configFolder,
                            const std::function<bool(const QString&)>& canWrite = canWriteFolder);
