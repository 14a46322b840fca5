#include "RecordStore.h"

#include "NativePath.h"
#include "RecordsFile.h"
#include "SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace {

// The names tried for a file set aside, records-set-aside-1.json and on.
constexpr int kSetAsideNames = 1000;
// How long a copy waits for the other to finish its write; it takes well under a second.
constexpr int kLockWaitMs = 5000;
// A scratch file of a write is this old only when the write was cut off.
constexpr qint64 kStaleScratchSeconds = 5 * 60;

// An exclusive lock on a private lock file, held while it lives. Where it cannot be had in
// time (or at all) the work goes on without it: a game is better recorded unguarded than
// not at all.
class FileLock {
public:
    explicit FileLock(const QString& path) {
#ifdef Q_OS_UNIX
        // The same kind of lock file as the single-copy lock.
        m_fd = openPrivateLockFile(path);
        for (int waited = 0; m_fd >= 0; waited += 10) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= kLockWaitMs)
                break;
            QThread::msleep(10);
        }
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
#else
        m_lock.emplace(path);
        m_lock->setStaleLockTime(30000);
        m_lock->tryLock(kLockWaitMs);
#endif
    }
    ~FileLock() {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
#endif
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::optional<QLockFile> m_lock;
#endif
};

// Moves `from` to `to` unless something (even a dangling link) is at `to`.
bool renameNoReplace(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A hard link is made only where nothing is; then the old name goes.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
#else
    return !QFileInfo(to).exists() && !QFileInfo(to).isSymLink() && QFile::rename(from, to);
#endif
}

// Whether `name` is one a write of `file` gives its scratch file: the file's name, a dot and
// a random number in base 36.
bool isScratchName(const QString& name, const QString& file) {
    if (!name.startsWith(file + u'.'))
        return false;
    const QStringView suffix = QStringView(name).mid(file.size() + 1);
    if (suffix.isEmpty() || suffix.size() > 13)
        return false;
    return std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

} // namespace

RecordStore::RecordStore(QString folder)
    : m_folder(std::move(folder))
    , m_persistent(!m_folder.isEmpty()) {
}

QString RecordStore::filePath() const {
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

const RecordBook& RecordStore::book() {
    if (!m_loaded)
        load();
    return m_book;
}

void RecordStore::load() {
    m_loaded = true;
    if (!m_persistent)
        return;
    // The file is read and replaced as the settings file is: only a regular file, without
    // waiting on a FIFO or device, never more than the cap, and through a link only to a
    // file that read as records.
    const FileKind kind = fileKind(filePath());
    m_throughLink = ThroughLink::Refuse;
    if (kind == FileKind::Missing) {
        m_book = RecordBook();
        return;
    }
    QByteArray bytes;
    bool cut = false;
    if (!readRegularFile(filePath(), kFileCap, bytes, cut)) {
        // Something that is there but cannot be read is not ours to replace.
        m_persistent = false;
        return;
    }
    const RecordsFile::Decoded decoded = cut ? RecordsFile::Decoded{} : RecordsFile::decode(bytes);
    if (decoded.status == RecordsFile::Status::Read) {
        m_book = decoded.book;
        if (kind == FileKind::LinkToRegular)
            m_throughLink = ThroughLink::Follow;
        return;
    }
    // Keep the file for whoever wants to look at it or for a newer program, and begin
    // afresh. If it cannot be moved, it must not be overwritten either.
    if (!setAside())
        m_persistent = false;
    m_book = RecordBook();
}

bool RecordStore::setAside() {
    // The first free name: anything already there, a dangling link too, is passed over and
    // left as it is.
    const QDir dir(m_folder);
    for (int n = 1; n <= kSetAsideNames; ++n) {
        const QString name = dir.filePath(QStringLiteral("records-set-aside-%1.json").arg(n));
        if (fileKind(name) != FileKind::Missing)
            continue;
        if (renameNoReplace(filePath(), name)) {
            m_setAside = name;
            return true;
        }
        // Taken meanwhile: the next one. Any other failure will not pass with another name.
        if (fileKind(name) == FileKind::Missing)
            return false;
    }
    return false;
}

void RecordStore::removeStaleScratch() const {
#ifdef Q_OS_UNIX
    // A write killed midway leaves its scratch file beside the file. Ours are removed once
    // they are old enough that no write can still be making them.
    const QString file = QString::fromLatin1(kFileName);
    const QDir dir(m_folder);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QStringList names =
        dir.entryList({file + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!isScratchName(name, file))
            continue;
        const QByteArray path = nativePath(dir.filePath(name));
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime > kStaleScratchSeconds)
            ::unlink(path.constData());
    }
#endif
}

bool RecordStore::save() {
    // A folder that cannot be made, or something at the file's place that is not ours to
    // replace, stays so: the records are kept for the session.
    const FileKind kind = fileKind(filePath());
    if (!makeFolder(m_folder) || kind == FileKind::Other ||
        (kind == FileKind::LinkToRegular && m_throughLink == ThroughLink::Refuse)) {
        m_persistent = false;
        return false;
    }
    RecordsFile::Kept kept;
    const QByteArray bytes = RecordsFile::encode(m_book, kFileCap, kept);
    if (!replaceFileAtomically(filePath(), bytes, m_throughLink))
        return false; // tried again after the next game
    if (kept.pairings < m_book.pairings().size() || kept.solos < m_book.solos().size()) {
        m_dropped += m_book.pairings().size() - kept.pairings;
        m_dropped += m_book.solos().size() - kept.solos;
        auto pairings = m_book.pairings();
        auto solos = m_book.solos();
        pairings.resize(kept.pairings);
        solos.resize(kept.solos);
        m_book = RecordBook(std::move(pairings), std::move(solos));
    }
    return true;
}

bool RecordStore::record(const GameResult& result, const QDateTime& when) {
    return isRecordable(result) && add({result, when});
}

bool RecordStore::record(const UnfinishedDeal& deal, const QDateTime& when) {
    return isRecordable(deal) && add({deal, when});
}

bool RecordStore::record(const SoloGame& game, const QDateTime& when) {
    return isRecordable(game) && add({game, when});
}

bool RecordStore::add(const Change& change) {
    if (!m_loaded)
        load();
    if (!m_persistent) {
        change.addTo(m_book);
        return true;
    }
    m_unsaved.push_back(change);
    makeFolder(m_folder);
    // Another copy of the program may have added games since the last look: the file is
    // read again and written back with this session's games added, while that copy waits.
    const FileLock lock(folderHoldingFile(filePath()) + u'/' + QLatin1String(kLockName));
    removeStaleScratch();
    const RecordBook held = m_book;
    load();
    if (!m_persistent) {
        // The file cannot be read any more: what this session holds goes on in memory.
        m_book = held;
        change.addTo(m_book);
        m_unsaved.clear();
        return true;
    }
    for (const Change& unsaved : m_unsaved)
        unsaved.addTo(m_book);
    if (save() || !m_persistent)
        m_unsaved.clear();
    return true;
}

void RecordStore::clear() {
    m_loaded = true;
    m_book.clear();
    m_unsaved.clear();
    if (!m_persistent)
        return;
    const FileLock lock(folderHoldingFile(filePath()) + u'/' + QLatin1String(kLockName));
    save();
}
