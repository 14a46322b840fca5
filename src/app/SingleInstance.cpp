#include "SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// A lock file that holds no readable owner is treated as left over once it is this old;
// younger, it may belong to a copy that is starting at this very moment.
constexpr int kUnreadableLockAgeMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString& settingsPath, const QString& lockFolder) {
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(settingsPath).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_path = QDir(lockFolder).filePath(QStringLiteral("pairlore-%1.lock").arg(QLatin1String(key)));
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(kUnreadableLockAgeMs);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QLockFile holds an OS lock on the file while we run; it removes a lock file only when
    // it can take that OS lock itself, so a running copy's lock is never stolen.
    return m_lock->tryLock(0);
}

QString SingleInstance::defaultLockFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString SingleInstance::warningTitle() {
    return QCoreApplication::translate("SingleInstance", "Warning");
}

QString SingleInstance::warningText() {
    return QCoreApplication::translate("SingleInstance",
                                       "Pairlore is already running in the system;\r\n"
                                       "a second copy can not be run simultaneously.");
}
