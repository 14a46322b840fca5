// The port mapper over stand-in routers: which protocol maps when the router speaks one,
// both or neither, or says no; a router that never answers still gives an answer within the
// bound, and a mapping that comes too late is removed again; the lease is renewed before it
// ends, a failed renewal is reported and tried again without ending anything; stop() and the
// destructor remove the mapping and the pinholes.
#include "PortMapper.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace portmap;
using namespace std::chrono_literals;

namespace {

// A door the test opens: a backend call that waits at it blocks until then.
class Gate {
public:
    void wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }
    void open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// What one protocol of the stand-in router does, and what was asked of it.
struct FakeProtocol {
    bool present = false;
    Outcome mapAs = Outcome::Mapped; // the answer to a first mapping
    bool pinholes = false;
    QHostAddress outside{QStringLiteral("203.0.113.7")};
    std::chrono::seconds lease{0}; // granted; 0: what was asked
    std::shared_ptr<Gate> discoverGate;
    std::shared_ptr<Gate> mapGate;
    std::atomic<bool> failRenewals{false};
    // Counted on the worker threads.
    std::atomic<int> maps{0};
    std::atomic<int> removals{0};
    std::atomic<int> pinholeRenewals{0};
};

class FakeBackend final : public RouterBackend {
public:
    FakeBackend(Method method, FakeProtocol& protocol)
        : m_method(method)
        , m_protocol(protocol) {}
    Method method() const override { return m_method; }
    Discovery discover(Deadline) override {
        if (m_protocol.discoverGate)
            m_protocol.discoverGate->wait();
        return Discovery{m_protocol.present, m_protocol.pinholes, QStringLiteral("fake")};
    }
    MapAnswer map(const MapRequest& request, Deadline) override {
        if (m_protocol.mapGate)
            m_protocol.mapGate->wait();
        const bool renewal = m_protocol.maps++ > 0;
        MapAnswer answer;
        answer.outcome = renewal ? (m_protocol.failRenewals ? Outcome::Failed : Outcome::Mapped)
                                 : m_protocol.mapAs;
        answer.externalAddress = m_protocol.outside;
        answer.externalPort = request.externalPort;
        answer.lease = m_protocol.lease.count() ? m_protocol.lease : request.lease;
        answer.detail = QStringLiteral("fake answer");
        m_mapped = answer.outcome == Outcome::Mapped;
        return answer;
    }
    PinholeAnswer openPinholes(const QList<QHostAddress>& addresses, quint16, std::chrono::seconds,
                               Deadline) override {
        m_pinholes = !addresses.isEmpty();
        return PinholeAnswer{addresses, QStringLiteral("fake pinholes")};
    }
    bool renewPinholes(std::chrono::seconds, Deadline, QString*) override {
        ++m_protocol.pinholeRenewals;
        return true;
    }
    void removeAll(Deadline) override {
        // Counts what was there to remove, as a router would see it.
        if (m_mapped || m_pinholes)
            ++m_protocol.removals;
        m_mapped = m_pinholes = false;
    }

private:
    Method m_method;
    FakeProtocol& m_protocol;
    bool m_mapped = false;
    bool m_pinholes = false;
};

struct FakeRouter {
    FakeProtocol natPmp;
    FakeProtocol upnp;
    FakeProtocol upnp6; // UPnP over IPv6, for the pinholes
    BackendFactory factory() {
        return [this](Method method, Family family,
                      const PortMapTimings&) -> std::shared_ptr<RouterBackend> {
            FakeProtocol& protocol = method == Method::NatPmp ? natPmp
                                     : family == Family::IPv6 ? upnp6
                                                              : upnp;
            return std::make_shared<FakeBackend>(method, protocol);
        };
    }
};

PortMapTimings quick() {
    PortMapTimings timings;
    timings.bound = 500ms;
    timings.upnpSearch = 100ms;
    timings.stopBound = 500ms;
    timings.retry = 100ms;
    return timings;
}

const QHostAddress kLocal(QStringLiteral("192.168.1.20"));

// Starts a mapping and waits for its one answer.
MappingResult mapWith(PortMapper& mapper, const QList<QHostAddress>& ipv6 = {}) {
    QSignalSpy finished(&mapper, &PortMapper::finished);
    mapper.start(52052, kLocal, ipv6);
    if (!finished.wait(5000))
        return MappingResult{Outcome::Failed, Method::None, {}, 0, {}, {}, QStringLiteral("none")};
    return finished.first().first().value<MappingResult>();
}

} // namespace

class TestPortMapper : public QObject {
    Q_OBJECT
private slots:
    void choosesTheProtocol_data() {
        QTest::addColumn<bool>("natPmp");
        QTest::addColumn<Outcome>("natPmpAnswer");
        QTest::addColumn<bool>("upnp");
        QTest::addColumn<Outcome>("upnpAnswer");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Method>("method");
        QTest::addColumn<int>("upnpMaps");

        const auto mapped = Outcome::Mapped;
        const auto refused = Outcome::Refused;
        QTest::newRow("both: NAT-PMP alone maps")
            << true << mapped << true << mapped << mapped << Method::NatPmp << 0;
        QTest::newRow("UPnP only")
            << false << mapped << true << mapped << mapped << Method::Upnp << 1;
        QTest::newRow("NAT-PMP says no, UPnP maps")
            << true << refused << true << mapped << mapped << Method::Upnp << 1;
        QTest::newRow("NAT-PMP only, and it says no")
            << true << refused << false << mapped << refused << Method::None << 0;
        QTest::newRow("UPnP only, and it fails")
            << false << mapped << true << Outcome::Failed << Outcome::Failed << Method::None << 1;
        QTest::newRow("neither") << false << mapped << false << mapped << Outcome::NoRouter
                                 << Method::None << 0;
    }
    void choosesTheProtocol() {
        QFETCH(bool, natPmp);
        QFETCH(Outcome, natPmpAnswer);
        QFETCH(bool, upnp);
        QFETCH(Outcome, upnpAnswer);
        QFETCH(Outcome, outcome);
        QFETCH(Method, method);
        QFETCH(int, upnpMaps);
        FakeRouter router;
        router.natPmp.present = natPmp;
        router.natPmp.mapAs = natPmpAnswer;
        router.upnp.present = upnp;
        router.upnp.mapAs = upnpAnswer;
        PortMapper mapper(quick(), router.factory());
        const MappingResult result = mapWith(mapper);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.method, method);
        QCOMPARE(router.upnp.maps.load(), upnpMaps);
        if (outcome == Outcome::Mapped) {
            QCOMPARE(result.externalAddress, router.natPmp.outside);
            QCOMPARE(result.externalPort, quint16(52052)); // the same port outside
            QCOMPARE(result.lease,
                     method == Method::NatPmp ? quick().natPmpLease : quick().upnpLease);
        }
        QVERIFY(!result.detail.isEmpty());
    }

    void privateOutsideAddressIsBehindAnotherNat() {
        FakeRouter router;
        router.natPmp.present = true;
        router.natPmp.outside = QHostAddress(QStringLiteral("100.64.12.1"));
        PortMapper mapper(quick(), router.factory());
        QCOMPARE(mapWith(mapper).outcome, Outcome::BehindOtherNat);
    }

    // A router that takes the search and never answers: the answer comes within the bound
    // all the same, while the call is still stuck.
    void silentRouterAnswersWithinTheBound() {
        FakeRouter router;
        router.natPmp.discoverGate = std::make_shared<Gate>();
        router.upnp.discoverGate = router.natPmp.discoverGate;
        router.upnp.present = true;
        {
            PortMapper mapper(quick(), router.factory());
            QCOMPARE(mapWith(mapper).outcome, Outcome::NoRouter);
            QCOMPARE(router.upnp.maps.load(), 0);
            router.natPmp.discoverGate->open();
        }
        QCOMPARE(router.upnp.maps.load(), 0); // the late discovery maps nothing
    }

    // A mapping that the router makes after the answer was given goes again.
    void lateMappingIsRemoved() {
        FakeRouter router;
        router.upnp.present = true;
        router.upnp.mapGate = std::make_shared<Gate>();
        PortMapper mapper(quick(), router.factory());
        QCOMPARE(mapWith(mapper).outcome, Outcome::Failed);
        router.upnp.mapGate->open();
        QTRY_COMPARE_WITH_TIMEOUT(router.upnp.removals.load(), 1, 5000);
        QCOMPARE(mapper.result().outcome, Outcome::Failed);
    }

    void renewsAndReportsFailedRenewals() {
        FakeRouter router;
        router.natPmp.present = true;
        router.natPmp.lease = 1s; // renewed after half a second
        PortMapper mapper(quick(), router.factory());
        QSignalSpy renewed(&mapper, &PortMapper::renewed);
        QSignalSpy failed(&mapper, &PortMapper::renewalFailed);
        QCOMPARE(mapWith(mapper).outcome, Outcome::Mapped);
        QTRY_VERIFY_WITH_TIMEOUT(renewed.size() >= 2, 5000);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(renewed.last().first().value<MappingResult>().externalPort, quint16(52052));

        router.natPmp.failRenewals = true;
        QTRY_VERIFY_WITH_TIMEOUT(failed.size() >= 2, 5000); // tried again after the retry time
        QVERIFY(mapper.isActive());
        const qsizetype before = renewed.size();
        router.natPmp.failRenewals = false;
        QTRY_VERIFY_WITH_TIMEOUT(renewed.size() > before, 5000);
        QCOMPARE(mapper.result().outcome, Outcome::Mapped);
    }

    // NAT-PMP maps IPv4; the pinholes come from UPnP over IPv6, renewed on UPnP's lease; none
    // is asked for over IPv4.
    void pinholesThroughUpnp() {
        FakeRouter router;
        router.natPmp.present = true;
        router.upnp.present = true;
        router.upnp.pinholes = true;
        router.upnp6.present = true;
        router.upnp6.pinholes = true;
        PortMapTimings timings = quick();
        timings.upnpLease = 1s;
        PortMapper mapper(timings, router.factory());
        const QList<QHostAddress> ipv6{QHostAddress(QStringLiteral("2001:db8::20"))};
        const MappingResult result = mapWith(mapper, ipv6);
        QCOMPARE(result.method, Method::NatPmp);
        QCOMPARE(result.pinholes, ipv6);
        QCOMPARE(router.upnp.maps.load(), 0);
        QCOMPARE(router.upnp6.maps.load(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(router.upnp6.pinholeRenewals.load() >= 1, 5000);
        QCOMPARE(router.upnp.pinholeRenewals.load(), 0);
    }

    // Without IPv6 addresses nothing is searched for over IPv6; a gateway there without the
    // firewall service leaves the pinholes out, and the mapping stands.
    void pinholesOnlyWhereOffered() {
        FakeRouter router;
        router.natPmp.present = true;
        router.upnp6.present = true;
        router.upnp6.pinholes = false;
        PortMapper mapper(quick(), router.factory());
        const QList<QHostAddress> ipv6{QHostAddress(QStringLiteral("2001:db8::20"))};
        MappingResult result = mapWith(mapper, ipv6);
        QCOMPARE(result.outcome, Outcome::Mapped);
        QVERIFY(result.pinholes.isEmpty());
        router.upnp6.pinholes = true;
        result = mapWith(mapper, {});
        QCOMPARE(result.outcome, Outcome::Mapped);
        QVERIFY(result.pinholes.isEmpty());
    }

    void stopAndDestructionRemoveEverything() {
        FakeRouter router;
        router.natPmp.present = true;
        router.upnp6.present = true;
        router.upnp6.pinholes = true;
        const QList<QHostAddress> ipv6{QHostAddress(QStringLiteral("2001:db8::20"))};
        {
            PortMapper mapper(quick(), router.factory());
            QSignalSpy renewed(&mapper, &PortMapper::renewed);
            QCOMPARE(mapWith(mapper, ipv6).outcome, Outcome::Mapped);
            mapper.stop(); // returns once the router took the removal
            QCOMPARE(router.natPmp.removals.load(), 1);
            QCOMPARE(router.upnp6.removals.load(), 1);
            QVERIFY(!mapper.isActive());
            QCOMPARE(mapper.result().outcome, Outcome::NoRouter); // nothing stands now

            QCOMPARE(mapWith(mapper, ipv6).outcome, Outcome::Mapped); // hosting again
        }
        QCOMPARE(router.natPmp.removals.load(), 2);
        QCOMPARE(router.upnp6.removals.load(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPortMapper)
#include "test_port_mapper.moc"
