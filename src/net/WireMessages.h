// The messages of the network game as values: one struct per message and a variant of them
// all; WireCodec turns them into CBOR maps and back.
#pragma once

#include "NetProtocol.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

namespace net {

enum class PeerKind { Person, Computer };
// Ticket: over the encrypted connection, the hello carried no ticket the host issued and has not
// seen used (protocol 2.1).
enum class RefuseReason { Refused, Busy, Version, Ticket };
enum class ByeReason { Exit, WindowClosed, SessionEnded, RuleBroken };

// The first message each way.
struct Hello {
    int major = kProtocolMajor;
    int minor = kProtocolMinor;
    QString program; // the program's version, at most kProgramLimit characters
    QString name;    // the player's name: 1..kNameLimit characters, no control characters
    PeerKind kind = PeerKind::Person;
    int skill = 5; // 0..10
    // The invited guest's one-time ticket (kTicketBytes, from the invitation), sent only over
    // the encrypted connection; empty otherwise, and then not on the wire at all (2.1).
    QByteArray ticket;
    friend bool operator==(const Hello&, const Hello&) = default;
};

// The host takes the guest; its delays (whole seconds) govern the game on both machines.
struct Welcome {
    int matchDelay = 0;     // 0..10
    int noMatchDelay = 0;   // 0..10
    int selectionDelay = 0; // 0..10, between a computer's two cards
    int gamesDelay = 0;     // 0..60, between two computers' games
    friend bool operator==(const Welcome&, const Welcome&) = default;
};

struct Refuse {
    RefuseReason reason = RefuseReason::Refused;
    friend bool operator==(const Refuse&, const Refuse&) = default;
};

// Deal numbers and a deal's turn sequence are 0..kMaxCounter.
inline constexpr qint64 kMaxCounter = 0x7fffffff;

struct DealStart {
    qint64 deal = 0;
    QByteArray nonce; // kNonceSize bytes
    friend bool operator==(const DealStart&, const DealStart&) = default;
};

struct DealAccept {
    qint64 deal = 0;
    QByteArray nonce; // kNonceSize bytes
    friend bool operator==(const DealAccept&, const DealAccept&) = default;
};

struct Commit {
    qint64 deal = 0;
    Side side = Side::Host;
    QList<QByteArray> hashes; // kCardCount values of kHashSize bytes
    friend bool operator==(const Commit&, const Commit&) = default;
};

struct Turn {
    qint64 deal = 0;
    qint64 seq = 0;
    int place = 1; // 1..52
    friend bool operator==(const Turn&, const Turn&) = default;
};

// The guest's half of a turned card: the place leads to this slot.
struct OpenPlace {
    qint64 deal = 0;
    qint64 seq = 0;
    int place = 1; // 1..52
    int slot = 1;  // 1..52
    QByteArray salt;
    friend bool operator==(const OpenPlace&, const OpenPlace&) = default;
};

// The host's half of a turned card: the slot holds this face.
struct OpenSlot {
    qint64 deal = 0;
    qint64 seq = 0;
    int slot = 1; // 1..52
    int card = 0; // the face, 0..51 (committed as card + 1)
    QByteArray salt;
    friend bool operator==(const OpenSlot&, const OpenSlot&) = default;
};

struct Heartbeat {
    friend bool operator==(const Heartbeat&, const Heartbeat&) = default;
};

// F2 on one side: a new deal, started only when the other side agrees.
struct DealOffer {
    friend bool operator==(const DealOffer&, const DealOffer&) = default;
};

struct DealAnswer {
    bool accept = false;
    friend bool operator==(const DealAnswer&, const DealAnswer&) = default;
};

struct Bye {
    ByeReason reason = ByeReason::Exit;
    friend bool operator==(const Bye&, const Bye&) = default;
};

using Message = std::variant<Hello, Welcome, Refuse, DealStart, DealAccept, Commit, Turn, OpenPlace,
                             OpenSlot, Heartbeat, DealOffer, DealAnswer, Bye>;

} // namespace net
