#include "SingleInstance.h"

#include "NativePath.h"
#include "SettingsFile.h"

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
    if (m_fd < 0) {
        const QByteArray path = nativePath(m_folder + QStringLiteral("/Pairlore.ini.lock"));
        // Never through a link (O_NOFOLLOW), never inherited by a program we start (which
        // would keep the lock alive after we end). Made private (0600), so no other user
        // can open it to hold its lock; in a folder we may only read, an existing one of
        // ours is opened for reading, which is all flock needs.
        const int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
        if (m_fd < 0 && (errno == EROFS || errno == EACCES || errno == ENOSPC))
            m_fd = ::open(path.constData(), O_RDONLY | flags);
        if (m_fd < 0) {
            m_failure =
                QStringLiteral("cannot open %1: %2")
                    .arg(pathFromNative(path), QString::fromLocal8Bit(std::strerror(errno)));
            return Claim::Unavailable;
        }
        // Someone else's file, or no regular file at all, is nothing we may lock: another
        // user could otherwise keep the game from starting by making it first.
        struct stat info {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            ::close(m_fd);
            m_fd = -1;
            m_failure =
                QStringLiteral("%1 is not a lock file of this user's").arg(pathFromNative(path));
            return Claim::Unavailable;
        }
    }
    int result = 0;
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
        m_lock = new QLockFile(m_folder + QStringLiteral("/Pairlore.ini.lock"));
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
    return QCoreApplication::translate("SingleInstance",
                                       "Pairlore is already running in the system;\r\n"
                                       "a second copy can not be run simultaneously.");
}
