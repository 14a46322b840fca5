// What asking the home router for the game's port came to: whether the port is mapped, by
// which protocol, the address and port the Internet reaches it at, the IPv6 pinholes opened,
// and a line for the log. Plain data; the window puts the outcome into a sentence of its own.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QString>

#include <chrono>

namespace portmap {

enum class Outcome {
    Mapped,         // the router forwards externalAddress:externalPort to us
    BehindOtherNat, // mapped, but the router's outside address is itself private or shared
                    // (a second router or the provider's NAT in front): no use for a link
    NoRouter,       // nothing answered either protocol in time
    Refused,        // a router answered and would not map the port (switched off, taken, denied)
    Failed,         // a router answered with something we could not use
};

enum class Method {
    None,
    NatPmp, // NAT Port Mapping Protocol (RFC 6886)
    Upnp,   // UPnP Internet Gateway Device, version 1 or 2
};

struct MappingResult {
    Outcome outcome = Outcome::NoRouter;
    Method method = Method::None;  // of the IPv4 mapping
    QHostAddress externalAddress;  // IPv4, when mapped
    quint16 externalPort = 0;      // when mapped: the internal port where the router allowed it
    std::chrono::seconds lease{0}; // granted; 0: until removed (an old router's only choice)
    QList<QHostAddress> pinholes;  // global IPv6 addresses the router's firewall now lets in
    QString detail;                // English, for the log: what each protocol said
};

// Whether the game can be reached from the Internet through the router at the external
// address: Mapped only.
inline bool reachableFromOutside(const MappingResult& result) {
    return result.outcome == Outcome::Mapped;
}

// Short English names for the log ("mapped", "NAT-PMP").
const char* outcomeName(Outcome outcome);
const char* methodName(Method method);

// Whether an IPv4 address is one the Internet cannot route to us: private (RFC 1918), shared
// (100.64.0.0/10, a provider's NAT), loopback, link-local, or unspecified.
bool isNonPublicIPv4(const QHostAddress& address);

} // namespace portmap

Q_DECLARE_METATYPE(portmap::MappingResult)
