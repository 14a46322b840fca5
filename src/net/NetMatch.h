// One side of a network game over one connection: the connection (bytes, heartbeat, silence)
// and the conversation (MatchProtocol) wired together. Whatever ends the game, a broken rule,
// a bye, a lost or silent connection, it ends once, with ended(), and sends a bye saying a
// rule was broken when the other side broke one.
#pragma once

#include "MatchProtocol.h"
#include "NetConnection.h"
#include "NetEnd.h"

#include <QObject>
#include <QRandomGenerator>

class QTcpSocket;

namespace net {

class NetMatch : public QObject {
    Q_OBJECT
public:
    // Takes a connected socket; start() sends our hello.
    NetMatch(QTcpSocket* socket, Side side, const Hello& ownHello, const NetTimings& timings,
             QRandomGenerator& generator, QObject* parent = nullptr);

    void start() { m_protocol->start(); }
    MatchProtocol* protocol() const { return m_protocol; }
    NetConnection* connection() const { return m_connection; }
    bool isOver() const { return m_over; }

    // Our side leaves: a bye with the reason, then the connection closes.
    void leave(ByeReason reason);
    // Ends the game for a reason of this side (no answer in time, for one), with a last message.
    void end(const NetEnd& end, const std::optional<Message>& last = std::nullopt);

signals:
    // The game is over; delete this object with deleteLater().
    void ended(const net::NetEnd& end);

private:
    NetConnection* m_connection;
    MatchProtocol* m_protocol;
    bool m_over = false;
};

} // namespace net
