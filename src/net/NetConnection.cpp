// One TCP connection of the network game.
#include "NetConnection.h"

#include "WireCodec.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace net {

NetConnection::NetConnection(QTcpSocket* socket, const NetTimings& timings, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peerAddress(socket->peerAddress())
    , m_closingTime(timings.closing)
    , m_encrypted(qobject_cast<QSslSocket*>(socket) != nullptr) {
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadBuffer);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kWriteLimit);
    connect(m_socket, &QTcpSocket::readyRead, this, &NetConnection::readBytes);
    connect(m_socket, &QTcpSocket::disconnected, this, &NetConnection::socketClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetConnection::socketClosed);

    m_heartbeat.setInterval(timings.heartbeat);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { send(Heartbeat{}); });
    m_heartbeat.start();

    m_silence.setSingleShot(true);
    m_silence.setInterval(timings.silence);
    connect(&m_silence, &QTimer::timeout, this, [this] { finish(endWith(EndReason::Silent)); });
    m_silence.start();

    // Bytes that came before this object took the socket raise no readyRead of their own.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &NetConnection::readBytes, Qt::QueuedConnection);
}

void NetConnection::send(const Message& message) {
    if (m_ended || m_overflowing)
        return;
    const QByteArray frame = encodeFrame(message);
    if (unsentBytes() + frame.size() > kWriteLimit) {
        // The kernel's buffer is full and ours too: the peer reads nothing. Ended from the event
        // loop, never inside the send of whoever called.
        m_overflowing = true;
        QMetaObject::invokeMethod(
            this, [this] { finish(waitEnd(Wait::Reading)); }, Qt::QueuedConnection);
        return;
    }
    m_socket->write(frame);
    const bool deal =
        std::holds_alternative<DealStart>(message) || std::holds_alternative<DealAccept>(message);
    m_reserve =
        std::min(kMessageReserve, m_reserve + (deal ? kRepliesPerDeal : kRepliesPerMessage));
}

qint64 NetConnection::unsentBytes() const {
    if (!m_socket)
        return 0;
    // Over TLS, Qt holds what we wrote twice over: plain until it is encrypted, then encrypted
    // until the kernel takes it.
    const auto* encrypted = qobject_cast<const QSslSocket*>(m_socket);
    return m_socket->bytesToWrite() + (encrypted ? encrypted->encryptedBytesToWrite() : 0);
}

void NetConnection::finish(const NetEnd& end, const std::optional<Message>& last) {
    if (m_ended)
        return;
    m_ended = true;
    m_heartbeat.stop();
    m_silence.stop();
    m_socket->disconnect(this);
    if (last && m_socket->state() == QAbstractSocket::ConnectedState && !m_overflowing)
        m_socket->write(encodeFrame(*last));
    m_socket->flush();
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        // The last bytes are still going out: the socket outlives this object until they are
        // out, and at most for the closing time, so a peer that never reads cannot hold it.
        QTcpSocket* closing = std::exchange(m_socket, nullptr);
        closing->setParent(nullptr);
        connect(closing, &QTcpSocket::disconnected, closing, &QObject::deleteLater);
        QTimer::singleShot(m_closingTime, closing, [closing] {
            closing->abort();
            closing->deleteLater();
        });
    }
    emit ended(end);
}

void NetConnection::readBytes() {
    // Each pass takes at most one chunk; the socket holds at most kReadBuffer bytes unread, so
    // the loop ends, and a body is never longer than kMaxMessage.
    while (!m_ended && m_socket->bytesAvailable() > 0) {
        m_splitter.feed(m_socket->read(kReadChunk));
        if (m_splitter.broken()) {
            finish(wireEnd(WireFault::Oversized,
                           QStringLiteral("a length over %1 bytes").arg(kMaxMessage)),
                   Bye{ByeReason::RuleBroken});
            return;
        }
        while (!m_ended) {
            std::optional<QByteArray> body = m_splitter.next();
            if (!body)
                break;
            takeMessage(*body);
        }
    }
}

void NetConnection::takeMessage(const QByteArray& body) {
    const DecodeResult result = decodeBody(body);
    if (!result.ok()) {
        finish(wireEnd(result.fault, result.reason), Bye{ByeReason::RuleBroken});
        return;
    }
    // Every message in draws on what ours have asked for.
    if (--m_reserve < 0) {
        finish(ruleEnd(ProtocolFault::TooManyMessages), Bye{ByeReason::RuleBroken});
        return;
    }
    // Only whole messages count as signs of life: a peer that trickles one byte at a time
    // is silent.
    m_silence.start();
    if (std::holds_alternative<Heartbeat>(result.message))
        return;
    if (const auto* bye = std::get_if<Bye>(&result.message)) {
        finish(byeEnd(EndReason::PeerLeft, bye->reason));
        return;
    }
    emit received(result.message);
}

void NetConnection::socketClosed() {
    if (m_ended)
        return;
    // A bye and the close can come together: read what is left before calling it lost.
    readBytes();
    if (!m_ended)
        finish(endWith(EndReason::Lost, m_socket->errorString()));
}

} // namespace net
