// The host's side of finding a guest.
#include "NetHost.h"

#include "WireCodec.h"

#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace net {

namespace {

// The first byte of every TLS connection: a handshake record. A plain connection starts with
// the high byte of a length prefix, which is 0 for every message (kMaxMessage < 2^24).
constexpr char kTlsHandshakeRecord = 0x16;

QSslConfiguration serverConfiguration(const HostKey& key) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    // The guest is known by its ticket, not by a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setLocalCertificate(key.certificate());
    configuration.setPrivateKey(key.privateKey());
    return configuration;
}

} // namespace

// A connection whose hello is not in yet: first a bare descriptor (waiting for its first byte,
// or in its TLS handshake), then a game that waits for the hello. Its deadline runs from the
// moment it was accepted.
struct NetHost::Arrival : QObject {
    Arrival(qintptr fd, QObject* parent)
        : QObject(parent)
        , descriptor(fd) {
        deadline.setSingleShot(true);
    }
    ~Arrival() override {
        if (descriptor >= 0)
            ::close(int(descriptor));
    }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    qintptr descriptor;                  // owned here until a socket takes it; -1 after
    QHostAddress address;                // where it comes from
    QSocketNotifier* notifier = nullptr; // while waiting for the first byte
    QSslSocket* handshake = nullptr;     // during the TLS handshake
    NetMatch* match = nullptr;           // once it is a game
    QTimer deadline;
};

NetHost::NetHost(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
                 QObject* parent)
    : QObject(parent)
    , m_ownHello(ownHello)
    , m_timings(timings)
    , m_generator(generator)
    , m_tickets(generator) {
    m_ownHello.name = wireName(ownHello.name);
    m_server.take = [this](qintptr descriptor) {
        arrive(descriptor);
    };
}

bool NetHost::listen(const QHostAddress& address, quint16 port) {
    return m_server.listen(address, port);
}

void NetHost::close() {
    m_server.close();
    m_tickets.clear();
}

void NetHost::setIdentity(const HostKey& key) {
    m_identity = key;
}

bool NetHost::accept(const Welcome& delays) {
    return m_match && m_match->protocol()->accept(delays);
}

bool NetHost::refuse() {
    return m_match && m_match->protocol()->refuse();
}

void NetHost::arrive(qintptr descriptor) {
    auto* arrival = new Arrival(descriptor, this);
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&peer), &size) == 0)
        arrival->address = QHostAddress(reinterpret_cast<const sockaddr*>(&peer));
    if (!hasIdentity()) {
        // Every connection is a plain one, taken at once.
        auto* socket = new QTcpSocket(arrival);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete arrival;
            return;
        }
        arrival->descriptor = -1;
        place(arrival, socket);
        return;
    }
    if (m_pending.size() >= kMaxPending) {
        // The oldest has had the longest to say hello; a real guest says it at once.
        NetEnd end = waitEnd(Wait::Hello);
        end.detail = QStringLiteral("dropped for a newer connection");
        drop(m_pending.first(), end);
    }
    m_pending.append(arrival);
    connect(&arrival->deadline, &QTimer::timeout, this,
            [this, arrival] { drop(arrival, waitEnd(Wait::Hello)); });
    arrival->deadline.start(m_timings.hello);
    arrival->notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, arrival);
    connect(arrival->notifier, &QSocketNotifier::activated, this,
            [this, arrival] { peek(arrival); });
}

void NetHost::peek(Arrival* arrival) {
    // The byte stays in the kernel's buffer for whichever socket reads the connection.
    char first = 0;
    const ssize_t got = ::recv(int(arrival->descriptor), &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    arrival->notifier->setEnabled(false);
    arrival->notifier->deleteLater();
    arrival->notifier = nullptr;
    if (got <= 0) {
        drop(arrival,
             endWith(EndReason::Lost, got == 0 ? QStringLiteral("closed at once")
                                               : QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    if (first == kTlsHandshakeRecord) {
        startHandshake(arrival);
        return;
    }
    auto* socket = new QTcpSocket(arrival);
    if (!socket->setSocketDescriptor(arrival->descriptor)) {
        drop(arrival, endWith(EndReason::Lost, socket->errorString()));
        return;
    }
    arrival->descriptor = -1;
    place(arrival, socket);
}

void NetHost::startHandshake(Arrival* arrival) {
    auto* socket = new QSslSocket(arrival);
    if (!socket->setSocketDescriptor(arrival->descriptor)) {
        drop(arrival, endWith(EndReason::Lost, socket->errorString()));
        return;
    }
    arrival->descriptor = -1;
    arrival->handshake = socket;
    // What the handshake may make us hold is bounded as the game's reading is.
    socket->setReadBufferSize(NetConnection::kReadBuffer);
    socket->setSslConfiguration(serverConfiguration(m_identity));
    connect(socket, &QSslSocket::encrypted, this, [this, arrival, socket] {
        socket->disconnect(this);
        arrival->handshake = nullptr;
        place(arrival, socket);
    });
    connect(socket, &QSslSocket::errorOccurred, this, [this, arrival, socket] {
        drop(arrival, endWith(EndReason::Handshake, socket->errorString()));
    });
    socket->startServerEncryption();
}

void NetHost::place(Arrival* arrival, QTcpSocket* socket) {
    if (m_match) {
        m_pending.removeOne(arrival);
        arrival->deadline.stop();
        turnAway(socket);
        arrival->deleteLater();
        return;
    }
    if (!m_pending.contains(arrival)) {
        // A host without a key: the connection is pending from now, as it always was.
        if (m_pending.size() >= kMaxPending) {
            NetEnd end = waitEnd(Wait::Hello);
            end.detail = QStringLiteral("dropped for a newer connection");
            drop(m_pending.first(), end);
        }
        m_pending.append(arrival);
        connect(&arrival->deadline, &QTimer::timeout, this,
                [this, arrival] { drop(arrival, waitEnd(Wait::Hello)); });
        arrival->deadline.start(m_timings.hello);
    }
    auto* match = new NetMatch(socket, Side::Host, m_ownHello, m_timings, m_generator, this);
    arrival->match = match;
    connect(match->protocol(), &MatchProtocol::peerGreeted, this,
            [this, match](const Hello& hello) { greeted(match, hello); });
    const QHostAddress address = socket->peerAddress();
    connect(match, &NetMatch::ended, this, [this, match, address](const NetEnd& end) {
        if (Arrival* waiting = arrivalOf(match)) {
            m_pending.removeOne(waiting);
            waiting->deadline.stop();
            waiting->deleteLater();
        }
        if (m_match == match)
            m_match = nullptr;
        match->deleteLater();
        emit matchEnded(end, address);
    });
    match->start();
}

void NetHost::drop(Arrival* arrival, const NetEnd& end) {
    if (arrival->match) {
        // The game's own end takes it out of the pending ones.
        arrival->match->end(end);
        return;
    }
    arrivalEnded(arrival, end);
}

void NetHost::arrivalEnded(Arrival* arrival, const NetEnd& end) {
    m_pending.removeOne(arrival);
    arrival->deadline.stop();
    if (QSslSocket* socket = std::exchange(arrival->handshake, nullptr)) {
        socket->disconnect(this);
        socket->abort();
    }
    arrival->deleteLater();
    emit matchEnded(end, arrival->address);
}

NetHost::Arrival* NetHost::arrivalOf(const NetMatch* match) const {
    for (Arrival* arrival : m_pending) {
        if (arrival->match == match)
            return arrival;
    }
    return nullptr;
}

void NetHost::greeted(NetMatch* match, const Hello& hello) {
    if (Arrival* arrival = arrivalOf(match)) {
        m_pending.removeOne(arrival);
        arrival->deadline.stop();
        arrival->deleteLater();
    }
    const QHostAddress address = match->connection()->peerAddress();
    if (m_match) {
        // Another connection said hello first and is the guest now.
        match->end(endWith(EndReason::Busy), Refuse{RefuseReason::Busy});
        emit guestTurnedAway(address);
        return;
    }
    // A ticket counts only where nobody else could have read it: over TLS. There it is needed,
    // and spent at once.
    const bool invited = match->connection()->encrypted();
    if (invited && (hello.ticket.isEmpty() || !m_tickets.redeem(hello.ticket))) {
        match->end(endWith(EndReason::Ticket, hello.ticket.isEmpty()
                                                  ? QStringLiteral("no ticket")
                                                  : QStringLiteral("a ticket not open")),
                   Refuse{RefuseReason::Ticket});
        return;
    }
    m_match = match;
    emit matchCreated(match);
    emit guestAsks(hello, address, invited);
}

void NetHost::turnAway(QTcpSocket* socket) {
    socket->setParent(this);
    const QHostAddress address = socket->peerAddress();
    if (m_closing >= kMaxPending) {
        // Enough refusals are on their way out already: this one is cut at once.
        socket->abort();
        socket->deleteLater();
        emit guestTurnedAway(address);
        return;
    }
    ++m_closing;
    connect(socket, &QObject::destroyed, this, [this] { --m_closing; });
    // Our hello first, as always, so the other program can tell busy from broken.
    socket->write(encodeFrame(m_ownHello) + encodeFrame(Refuse{RefuseReason::Busy}));
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(m_timings.closing, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
    emit guestTurnedAway(address);
}

} // namespace net
