// One TCP connection of the network game: it reads the bytes in bounded chunks, cuts them into
// messages and decodes them, sends a heartbeat and notices a silent peer, and says bye. It bounds
// what a peer can make it hold: bytes read, bytes not yet sent (a peer that never reads), and
// messages beyond what ours ask for (a flood). It knows nothing of hellos or deals
// (MatchProtocol does); it ends exactly once, with a reason.
#pragma once

#include "FrameSplitter.h"
#include "NetEnd.h"
#include "WireMessages.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <optional>

class QTcpSocket;

namespace net {

class NetConnection : public QObject {
    Q_OBJECT
public:
    // Takes a connected socket and becomes its parent: a plain QTcpSocket, or a QSslSocket whose
    // handshake is done.
    NetConnection(QTcpSocket* socket, const NetTimings& timings, QObject* parent = nullptr);

    // Sends a message; nothing once the connection has ended. A message that would take what we
    // have not sent yet past kWriteLimit ends the connection (no answer: the peer does not read).
    void send(const Message& message);
    // Ends the connection: sends `last` (a Bye or a Refuse) when given, lets the bytes out and
    // closes. Emits ended(end) unless the connection had ended already.
    void finish(const NetEnd& end, const std::optional<Message>& last = std::nullopt);

    bool isOpen() const { return !m_ended; }
    QHostAddress peerAddress() const { return m_peerAddress; }
    // The socket itself, for tests that write bytes no honest program sends; null once the
    // connection has ended with bytes still going out (the socket then closes on its own).
    QTcpSocket* socket() const { return m_socket; }
    // What Qt holds that the kernel has not taken yet (over TLS, before and after encryption):
    // at most kWriteLimit.
    qint64 unsentBytes() const;
    // The connection is TLS (an invited guest's).
    bool encrypted() const { return m_encrypted; }

    // Bytes read from the socket at once, and the most Qt may hold unread: with the splitter's
    // bound on one message, this bounds what a peer can make us keep.
    static constexpr qint64 kReadChunk = 4096;
    static constexpr qint64 kReadBuffer = 64 * 1024;
    // The kernel's send buffer, and at most as much again held here: what we have not sent.
    static constexpr qint64 kWriteLimit = 64 * 1024;
    // The peer's reserve of messages: each whole message in takes one, each message out gives
    // kRepliesPerMessage back (kRepliesPerDeal for a DealStart or DealAccept), never past the
    // reserve; a peer that empties it sends far more than the game asks for.
    static constexpr int kMessageReserve = 256;
    static constexpr int kRepliesPerMessage = 2;
    static constexpr int kRepliesPerDeal = 64;

signals:
    // A message from the other side other than a heartbeat or a bye.
    void received(const net::Message& message);
    // The connection is over; delete it with deleteLater().
    void ended(const net::NetEnd& end);

private:
    void readBytes();
    void takeMessage(const QByteArray& body);
    void socketClosed();

    QTcpSocket* m_socket;
    QHostAddress m_peerAddress;
    FrameSplitter m_splitter;
    QTimer m_heartbeat;
    QTimer m_silence;
    std::chrono::milliseconds m_closingTime;
    int m_reserve = kMessageReserve;
    bool m_encrypted = false;
    bool m_overflowing = false; // the write limit was reached; the end is on its way
    bool m_ended = false;
};

} // namespace net
