// The host's side of finding a guest: it listens, takes one guest at a time (another one
// hears "busy"), tells the window who asks to play, and welcomes or refuses them as the
// host's player decides. The game itself is the NetMatch it hands out.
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
    // The host's player's answer to guestAsks.
    bool accept(const Welcome& delays);
    bool refuse();

signals:
    // A guest connected: its game exists and no message has been read yet.
    void matchCreated(net::NetMatch* match);
    // The guest's hello is in and its version is ours: "NAME at ADDRESS wants to play".
    void guestAsks(const net::Hello& hello, const QHostAddress& address);
    // Another program connected while a guest was here and was told the host is busy.
    void guestTurnedAway(const QHostAddress& address);
    // The current guest's game ended; the host takes a new guest again.
    void matchEnded(const net::NetEnd& end);

private:
    void takeConnections();
    void turnAway(QTcpSocket* socket);

    Hello m_ownHello;
    NetTimings m_timings;
    QRandomGenerator& m_generator;
    QTcpServer m_server;
    QPointer<NetMatch> m_match;
};

} // namespace net
