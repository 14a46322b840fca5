// Asking the router by UPnP IGD (through miniupnpc): an SSDP search on the local network (our
// own, see SsdpSearch.h), the gateway's description over HTTP, then SOAP calls to its WAN
// connection service to map the port (over IPv4), or to its IPv6 firewall service (IGD 2) to
// open pinholes (over IPv6, since a router in secure mode opens a pinhole only for the address
// the request comes from). The search keeps to the deadline; the HTTP calls are bounded by the
// library's own socket timeouts instead, which is why the port mapper never waits on them past
// its bound.
#pragma once

#include "RouterBackend.h"

#include <QByteArray>

#include <memory>

namespace portmap {

class UpnpBackend final : public RouterBackend {
public:
    // searchWait: how long the SSDP search listens for answers; family: the network searched
    // and talked over.
    UpnpBackend(std::chrono::milliseconds searchWait, Family family);
    ~UpnpBackend() override;
    Method method() const override { return Method::Upnp; }
    Discovery discover(Deadline deadline) override;
    MapAnswer map(const MapRequest& request, Deadline deadline) override;
    PinholeAnswer openPinholes(const QList<QHostAddress>& addresses, quint16 port,
                               std::chrono::seconds lease, Deadline deadline) override;
    bool renewPinholes(std::chrono::seconds lease, Deadline deadline, QString* detail) override;
    void removeAll(Deadline deadline) override;

private:
    struct Gateway;
    std::chrono::milliseconds m_searchWait;
    Family m_family;
    std::unique_ptr<Gateway> m_gateway;
    quint16 m_mappedPort = 0;       // the outside port of our mapping, nonzero while it stands
    QList<QByteArray> m_pinholeIds; // the router's names of our pinholes
};

} // namespace portmap
