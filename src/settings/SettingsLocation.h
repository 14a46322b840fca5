// Where Pairlore.ini lives.
//
// The file sits in the program's folder. Where that folder cannot be written (an install
// under /usr or Program Files), or something that is not ours stands at the file's place
// there, it sits in the user's configuration folder instead, and is both read and written
// there, so settings are never silently lost. A file already in the program's folder is not
// forgotten then: while the configuration folder has none yet, it is copied there once and
// carries on from there. Where neither folder can be written, the file is still read: the
// configuration folder's, when it has one, as the one that took over.
//
// Paths are as NativePath.h describes, so a folder whose name is not UTF-8 works as well.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

inline constexpr char kSettingsFileName[] = "Pairlore.ini";

// Where to read and write the file, and which file to copy there first (empty: none).
struct SettingsLocation {
    QString filePath;
    QString seedFrom;
};

// What the choice needs to know of the folders and files.
struct SettingsPlaceChecks {
    // A new file can be made in the folder.
    std::function<bool(const QString& folder)> canWriteFolder;
    // A file that can be read is there (a regular file, or a link to one).
    std::function<bool(const QString& file)> holdsFile;
    // The settings may be kept there: see mayKeepSettingsAt.
    std::function<bool(const QString& file)> mayKeep;
};

// Chooses the location from the two folders (an empty configuration folder: there is none).
// The program's folder wins when the file may be kept there and the folder can be written;
// then the configuration folder, likewise; when neither will do, the configuration folder's
// file when there is one, else the program folder's, where the file can at least be read.
SettingsLocation chooseSettingsLocation(const QString& programFolder, const QString& configFolder,
                                        const SettingsPlaceChecks& checks);

// Whether the settings may be kept at `file`: nothing is there yet, or a regular file, or a
// symbolic link that leads to a whole settings file (which is then written through the
// link). A folder, device, FIFO or socket there, a dangling link, or a link to anything else
// is not ours and is left alone.
bool mayKeepSettingsAt(const QString& file);

// Whether `file` is a symbolic link that leads to a regular file that reads as a whole
// settings file.
bool linksToWholeSettingsFile(const QString& file);

// Whether a new file can be made in the folder: tries it with a file that is removed again,
// after making the folder when it is missing.
bool canWriteFolder(const QString& folder);

// Chooses the location on the real folders (with canWriteFolder unless another check is
// given), copies the seed file when there is one (no more of it than any read takes), and
// returns the file's path.
QString resolveSettingsFile(const QString& programFolder, const QString& configFolder,
                            const std::function<bool(const QString&)>& canWrite = canWriteFolder);

// The user's configuration folder for Pairlore, from the environment variables `env` gives
// (as bytes; empty when unset), as the desktop's conventions place it: $XDG_CONFIG_HOME when
// it is an absolute path, else $HOME/.config, then /Pairlore. Empty when there is no usable
// home: HOME unset, empty, not absolute or not an existing folder. Never a folder at the
// root of the file system for want of a home.
QString userConfigFolder(const std::function<QByteArray(const char* name)>& env);

// The user's data folder for Pairlore (where the records of play are kept), chosen as the
// configuration folder is: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share, then /Pairlore. Empty when there is no usable home.
QString userDataFolder(const std::function<QByteArray(const char* name)>& env);
