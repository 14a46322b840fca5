// Asking the router by NAT-PMP (RFC 6886, through libnatpmp): a small UDP exchange with the
// default gateway on port 5351. The library resends on its own schedule (250 ms, doubling);
// every wait here also keeps to the caller's deadline. libnatpmp speaks NAT-PMP only, not its
// successor PCP: a router that answers PCP alone is found by UPnP or not at all.
#pragma once

#include "RouterBackend.h"

#include <memory>

namespace portmap {

class NatPmpBackend final : public RouterBackend {
public:
    NatPmpBackend();
    ~NatPmpBackend() override;
    Method method() const override { return Method::NatPmp; }
    Discovery discover(Deadline deadline) override;
    MapAnswer map(const MapRequest& request, Deadline deadline) override;
    void removeAll(Deadline deadline) override;

private:
    struct Session;
    std::unique_ptr<Session> m_session; // open from discover() on, while the gateway answers
    QHostAddress m_externalAddress;
    quint16 m_mappedInternalPort = 0; // nonzero while a mapping stands
};

} // namespace portmap
