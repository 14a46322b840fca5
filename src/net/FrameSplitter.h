// Cuts the bytes of a connection, as they arrive, into message bodies: a 4-byte big-endian
// length, then that many bytes. A length over kMaxMessage breaks the stream before any of
// its body is kept.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace net {

class FrameSplitter {
public:
    // Adds bytes as they arrived; ignored once the stream is broken.
    void feed(QByteArrayView bytes);
    // The next whole body, if one is in; nothing when more bytes are needed or the stream
    // is broken.
    std::optional<QByteArray> next();
    // An announced length was over kMaxMessage: the connection cannot go on.
    bool broken() const { return m_broken; }
    // Bytes received and not yet taken as a body.
    qsizetype pending() const { return m_buffer.size(); }

private:
    void checkLength();

    QByteArray m_buffer;
    bool m_broken = false;
};

} // namespace net
