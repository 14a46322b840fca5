// One way of asking a router for a port (NAT-PMP, UPnP IGD), as blocking calls that the
// port mapper makes on a worker thread of the backend's own, one at a time. Each call keeps
// to the deadline it is given as far as the library lets it; the port mapper never waits past
// its own bound anyway. A backend remembers what it made, so that removeAll() can undo it.
#pragma once

#include "MappingResult.h"

#include <QHostAddress>
#include <QList>
#include <QString>

#include <chrono>

namespace portmap {

using Deadline = std::chrono::steady_clock::time_point;

// Which network a backend talks to the router over. Pinholes are asked for over IPv6: a router
// lets a computer open them only for the address it asks from.
enum class Family { IPv4, IPv6 };

// What looking for the router found.
struct Discovery {
    bool found = false;
    bool pinholesOffered = false; // the router lets IPv6 pinholes be opened (UPnP IGD 2)
    QString detail;               // English, for the log
};

struct MapRequest {
    quint16 internalPort = 0;
    quint16 externalPort = 0; // asked for; the router may give another
    QHostAddress localIPv4;   // the address to forward to; null: the one the router sees us at
    std::chrono::seconds lease{0};
};

// What one request to map (or to renew) came to: Mapped, Refused or Failed.
struct MapAnswer {
    Outcome outcome = Outcome::Failed;
    QHostAddress externalAddress;
    quint16 externalPort = 0;
    std::chrono::seconds lease{0};
    QString detail;
};

struct PinholeAnswer {
    QList<QHostAddress> opened;
    QString detail;
};

class RouterBackend {
public:
    virtual ~RouterBackend() = default;
    virtual Method method() const = 0;
    // Looks for the router; false in found when nothing answered by the deadline.
    virtual Discovery discover(Deadline deadline) = 0;
    // Maps the port, or renews the mapping (the same request again), and learns the outside
    // address.
    virtual MapAnswer map(const MapRequest& request, Deadline deadline) = 0;
    // Opens a pinhole for the port on each address, where the router offers them.
    virtual PinholeAnswer openPinholes(const QList<QHostAddress>&, quint16, std::chrono::seconds,
                                       Deadline) {
        return {};
    }
    // Extends the pinholes opened; false with detail when one could not be.
    virtual bool renewPinholes(std::chrono::seconds, Deadline, QString*) { return true; }
    // Removes the mapping and the pinholes this backend made, if any.
    virtual void removeAll(Deadline deadline) = 0;
};

} // namespace portmap
