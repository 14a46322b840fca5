/*
 * Takes a per-folder lock that tells a starting process whether another copy is running. The
 * constructor only works out the folder; acquire() opens the lock file and tries the lock without
 * waiting, and may be called again after a refusal. The open descriptor, or the QLockFile off
 * Unix, holds the claim until the destructor lets it go.
 */
#include "SingleInstance.h"

#include "SafeFile.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace {

// The lock file, beside the settings file.
constexpr char kLockFileName[] = "Pairlore.ini.lock";

} // namespace

SingleInstance::SingleInstance(const QString& settingsPath)
    : m_folder(folderHoldingFile(settingsPath)) {
}

SingleInstance::~SingleInstance() {
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#else
    delete m_lock;
#endif
}

SingleInstance::Claim SingleInstance::acquire() {
#ifdef Q_OS_UNIX
    // A repeated call reuses the open descriptor and only tries the lock again.
    if (m_fd < 0) {
        const QString path = m_folder + u'/' + QLatin1String(kLockFileName);
        m_fd = openPrivateLockFile(path);
        if (m_fd < 0) {
            // Saved at once, since building the strings below may change errno.
            const int error = errno;
            // Someone else's file, or no regular file at all, is nothing we may lock.
            m_failure = error == EPERM
                            ? QStringLiteral("%1 is not a lock file of this user's").arg(path)
                            : QStringLiteral("cannot open %1: %2")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(error)));
            return Claim::Unavailable;
        }
    }
    int result = 0;
    // A signal can interrupt the call without deciding anything, so EINTR means ask again.
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return Claim::Acquired;
    if (errno == EWOULDBLOCK)
        return Claim::HeldByAnother;
    m_failure = QStringLiteral("cannot lock %1: %2")
                    .arg(m_folder, QString::fromLocal8Bit(std::strerror(errno)));
    return Claim::Unavailable;
#else
    // Elsewhere a lock file beside the settings file, which only a live copy holds.
    if (!m_lock) {
        m_lock = new QLockFile(m_folder + u'/' + QLatin1String(kLockFileName));
        // Zero turns off expiry by age: a game outlasting Qt's default of 30 seconds might
        // otherwise be taken for a leftover.
        m_lock->setStaleLockTime(0);
    }
    if (m_lock->tryLock(0))
        return Claim::Acquired;
    if (m_lock->error() == QLockFile::LockFailedError)
        return Claim::HeldByAnother;
    m_failure = QStringLiteral("cannot make a lock file in %1").arg(m_folder);
    return Claim::Unavailable;
#endif
}

QString SingleInstance::warningTitle() {
    return QCoreApplication::translate("SingleInstance", "Warning");
}

QString SingleInstance::warningText() {
    // The whole text, line break included, is the translation key; main() turns \r\n into \n only
    // after the lookup.
    return QCoreApplication::translate("SingleInstance",
                                       "Pairlore is already running in the system;\r\n"
                                       "a second copy can not be run simultaneously.");
}
