// One side of a network game over one connection.
#include "NetMatch.h"

namespace net {

NetMatch::NetMatch(QTcpSocket* socket, Side side, const Hello& ownHello, const NetTimings& timings,
                   QRandomGenerator& generator, QObject* parent)
    : QObject(parent)
    , m_connection(new NetConnection(socket, timings, this)) {
    // The protocol holds no socket: its messages leave through this lambda. The connection comes
    // first because the initializer list has already made it by the time anything is sent.
    m_protocol = new MatchProtocol(
        side, ownHello, generator, [this](const Message& message) { m_connection->send(message); },
        this);
    m_protocol->setTimings(timings);
    connect(m_connection, &NetConnection::received, m_protocol, &MatchProtocol::receive);
    connect(m_protocol, &MatchProtocol::ended, this, [this](const NetEnd& end) {
        m_connection->finish(end, end.peerBrokeRules()
                                      ? std::optional<Message>(Bye{ByeReason::RuleBroken})
                                      : std::nullopt);
    });
    // The only place that emits the game's ended(); the protocol's own end goes to the
    // connection's finish() instead.
    connect(m_connection, &NetConnection::ended, this, [this](const NetEnd& end) {
        m_protocol->stop();
        // Set before the signal, so a slot asking isOver() gets true, and a second end emits
        // nothing.
        if (m_over)
            return;
        m_over = true;
        emit ended(end);
    });
}

void NetMatch::leave(ByeReason reason) {
    end(byeEnd(EndReason::Left, reason), Bye{reason});
}

// The protocol stops first, so the conversation is over before the last message goes out.
void NetMatch::end(const NetEnd& end, const std::optional<Message>& last) {
    m_protocol->stop();
    m_connection->finish(end, last);
}

} // namespace net
