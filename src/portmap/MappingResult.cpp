// Names for the log, and which outside addresses are no use in a link.
#include "MappingResult.h"

namespace portmap {

// Gives the result enums their fixed log texts and tests IPv4 addresses against the ranges that
// the Internet does not route. The functions are independent of each other and keep no state; a
// value outside an enum is named "?".
const char* outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Mapped:
        return "mapped";
    case Outcome::BehindOtherNat:
        return "mapped behind another NAT";
    case Outcome::NoRouter:
        return "no router";
    case Outcome::Refused:
        return "refused";
    case Outcome::Failed:
        return "failed";
    }
    return "?";
}

const char* methodName(Method method) {
    switch (method) {
    case Method::None:
        return "none";
    case Method::NatPmp:
        return "NAT-PMP";
    case Method::Upnp:
        return "UPnP IGD";
    }
    return "?";
}

bool isNonPublicIPv4(const QHostAddress& address) {
    bool ok = false;
    const quint32 a = address.toIPv4Address(&ok);
    // A null address has no IPv4 value and so counts as not public.
    if (!ok)
        return true;
    const auto in = [a](quint32 network, int bits) {
        const quint32 mask = bits == 0 ? 0 : ~quint32(0) << (32 - bits);
        return (a & mask) == network;
    };
    return in(0x00000000, 8) ||  // 0.0.0.0/8
           in(0x0a000000, 8) ||  // 10.0.0.0/8
           in(0x64400000, 10) || // 100.64.0.0/10, shared address space
           in(0x7f000000, 8) ||  // loopback
           in(0xa9fe0000, 16) || // link-local
           in(0xac100000, 12) || // 172.16.0.0/12
           in(0xc0a80000, 16);   // 192.168.0.0/16
}

} // namespace portmap
