// The network game's fixed figures and the two sides, shared by the fair deal and the wire
// format; docs/network-protocol.md says what they mean and why.
#pragma once

#include <QtGlobal>

namespace net {

// The protocol's version, sent first each way; a different major ends the connection.
inline constexpr int kProtocolMajor = 1;
inline constexpr int kProtocolMinor = 0;

inline constexpr int kCardCount = 52; // places, slots and cards are each 1..52 on the wire
inline constexpr int kSaltSize = 32;  // bytes of salt per committed entry
inline constexpr int kNonceSize = 32; // bytes of each side's nonce for the deal's identifier
inline constexpr int kHashSize = 32;  // a SHA-256 value
inline constexpr int kMaxMessage = 16 * 1024; // the largest body a length prefix may announce
inline constexpr int kLengthPrefix = 4;       // big-endian bytes before each body
inline constexpr int kNameLimit = 40;         // characters of a player's name from the wire
inline constexpr int kProgramLimit = 40;      // characters of the peer's program version
// The port a host listens on and a guest joins when none is given: in the dynamic range, so no
// registered service expects it.
inline constexpr quint16 kDefaultPort = 52052;

// The two seats: the host's secret half maps slots to cards, the guest's places to slots.
enum class Side : quint8 { Host = 'H', Guest = 'G' };

inline Side otherSide(Side side) {
    return side == Side::Host ? Side::Guest : Side::Host;
}

} // namespace net
