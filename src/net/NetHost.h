// The host's side of finding a guest: it listens, takes one guest at a time (another one
// hears "busy"), tells the window who asks to play, and welcomes or refuses them as the
// host's player decides. A connection becomes the guest only once its hello is in: until then
// it is pending, a few at a time, each for at most the hello's deadline, so connections that
// say nothing never keep a real guest out. The game itself is the NetMatch it hands out.
#pragma once

#include "NetEnd.h"
#include "NetMatch.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>

namespace net {

class NetHost : public QObject {
    Q_OBJECT
public:
    NetHost(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
            QObject* parent = nullptr);

    // Listens on address and port (0: any free port); false with errorString() when it cannot.
    bool listen(const QHostAddress& address, quint16 port);
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    QAbstractSocket::SocketError serverError() const { return m_server.serverError(); }

    // The current guest's game, null when there is none.
    NetMatch* match() const { return m_match; }
    // Connections whose hello is not in yet.
    int pendingCount() const { return int(m_pending.size()); }
    // At most this many connections wait for their hello; one more drops the oldest. As many
    // refused connections at most are let out slowly at once; more are cut at once.
    static constexpr int kMaxPending = 8;
    // The host's player's answer to guestAsks.
    bool accept(const Welcome& delays);
    bool refuse();

signals:
    // A guest's hello is in and its version is ours: it is the host's guest now, and guestAsks
    // follows at once (the protocol's peerGreeted has been emitted before this).
    void matchCreated(net::NetMatch* match);
    // The guest's hello is in and its version is ours: "NAME at ADDRESS wants to play".
    void guestAsks(const net::Hello& hello, const QHostAddress& address);
    // Another program connected, or said hello, while a guest was here and was told the host is
    // busy.
    void guestTurnedAway(const QHostAddress& address);
    // A connection's game ended: the current guest's, or one that never became the guest (no
    // hello in time, another version, a broken rule, dropped for a newer connection). The host
    // takes a new guest again.
    void matchEnded(const net::NetEnd& end);

private:
    void takeConnections();
    void greeted(NetMatch* match, const Hello& hello);
    void turnAway(QTcpSocket* socket);

    Hello m_ownHello;
    NetTimings m_timings;
    QRandomGenerator& m_generator;
    QTcpServer m_server;
    QPointer<NetMatch> m_match;
    QList<NetMatch*> m_pending; // oldest first
    int m_closing = 0;          // refused connections still letting their last bytes out
};

} // namespace net
