// The guest's side of joining a game: it connects to the host, says hello, waits a bounded
// time for the host's player to answer, and ends with a reason the window can put in a
// sentence: refused, busy, another version, no answer, connection refused, host not found.
// One object is one attempt.
#pragma once

#include "NetEnd.h"
#include "NetMatch.h"

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

namespace net {

class NetGuest : public QObject {
    Q_OBJECT
public:
    NetGuest(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
             QObject* parent = nullptr);

    // Connects to host (a name or an address) at port.
    void join(const QString& host, quint16 port);
    // The game once connected; null before.
    NetMatch* match() const { return m_match; }

signals:
    // Connected: the game exists and no message has been read yet.
    void matchCreated(net::NetMatch* match);
    // The attempt or the game is over.
    void ended(const net::NetEnd& end);

private:
    void connected();
    void connectFailed(QAbstractSocket::SocketError error);
    void endOnce(const NetEnd& end);

    Hello m_ownHello;
    NetTimings m_timings;
    QRandomGenerator& m_generator;
    QTcpSocket* m_socket = nullptr;
    QPointer<NetMatch> m_match;
    QTimer m_wait; // for the connection, then for the host's answer
    bool m_over = false;
};

} // namespace net
