#include "SettingsLocation.h"

#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

QString fileIn(const QString& folder) {
    return QDir(folder).filePath(QLatin1String(kSettingsFileName));
}

} // namespace

SettingsLocation chooseSettingsLocation(const QString& programFolder, const QString& configFolder,
                                        const std::function<bool(const QString&)>& canWrite,
                                        const std::function<bool(const QString&)>& fileExists) {
    const QString programFile = fileIn(programFolder);
    if (canWrite(programFolder) || configFolder.isEmpty() || !canWrite(configFolder))
        return {programFile, {}};
    const QString configFile = fileIn(configFolder);
    if (!fileExists(configFile) && fileExists(programFile))
        return {configFile, programFile};
    return {configFile, {}};
}

bool canWriteFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("Pairlore-probe-XXXXXX")));
    return probe.open(); // removed again when probe goes
}

QString resolveSettingsFile(const QString& programFolder, const QString& configFolder,
                            const std::function<bool(const QString&)>& canWrite) {
    const SettingsLocation location =
        chooseSettingsLocation(programFolder, configFolder, canWrite,
                               [](const QString& path) { return QFileInfo(path).isFile(); });
    // The configuration folder may not exist yet; the file can only be written once it does.
    QDir().mkpath(QFileInfo(location.filePath).absolutePath());
    if (!location.seedFrom.isEmpty()) {
        // Copied whole and atomically; should it fail, the next read finds no file and
        // writes the defaults here, while the program folder's file stays as it was.
        QFile seed(location.seedFrom);
        if (seed.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = seed.readAll();
            seed.close();
            writeSettingsFile(location.filePath, bytes);
        }
    }
    return location.filePath;
}
