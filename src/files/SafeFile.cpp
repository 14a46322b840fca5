#include "SafeFile.h"

#include "NativePath.h"

#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#endif

namespace {

#ifdef Q_OS_UNIX

// A name for a file of our own beside `path`, unlikely to be taken.
QByteArray scratchNameBeside(const QByteArray& path) {
    return path + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// Creates a new file of our own beside `path` (never opening one that is there already,
// nor following a link), for writing. Returns its descriptor, or -1.
int createScratchBeside(const QByteArray& path, QByteArray& scratch) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        scratch = scratchNameBeside(path);
        const int fd =
            ::open(scratch.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

#endif

} // namespace

FileKind fileKind(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = nativePath(path);
    struct stat own {};
    if (::lstat(native.constData(), &own) != 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Other;
    if (S_ISREG(own.st_mode))
        return FileKind::Regular;
    if (!S_ISLNK(own.st_mode))
        return FileKind::Other;
    struct stat target {};
    if (::stat(native.constData(), &target) == 0 && S_ISREG(target.st_mode))
        return FileKind::LinkToRegular;
    return FileKind::Other;
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileKind::Missing;
    if (!info.isFile())
        return FileKind::Other;
    return info.isSymLink() ? FileKind::LinkToRegular : FileKind::Regular;
#endif
}

QString folderHoldingFile(const QString& path) {
#ifdef Q_OS_UNIX
    if (fileKind(path) == FileKind::LinkToRegular) {
        if (char* real = ::realpath(nativePath(path).constData(), nullptr)) {
            const QString target = pathFromNative(real);
            std::free(real);
            return folderOfPath(target);
        }
    }
#endif
    return folderOfPath(path);
}

#ifdef Q_OS_UNIX
int openPrivateLockFile(const QString& path) {
    const QByteArray native = nativePath(path);
    const int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == ENOSPC))
        fd = ::open(native.constData(), O_RDONLY | flags);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}
#endif

bool readRegularFile(const QString& path, qsizetype cap, QByteArray& bytes, bool& cut) {
    bytes.clear();
    cut = false;
#ifdef Q_OS_UNIX
    const QByteArray native = nativePath(path);
    // Looked at before it is opened: opening a device or a FIFO can itself wait or act.
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Without blocking, in case something else was put there meanwhile; checked again on
    // what was opened.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // One byte beyond the cap tells whether the file goes on.
    QByteArray buffer(cap + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (ok && got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, size_t(buffer.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    if (!ok)
        return false;
    buffer.truncate(got);
#else
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray buffer = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError)
        return false;
#endif
    if (buffer.size() > cap) {
        buffer.truncate(cap);
        cut = true;
    }
    bytes = buffer;
    return true;
}

bool replaceFileAtomically(const QString& path, const QByteArray& bytes, ThroughLink link) {
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Other)
        return false;
    if (kind == FileKind::LinkToRegular && link != ThroughLink::Follow)
        return false;
#ifdef Q_OS_UNIX
    QByteArray target = nativePath(path);
    struct stat old {};
    const bool replacing = kind != FileKind::Missing;
    if (replacing) {
        // Through a link the file it leads to is replaced, in its own folder; the link stays.
        if (kind == FileKind::LinkToRegular) {
            char* real = ::realpath(target.constData(), nullptr);
            if (!real)
                return false;
            target = real;
            std::free(real);
        }
        if (::stat(target.constData(), &old) != 0 || !S_ISREG(old.st_mode))
            return false;
        // A file made read-only is left as it is.
        if (::access(target.constData(), W_OK) != 0)
            return false;
    }
    // Written beside the file and renamed over it only when whole and on the disk: a crash
    // or a full disk leaves the old file as it was.
    QByteArray scratch;
    const int fd = createScratchBeside(target, scratch);
    if (fd < 0)
        return false;
    bool ok = true;
    if (replacing) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        // Only root may give the file back to its owner; for anyone else it is theirs.
        if (ok && ::geteuid() == 0)
            ok = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    }
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(scratch.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(scratch.constData());
    return ok;
#else
    // QSaveFile writes beside the file and renames over it only in commit(). On a full
    // disk commit() can still report success and leave an empty file unless each write and
    // a flush were checked first: so they are, and the new file is dropped at the first
    // one that fails, which leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
#endif
}

bool makeFolder(const QString& folder) {
    if (folder.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    const QByteArray native = nativePath(folder);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const QString parent = folderOfPath(folder);
    if (parent != folder && !makeFolder(parent))
        return false;
    if (::mkdir(native.constData(), 0777) == 0 || errno == EEXIST)
        return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
    return false;
#else
    return QDir().mkpath(folder);
#endif
}

bool canCreateFileIn(const QString& folder) {
#ifdef Q_OS_UNIX
    QByteArray probe;
    const int fd = createScratchBeside(nativePath(folder) + "/Pairlore-probe", probe);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
#else
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("Pairlore-probe-XXXXXX")));
    return probe.open(); // removed again when probe goes
#endif
}
