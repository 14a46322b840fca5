// What the player reads about invitations: how the router answered the request to let a friend
// in (and what still works when it did not), why a pasted link cannot be used, and what a link
// that reads holds, in words a player can check against what their friend says.
#pragma once

#include "Invitation.h"

#include <QString>

// Where the request to the home router stands, as the invitation dialog shows it.
enum class RouterAnswer {
    Asking,   // the router is being asked
    Opened,   // it forwards the port to this computer
    NoRouter, // nothing answered (no router speaking UPnP or NAT-PMP, or they are switched off)
    Refused,  // a router answered and would not forward the port
    // It forwards the port, but its own outside address is private or shared: another router,
    // or the provider's NAT, stands in front of it.
    BehindOtherNat,
    Failed, // a router answered with something that could not be used
};

// The sentence for the router's answer; `port` is the hosted game's.
QString routerSentence(RouterAnswer answer, quint16 port);
// Why a text pasted or clicked as an invitation cannot be used, and what to do.
QString invitationFaultSentence(net::InvitationFault fault);
// A link that reads: where it leads and the beginning of the host's key, which the two players
// can compare.
QString invitationSummary(const net::Invitation& invitation);
