#include "HandoffSocket.h"

#include "HandoffRequest.h"
#include "NativePath.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(handoffLog, "pairlore.handoff", QtWarningMsg)

namespace handoff {

namespace {

// Connections read at once; more are closed unread.
constexpr int kMaxOpenConnections = 4;
// How often a second start looks again for a copy that is still starting.
constexpr int kRetryMs = 100;

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool fillAddress(const QByteArray& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Whether the process at the other end of `fd` is this user's.
bool peerIsOwnUser(int fd) {
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    // The socket's file is this user's alone (mode 0600 in a private folder).
    Q_UNUSED(fd);
    return true;
#endif
}

// One connection: a line read within the deadline, answered, closed.
class Connection : public QObject {
public:
    Connection(int fd, QObject* parent, std::function<void(Connection*, const QByteArray&)> done)
        : QObject(parent)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read, this)
        , m_done(std::move(done)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Connection::readSome);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            qCInfo(handoffLog, "dropped a request that did not come in time");
            finish({});
        });
        m_deadline.start(kDeadlineMs);
    }
    ~Connection() override { ::close(m_fd); }

    // Writes the answer (a few bytes into an empty buffer: it never waits) and closes.
    void answer(const char* text) {
        const size_t size = std::strlen(text);
        if (::send(m_fd, text, size, MSG_NOSIGNAL | MSG_DONTWAIT) != static_cast<ssize_t>(size))
            qCInfo(handoffLog, "could not answer a request: %s", std::strerror(errno));
    }

private:
    void readSome() {
        char buffer[512];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (got <= 0) {
            // Closed (or failed) before a whole line came.
            finish({});
            return;
        }
        m_bytes.append(buffer, got);
        if (m_bytes.size() > kMaxRequestBytes) {
            qCInfo(handoffLog, "dropped a request longer than %d bytes",
                   static_cast<int>(kMaxRequestBytes));
            finish({});
            return;
        }
        // The sender sends one line and waits for the answer: the first line feed ends it.
        if (m_bytes.contains('\n'))
            finish(m_bytes);
    }

    void finish(const QByteArray& line) {
        m_notifier.setEnabled(false);
        m_deadline.stop();
        // Once only: the owner answers (or not) and deletes this connection later.
        if (auto done = std::exchange(m_done, nullptr))
            done(this, line);
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_deadline;
    QByteArray m_bytes;
    std::function<void(Connection*, const QByteArray&)> m_done;
};

} // namespace

QString socketPath(const QString& lockedFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    // The folder is the user's own and open to nobody else: no one else can reach, remove or
    // replace the socket in it.
    struct stat folder {};
    if (::stat(nativePath(runtime).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
        folder.st_uid != ::geteuid() || (folder.st_mode & 077) != 0)
        return {};
    const QByteArray key =
        QCryptographicHash::hash(nativePath(lockedFolder), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString path = runtime + QStringLiteral("/pairlore-") + QString::fromLatin1(key) +
                         QStringLiteral(".socket");
    sockaddr_un address{};
    if (!fillAddress(nativePath(path), address))
        return {};
    return path;
}

Listener::Listener(JoinTargetReader readJoinTarget, Taker take, QObject* parent)
    : QObject(parent)
    , m_readJoinTarget(std::move(readJoinTarget))
    , m_take(std::move(take)) {
}

Listener::~Listener() {
    close();
}

bool Listener::listen(const QString& path) {
    close();
    const QByteArray native = nativePath(path);
    sockaddr_un address{};
    if (!fillAddress(native, address)) {
        m_error = QStringLiteral("%1 is no place for a socket").arg(path);
        return false;
    }
    // What a copy that ended without closing left behind; only a socket is ours to replace.
    struct stat left {};
    if (::lstat(native.constData(), &left) == 0) {
        if (!S_ISSOCK(left.st_mode) || left.st_uid != ::geteuid()) {
            m_error = QStringLiteral("%1 is something else than our socket").arg(path);
            return false;
        }
        ::unlink(native.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = QStringLiteral("no socket: %1").arg(errnoText(errno));
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(native.constData(), 0600) != 0 || ::listen(fd, kMaxOpenConnections) != 0) {
        m_error = QStringLiteral("cannot listen at %1: %2").arg(path, errnoText(errno));
        ::close(fd);
        ::unlink(native.constData());
        return false;
    }
    m_fd = fd;
    m_path = native;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Listener::acceptWaiting);
    qCInfo(handoffLog, "listening at %s", native.constData());
    return true;
}

void Listener::close() {
    if (m_fd < 0)
        return;
    delete std::exchange(m_notifier, nullptr);
    ::close(std::exchange(m_fd, -1));
    // Only our own socket: a copy that took the lock after us may have bound its own here.
    ::unlink(m_path.constData());
    m_path.clear();
}

void Listener::acceptWaiting() {
    // A bounded number per wake-up; the notifier calls again while more wait.
    for (int i = 0; i < kMaxOpenConnections * 2; ++i) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors or memory: the waiting connection would wake the notifier
            // again at once, so it rests a while (the sender gives up on its own deadline).
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                m_notifier->setEnabled(false);
                QTimer::singleShot(kDeadlineMs, m_notifier,
                                   [notifier = m_notifier] { notifier->setEnabled(true); });
            }
            return;
        }
        if (!peerIsOwnUser(fd)) {
            qCInfo(handoffLog, "refused a connection from another user");
            ::close(fd);
            continue;
        }
        if (m_open >= kMaxOpenConnections) {
            ::close(fd);
            continue;
        }
        read(fd);
    }
}

void Listener::read(int fd) {
    ++m_open;
    new Connection(fd, this, [this](Connection* connection, const QByteArray& line) {
        --m_open;
        // Deleted once its call has returned.
        connection->deleteLater();
        if (line.isEmpty())
            return;
        const std::optional<StartRequest> request = readRequestLine(line, m_readJoinTarget);
        if (!request) {
            qCInfo(handoffLog, "dropped a malformed request");
            return;
        }
        qCInfo(handoffLog, "took %s", requestLine(*request).trimmed().constData());
        connection->answer(m_take(*request) == Answer::Taken ? kTaken : kBusy);
    });
}

Outcome handOver(const QString& path, const StartRequest& request, int deadlineMs) {
    const QByteArray line = requestLine(request);
    const QByteArray native = nativePath(path);
    sockaddr_un address{};
    if (line.isEmpty() || !fillAddress(native, address))
        return Outcome::Failed;
    const QDeadlineTimer deadline(deadlineMs);
    int fd = -1;
    for (;;) {
        // Only this user's socket is told where to play.
        struct stat socketFile {};
        const bool there = ::lstat(native.constData(), &socketFile) == 0;
        if (there && (!S_ISSOCK(socketFile.st_mode) || socketFile.st_uid != ::geteuid()))
            return Outcome::Failed;
        if (there) {
            // Without waiting: a copy whose queue is full is tried again like one not there.
            fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                return Outcome::Failed;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                break;
            ::close(std::exchange(fd, -1));
        }
        // Not there yet, or not listening yet: the running copy may be starting.
        if (deadline.remainingTime() < kRetryMs)
            return Outcome::Failed;
        QThread::msleep(kRetryMs);
    }
    const auto closeAndSay = [fd](Outcome outcome) {
        ::close(fd);
        return outcome;
    };
    // A line this short goes into the empty buffer of a new connection at once.
    if (::send(fd, line.constData(), static_cast<size_t>(line.size()),
               MSG_NOSIGNAL | MSG_DONTWAIT) != line.size())
        return closeAndSay(Outcome::Failed);
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 16) {
        pollfd wait{fd, POLLIN, 0};
        const int remaining = static_cast<int>(deadline.remainingTime());
        const int ready = ::poll(&wait, 1, remaining < 0 ? 0 : remaining);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return closeAndSay(Outcome::Failed);
        char buffer[16];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return closeAndSay(Outcome::Failed);
        answer.append(buffer, got);
    }
    if (answer == kTaken)
        return closeAndSay(Outcome::Taken);
    if (answer == kBusy)
        return closeAndSay(Outcome::Busy);
    return closeAndSay(Outcome::Failed);
}

} // namespace handoff
