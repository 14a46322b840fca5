// The guest's side of joining a game.
#include "NetGuest.h"

#include "WireCodec.h"

namespace net {

NetGuest::NetGuest(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
                   QObject* parent)
    : QObject(parent)
    , m_ownHello(ownHello)
    , m_timings(timings)
    , m_generator(generator) {
    m_ownHello.name = wireName(ownHello.name);
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        // Before the connection is up, the wait was for it; after, for the host's player.
        const NetEnd end = waitEnd(m_match ? Wait::Welcome : Wait::Connection);
        if (m_match) {
            m_match->end(end, Bye{ByeReason::Exit});
        } else {
            if (m_socket)
                m_socket->abort();
            endOnce(end);
        }
    });
}

void NetGuest::join(const QString& host, quint16 port) {
    if (m_socket || m_over)
        return;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &NetGuest::connected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetGuest::connectFailed);
    m_wait.start(m_timings.connect);
    m_socket->connectToHost(host, port);
}

void NetGuest::connected() {
    // From here the connection's own signals tell what happens to the socket.
    disconnect(m_socket, nullptr, this, nullptr);
    auto* match = new NetMatch(m_socket, Side::Guest, m_ownHello, m_timings, m_generator, this);
    m_socket = nullptr;
    m_match = match;
    connect(match->protocol(), &MatchProtocol::welcomed, &m_wait, &QTimer::stop);
    connect(match, &NetMatch::ended, this, [this, match](const NetEnd& end) {
        m_wait.stop();
        match->deleteLater();
        endOnce(end);
    });
    m_wait.start(m_timings.answer);
    emit matchCreated(match);
    match->start();
}

void NetGuest::connectFailed(QAbstractSocket::SocketError error) {
    m_wait.stop();
    NetEnd end = endWith(EndReason::Lost, m_socket->errorString());
    if (error == QAbstractSocket::ConnectionRefusedError)
        end.reason = EndReason::ConnectionRefused;
    else if (error == QAbstractSocket::HostNotFoundError)
        end.reason = EndReason::HostNotFound;
    m_socket->abort();
    endOnce(end);
}

void NetGuest::endOnce(const NetEnd& end) {
    if (m_over)
        return;
    m_over = true;
    emit ended(end);
}

} // namespace net
