// The guest's side of joining a game.
#include "NetGuest.h"

#include "HostKey.h"
#include "WireCodec.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QtEndian>

#include <algorithm>

namespace net {

namespace {

QSslConfiguration guestConfiguration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    // No authority vouches for a host: its certificate is checked against the invitation's
    // fingerprint once the handshake is done, and nothing is sent before.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setCaCertificates({});
    return configuration;
}

// Which of the addresses' ends the player hears when none gave a game: the one that says most
// about what is wrong. Another key, or a handshake that failed, means something answered there.
int weightOf(EndReason reason) {
    switch (reason) {
    case EndReason::WrongKey:
        return 5;
    case EndReason::Handshake:
        return 4;
    case EndReason::Lost:
        return 3;
    case EndReason::NoAnswer:
        return 2;
    case EndReason::ConnectionRefused:
        return 1;
    default:
        return 0;
    }
}

} // namespace

NetGuest::NetGuest(const Hello& ownHello, const NetTimings& timings, QRandomGenerator& generator,
                   QObject* parent)
    : QObject(parent)
    , m_ownHello(ownHello)
    , m_timings(timings)
    , m_generator(generator) {
    m_ownHello.name = wireName(ownHello.name);
    m_ownHello.ticket.clear();
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        // Before the connection is up, the wait was for it; after, for the host's player.
        const NetEnd end = waitEnd(m_match ? Wait::Welcome : Wait::Connection);
        if (m_match) {
            m_match->end(end, Bye{ByeReason::Exit});
        } else {
            m_addressWait.stop();
            if (m_socket) {
                disconnect(m_socket, nullptr, this, nullptr);
                m_socket->abort();
            }
            if (m_invitation && m_worst && weightOf(m_worst->reason) > weightOf(end.reason)) {
                endOnce(*m_worst);
                return;
            }
            if (m_invitation)
                m_endAddress = m_currentAddress;
            endOnce(end);
        }
    });
    m_addressWait.setSingleShot(true);
    connect(&m_addressWait, &QTimer::timeout, this,
            [this] { addressFailed(waitEnd(Wait::Connection)); });
}

void NetGuest::join(const QString& host, quint16 port) {
    if (m_socket || m_over || m_invitation)
        return;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &NetGuest::connected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetGuest::connectFailed);
    m_wait.start(m_timings.connect);
    m_socket->connectToHost(host, port);
}

void NetGuest::joinInvited(const Invitation& invitation) {
    if (m_socket || m_over || m_invitation)
        return;
    m_invitation = invitation;
    m_nextAddress = 0;
    m_wait.start(m_timings.connect);
    if (invitation.addresses.isEmpty() || invitation.fingerprint.size() != kFingerprintBytes) {
        // Nothing to try: the link was not read by readInvitation.
        QMetaObject::invokeMethod(
            this, [this] { endOnce(endWith(EndReason::ConnectionRefused)); }, Qt::QueuedConnection);
        return;
    }
    tryNextAddress();
}

void NetGuest::tryNextAddress() {
    if (m_over)
        return;
    if (m_nextAddress >= m_invitation->addresses.size()) {
        m_wait.stop();
        endOnce(*m_worst);
        return;
    }
    const InviteAddress& address = m_invitation->addresses[m_nextAddress++];
    m_currentAddress = inviteAddressText(address);
    auto* socket = new QSslSocket(this);
    m_socket = socket;
    socket->setSslConfiguration(guestConfiguration());
    socket->setReadBufferSize(NetConnection::kReadBuffer);
    connect(socket, &QSslSocket::encrypted, this, &NetGuest::checkHostKey);
    connect(socket, &QSslSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError error) {
                NetEnd end = endWith(EndReason::Lost, socket->errorString());
                switch (error) {
                case QAbstractSocket::ConnectionRefusedError:
                    end.reason = EndReason::ConnectionRefused;
                    break;
                case QAbstractSocket::SslHandshakeFailedError:
                case QAbstractSocket::SslInternalError:
                case QAbstractSocket::RemoteHostClosedError:
                    // Something answered there, but not with a handshake we take.
                    end.reason = EndReason::Handshake;
                    break;
                default:
                    break;
                }
                addressFailed(end);
            });
    const std::chrono::milliseconds left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_wait.remainingTimeAsDuration());
    m_addressWait.start(std::min(m_timings.addressTry, left));
    const QHostAddress host(
        address.ip.size() == 4
            ? QHostAddress(qFromBigEndian<quint32>(address.ip.constData()))
            : QHostAddress(reinterpret_cast<const quint8*>(address.ip.constData())));
    socket->connectToHostEncrypted(host.toString(), address.port);
}

void NetGuest::checkHostKey() {
    m_addressWait.stop();
    auto* socket = qobject_cast<QSslSocket*>(m_socket);
    const QByteArray shown = certificateFingerprint(socket->peerCertificate());
    if (shown != m_invitation->fingerprint) {
        // Someone else answers at this address: it hears nothing from us.
        socket->abort();
        addressFailed(
            endWith(EndReason::WrongKey,
                    QStringLiteral("at %1 a key of fingerprint %2")
                        .arg(m_currentAddress, QString::fromLatin1(shown.left(8).toHex()))));
        return;
    }
    m_endAddress = m_currentAddress;
    m_ownHello.ticket = m_invitation->ticket;
    m_wait.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    startMatch(std::exchange(m_socket, nullptr));
}

void NetGuest::addressFailed(const NetEnd& end) {
    m_addressWait.stop();
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (!m_worst || weightOf(end.reason) > weightOf(m_worst->reason)) {
        m_worst = end;
        m_endAddress = m_currentAddress;
    }
    // Tried from the event loop: a socket's own signal is never the place to make the next.
    QMetaObject::invokeMethod(this, &NetGuest::tryNextAddress, Qt::QueuedConnection);
}

void NetGuest::connected() {
    // From here the connection's own signals tell what happens to the socket.
    disconnect(m_socket, nullptr, this, nullptr);
    startMatch(std::exchange(m_socket, nullptr));
}

void NetGuest::startMatch(QTcpSocket* socket) {
    auto* match = new NetMatch(socket, Side::Guest, m_ownHello, m_timings, m_generator, this);
    m_match = match;
    connect(match->protocol(), &MatchProtocol::welcomed, &m_wait, &QTimer::stop);
    connect(match, &NetMatch::ended, this, [this, match](const NetEnd& end) {
        m_wait.stop();
        match->deleteLater();
        endOnce(end);
    });
    m_wait.start(m_timings.answer);
    emit matchCreated(match);
    match->start();
}

void NetGuest::connectFailed(QAbstractSocket::SocketError error) {
    m_wait.stop();
    NetEnd end = endWith(EndReason::Lost, m_socket->errorString());
    if (error == QAbstractSocket::ConnectionRefusedError)
        end.reason = EndReason::ConnectionRefused;
    else if (error == QAbstractSocket::HostNotFoundError)
        end.reason = EndReason::HostNotFound;
    m_socket->abort();
    endOnce(end);
}

void NetGuest::endOnce(const NetEnd& end) {
    if (m_over)
        return;
    m_over = true;
    m_wait.stop();
    m_addressWait.stop();
    emit ended(end);
}

} // namespace net
