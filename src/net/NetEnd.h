// Why a network game's connection ended, as one value: the window turns it into a sentence for
// the player, the log into a line. Each connection ends exactly once.
#pragma once

#include "DealState.h"
#include "WireCodec.h"
#include "WireMessages.h"

#include <QMetaType>
#include <QString>

#include <chrono>
#include <optional>

namespace net {

// How long the connection layer waits, handed in so tests run on short intervals.
struct NetTimings {
    std::chrono::milliseconds heartbeat{2000}; // a heartbeat goes out this often
    std::chrono::milliseconds silence{10000};  // no whole message for this long: the peer is gone
    std::chrono::milliseconds connect{10000};  // the guest's wait for the TCP connection
    // An invitation's address: its connection and TLS handshake. All of them are within connect.
    std::chrono::milliseconds addressTry{4000};
    std::chrono::milliseconds answer{60000}; // the guest's wait for the host's player to answer
    std::chrono::milliseconds closing{2000}; // a closing connection's last bytes, at most
    std::chrono::milliseconds hello{5000};   // the other side's hello after the connection is up
    // What a program answers at once (a deal after a welcome or an agreement, the commitments,
    // an opening) comes within this; a person's moves and answers have no deadline.
    std::chrono::milliseconds reply{5000};
    // An offer of a new deal is taken no sooner than this after the deal it replaces started.
    std::chrono::milliseconds dealPace{2000};
};

// What this side waits for from the other side with a deadline; when it does not come in time,
// the game ends as "no answer" with the wait that ran out.
enum class Wait {
    None,
    Connection,  // guest: the TCP connection to the host
    Welcome,     // guest: the host's player's answer to our request
    Hello,       // the other side's hello
    Deal,        // guest: the host's DealStart, after a welcome or an agreed new deal
    Commitments, // the other side's DealAccept or commitments while a deal is set up
    Opening,     // the other side's half of the card being opened
    Reading,     // the other side reads nothing: what we have not sent yet is over its bound
};

// A short English phrase for the log ("a hello").
const char* waitText(Wait wait);

// A message the conversation does not allow at this point; each one ends the game.
enum class ProtocolFault {
    None,
    NoHello,            // the first message was not a hello
    UnexpectedMessage,  // a message the conversation does not allow now
    WrongDeal,          // a deal number other than the current (or next) one
    WrongSequence,      // a turn number other than the next one
    NotYourTurn,        // a card turned by the side that is not to play
    PlaceNotOnTable,    // a card turned at a place whose pair was taken off
    PlaceFaceUp,        // a card turned at the place already face up in this turn
    TooEarly,           // a card turned while the last one is still being opened
    Deal,               // the deal's checks failed (the DealFault says which)
    OfferOutOfTurn,     // an offer of a new deal, mid-deal, from the side not to play
    OfferDuringOpening, // an offer of a new deal while a card was being opened
    OfferOpen,          // a card turned by a side whose own offer of a new deal awaits an answer
    TooManyMessages,    // far more messages than the game asks for (a flood)
    ScoresDiffer,       // the deal's scores on the wire differ from those on the table
};

// A short English sentence for the log.
const char* protocolFaultText(ProtocolFault fault);

enum class EndReason {
    Left,              // this side said bye (the ByeReason says why)
    PeerLeft,          // the other side said bye (the ByeReason says why)
    Refused,           // the host's player refused the guest
    Busy,              // the host already has a guest
    Version,           // the other side speaks another major version of the protocol
    NoAnswer,          // no answer in time (the Wait says what did not come)
    ConnectionRefused, // nothing listens at that address and port
    HostNotFound,      // the host's name does not resolve
    Lost,              // the connection closed or broke without a bye
    Silent,            // no message for longer than the silence limit: the other side is gone
    BadMessage,        // bytes that do not decode as a message (the WireFault says why)
    RuleBroken,        // a message the protocol does not allow (ProtocolFault, DealFault)
    // The encrypted connection of an invitation (detail: the TLS error, in English):
    Handshake, // it could not be set up (no common version, not our key, broken off)
    WrongKey,  // guest: the host's certificate is not the one the invitation names
    Ticket,    // the invitation's ticket was not taken: unknown, used already or missing
};

struct NetEnd {
    EndReason reason = EndReason::Lost;
    ByeReason bye = ByeReason::Exit; // for Left and PeerLeft
    WireFault wireFault = WireFault::None;
    ProtocolFault protocolFault = ProtocolFault::None;
    DealFault dealFault = DealFault::None;
    Wait wait = Wait::None; // for NoAnswer: what did not come in time
    QString detail;         // English, for the log

    // The other program sent something no honest copy sends.
    bool peerBrokeRules() const {
        return reason == EndReason::BadMessage || reason == EndReason::RuleBroken;
    }
};

// The ways an end is made: a plain reason, a bye, a message that did not decode, a rule broken.
NetEnd endWith(EndReason reason, const QString& detail = {});
NetEnd byeEnd(EndReason reason, ByeReason bye);
NetEnd wireEnd(WireFault fault, const QString& detail);
NetEnd ruleEnd(ProtocolFault fault, DealFault dealFault = DealFault::None);
// No answer in time: the other side did not do what `wait` says.
NetEnd waitEnd(Wait wait);

// The side whose doing the end was, seen from `own`: this side when it left, the other side when
// it left, went silent or lost, did not answer in time or broke a rule; none for the ends before
// a game (refused, busy, another version, nothing listening, no such host). A deal in play when
// the game ends was left unfinished by this side.
std::optional<Side> endedBy(const NetEnd& end, Side own);

// One English line for the log: the reason and its detail.
QString describeEnd(const NetEnd& end);
// The reason as one word for the log ("rule-broken", "peer-left").
const char* endReasonName(EndReason reason);

} // namespace net

Q_DECLARE_METATYPE(net::NetEnd)
Q_DECLARE_METATYPE(net::Message)
