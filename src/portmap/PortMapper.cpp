// The port mapper: both protocols searched for at once, one mapping, its renewal and removal.
#include "PortMapper.h"

#include "NatPmpBackend.h"
#include "SerialWorker.h"
#include "UpnpBackend.h"

#include <mutex>

namespace portmap {

// How the worker threads reach this object: through a pointer that the destructor clears
// under the lock, so that no answer is posted to an object being destroyed.
struct PortMapper::Relay {
    // Held by a worker from reading the pointer until its answer is posted, and by the destructor
    // while it clears the pointer.
    std::mutex mutex;
    PortMapper* mapper = nullptr;
};

// The factory used when the caller supplies none. The family matters to UPnP only; NAT-PMP is used
// for IPv4 alone.
std::shared_ptr<RouterBackend> makeRouterBackend(Method method, Family family,
                                                 const PortMapTimings& timings) {
    if (method == Method::NatPmp)
        return std::make_shared<NatPmpBackend>();
    return std::make_shared<UpnpBackend>(timings.upnpSearch, family);
}

QString PortMapper::Channel::detail() const {
    QString text = QString::fromLatin1(methodName(method)) +
                   (family == Family::IPv6 ? QStringLiteral(" over IPv6: ") : QStringLiteral(": "));
    switch (phase) {
    case Phase::Idle:
        return text + QStringLiteral("not asked");
    case Phase::Searching:
        return text + QStringLiteral("no answer yet");
    // No mapping has been asked for in these two phases, so there is only the discovery's text to
    // show. The IPv6 channel gets no further than Found, since its pinholes are tracked in
    // m_pinholes instead.
    case Phase::Absent:
    case Phase::Found:
        return text + discovery.detail;
    case Phase::Mapping:
        return text + discovery.detail + QStringLiteral("; no answer to the mapping yet");
    case Phase::Mapped:
    case Phase::NotMapped:
        return text + discovery.detail + QStringLiteral("; ") + answer.detail;
    }
    return text;
}

PortMapper::PortMapper(const PortMapTimings& timings, QObject* parent)
    : PortMapper(timings, makeRouterBackend, parent) {
}

PortMapper::PortMapper(const PortMapTimings& timings, BackendFactory backends, QObject* parent)
    : QObject(parent)
    , m_timings(timings)
    , m_backends(std::move(backends))
    , m_relay(std::make_shared<Relay>()) {
    qRegisterMetaType<portmap::MappingResult>();
    m_relay->mapper = this;
    m_natPmp.method = Method::NatPmp;
    m_upnp.method = Method::Upnp;
    m_upnp6.method = Method::Upnp;
    m_upnp6.family = Family::IPv6;
    // The timers are single shot because each renewal picks its next delay from its own answer:
    // half a lease after success, the retry time after failure.
    m_bound.setSingleShot(true);
    m_renewMapping.setSingleShot(true);
    m_renewPinholes.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, &PortMapper::finish);
    connect(&m_renewMapping, &QTimer::timeout, this, &PortMapper::renewMapping);
    connect(&m_renewPinholes, &QTimer::timeout, this, &PortMapper::renewPinholes);
}

PortMapper::~PortMapper() {
    // Before the pointer is cleared, so that the backends get their chance to remove what they
    // made. A worker that outlasts the wait later finds a null pointer and drops its answer.
    stop();
    std::lock_guard lock(m_relay->mutex);
    m_relay->mapper = nullptr;
}

Deadline PortMapper::deadlineIn(std::chrono::milliseconds from) const {
    return std::chrono::steady_clock::now() + from;
}

// Runs work(backend) on the channel's worker, then done(value) here, unless this object was
// stopped or started again in between.
template <typename Work, typename Done>
void PortMapper::runOn(Channel& channel, Work work, Done done) {
    // The relay and the backend are captured as shared pointers, so a call that outlives stop() or
    // this object still has both. The generation is the one at the time of posting.
    channel.worker->post(
        [relay = m_relay, backend = channel.backend, work, done, generation = m_generation] {
            auto value = work(*backend);
            // Taken only after the work is done, so a slow network call does not hold up the
            // destructor.
            std::lock_guard lock(relay->mutex);
            PortMapper* mapper = relay->mapper;
            if (!mapper)
                return;
            // Queued, so done() runs in this object's thread; the channels and the result are then
            // touched by one thread and need no lock.
            QMetaObject::invokeMethod(
                mapper,
                [mapper, done, value, generation] {
                    // Compared on delivery, not on posting: stop() may have run while the answer
                    // sat in the event queue.
                    if (mapper->m_generation == generation)
                        done(value);
                },
                Qt::QueuedConnection);
        });
}

void PortMapper::start(quint16 internalPort, const QHostAddress& localIPv4,
                       const QList<QHostAddress>& globalIPv6) {
    // Clears away an earlier run first, including its mappings, and moves to a new generation so
    // that its late answers are ignored.
    stop();
    m_active = true;
    m_finished = false;
    // The outside port asked for is the inside one. The lease is filled in by mapOn(), as it
    // differs by protocol.
    m_request = MapRequest{internalPort, internalPort, localIPv4, {}};
    m_ipv6 = globalIPv6;
    m_pinholes = Pinholes::NotAsked;
    m_pinholeDetail.clear();
    m_result = MappingResult{};
    // One deadline for the whole run: discovery, mapping and pinholes share it, so a slow search
    // leaves less time for the mapping.
    m_deadline = deadlineIn(m_timings.bound);
    QList<Channel*> searched{&m_natPmp, &m_upnp};
    if (!m_ipv6.isEmpty())
        searched.append(&m_upnp6);
    for (Channel* channel : searched) {
        channel->backend = m_backends(channel->method, channel->family, m_timings);
        // A worker for each channel, so that a protocol that gets no answer does not delay the
        // other.
        channel->worker = std::make_unique<SerialWorker>();
        channel->phase = Phase::Searching;
        channel->discovery = {};
        channel->answer = {};
        runOn(
            *channel,
            [deadline = m_deadline](RouterBackend& backend) { return backend.discover(deadline); },
            [this, channel](const Discovery& discovery) { discovered(*channel, discovery); });
    }
    // Ends the run on time even if a worker is still in its call; finish() then reports on the
    // phases as they stand.
    m_bound.start(m_timings.bound);
}

void PortMapper::stop() {
    // Comes before anything else, and also when nothing is active, so that answers already on
    // their way are dropped.
    ++m_generation;
    m_bound.stop();
    m_renewMapping.stop();
    m_renewPinholes.stop();
    const bool wasActive = m_active;
    m_active = false;
    m_result = MappingResult{};
    // start() and the destructor call this too, possibly with nothing started; then there are no
    // workers to wait for.
    if (!wasActive)
        return;
    // Each backend removes what it made, after whatever call it is still in.
    const Deadline deadline = deadlineIn(m_timings.stopBound);
    const QList<Channel*> started = channels();
    // Posts the removal to all channels before waiting for any, so that they run side by side.
    for (Channel* channel : started) {
        channel->worker->post(
            [backend = channel->backend, deadline] { backend->removeAll(deadline); });
    }
    for (Channel* channel : started) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The deadline is shared, so the waits do not add up: if the first channel uses all of the
        // time, the next are given 0 ms.
        channel->worker->waitIdle(std::max(left, std::chrono::milliseconds(0)));
        channel->worker.reset(); // a worker still in a call is left to end by itself
        channel->backend.reset();
        channel->phase = Phase::Idle;
    }
}

void PortMapper::discovered(Channel& channel, const Discovery& discovery) {
    channel.discovery = discovery;
    channel.phase = discovery.found ? Phase::Found : Phase::Absent;
    advance();
}

void PortMapper::mapOn(Channel& channel) {
    // Set before the request is posted, so that an advance() caused by another answer does not ask
    // a second time.
    channel.phase = Phase::Mapping;
    MapRequest request = m_request;
    request.lease = channel.method == Method::NatPmp ? m_timings.natPmpLease : m_timings.upnpLease;
    runOn(
        channel,
        [request, deadline = m_deadline](RouterBackend& backend) {
            return backend.map(request, deadline);
        },
        [this, &channel](const MapAnswer& answer) { mapAnswered(channel, answer); });
}

void PortMapper::mapAnswered(Channel& channel, const MapAnswer& answer) {
    if (m_finished) {
        // Too late: what was made goes again.
        if (answer.outcome == Outcome::Mapped && m_result.method != channel.method) {
            channel.worker->post(
                [backend = channel.backend, deadline = deadlineIn(m_timings.stopBound)] {
                    backend->removeAll(deadline);
                });
        }
        return;
    }
    channel.answer = answer;
    channel.phase = answer.outcome == Outcome::Mapped ? Phase::Mapped : Phase::NotMapped;
    advance();
}

void PortMapper::pinholesAnswered(const PinholeAnswer& answer) {
    m_pinholes = Pinholes::Done;
    m_pinholeDetail = answer.detail;
    // Pinholes that come in late stay, unannounced: they are renewed and removed with the rest.
    if (!m_finished) {
        m_result.pinholes = answer.opened;
        advance();
    } else if (!answer.opened.isEmpty()) {
        // finish() has already run without any pinholes in the result and did not start this
        // timer, so it is started here.
        m_renewPinholes.start(std::chrono::milliseconds(m_timings.upnpLease) / 2);
    }
}

// One mapping is enough, but failure needs both sides. With NAT-PMP absent and UPnP still
// searching the answer is false, and the run goes on.
bool PortMapper::ipv4Settled() const {
    const auto over = [](Phase phase) {
        return phase == Phase::Absent || phase == Phase::NotMapped;
    };
    return m_natPmp.phase == Phase::Mapped || m_upnp.phase == Phase::Mapped ||
           (over(m_natPmp.phase) && over(m_upnp.phase));
}

bool PortMapper::pinholesSettled() const {
    if (m_ipv6.isEmpty() || m_pinholes == Pinholes::Done)
        return true;
    // The gateway was not found over IPv6, or was found but offers no pinholes. While it is
    // searched for or the pinholes are opening, the run waits.
    return m_upnp6.phase == Phase::Absent ||
           (m_upnp6.phase == Phase::Found && !m_upnp6.discovery.pinholesOffered);
}

// Called after each answer, in whatever order they come; it works out the next step from the
// phases alone. A UPnP gateway found first stays at Found until NAT-PMP is absent or has failed to
// map.
void PortMapper::advance() {
    if (m_finished)
        return;
    // NAT-PMP first: when the router speaks both, one mapping is enough, and removing it later
    // by one protocol must not leave the other's behind.
    if (!ipv4Settled() && m_natPmp.phase != Phase::Mapping && m_upnp.phase != Phase::Mapping) {
        if (m_natPmp.phase == Phase::Found)
            mapOn(m_natPmp);
        else if ((m_natPmp.phase == Phase::Absent || m_natPmp.phase == Phase::NotMapped) &&
                 m_upnp.phase == Phase::Found)
            mapOn(m_upnp);
    }
    // The pinholes as soon as the gateway is found over IPv6, beside the IPv4 mapping.
    if (m_pinholes == Pinholes::NotAsked && !m_ipv6.isEmpty() && m_upnp6.phase == Phase::Found &&
        m_upnp6.discovery.pinholesOffered) {
        // Leaves NotAsked before posting, so that later calls do not open the pinholes twice.
        m_pinholes = Pinholes::Opening;
        runOn(
            m_upnp6,
            [addresses = m_ipv6, port = m_request.internalPort, lease = m_timings.upnpLease,
             deadline = m_deadline](RouterBackend& backend) {
                return backend.openPinholes(addresses, port, lease, deadline);
            },
            [this](const PinholeAnswer& answer) { pinholesAnswered(answer); });
    }
    // Comes last: a mapping or pinhole request just posted has changed the phase, which keeps the
    // run open.
    if (ipv4Settled() && pinholesSettled())
        finish();
}

QList<PortMapper::Channel*> PortMapper::channels() {
    QList<Channel*> started;
    for (Channel* channel : {&m_natPmp, &m_upnp, &m_upnp6}) {
        // A worker exists from start() to stop(), so this leaves out the IPv6 channel when no IPv6
        // address was given.
        if (channel->worker)
            started.append(channel);
    }
    return started;
}

PortMapper::Channel* PortMapper::mappedChannel() {
    if (m_natPmp.phase == Phase::Mapped)
        return &m_natPmp;
    if (m_upnp.phase == Phase::Mapped)
        return &m_upnp;
    return nullptr;
}

void PortMapper::finish() {
    // Both advance() and the timer lead here; the flag keeps it to one finished signal for each
    // start().
    if (m_finished || !m_active)
        return;
    m_finished = true;
    m_bound.stop();
    // Built from the phases at this moment, so a side cut off by the timer says that it has no
    // answer yet.
    QStringList details{m_natPmp.detail(), m_upnp.detail()};
    if (!m_ipv6.isEmpty())
        details.append(m_upnp6.detail());
    if (!m_pinholeDetail.isEmpty())
        details.append(QStringLiteral("pinholes: ") + m_pinholeDetail);
    else if (m_pinholes == Pinholes::Opening)
        details.append(QStringLiteral("pinholes: no answer in time"));
    m_result.detail = details.join(QStringLiteral("; "));
    if (const Channel* channel = mappedChannel()) {
        m_result.outcome = isNonPublicIPv4(channel->answer.externalAddress)
                               ? Outcome::BehindOtherNat
                               : Outcome::Mapped;
        m_result.method = channel->method;
        m_result.externalAddress = channel->answer.externalAddress;
        m_result.externalPort = channel->answer.externalPort;
        m_result.lease = channel->answer.lease;
        // Renewed at half the lease, which leaves time for retries: 3600 s gives a timer of
        // 1800000 ms. A lease of 0 does not run out and needs no timer.
        if (m_result.lease.count() > 0)
            m_renewMapping.start(std::chrono::milliseconds(m_result.lease) / 2);
    } else {
        // The router's own word counts over silence: refused, then failed, then no router.
        m_result.outcome = Outcome::NoRouter;
        // Refusals are looked for on both sides before failures, so one refusal wins whichever
        // side it is on.
        for (const Channel* side : {&m_natPmp, &m_upnp}) {
            if (side->phase == Phase::NotMapped && side->answer.outcome == Outcome::Refused)
                m_result.outcome = Outcome::Refused;
        }
        for (const Channel* side : {&m_natPmp, &m_upnp}) {
            // Found or Mapping here means that a router answered the search but time ran out
            // before a mapping, which is more than no router at all. If the other side was
            // refused, the outcome stays Refused.
            const bool failed =
                (side->phase == Phase::NotMapped && side->answer.outcome == Outcome::Failed) ||
                side->phase == Phase::Found || side->phase == Phase::Mapping;
            if (failed && m_result.outcome == Outcome::NoRouter)
                m_result.outcome = Outcome::Failed;
        }
    }
    if (!m_result.pinholes.isEmpty())
        m_renewPinholes.start(std::chrono::milliseconds(m_timings.upnpLease) / 2);
    emit finished(m_result);
}

void PortMapper::renewMapping() {
    // The phase stays Mapped through failed renewals, so each retry finds the same channel again.
    Channel* channel = mappedChannel();
    if (!channel)
        return;
    // The same outside port again, whatever the router gave last time.
    MapRequest request = m_request;
    request.externalPort = m_result.externalPort;
    request.lease = channel->method == Method::NatPmp ? m_timings.natPmpLease : m_timings.upnpLease;
    runOn(
        *channel,
        [request, deadline = deadlineIn(m_timings.bound)](RouterBackend& backend) {
            return backend.map(request, deadline);
        },
        [this](const MapAnswer& answer) {
            // The result keeps its old address, port and lease, and the timer tries again after
            // the retry time until a renewal succeeds or stop() ends it.
            if (answer.outcome != Outcome::Mapped) {
                m_renewMapping.start(m_timings.retry);
                emit renewalFailed(answer.detail);
                return;
            }
            m_result.externalAddress = answer.externalAddress;
            m_result.externalPort = answer.externalPort;
            m_result.lease = answer.lease;
            // The router may grant a different lease this time, so the next delay follows from the
            // new one; with 0 the renewals end.
            if (answer.lease.count() > 0)
                m_renewMapping.start(std::chrono::milliseconds(answer.lease) / 2);
            emit renewed(m_result);
        });
}

void PortMapper::renewPinholes() {
    if (!m_upnp6.worker)
        return;
    runOn(
        m_upnp6,
        [lease = m_timings.upnpLease,
         deadline = deadlineIn(m_timings.bound)](RouterBackend& backend) {
            QString detail;
            // The text comes back through a pointer, so it is paired with the flag to pass both
            // through runOn() as one value.
            const bool renewed = backend.renewPinholes(lease, deadline, &detail);
            return std::make_pair(renewed, detail);
        },
        [this](const std::pair<bool, QString>& answer) {
            if (answer.first) {
                m_renewPinholes.start(std::chrono::milliseconds(m_timings.upnpLease) / 2);
                return;
            }
            // Goes on trying at the retry interval, apart from the IPv4 mapping, which has its own
            // timer.
            m_renewPinholes.start(m_timings.retry);
            emit renewalFailed(answer.second);
        });
}

} // namespace portmap
