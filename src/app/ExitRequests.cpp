#include "ExitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A signal handler may do next to nothing: it writes the signal's number into one end of a
// socket pair, and the event loop wakes on the other end. Both ends live as long as the
// process, since a late signal may still arrive while an ExitRequests goes away.
int g_wakeFds[2] = {-1, -1};

extern "C" void writeSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Nothing to do when the socket is full: a request is already waiting there.
    [[maybe_unused]] const ssize_t written = ::write(g_wakeFds[0], &byte, 1);
    errno = savedErrno;
}

bool openWakeSockets() {
    if (g_wakeFds[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_wakeFds) != 0)
        return false;
    for (const int fd : g_wakeFds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

bool isIgnored(int signalNumber) {
    struct sigaction current {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void setHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Restarted system calls keep a signal from failing some read or write of the program.
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}
#endif

} // namespace

QList<int> ExitRequests::caughtSignals() {
#ifdef Q_OS_UNIX
    return {SIGTERM, SIGHUP, SIGINT};
#else
    return {};
#endif
}

ExitRequests::ExitRequests(QObject* parent)
    : QObject(parent) {
#ifdef Q_OS_UNIX
    if (openWakeSockets()) {
        m_notifier = std::make_unique<QSocketNotifier>(g_wakeFds[1], QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this,
                &ExitRequests::readPendingSignals);
        // A signal ignored from the start stays ignored: a game started with nohup outlives
        // its terminal, and one started in the background of a script ignores Ctrl+C.
        for (const int signalNumber : caughtSignals()) {
            if (!isIgnored(signalNumber)) {
                setHandler(signalNumber, writeSignalNumber);
                m_caught << signalNumber;
            }
        }
    }
#endif
    // Logging off or shutting down: the session manager asks every client to save. The
    // connection is direct, as the session manager waits for the answer.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(
            app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { emit exitRequested(); }, Qt::DirectConnection);
    }
}

ExitRequests::~ExitRequests() {
#ifdef Q_OS_UNIX
    for (const int signalNumber : std::as_const(m_caught))
        setHandler(signalNumber, SIG_DFL);
#endif
}

void ExitRequests::readPendingSignals() {
#ifdef Q_OS_UNIX
    unsigned char bytes[16];
    bool any = false;
    ssize_t got = 0;
    while ((got = ::read(g_wakeFds[1], bytes, sizeof bytes)) > 0)
        any = true;
    if (any)
        emit exitRequested();
#endif
}
