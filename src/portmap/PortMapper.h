// Asks the home router to forward the game's port from the Internet, so that a friend can join
// at the router's outside address: NAT-PMP and UPnP IGD searched for together, the port mapped
// by the first that can (NAT-PMP when both answer), IPv6 pinholes opened through UPnP IGD 2
// (searched for over IPv6 at the same time),
// the lease renewed while hosting, everything removed on stop() and at destruction.
// The libraries block, so their calls run on a worker thread of each protocol's own; this
// object lives on the caller's thread and never waits on a router past the bounds it is given.
#pragma once

#include "MappingResult.h"
#include "RouterBackend.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace portmap {

class SerialWorker;

struct PortMapTimings {
    // From start() to finished(), at most: searching, mapping and opening pinholes.
    std::chrono::milliseconds bound{2000};
    // How long the UPnP search listens for a gateway, within the bound (a gateway may take up
    // to a second to answer, as the search asks).
    std::chrono::milliseconds upnpSearch{1500};
    // stop() waits this long at most for the router to take the removal.
    std::chrono::milliseconds stopBound{1500};
    // A renewal that failed is tried again after this.
    std::chrono::milliseconds retry{60000};
    // The leases asked for; each is renewed when half of what the router granted has passed.
    std::chrono::seconds upnpLease{20 * 60};
    std::chrono::seconds natPmpLease{60 * 60};
};

// Makes the backend of one protocol over one network; tests hand in their own.
using BackendFactory = std::function<std::shared_ptr<RouterBackend>(Method method, Family family,
                                                                    const PortMapTimings& timings)>;
// The real ones: libnatpmp and miniupnpc.
std::shared_ptr<RouterBackend> makeRouterBackend(Method method, Family family,
                                                 const PortMapTimings& timings);

class PortMapper : public QObject {
    Q_OBJECT
public:
    explicit PortMapper(const PortMapTimings& timings = {}, QObject* parent = nullptr);
    PortMapper(const PortMapTimings& timings, BackendFactory backends, QObject* parent = nullptr);
    // stop(): the mapping and the pinholes go with this object.
    ~PortMapper() override;

    // Asks for internalPort to be forwarded from the same port outside (so that a host started
    // again after a crash replaces its own old mapping), to localIPv4 (null: the address the
    // router sees this computer at), and for a pinhole to each of globalIPv6. finished() follows
    // once, within the bound. Starting again stops first.
    void start(quint16 internalPort, const QHostAddress& localIPv4,
               const QList<QHostAddress>& globalIPv6);
    // Removes what was made, waiting at most the stop bound; no signal follows, not even a
    // finished() still due.
    void stop();

    bool isActive() const { return m_active; }
    // The result as it stands (the last finished() or renewed()).
    const MappingResult& result() const { return m_result; }

signals:
    void finished(const portmap::MappingResult& result);
    // A renewal went through; the outside address or port may have changed with it.
    void renewed(const portmap::MappingResult& result);
    // A renewal failed (it is tried again later); the game goes on.
    void renewalFailed(const QString& detail);

private:
    enum class Phase { Idle, Searching, Absent, Found, Mapping, Mapped, NotMapped };
    struct Channel {
        Method method = Method::None;
        Family family = Family::IPv4;
        std::shared_ptr<RouterBackend> backend;
        std::unique_ptr<SerialWorker> worker;
        Phase phase = Phase::Idle;
        Discovery discovery;
        MapAnswer answer;
        QString detail() const;
    };
    struct Relay;

    template <typename Work, typename Done> void runOn(Channel& channel, Work work, Done done);
    void discovered(Channel& channel, const Discovery& discovery);
    void mapOn(Channel& channel);
    void mapAnswered(Channel& channel, const MapAnswer& answer);
    void pinholesAnswered(const PinholeAnswer& answer);
    void advance();
    bool ipv4Settled() const;
    bool pinholesSettled() const;
    void finish();
    void renewMapping();
    void renewPinholes();
    Channel* mappedChannel();
    QList<Channel*> channels(); // those under way
    Deadline deadlineIn(std::chrono::milliseconds from) const;

    PortMapTimings m_timings;
    BackendFactory m_backends;
    std::shared_ptr<Relay> m_relay;
    quint64 m_generation = 0; // answers of an earlier start are dropped
    bool m_active = false;
    bool m_finished = false;
    Channel m_natPmp;
    Channel m_upnp;
    Channel m_upnp6; // for the pinholes, when there are IPv6 addresses
    MapRequest m_request;
    QList<QHostAddress> m_ipv6;
    enum class Pinholes { NotAsked, Opening, Done } m_pinholes = Pinholes::NotAsked;
    QString m_pinholeDetail;
    Deadline m_deadline;
    QTimer m_bound;
    QTimer m_renewMapping;
    QTimer m_renewPinholes;
    MappingResult m_result;
};

} // namespace portmap
