#include "ManageINIFile.h"

#include "OptionValues.h"
#include "SafeFile.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

#include "NativePath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <climits>
#include <unistd.h>
#endif

SettingsWindow::~SettingsWindow() = default;

namespace {

// Writes the lines, through a symbolic link only when it leads to a whole settings file
// (one of ours kept elsewhere); a link to anything else, and what it leads to, stay as they
// are, and so does anything at the path that is not a regular file.
bool writeLines(const QString& filePath, const QStringList& lines) {
    const ThroughLink link =
        linksToWholeSettingsFile(filePath) ? ThroughLink::Follow : ThroughLink::Refuse;
    return replaceFileAtomically(filePath, encodeSettingsLines(lines), link);
}

bool writeEverything(const OptionValues& options, const SettingsWindow& window,
                     const QString& filePath) {
    return writeLines(filePath, settingsLines(options, window.outerPlacement()));
}

// The folder of the program file, every byte of its name kept.
QString programFolder() {
#ifdef Q_OS_LINUX
    char target[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
    if (length > 0 && length < ssize_t(sizeof target))
        return folderOfPath(pathFromNative(QByteArrayView(target, length)));
#endif
    return QCoreApplication::applicationDirPath();
}

#ifndef PAIRLORE_INSTALLED_PROGRAM_DIR
#error "the build passes PAIRLORE_INSTALLED_PROGRAM_DIR, the folder the program is installed into"
#endif

// Whether two paths name one folder (through links too).
bool sameFolder(const QString& a, const QString& b) {
    const QString realA = QFileInfo(a).canonicalFilePath();
    return !realA.isEmpty() && realA == QFileInfo(b).canonicalFilePath();
}

// The user's configuration folder, or empty when there is none.
QString configFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return userConfigFolder([](const char* name) { return qgetenv(name); });
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
}

// Carries out the mode; false when it stopped at an error.
bool carryOut(SettingsMode mode, OptionValues& options, SettingsWindow& window,
              const QString& filePath) {
    QStringList lines;
    switch (mode) {
    case SettingsMode::Read:
        return readSettingsFile(filePath, kSettingsLineCount, lines) &&
               applySettingsLines(lines, options, window) == 0;
    case SettingsMode::WritePositionOnly:
        // The other lines go back as they were read, which means with the blanks at their
        // start skipped: the spacer lines come back empty.
        if (!readSettingsFile(filePath, kSettingsLineCount, lines) ||
            lines.size() < kSettingsLineCount)
            return false;
        return writeLines(filePath, withPlacement(lines, window.outerPlacement()));
    case SettingsMode::WriteEverything:
        break;
    }
    return writeEverything(options, window, filePath);
}

} // namespace

void ProcessINIFile(SettingsMode mode, OptionValues& options, SettingsWindow& window,
                    const QString& filePath) noexcept {
    bool done = false;
    try {
        done = carryOut(mode, options, window, filePath);
    } catch (...) {
    }
    if (done)
        return;
    // On any error (no file on the first start, a damaged line, a failed write) the values
    // applied so far stay applied and the file is written afresh in full from the values
    // held now: once, whatever that gives, and with no file of ours still open.
    try {
        writeEverything(options, window, filePath);
    } catch (...) {
    }
}

void ProcessINIFile(SettingsMode mode, OptionValues& options, SettingsWindow& window) noexcept {
    QString filePath;
    try {
        filePath = settingsFilePath();
    } catch (...) {
        return;
    }
    ProcessINIFile(mode, options, window, filePath);
}

QString recordsFolderPath() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return userDataFolder([](const char* name) { return qgetenv(name); });
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#endif
}

QString settingsFilePath() {
    const QString program = programFolder();
    // The folder the program is installed into (/usr/games for the Debian package) is the
    // system's, managed by its packages: nothing is written there, also not by root, who
    // could. The settings live in the user's configuration folder, taking a file beside the
    // program as their first contents, as from any folder that cannot be written.
    if (sameFolder(program, QStringLiteral(PAIRLORE_INSTALLED_PROGRAM_DIR))) {
        return resolveSettingsFile(program, configFolder(), [&program](const QString& folder) {
            return !sameFolder(folder, program) && canWriteFolder(folder);
        });
    }
    return resolveSettingsFile(program, configFolder());
}
