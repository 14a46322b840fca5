/*
 * Settles which Pairlore.ini the program reads and writes, and builds the per-user folder paths
 * from environment variables. The choice itself, chooseSettingsLocation, touches the disk only
 * through the callbacks it is given; resolveSettingsFile fills these with real file checks, then
 * creates the chosen folder and copies the seed file before returning the path. The returned path
 * is therefore meant to be opened only after that call.
 */
#include "SettingsLocation.h"

#include "NativePath.h"
#include "SafeFile.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString fileIn(const QString& folder) {
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QLatin1String(kSettingsFileName);
}

bool isFolder(const QString& path) {
#ifdef Q_OS_UNIX
    // stat follows symbolic links, so a link that leads to a folder counts as one.
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
#else
    return !path.isEmpty();
#endif
}

} // namespace

SettingsLocation chooseSettingsLocation(const QString& programFolder, const QString& configFolder,
                                        const SettingsPlaceChecks& checks) {
    const QString programFile = fileIn(programFolder);
    // mayKeep is asked first: canWriteFolder creates the folder and a trial file, which is
    // pointless where the file may not be kept.
    if (checks.mayKeep(programFile) && checks.canWriteFolder(programFolder))
        return {programFile, {}};
    // Must come before fileIn, which would turn an empty folder into "/Pairlore.ini" at the root
    // of the file system.
    if (configFolder.isEmpty())
        return {programFile, {}};
    const QString configFile = fileIn(configFolder);
    if (checks.mayKeep(configFile) && checks.canWriteFolder(configFolder)) {
        // A file already in the configuration folder rules out the copy, so later starts do not
        // overwrite newer settings with the old ones.
        const bool seed = !checks.holdsFile(configFile) && checks.holdsFile(programFile) &&
                          checks.mayKeep(programFile);
        return {configFile, seed ? programFile : QString()};
    }
    // Nowhere to write: the stored options are still read, from the file that took over.
    if (checks.holdsFile(configFile) && checks.mayKeep(configFile))
        return {configFile, {}};
    return {programFile, {}};
}

bool linksToWholeSettingsFile(const QString& file) {
    if (fileKind(file) != FileKind::LinkToRegular)
        return false;
    QStringList lines;
    // Only the first 23 lines are decoded, so a longer file passes when those lines read well.
    return readSettingsFile(file, kSettingsLineCount, lines) && isWholeSettingsFile(lines);
}

bool mayKeepSettingsAt(const QString& file) {
    switch (fileKind(file)) {
    case FileKind::Missing:
    case FileKind::Regular:
        return true;
    case FileKind::LinkToRegular:
        return linksToWholeSettingsFile(file);
    case FileKind::Other:
        break;
    }
    return false;
}

bool canWriteFolder(const QString& folder) {
    // The folder has to exist before the trial file can be made in it, hence this order.
    return makeFolder(folder) && canCreateFileIn(folder);
}

QString resolveSettingsFile(const QString& programFolder, const QString& configFolder,
                            const std::function<bool(const QString&)>& canWrite) {
    SettingsPlaceChecks checks;
    checks.canWriteFolder = canWrite;
    checks.holdsFile = [](const QString& file) {
        const FileKind kind = fileKind(file);
        return kind == FileKind::Regular || kind == FileKind::LinkToRegular;
    };
    checks.mayKeep = mayKeepSettingsAt;
    const SettingsLocation location = chooseSettingsLocation(programFolder, configFolder, checks);
    // The configuration folder may not exist yet; the file can only be written once it does.
    makeFolder(folderOfPath(location.filePath));
    if (!location.seedFrom.isEmpty()) {
        // Copied atomically, and no more than a read would take; should it fail, the next
        // read finds no file and writes the defaults here, while the program folder's file
        // stays as it was.
        QByteArray bytes;
        if (readSettingsBytes(location.seedFrom, bytes))
            replaceFileAtomically(location.filePath, bytes);
    }
    return location.filePath;
}

namespace {

// $<variable>/Pairlore when it is an absolute path, else $HOME/<underHome>/Pairlore; empty
// without a usable home.
QString userFolder(const std::function<QByteArray(const char* name)>& env, const char* variable,
                   const QString& underHome) {
    const auto absolute = [](const QByteArray& path) {
        return path.startsWith('/');
    };
    QString base;
    const QByteArray xdg = env(variable);
    // An unset, empty or relative value falls through to HOME. An absolute one is taken without
    // checking that the folder exists.
    if (absolute(xdg)) {
        base = pathFromNative(xdg);
    } else {
        const QByteArray home = env("HOME");
        if (!absolute(home) || !isFolder(pathFromNative(home)))
            return {};
        base = pathFromNative(home);
        if (!base.endsWith(u'/'))
            base += u'/';
        base += underHome;
    }
    // HOME=/home/u with ".config" gives "/home/u/.config/Pairlore"; a base already ending in a
    // slash gets no second one.
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + QStringLiteral("Pairlore");
}

} // namespace

QString userConfigFolder(const std::function<QByteArray(const char* name)>& env) {
    return userFolder(env, "XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString userDataFolder(const std::function<QByteArray(const char* name)>& env) {
    return userFolder(env, "XDG_DATA_HOME", QStringLiteral(".local/share"));
}
