// NAT-PMP through libnatpmp, each exchange bounded by the caller's deadline.
#include "NatPmpBackend.h"

#include <QtEndian>

// The library has the error texts; its header declares them only when asked to.
#define ENABLE_STRNATPMPERR
#include <natpmp.h>

#include <sys/select.h>

#include <algorithm>
#include <cerrno>

namespace portmap {

struct NatPmpBackend::Session {
    natpmp_t handle{};
    bool open = false;
    ~Session() {
        if (open)
            closenatpmp(&handle);
    }
};

namespace {

// Sends nothing more: waits for the answer to the request just sent, letting the library
// resend on its schedule, until the deadline. NATPMP_TRYAGAIN when the deadline passed.
int awaitAnswer(natpmp_t* handle, natpmpresp_t* answer, Deadline deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return NATPMP_TRYAGAIN;
        timeval wait{};
        if (getnatpmprequesttimeout(handle, &wait) < 0)
            return NATPMP_ERR_GETTIMEOFDAYERR;
        const long long libraryWait = static_cast<long long>(wait.tv_sec) * 1000000 + wait.tv_usec;
        const long long micros = std::clamp<long long>(libraryWait, 0, left.count());
        wait.tv_sec = time_t(micros / 1000000);
        wait.tv_usec = suseconds_t(micros % 1000000);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(handle->s, &readable);
        if (select(handle->s + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR)
            return NATPMP_ERR_SOCKETERROR;
        const int status = readnatpmpresponseorretry(handle, answer);
        if (status != NATPMP_TRYAGAIN)
            return status;
    }
}

QString natPmpError(int status) {
    return QString::fromLatin1(strnatpmperr(status));
}

// A result code of the gateway's (as libnatpmp turns it into a negative status): the router
// answered and said no.
bool isRefusal(int status) {
    return status == NATPMP_ERR_NOTAUTHORIZED || status == NATPMP_ERR_NETWORKFAILURE ||
           status == NATPMP_ERR_OUTOFRESOURCES || status == NATPMP_ERR_UNSUPPORTEDOPCODE ||
           status == NATPMP_ERR_UNSUPPORTEDVERSION || status == NATPMP_ERR_UNDEFINEDERROR;
}

} // namespace

NatPmpBackend::NatPmpBackend() = default;
NatPmpBackend::~NatPmpBackend() = default;

Discovery NatPmpBackend::discover(Deadline deadline) {
    Discovery discovery;
    m_session = std::make_unique<Session>();
    int status = initnatpmp(&m_session->handle, 0, 0);
    if (status < 0) {
        discovery.detail = QStringLiteral("no default gateway (%1)").arg(natPmpError(status));
        m_session.reset();
        return discovery;
    }
    m_session->open = true;
    status = sendpublicaddressrequest(&m_session->handle);
    natpmpresp_t answer{};
    if (status >= 0)
        status = awaitAnswer(&m_session->handle, &answer, deadline);
    if (status == NATPMP_TRYAGAIN) {
        discovery.detail = QStringLiteral("the gateway did not answer in time");
    } else if (status < 0 && isRefusal(status)) {
        // It speaks NAT-PMP, and says no already to the address.
        discovery.found = true;
        discovery.detail = QStringLiteral("the gateway answered: %1").arg(natPmpError(status));
    } else if (status < 0) {
        // Mostly a port unreachable: nothing listens for NAT-PMP at the gateway.
        discovery.detail = QStringLiteral("no answer: %1").arg(natPmpError(status));
    } else {
        discovery.found = true;
        m_externalAddress =
            QHostAddress(qFromBigEndian(quint32(answer.pnu.publicaddress.addr.s_addr)));
        discovery.detail =
            QStringLiteral("gateway's outside address %1").arg(m_externalAddress.toString());
    }
    if (!discovery.found)
        m_session.reset();
    return discovery;
}

MapAnswer NatPmpBackend::map(const MapRequest& request, Deadline deadline) {
    MapAnswer mapped;
    if (!m_session) {
        mapped.detail = QStringLiteral("no gateway");
        return mapped;
    }
    natpmp_t* handle = &m_session->handle;
    // The outside address may have changed since (a renewal): ask again, then map.
    natpmpresp_t answer{};
    int status = sendpublicaddressrequest(handle);
    if (status >= 0)
        status = awaitAnswer(handle, &answer, deadline);
    if (status >= 0)
        m_externalAddress =
            QHostAddress(qFromBigEndian(quint32(answer.pnu.publicaddress.addr.s_addr)));
    if (status >= 0) {
        status = sendnewportmappingrequest(handle, NATPMP_PROTOCOL_TCP, request.internalPort,
                                           request.externalPort, uint32_t(request.lease.count()));
        if (status >= 0)
            status = awaitAnswer(handle, &answer, deadline);
    }
    if (status == NATPMP_TRYAGAIN) {
        mapped.detail = QStringLiteral("the gateway did not answer in time");
        return mapped;
    }
    if (status < 0) {
        mapped.outcome = isRefusal(status) ? Outcome::Refused : Outcome::Failed;
        mapped.detail = QStringLiteral("the gateway answered: %1").arg(natPmpError(status));
        return mapped;
    }
    m_mappedInternalPort = request.internalPort;
    mapped.outcome = Outcome::Mapped;
    mapped.externalAddress = m_externalAddress;
    mapped.externalPort = answer.pnu.newportmapping.mappedpublicport;
    mapped.lease = std::chrono::seconds(answer.pnu.newportmapping.lifetime);
    mapped.detail = QStringLiteral("mapped %1:%2 for %3 s")
                        .arg(m_externalAddress.toString())
                        .arg(mapped.externalPort)
                        .arg(mapped.lease.count());
    return mapped;
}

void NatPmpBackend::removeAll(Deadline deadline) {
    if (!m_session || m_mappedInternalPort == 0)
        return;
    // A lifetime of 0 and no outside port: the mapping of this inside port goes.
    natpmpresp_t answer{};
    if (sendnewportmappingrequest(&m_session->handle, NATPMP_PROTOCOL_TCP, m_mappedInternalPort, 0,
                                  0) >= 0)
        awaitAnswer(&m_session->handle, &answer, deadline);
    m_mappedInternalPort = 0;
}

} // namespace portmap
