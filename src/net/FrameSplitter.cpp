// Cuts the bytes of a connection into message bodies.
#include "FrameSplitter.h"

#include "NetProtocol.h"

#include <QtEndian>

namespace net {

namespace {
// Reads the first four bytes without looking at the size, so a caller must first know that the
// buffer holds kLengthPrefix bytes.
quint32 announcedLength(const QByteArray& buffer) {
    return qFromBigEndian<quint32>(buffer.constData());
}
} // namespace

void FrameSplitter::feed(QByteArrayView bytes) {
    if (m_broken)
        return;
    m_buffer.append(bytes);
    checkLength();
}

std::optional<QByteArray> FrameSplitter::next() {
    if (m_broken || m_buffer.size() < kLengthPrefix)
        return std::nullopt;
    const qsizetype length = announcedLength(m_buffer);
    if (m_buffer.size() < kLengthPrefix + length)
        return std::nullopt;
    QByteArray body = m_buffer.mid(kLengthPrefix, length);
    m_buffer.remove(0, kLengthPrefix + length);
    // Removing a body can bring the next prefix to the front; if that one is too long the stream
    // breaks now, yet the body already cut is still returned.
    checkLength();
    return body;
}

void FrameSplitter::checkLength() {
    if (m_buffer.size() >= kLengthPrefix && announcedLength(m_buffer) > quint32(kMaxMessage)) {
        m_broken = true;
        m_buffer.clear();
    }
}

} // namespace net
