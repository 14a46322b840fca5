// The sentences of invitations, in one translation context.
#include "InviteSentences.h"

#include <QCoreApplication>

namespace {

// Picks the sentence a player reads for a router's answer, for a fault in a link and for an
// invitation that could be read. Its methods are static and keep nothing, so each call translates
// anew, in the language installed at that moment. The macro gives them a tr() of their own, which
// puts these texts in one translation context although the class is no QObject.
class InviteSentences {
    Q_DECLARE_TR_FUNCTIONS(InviteSentences)

public:
    // A complete sentence with its port already filled in: router() puts it after another sentence
    // and a space, so a translation must be able to stand alone.
    static QString stillWorks(quint16 port) {
        //: %1 is a port number.
        return tr("The link still works for a friend on the same network or on a VPN with you, "
                  "and for anyone if you forward port %1 to this computer on your router by hand.")
            .arg(port);
    }

    static QString router(RouterAnswer answer, quint16 port) {
        switch (answer) {
        case RouterAnswer::Asking:
            return tr("Asking your router to let your friend in…");
        case RouterAnswer::Opened:
            //: %1 is a port number.
            return tr("Your router forwards port %1 to this computer: a friend anywhere on the "
                      "Internet can join with this link.")
                .arg(port);
        case RouterAnswer::NoRouter:
            // The first arg() binds before the +, so it fills only this sentence; stillWorks()
            // fills its own. With port 4000 both sentences name 4000.
            return tr("No router answered the request to open port %1: it may not speak UPnP or "
                      "NAT-PMP, or they may be switched off.")
                       .arg(port) +
                   QLatin1Char(' ') + stillWorks(port);
        case RouterAnswer::Refused:
            return tr("Your router would not open port %1.").arg(port) + QLatin1Char(' ') +
                   stillWorks(port);
        case RouterAnswer::BehindOtherNat:
            return tr("Your router opened port %1, but it is itself behind another router or "
                      "your provider's shared address, so friends elsewhere cannot reach it "
                      "that way.")
                       .arg(port) +
                   QLatin1Char(' ') + stillWorks(port);
        case RouterAnswer::Failed:
            return tr("Your router answered, but not in a way that opened port %1.").arg(port) +
                   QLatin1Char(' ') + stillWorks(port);
        }
        // Reached only by a value outside the enum, as every named answer returns above.
        return {};
    }

    static QString fault(net::InvitationFault fault) {
        switch (fault) {
        // No fault gives an empty text, so a caller should ask only about a link that failed to
        // read.
        case net::InvitationFault::None:
            return {};
        case net::InvitationFault::NotALink:
            return tr("This is not an invitation link: an invitation begins with “pairlore://”.");
        case net::InvitationFault::OtherVersion:
            return tr("This invitation was made by another version of Pairlore, which this one "
                      "cannot read. Update Pairlore, or ask your friend for an address to join.");
        // Named one by one rather than under a default, so a compiler that checks enum switches
        // can point out a new fault that has no sentence yet.
        case net::InvitationFault::TooLong:
        case net::InvitationFault::BadForm:
        case net::InvitationFault::BadCharacter:
        case net::InvitationFault::BadVersion:
        case net::InvitationFault::UnknownKey:
        case net::InvitationFault::Duplicate:
        case net::InvitationFault::BadAddress:
        case net::InvitationFault::BadPort:
        case net::InvitationFault::TooManyAddresses:
        case net::InvitationFault::NoAddress:
        case net::InvitationFault::BadFingerprint:
        case net::InvitationFault::BadTicket:
            break;
        }
        return tr("This invitation link is not whole or was changed on its way. Ask your friend "
                  "to copy it again.");
    }

    static QString summary(const net::Invitation& invitation) {
        QStringList addresses;
        for (const net::InviteAddress& address : invitation.addresses)
            addresses << net::inviteAddressText(address);
        //: %1 is one address with its port, or several separated by commas; %2 is the first
        //: digits of the host's key, as "1A2B 3C4D 5E6F 7081".
        return tr("An invitation to the game at %1. The host's key begins %2.")
            .arg(addresses.join(QLatin1String(", ")), net::fingerprintText(invitation.fingerprint));
    }
};

} // namespace

// The class is local to this file, so other code gets its sentences through this function and the
// two below.
QString routerSentence(RouterAnswer answer, quint16 port) {
    return InviteSentences::router(answer, port);
}

QString invitationFaultSentence(net::InvitationFault fault) {
    return InviteSentences::fault(fault);
}

QString invitationSummary(const net::Invitation& invitation) {
    return InviteSentences::summary(invitation);
}
