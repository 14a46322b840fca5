// UPnP IGD through miniupnpc.
#include "UpnpBackend.h"

#include "SsdpSearch.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <cstring>

namespace portmap {

// What miniupnpc learned of one gateway. The URLs are strings the library allocates and the
// destructor frees; they start out null, so a candidate dropped before they were filled in can be
// freed as well.
struct UpnpBackend::Gateway {
    UPNPUrls urls{};
    IGDdatas data{};
    QByteArray lanAddress; // ours, as the gateway sees it
    ~Gateway() { FreeUPNPUrls(&urls); }

    const char* control() const { return urls.controlURL; }
    const char* service() const { return data.first.servicetype; }
    // Both are needed for a firewall call: the address to send it to and the service type to name
    // in it.
    bool hasFirewall() const { return urls.controlURL_6FC && data.IPv6FC.servicetype[0] != '\0'; }
    bool isVersion2() const { return std::strstr(data.first.servicetype, ":WANIPConnection:2"); }
};

namespace {

// The description each mapping carries in the router's list.
constexpr char kDescription[] = "Pairlore";
// The UPnP error an IGD 1 answers when it keeps mappings only until removed, and the one for
// an outside port mapped to another computer.
constexpr int kOnlyPermanentLeases = 725;
constexpr int kConflictInMappingEntry = 718;

// The number is kept beside the library's text, and stands alone when the library has no text for
// it.
QString upnpError(int status) {
    const char* text = strupnperror(status);
    return text ? QStringLiteral("%1 (%2)").arg(QString::fromLatin1(text)).arg(status)
                : QStringLiteral("error %1").arg(status);
}

// An answer of the router's own (a UPnP error code) rather than a failure to talk to it.
bool isRefusal(int status) {
    // Router errors are positive codes such as 718 or 725, while miniupnpc's own failures (no
    // connection, an unreadable answer) are negative. So 718 counts as Refused and -3 as Failed.
    return status >= 400;
}

// The SOAP calls take numbers as text. A temporary made in the argument list lives until the call
// returns, so its constData() may be passed directly.
QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

} // namespace

UpnpBackend::UpnpBackend(std::chrono::milliseconds searchWait, Family family)
    : m_searchWait(searchWait)
    , m_family(family) {
}

UpnpBackend::~UpnpBackend() = default;

// Runs the search and fetches the description of each location as it comes, inside the callback.
// The gateway is stored only at the end, on success; a search that finds none leaves m_gateway as
// it was.
Discovery UpnpBackend::discover(Deadline deadline) {
    Discovery discovery;
    // The search listens at most searchWait, within the deadline; the first answer whose
    // description is a gateway's ends it.
    const Deadline searchEnd = std::min(deadline, std::chrono::steady_clock::now() + m_searchWait);
    std::unique_ptr<Gateway> gateway;
    int answers = 0;
    QString error;
    const bool searched = ssdpSearch(
        m_family, searchEnd,
        [&](const QByteArray& location) {
            ++answers;
            // Each location gets a fresh candidate, so nothing half filled from a device that
            // turned out not to be a gateway reaches the next one.
            auto candidate = std::make_unique<Gateway>();
            char lan[64] = {};
            // Returning false keeps the search going. Besides the library's success value of 1, a
            // control address and a service type are required, because every later mapping call
            // uses both.
            if (UPNP_GetIGDFromUrl(location.constData(), &candidate->urls, &candidate->data, lan,
                                   sizeof lan) != 1 ||
                !candidate->urls.controlURL || candidate->data.first.servicetype[0] == '\0')
                return false;
            candidate->lanAddress = QByteArray(lan);
            gateway = std::move(candidate);
            return true;
        },
        &error);
    if (!searched) {
        discovery.detail = QStringLiteral("no search: %1").arg(error);
        return discovery;
    }
    if (!gateway) {
        discovery.detail = answers == 0
                               ? QStringLiteral("no gateway answered the search")
                               : QStringLiteral("%1 answers, none a gateway's").arg(answers);
        return discovery;
    }
    discovery.found = true;
    // Pinholes only over IPv6: asked over IPv4, a router in secure mode refuses them.
    discovery.pinholesOffered = m_family == Family::IPv6 && gateway->hasFirewall();
    if (discovery.pinholesOffered) {
        int enabled = 0;
        int allowed = 0;
        // Having the service is not enough: the router also says whether it lets pinholes be made.
        // A failed query counts as no, and the gateway itself still counts as found.
        if (UPNP_GetFirewallStatus(gateway->urls.controlURL_6FC, gateway->data.IPv6FC.servicetype,
                                   &enabled, &allowed) != UPNPCOMMAND_SUCCESS ||
            !allowed)
            discovery.pinholesOffered = false;
    }
    discovery.detail =
        QStringLiteral("gateway at %1%2")
            .arg(QString::fromUtf8(gateway->urls.rootdescURL))
            .arg(discovery.pinholesOffered ? QStringLiteral(", with IPv6 pinholes") : QString());
    m_gateway = std::move(gateway);
    return discovery;
}

// Tries up to three requests: the port with the lease asked for, the same without a lease if the
// router keeps only permanent mappings, and any free port if the port is taken on an IGD 2. Only
// then is the outside address asked for. Without a gateway the answer is Failed, the default
// outcome.
MapAnswer UpnpBackend::map(const MapRequest& request, Deadline) {
    MapAnswer mapped;
    if (!m_gateway) {
        mapped.detail = QStringLiteral("no gateway");
        return mapped;
    }
    const QByteArray client = request.localIPv4.isNull() ? m_gateway->lanAddress
                                                         : request.localIPv4.toString().toLatin1();
    const QByteArray outside = number(request.externalPort);
    const QByteArray inside = number(request.internalPort);
    std::chrono::seconds lease = request.lease;
    // Our own earlier mapping of this port (a host that ended without removing it) is replaced
    // by this one: the same outside port for the same client.
    int status = UPNP_AddPortMapping(
        m_gateway->control(), m_gateway->service(), outside.constData(), inside.constData(),
        client.constData(), kDescription, "TCP", nullptr, number(lease.count()).constData());
    // Asked for 1200 s and answered 725, it asks again with "0", a mapping that stays until
    // removed. The lease reported is then 0 as well, so the caller can tell that it does not run
    // out.
    if (status == kOnlyPermanentLeases) {
        lease = std::chrono::seconds(0);
        status = UPNP_AddPortMapping(m_gateway->control(), m_gateway->service(),
                                     outside.constData(), inside.constData(), client.constData(),
                                     kDescription, "TCP", nullptr, "0");
    }
    quint16 mappedPort = request.externalPort;
    // This looks at the latest status, so a conflict met by the second request is handled too,
    // with the lease already at 0.
    if (status == kConflictInMappingEntry && m_gateway->isVersion2()) {
        // The port is another computer's: an IGD 2 picks a free one.
        char reserved[8] = {};
        // The router writes the port it chose into reserved; five digits and the closing null fit
        // in its 8 bytes.
        status =
            UPNP_AddAnyPortMapping(m_gateway->control(), m_gateway->service(), outside.constData(),
                                   inside.constData(), client.constData(), kDescription, "TCP",
                                   nullptr, number(lease.count()).constData(), reserved);
        bool ok = false;
        mappedPort = QByteArray(reserved).toUShort(&ok);
        // A success without a usable port number is turned into a failure, as neither the caller
        // nor removeAll() could name such a mapping.
        if (status == UPNPCOMMAND_SUCCESS && (!ok || mappedPort == 0))
            status = UPNPCOMMAND_INVALID_RESPONSE;
    }
    // Returns before m_mappedPort is touched, so when a renewal fails the earlier mapping is still
    // known to removeAll().
    if (status != UPNPCOMMAND_SUCCESS) {
        mapped.outcome = isRefusal(status) ? Outcome::Refused : Outcome::Failed;
        mapped.detail = QStringLiteral("mapping %1 to %2:%3 refused: %4")
                            .arg(request.externalPort)
                            .arg(QString::fromLatin1(client))
                            .arg(request.internalPort)
                            .arg(upnpError(status));
        return mapped;
    }
    // Noted before the outside address is asked for: if that fails the answer is Failed, yet the
    // mapping exists and removeAll() has to delete it.
    m_mappedPort = mappedPort;
    char external[64] = {};
    status = UPNP_GetExternalIPAddress(m_gateway->control(), m_gateway->service(), external);
    const QHostAddress address(QString::fromLatin1(external));
    if (status != UPNPCOMMAND_SUCCESS || address.protocol() != QAbstractSocket::IPv4Protocol) {
        mapped.detail = QStringLiteral("mapped, but no outside address: %1").arg(upnpError(status));
        return mapped;
    }
    mapped.outcome = Outcome::Mapped;
    mapped.externalAddress = address;
    mapped.externalPort = mappedPort;
    mapped.lease = lease;
    mapped.detail = QStringLiteral("mapped %1:%2 to %3:%4 for %5 s")
                        .arg(address.toString())
                        .arg(mapped.externalPort)
                        .arg(QString::fromLatin1(client))
                        .arg(request.internalPort)
                        .arg(lease.count());
    return mapped;
}

// Addresses are independent: one refused is noted and the next is tried. The deadline is looked at
// only between requests, so one under way may run past it. The caller reads from opened which
// addresses got through.
PinholeAnswer UpnpBackend::openPinholes(const QList<QHostAddress>& addresses, quint16 port,
                                        std::chrono::seconds lease, Deadline deadline) {
    PinholeAnswer answer;
    if (!m_gateway || !m_gateway->hasFirewall())
        return answer;
    QStringList notes;
    for (const QHostAddress& address : addresses) {
        if (std::chrono::steady_clock::now() >= deadline) {
            notes.append(QStringLiteral("no time left for %1").arg(address.toString()));
            break;
        }
        char id[16] = {};
        // Any remote host and port ("empty" and 0), TCP (protocol number 6).
        const int status =
            UPNP_AddPinhole(m_gateway->urls.controlURL_6FC, m_gateway->data.IPv6FC.servicetype, "",
                            "0", address.toString().toLatin1().constData(),
                            number(port).constData(), "6", number(lease.count()).constData(), id);
        if (status != UPNPCOMMAND_SUCCESS) {
            notes.append(QStringLiteral("pinhole for %1 refused: %2")
                             .arg(address.toString(), upnpError(status)));
            continue;
        }
        // The router's id is the only handle for renewing or deleting the pinhole later, so it is
        // kept as soon as it is given.
        m_pinholeIds.append(QByteArray(id));
        answer.opened.append(address);
        notes.append(
            QStringLiteral("pinhole %1 for %2").arg(QString::fromLatin1(id), address.toString()));
    }
    answer.detail = notes.join(QStringLiteral("; "));
    return answer;
}

// Goes on after a failure so that the other pinholes are still extended; detail then tells of the
// last one that failed. With no pinholes it returns true. m_gateway needs no check in the loop,
// because ids are added only once there is a gateway.
bool UpnpBackend::renewPinholes(std::chrono::seconds lease, Deadline, QString* detail) {
    bool all = true;
    for (const QByteArray& id : std::as_const(m_pinholeIds)) {
        const int status =
            UPNP_UpdatePinhole(m_gateway->urls.controlURL_6FC, m_gateway->data.IPv6FC.servicetype,
                               id.constData(), number(lease.count()).constData());
        if (status != UPNPCOMMAND_SUCCESS) {
            all = false;
            if (detail)
                *detail = QStringLiteral("pinhole %1 not renewed: %2")
                              .arg(QString::fromLatin1(id), upnpError(status));
        }
    }
    return all;
}

void UpnpBackend::removeAll(Deadline) {
    // Tried whatever the time: a worker left to finish a removal on its own still makes it.
    if (!m_gateway)
        return;
    if (m_mappedPort != 0)
        UPNP_DeletePortMapping(m_gateway->control(), m_gateway->service(),
                               number(m_mappedPort).constData(), "TCP", nullptr);
    // Forgotten whatever the router answered, as are the ids below, so a second call sends
    // nothing.
    m_mappedPort = 0;
    for (const QByteArray& id : std::as_const(m_pinholeIds))
        UPNP_DeletePinhole(m_gateway->urls.controlURL_6FC, m_gateway->data.IPv6FC.servicetype,
                           id.constData());
    m_pinholeIds.clear();
}

} // namespace portmap
