// Asking the router by UPnP IGD (through miniupnpc): an SSDP search on the local network,
// the gateway's description over HTTP, then SOAP calls to its WAN connection service to map
// the port, and to its IPv6 firewall service (IGD 2) to open pinholes. The search waits a set
// time; the HTTP calls are bounded by the library's own socket timeouts, not by the caller's
// deadline, which is why the port mapper never waits on them past its bound.
#pragma once

#include "RouterBackend.h"

#include <QByteArray>

#include <memory>

namespace portmap {

class UpnpBackend final : public RouterBackend {
public:
    // searchWait: how long the SSDP search listens for answers.
    explicit UpnpBackend(std::chrono::milliseconds searchWait);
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
    std::unique_ptr<Gateway> m_gateway;
    quint16 m_mappedPort = 0;       // the outside port of our mapping, nonzero while it stands
    QList<QByteArray> m_pinholeIds; // the router's names of our pinholes
};

} // namespace portmap
