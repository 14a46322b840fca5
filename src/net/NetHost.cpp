// The host's side of finding a guest.
#include "NetHost.h"

#include "WireCodec.h"

#include <QTcpSocket>
#include <QTimer>

namespace net {

NetHost::NetHost(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
                 QObject* parent)
    : QObject(parent)
    , m_ownHello(ownHello)
    , m_timings(timings)
    , m_generator(generator) {
    connect(&m_server, &QTcpServer::newConnection, this, &NetHost::takeConnections);
    // A guest that connects and says nothing still holds a place in the kernel's queue only.
    m_server.setMaxPendingConnections(4);
}

bool NetHost::listen(const QHostAddress& address, quint16 port) {
    return m_server.listen(address, port);
}

bool NetHost::accept(const Welcome& delays) {
    return m_match && m_match->protocol()->accept(delays);
}

bool NetHost::refuse() {
    return m_match && m_match->protocol()->refuse();
}

void NetHost::takeConnections() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (m_match) {
            turnAway(socket);
            continue;
        }
        auto* match = new NetMatch(socket, Side::Host, m_ownHello, m_timings, m_generator, this);
        m_match = match;
        const QHostAddress address = match->connection()->peerAddress();
        connect(match->protocol(), &MatchProtocol::peerGreeted, this,
                [this, address](const Hello& hello) { emit guestAsks(hello, address); });
        connect(match, &NetMatch::ended, this, [this, match](const NetEnd& end) {
            if (m_match == match)
                m_match = nullptr;
            match->deleteLater();
            emit matchEnded(end);
        });
        emit matchCreated(match);
        match->start();
    }
}

void NetHost::turnAway(QTcpSocket* socket) {
    socket->setParent(this);
    const QHostAddress address = socket->peerAddress();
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
