// The wire format of the network game: each message is one CBOR map, sent after a 4-byte
// big-endian length. Decoding checks the map whole: its size, every key, every value's type
// and range; anything else is refused with a reason.
#pragma once

#include "WireMessages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace net {

// Why a message was refused; each one closes the connection.
enum class WireFault {
    None,
    Oversized,      // longer than kMaxMessage bytes
    Truncated,      // the CBOR value ends early
    Malformed,      // bytes that are not CBOR
    TrailingBytes,  // more bytes after the map
    NotAMap,        // a CBOR value other than a map
    UnknownMessage, // no "t", or a name we do not know
    MissingKey,     // a key the message needs is not there
    ExtraKey,       // a key the message does not have, or a key twice
    WrongType,      // a value (or a key) of the wrong CBOR type
    OutOfRange,     // a value of the right type outside its range
};

struct DecodeResult {
    Message message;
    WireFault fault = WireFault::None;
    QString reason; // a short English sentence for the log; empty when the message is good
    bool ok() const { return fault == WireFault::None; }
};

// The CBOR map of a message, without the length prefix.
QByteArray encodeBody(const Message& message);
// The length prefix and the body, as sent.
QByteArray encodeFrame(const Message& message);
// Reads one message's body (the bytes after its length prefix).
DecodeResult decodeBody(QByteArrayView body);

// Whether a name or version from the other side is plain text: one line of 1..limit characters
// (UTF-16 code units), none of them invisible (control and format characters, line and paragraph
// separators, surrogates, private-use and unassigned code points, the other default-ignorable
// ones), and not blanks only. docs/network-protocol.md lists them.
bool isPlainLine(const QString& text, int limit);
// Text of our own made plain for the wire: line breaks and control characters as spaces, the
// other characters isPlainLine refuses left out, white space trimmed, cut to limit code units
// at a character's boundary; empty when nothing visible is left.
QString plainLine(const QString& text, int limit);
// Our player's name as our hello and our announcement carry it: plainLine(name, kNameLimit), or
// "Pairlore" when nothing is left of it.
QString wireName(const QString& name);

} // namespace net
