// The guest's side of joining a game: it connects to the host, says hello, waits a bounded
// time for the host's player to answer, and ends with a reason the window can put in a
// sentence: refused, busy, another version, no answer, connection refused, host not found.
// With an invitation it connects over TLS 1.3 to the addresses the link names, in order, and
// plays only with the host whose certificate has the link's fingerprint: before that is checked
// it sends nothing, not even its hello, which then carries the link's ticket.
// One object is one attempt.
#pragma once

#include "Invitation.h"
#include "NetEnd.h"
#include "NetMatch.h"

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace net {

class NetGuest : public QObject {
    Q_OBJECT
public:
    NetGuest(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
             QObject* parent = nullptr);

    // Connects to host (a name or an address) at port.
    void join(const QString& host, quint16 port);
    // Connects to the invitation's host: each address in turn (each for at most
    // NetTimings::addressTry, all of them within NetTimings::connect), over TLS 1.3, and takes
    // the first that shows the invitation's key. When none does, the attempt ends with what the
    // likeliest to matter of them gave (wrong key, then a failed handshake, then the others).
    void joinInvited(const Invitation& invitation);
    // The address the end of an invited attempt speaks of ("203.0.113.7:52052"); empty for an
    // attempt by join().
    QString endAddress() const { return m_endAddress; }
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
    // The game on a connected socket (plain, or TLS with the host's key checked).
    void startMatch(QTcpSocket* socket);
    void tryNextAddress();
    void checkHostKey();
    // The current address of an invitation did not give a game: remember why, try the next.
    void addressFailed(const NetEnd& end);
    void endOnce(const NetEnd& end);

    Hello m_ownHello;
    NetTimings m_timings;
    QRandomGenerator& m_generator;
    QTcpSocket* m_socket = nullptr;
    QPointer<NetMatch> m_match;
    QTimer m_wait; // for the connection, then for the host's answer
    bool m_over = false;
    // Joining by invitation: the link, the next address to try, the wait for the current one,
    // and the end that will be told if no address gives a game.
    std::optional<Invitation> m_invitation;
    qsizetype m_nextAddress = 0;
    QString m_currentAddress;
    QTimer m_addressWait;
    std::optional<NetEnd> m_worst;
    QString m_endAddress;
};

} // namespace net
