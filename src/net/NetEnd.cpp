// The reasons a network game's connection ends, as English lines for the log.
#include "NetEnd.h"

namespace net {

namespace {
// The phrase goes inside the brackets of describeEnd's line for Left and PeerLeft, such as "left
// (window closed)". It is a string literal, so the pointer stays valid for the whole run and
// nobody frees it.
const char* byeText(ByeReason reason) {
    switch (reason) {
    case ByeReason::Exit:
        return "exit";
    case ByeReason::WindowClosed:
        return "window closed";
    case ByeReason::SessionEnded:
        return "session ended";
    case ByeReason::RuleBroken:
        return "a rule broken";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler that
    // checks switches over enums can point out a new enumerator that has no text here.
    return "unknown";
}
} // namespace

// describeEnd puts the phrase after "the other side broke the rules: ", so a new one has to read
// on from there.
const char* protocolFaultText(ProtocolFault fault) {
    switch (fault) {
    case ProtocolFault::None:
        return "no fault";
    case ProtocolFault::NoHello:
        return "the first message was not a hello";
    case ProtocolFault::UnexpectedMessage:
        return "a message out of order";
    case ProtocolFault::WrongDeal:
        return "a message for another deal";
    case ProtocolFault::WrongSequence:
        return "a turn number out of sequence";
    case ProtocolFault::NotYourTurn:
        return "a card turned out of turn";
    case ProtocolFault::PlaceNotOnTable:
        return "a card turned at an empty place";
    case ProtocolFault::PlaceFaceUp:
        return "a card turned that is face up";
    case ProtocolFault::TooEarly:
        return "a card turned while the last one was being opened";
    case ProtocolFault::ScoresDiffer:
        return "the deal's scores differ from the table's";
    // describeEnd does not use this text: for Deal it prints what dealFaultText says about the
    // deal's own fault.
    case ProtocolFault::Deal:
        return "the deal's checks failed";
    case ProtocolFault::OfferOutOfTurn:
        return "a new deal offered by the side not to play";
    case ProtocolFault::OfferDuringOpening:
        return "a new deal offered while a card was being opened";
    case ProtocolFault::OfferOpen:
        return "a card turned while its own offer of a new deal awaited an answer";
    case ProtocolFault::TooManyMessages:
        return "far more messages than the game asks for";
    }
    return "unknown fault";
}

// Each phrase has to complete describeEnd's "waited in vain for ...", which is why they are nouns.
const char* waitText(Wait wait) {
    switch (wait) {
    case Wait::None:
        return "nothing";
    case Wait::Connection:
        return "the connection";
    case Wait::Welcome:
        return "the host's answer";
    case Wait::Hello:
        return "a hello";
    case Wait::Deal:
        return "a deal";
    case Wait::Commitments:
        return "the commitments";
    case Wait::Opening:
        return "an opening";
    case Wait::Reading:
        return "the other side to read";
    }
    return "unknown";
}

// Unlike describeEnd, this gives neither detail nor fault: every rule broken is the same
// "rule-broken", so lines can be matched by this word.
const char* endReasonName(EndReason reason) {
    switch (reason) {
    case EndReason::Left:
        return "left";
    case EndReason::PeerLeft:
        return "peer-left";
    case EndReason::Refused:
        return "refused";
    case EndReason::Busy:
        return "busy";
    case EndReason::Version:
        return "version";
    case EndReason::NoAnswer:
        return "no-answer";
    case EndReason::ConnectionRefused:
        return "connection-refused";
    case EndReason::HostNotFound:
        return "host-not-found";
    case EndReason::Lost:
        return "lost";
    case EndReason::Silent:
        return "silent";
    case EndReason::BadMessage:
        return "bad-message";
    case EndReason::RuleBroken:
        return "rule-broken";
    case EndReason::Handshake:
        return "handshake";
    case EndReason::WrongKey:
        return "wrong-key";
    case EndReason::Ticket:
        return "ticket";
    }
    return "unknown";
}

// All other fields keep their defaults, so this suits reasons that need no more than a detail.
// With NoAnswer it would leave wait at None, and describeEnd would say only "no answer".
NetEnd endWith(EndReason reason, const QString& detail) {
    NetEnd end;
    end.reason = reason;
    end.detail = detail;
    return end;
}

NetEnd byeEnd(EndReason reason, ByeReason bye) {
    NetEnd end;
    end.reason = reason;
    end.bye = bye;
    return end;
}

// describeEnd does not print the fault itself, so whatever the log line should tell about it has
// to be in the detail.
NetEnd wireEnd(WireFault fault, const QString& detail) {
    NetEnd end;
    end.reason = EndReason::BadMessage;
    end.wireFault = fault;
    end.detail = detail;
    return end;
}

// The deal fault is read only when the fault is Deal. ruleEnd(ProtocolFault::NotYourTurn) leaves
// it at None and is told as "the other side broke the rules: a card turned out of turn".
NetEnd ruleEnd(ProtocolFault fault, DealFault dealFault) {
    NetEnd end;
    end.reason = EndReason::RuleBroken;
    end.protocolFault = fault;
    end.dealFault = dealFault;
    return end;
}

// The detail stays empty, but a caller may fill it in afterwards. NetHost does so for a pushed-out
// connection, which reads "no answer: waited in vain for a hello: dropped for a newer connection".
NetEnd waitEnd(Wait wait) {
    NetEnd end;
    end.reason = EndReason::NoAnswer;
    end.wait = wait;
    return end;
}

// The reason alone decides; the wait, faults and detail are not looked at. With own as Guest, Left
// gives Guest and PeerLeft gives the other side.
std::optional<Side> endedBy(const NetEnd& end, Side own) {
    switch (end.reason) {
    case EndReason::Left:
        return own;
    case EndReason::PeerLeft:
    case EndReason::NoAnswer:
    case EndReason::Lost:
    case EndReason::Silent:
    case EndReason::BadMessage:
    case EndReason::RuleBroken:
        return otherSide(own);
    // These count against nobody. A failed handshake, a wrong key and a refused ticket belong here
    // too, since they come before a guest is let into a game.
    case EndReason::Refused:
    case EndReason::Busy:
    case EndReason::Version:
    case EndReason::ConnectionRefused:
    case EndReason::HostNotFound:
    case EndReason::Handshake:
    case EndReason::WrongKey:
    case EndReason::Ticket:
        return std::nullopt;
    }
    return std::nullopt;
}

// The reason picks the sentence and the detail is then added to any of them. A reason outside the
// cases leaves the sentence empty, so only the detail would show.
QString describeEnd(const NetEnd& end) {
    QString text;
    switch (end.reason) {
    case EndReason::Left:
        text = QStringLiteral("left (%1)").arg(QLatin1StringView(byeText(end.bye)));
        break;
    case EndReason::PeerLeft:
        text = QStringLiteral("the other side left (%1)").arg(QLatin1StringView(byeText(end.bye)));
        break;
    case EndReason::Refused:
        text = QStringLiteral("refused by the host");
        break;
    case EndReason::Busy:
        text = QStringLiteral("the host is busy with another guest");
        break;
    case EndReason::Version:
        text = QStringLiteral("a different protocol version");
        break;
    case EndReason::NoAnswer:
        // Without this check, an end with no wait set would read "waited in vain for nothing".
        text = end.wait == Wait::None ? QStringLiteral("no answer")
                                      : QStringLiteral("no answer: waited in vain for %1")
                                            .arg(QLatin1StringView(waitText(end.wait)));
        break;
    case EndReason::ConnectionRefused:
        text = QStringLiteral("connection refused");
        break;
    case EndReason::HostNotFound:
        text = QStringLiteral("host not found");
        break;
    case EndReason::Lost:
        text = QStringLiteral("connection lost");
        break;
    case EndReason::Silent:
        text = QStringLiteral("the other side went silent");
        break;
    case EndReason::BadMessage:
        text = QStringLiteral("a message that does not decode");
        break;
    case EndReason::RuleBroken:
        // Deal only says that some check of the deal failed, so the more exact deal fault is told
        // in its place.
        text = end.protocolFault == ProtocolFault::Deal
                   ? QStringLiteral("the other side broke the rules: %1")
                         .arg(QLatin1StringView(dealFaultText(end.dealFault)))
                   : QStringLiteral("the other side broke the rules: %1")
                         .arg(QLatin1StringView(protocolFaultText(end.protocolFault)));
        break;
    case EndReason::Handshake:
        text = QStringLiteral("the encrypted connection could not be set up");
        break;
    case EndReason::WrongKey:
        text = QStringLiteral("the host did not show the key the invitation names");
        break;
    case EndReason::Ticket:
        text = QStringLiteral("the invitation's ticket was refused");
        break;
    }
    // An empty detail adds no trailing colon. The detail is joined on after the placeholders are
    // filled, so a percent sign in it stays as it is: Lost with "closed at once" gives "connection
    // lost: closed at once".
    if (!end.detail.isEmpty())
        text += QStringLiteral(": ") + end.detail;
    return text;
}

} // namespace net
