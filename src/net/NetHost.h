// The host's side of finding a guest: it listens, takes one guest at a time (another one
// hears "busy"), tells the window who asks to play, and welcomes or refuses them as the
// host's player decides. A connection becomes the guest only once its hello is in: until then
// it is pending, a few at a time, each for at most the hello's deadline, so connections that
// say nothing never keep a real guest out. The game itself is the NetMatch it hands out.
// Given its key (setIdentity), the host also takes invited guests over TLS: it tells the two
// kinds of connection apart by their first byte, and an invited guest's hello must carry a ticket
// from the host's book, good once.
#pragma once

#include "HostKey.h"
#include "NetEnd.h"
#include "NetMatch.h"
#include "TicketBook.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>

#include <functional>

namespace net {

class NetHost : public QObject {
    Q_OBJECT
public:
    NetHost(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
            QObject* parent = nullptr);

    // Listens on address and port (0: any free port); false with errorString() when it cannot.
    bool listen(const QHostAddress& address, quint16 port);
    // Stops listening; every ticket expires.
    void close();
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
    // The host's key for invited guests. Until it is set, every connection is taken as a plain
    // one at once, as a host of 2.0 does (a TLS guest's handshake then fails). From then on the
    // host waits for a connection's first byte: a TLS record (0x16) gets the TLS 1.3 handshake
    // with this key, anything else (a length prefix starts with 0x00) is a plain connection.
    // Waiting for the byte and the handshake count against the hello's deadline and the bound
    // on pending connections.
    void setIdentity(const HostKey& key);
    bool hasIdentity() const { return !m_identity.isNull(); }
    // The tickets an invited guest's hello must carry: issue one for each invitation.
    TicketBook& tickets() { return m_tickets; }

    // The host's player's answer to guestAsks.
    bool accept(const Welcome& delays);
    bool refuse();

signals:
    // A guest's hello is in and its version is ours: it is the host's guest now, and guestAsks
    // follows at once (the protocol's peerGreeted has been emitted before this).
    void matchCreated(net::NetMatch* match);
    // The guest's hello is in and its version is ours: "NAME at ADDRESS wants to play". invited:
    // it came over TLS with a ticket the host issued (the ticket is spent now, whatever the
    // host's player answers).
    void guestAsks(const net::Hello& hello, const QHostAddress& address, bool invited);
    // Another program connected, or said hello, while a guest was here and was told the host is
    // busy.
    void guestTurnedAway(const QHostAddress& address);
    // A connection's game ended: the current guest's, or one that never became the guest (no
    // hello in time, another version, a broken rule, dropped for a newer connection, a TLS
    // handshake broken off, a ticket refused). The host takes a new guest again. address: where
    // the connection came from.
    void matchEnded(const net::NetEnd& end, const QHostAddress& address);

private:
    // Hands each accepted descriptor over before Qt makes a socket of it: a TLS connection needs
    // a QSslSocket from the start.
    class Listener : public QTcpServer {
    public:
        std::function<void(qintptr)> take;

    protected:
        void incomingConnection(qintptr descriptor) override { take(descriptor); }
    };
    struct Arrival;

    void arrive(qintptr descriptor);
    void peek(Arrival* arrival);
    void startHandshake(Arrival* arrival);
    // The connection is known to be plain, or its handshake is done: a game, or "busy".
    void place(Arrival* arrival, QTcpSocket* socket);
    // Drops a pending connection for the reason given (the deadline, a newer connection).
    void drop(Arrival* arrival, const NetEnd& end);
    // A pending connection that never became a game ended.
    void arrivalEnded(Arrival* arrival, const NetEnd& end);
    Arrival* arrivalOf(const NetMatch* match) const;
    void greeted(NetMatch* match, const Hello& hello);
    void turnAway(QTcpSocket* socket);

    Hello m_ownHello;
    NetTimings m_timings;
    QRandomGenerator& m_generator;
    Listener m_server;
    HostKey m_identity;
    TicketBook m_tickets;
    QPointer<NetMatch> m_match;
    QList<Arrival*> m_pending; // oldest first
    int m_closing = 0;         // refused connections still letting their last bytes out
};

} // namespace net
