// The sentences of the network game, in one translation context.
#include "NetSentences.h"

#include "PlayerNames.h"

#include <QCoreApplication>

namespace {

class NetSentences {
    Q_DECLARE_TR_FUNCTIONS(NetSentences)

public:
    static QString brokeRules(const QString& peer) {
        //: %1 is the other player's name, or the address of their computer.
        return tr("The other program (%1) broke the rules of the network game. The game is over "
                  "and is not recorded.")
            .arg(peer);
    }

    static QString left(net::ByeReason bye, const QString& peer) {
        switch (bye) {
        case net::ByeReason::Exit:
            //: This player ended the game; %1 is the other player's name.
            return tr("You ended the network game with %1.").arg(peer);
        case net::ByeReason::WindowClosed:
            //: %1 is the other player's name.
            return tr("You closed the window: the network game with %1 is over.").arg(peer);
        case net::ByeReason::SessionEnded:
            //: This computer's desktop session ended; %1 is the other player's name.
            return tr("The desktop session ended: the network game with %1 is over.").arg(peer);
        case net::ByeReason::RuleBroken:
            return brokeRules(peer);
        }
        return brokeRules(peer);
    }

    static QString peerLeft(net::ByeReason bye, const QString& peer) {
        switch (bye) {
        case net::ByeReason::Exit:
            //: %1 is the other player's name.
            return tr("%1 ended the network game.").arg(peer);
        case net::ByeReason::WindowClosed:
            //: %1 is the other player's name.
            return tr("%1 closed Pairlore: the network game is over.").arg(peer);
        case net::ByeReason::SessionEnded:
            //: The other player logged out or shut down; %1 is their name.
            return tr("%1 left: their desktop session ended. The network game is over.").arg(peer);
        case net::ByeReason::RuleBroken:
            //: The other program says this one broke the rules; %1 is the other player's name.
            return tr("The other program (%1) ended the game, saying this program broke the rules "
                      "of the network game. The game is over and is not recorded.")
                .arg(peer);
        }
        return peerLeft(net::ByeReason::Exit, peer);
    }

    static QString version(const QString& peer, const QString& peerVersion) {
        const QString ours = QCoreApplication::applicationVersion();
        if (peerVersion.isEmpty() || ours.isEmpty())
            //: %1 is the other player's name, or the address of their computer.
            return tr("%1 has a version of Pairlore whose network game differs from this one's: "
                      "the two cannot play together.")
                .arg(peer);
        //: %1 is the other player's name or address; %2 their version of Pairlore, %3 ours.
        return tr("%1 has Pairlore %2, whose network game differs from this Pairlore's (%3): "
                  "the two cannot play together.")
            .arg(peer, peerVersion, ours);
    }

    static QString end(const net::NetEnd& end, const QString& peer, const QString& peerVersion) {
        using net::EndReason;
        switch (end.reason) {
        case EndReason::Left:
            return left(end.bye, peer);
        case EndReason::PeerLeft:
            return peerLeft(end.bye, peer);
        case EndReason::Refused:
            //: %1 is the host's name, or the address of their computer.
            return tr("%1 did not accept your request to play.").arg(peer);
        case EndReason::Busy:
            //: %1 is the host's name, or the address of their computer.
            return tr("%1 is already playing with someone else, or answering another request. "
                      "Try again later.")
                .arg(peer);
        case EndReason::Version:
            return version(peer, peerVersion);
        case EndReason::NoAnswer:
            //: %1 is the host's name, or the address of their computer.
            return tr("No answer from %1 in time: nobody accepted the game, or the computer "
                      "could not be reached.")
                .arg(peer);
        case EndReason::ConnectionRefused:
            //: %1 is the address (and port) the player tried to join.
            return tr("No game is hosted at %1. Check the address and the port, and that the "
                      "other player has started hosting.")
                .arg(peer);
        case EndReason::HostNotFound:
            //: %1 is the name of the computer the player tried to join.
            return tr("The computer %1 could not be found. Check its name, or type its address.")
                .arg(peer);
        case EndReason::Lost:
        case EndReason::Silent:
            //: %1 is the other player's name, or the address of their computer.
            return tr("Connection to %1 lost").arg(peer);
        case EndReason::BadMessage:
        case EndReason::RuleBroken:
            return brokeRules(peer);
        case EndReason::Handshake:
            //: Joining by an invitation; %1 is the address (and port) from the invitation.
            return tr("The computer at %1 did not set up the encrypted connection the invitation "
                      "asks for: it may not be hosting a game now, or its Pairlore may be too old "
                      "for invitations. Nothing was played.")
                .arg(peer);
        case EndReason::WrongKey:
            //: Joining by an invitation; %1 is the address (and port) from the invitation.
            return tr("The computer at %1 did not show the key in the invitation, so nothing was "
                      "sent to it and nothing was played. The invitation may be old, or another "
                      "computer answers at that address.")
                .arg(peer);
        case EndReason::Ticket:
            return tr("The invitation was used already or is no longer valid: ask your friend for "
                      "a new one.");
        }
        return tr("Connection to %1 lost").arg(peer);
    }

    static QString handshakeBroken(const QString& address) {
        //: Hosting; %1 is the address of the computer that connected.
        return tr("A connection from %1 broke off the encrypted handshake: it may not have "
                  "accepted this computer's key. Nothing was played.")
            .arg(address);
    }
    static QString ticketRefused(const QString& address) {
        //: Hosting; %1 is the address of the computer that connected.
        return tr("A connection from %1 came with an invitation that was used already or is no "
                  "longer valid, and was turned away.")
            .arg(address);
    }
    static QString invitedJoins(const QString& peer) {
        //: Hosting; %1 is the name of the friend who came with an invitation.
        return tr("%1 came with your invitation and joins the game.").arg(peer);
    }
    static QString noInvitation() {
        return tr("No invitation can be made: this computer's key for invitations could not be "
                  "stored.");
    }

    static QString title() { return tr("Network Game"); }

    static QString hosting(quint16 port) {
        //: %1 is the port number the game listens on.
        return tr("Waiting for a player on port %1…").arg(QString::number(port));
    }

    static QString hostFailed(quint16 port, QAbstractSocket::SocketError error,
                              const QString& errorText) {
        const QString number = QString::number(port); // never grouped: "52052", not "52,052"
        switch (error) {
        case QAbstractSocket::AddressInUseError:
            //: %1 is a port number.
            return tr("Port %1 is already in use on this computer, so no game can be hosted on "
                      "it.")
                .arg(number);
        case QAbstractSocket::SocketAccessError:
            //: %1 is a port number.
            return tr("Pairlore may not use port %1 on this computer, so no game can be hosted "
                      "on it.")
                .arg(number);
        default:
            //: %1 is a port number; %2 the system's reason, which may be in English.
            return tr("No game can be hosted on port %1: %2").arg(number, errorText);
        }
    }

    static QString joining(const QString& peer) {
        //: %1 is the name or address of the computer being joined.
        return tr("Joining the game at %1…").arg(peer);
    }
    static QString awaitingAnswer(const QString& peer) {
        //: %1 is the host's name, or the address of their computer.
        return tr("Waiting for %1 to accept…").arg(peer);
    }
    static QString dealOffered(const QString& peer) {
        //: %1 is the other player's name.
        return tr("Waiting for %1 to agree to a new deal…").arg(peer);
    }
    static QString dealStanding(const QString& peer, int ownPoints, int peerPoints, bool over) {
        if (over)
            //: Beside the other player's offer of a new deal; %2 is the other player's name,
            //: %1 and %3 the points.
            return tr("This deal is over. Points: you %1, %2 %3.")
                .arg(QString::number(ownPoints), peer, QString::number(peerPoints));
        //: Beside the other player's offer of a new deal; %2 is the other player's name, %1 and
        //: %3 the points.
        return tr("This deal is not over. Points: you %1, %2 %3. If you accept, the records "
                  "count it as a deal %2 left unfinished.")
            .arg(QString::number(ownPoints), peer, QString::number(peerPoints));
    }
    static QString dealDeclined(const QString& peer) {
        //: %1 is the other player's name.
        return tr("%1 declined a new deal.").arg(peer);
    }
};

} // namespace

QString netGameTitle() {
    return NetSentences::title();
}

QString netEndSentence(const net::NetEnd& end, const QString& peer, const QString& peerVersion) {
    return NetSentences::end(end, isolatedName(peer), peerVersion);
}

QString hostingSentence(quint16 port) {
    return NetSentences::hosting(port);
}

QString hostFailedSentence(quint16 port, QAbstractSocket::SocketError error,
                           const QString& errorText) {
    return NetSentences::hostFailed(port, error, errorText);
}

QString joiningSentence(const QString& peer) {
    return NetSentences::joining(isolatedName(peer));
}

QString awaitingAnswerSentence(const QString& peer) {
    return NetSentences::awaitingAnswer(isolatedName(peer));
}

QString dealOfferedSentence(const QString& peer) {
    return NetSentences::dealOffered(isolatedName(peer));
}

QString dealStandingSentence(const QString& peer, int ownPoints, int peerPoints, bool over) {
    return NetSentences::dealStanding(isolatedName(peer), ownPoints, peerPoints, over);
}

QString dealDeclinedSentence(const QString& peer) {
    return NetSentences::dealDeclined(isolatedName(peer));
}

QString handshakeBrokenSentence(const QString& address) {
    return NetSentences::handshakeBroken(isolatedName(address));
}

QString ticketRefusedSentence(const QString& address) {
    return NetSentences::ticketRefused(isolatedName(address));
}

QString invitedJoinsSentence(const QString& peer) {
    return NetSentences::invitedJoins(isolatedName(peer));
}

QString noInvitationSentence() {
    return NetSentences::noInvitation();
}
