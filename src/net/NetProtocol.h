// The network game's fixed figures and the two sides, shared by the fair deal and the wire
// format; docs/network-protocol.md says what they mean and why.
#pragma once

#include <QtGlobal>

namespace net {

// The protocol's version, sent first each way; a different major ends the connection. 2: the
// halves of a deal alternate by deal, new deals follow stricter rules, names are plain text of at
// most 32 characters. 2.1: the invited guest's hello may carry a ticket, and the host may refuse
// one ("ticket"); both only over the encrypted connection, which no 2.0 program speaks.
inline constexpr int kProtocolMajor = 2;
inline constexpr int kProtocolMinor = 1;

inline constexpr int kCardCount = 52; // places, slots and cards are each 1..52 on the wire
inline constexpr int kSaltSize = 32;  // bytes of salt per committed entry
inline constexpr int kNonceSize = 32; // bytes of each side's nonce for the deal's identifier
inline constexpr int kHashSize = 32;  // a SHA-256 value
inline constexpr int kMaxMessage = 16 * 1024; // the largest body a length prefix may announce
inline constexpr int kLengthPrefix = 4;       // big-endian bytes before each body
// Characters (UTF-16 code units, as a name box counts them) of a player's name on the wire: the
// most a name typed here may hold, so a name from the wire is never longer than one typed here.
inline constexpr int kNameLimit = 32;
inline constexpr int kProgramLimit = 40; // characters of the peer's program version
// The port a host listens on and a guest joins when none is given: in the dynamic range, so no
// registered service expects it.
inline constexpr quint16 kDefaultPort = 52052;

// The two seats of a game.
enum class Side : quint8 { Host = 'H', Guest = 'G' };

inline Side otherSide(Side side) {
    return side == Side::Host ? Side::Guest : Side::Host;
}

// The side that holds the slots half of a deal (slots to cards) and so knows each card of it one
// message before the other side: the host in odd deals, the guest in even ones, so neither side
// is always the first to know. The other side holds the places half (places to slots).
inline Side slotsSideOf(qint64 deal) {
    return deal % 2 == 1 ? Side::Host : Side::Guest;
}

} // namespace net
