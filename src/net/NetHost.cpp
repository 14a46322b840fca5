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
    m_ownHello.name = wireName(ownHello.name);
    connect(&m_server, &QTcpServer::newConnection, this, &NetHost::takeConnections);
    // Connections are taken from Qt's queue as they come; the pending ones are bounded here.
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
        if (m_pending.size() >= kMaxPending) {
            // The oldest has had the longest to say hello; a real guest says it at once.
            NetMatch* oldest = m_pending.takeFirst();
            NetEnd end = waitEnd(Wait::Hello);
            end.detail = QStringLiteral("dropped for a newer connection");
            oldest->end(end);
        }
        auto* match = new NetMatch(socket, Side::Host, m_ownHello, m_timings, m_generator, this);
        m_pending.append(match);
        connect(match->protocol(), &MatchProtocol::peerGreeted, this,
                [this, match](const Hello& hello) { greeted(match, hello); });
        connect(match, &NetMatch::ended, this, [this, match](const NetEnd& end) {
            m_pending.removeOne(match);
            if (m_match == match)
                m_match = nullptr;
            match->deleteLater();
            emit matchEnded(end);
        });
        match->start();
    }
}

void NetHost::greeted(NetMatch* match, const Hello& hello) {
    m_pending.removeOne(match);
    const QHostAddress address = match->connection()->peerAddress();
    if (m_match) {
        // Another connection said hello first and is the guest now.
        match->end(endWith(EndReason::Busy), Refuse{RefuseReason::Busy});
        emit guestTurnedAway(address);
        return;
    }
    m_match = match;
    emit matchCreated(match);
    emit guestAsks(hello, address);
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
