// Plays network deals between two sides at random over loopback, in one process, and prints
// how long a card takes from its Turn leaving one side to its face being known on the other:
// median, 99th percentile and worst, apart for the three paths a card takes (the host turns a
// new card: Turn, the guest's opening, the host's opening; the guest turns a new card: Turn
// and the guest's opening in one write, the host's opening back; a card seen before: the Turn
// alone). Both sides share one thread and one event loop, as two windows on one machine would;
// the figures include that loop's work for both sides. With --tls the guest joins by invitation:
// TLS 1.3 with a host key made for the run in a temporary folder.
//
//   bench_net_turn [TURNS] [--tls]   (default 1000 new cards turned by each side)
#include "HostKey.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetPlayers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace net;
using net::testing::RandomMover;

namespace {

struct Pending {
    qint64 start = 0;
    bool fresh = false; // a card never turned before in this deal
};

struct Figures {
    const char* name;
    QList<qint64> delays; // nanoseconds

    void print() {
        if (delays.isEmpty())
            return;
        std::sort(delays.begin(), delays.end());
        const auto at = [this](double q) {
            return double(delays[qsizetype(q * double(delays.size() - 1))]) / 1000.0;
        };
        std::printf("%-44s %6lld turns  median %7.1f us  p99 %7.1f us  worst %8.1f us\n", name,
                    static_cast<long long>(delays.size()), at(0.5), at(0.99),
                    double(delays.last()) / 1000.0);
    }
};

Hello helloOf(const char* name) {
    Hello hello;
    hello.program = QStringLiteral("bench");
    hello.name = QString::fromLatin1(name);
    hello.kind = PeerKind::Computer;
    return hello;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int wanted = 1000;
    bool tls = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--tls")
            tls = true;
        else
            wanted = std::max(1, QByteArray(argv[i]).toInt());
    }

    QRandomGenerator hostGenerator(1);
    QRandomGenerator guestGenerator(2);
    NetTimings timings; // the program's own: heartbeat every 2 s
    NetHost host(helloOf("Host"), timings, hostGenerator);
    NetGuest guest(helloOf("Guest"), timings, guestGenerator);
    QElapsedTimer clock;
    clock.start();

    Figures hostFresh{"host turns a new card, guest sees it", {}};
    Figures guestFresh{"guest turns a new card, host sees it", {}};
    Figures seen{"a card seen before, either way", {}};
    QList<Pending> pending[2]; // by the side that turned: 0 host, 1 guest
    std::unique_ptr<RandomMover> movers[2];
    int deals = 0;

    const auto done = [&] {
        return hostFresh.delays.size() >= wanted && guestFresh.delays.size() >= wanted;
    };
    const auto watch = [&](NetMatch* match) {
        MatchProtocol* protocol = match->protocol();
        const int own = protocol->side() == Side::Host ? 0 : 1;
        movers[own] = std::make_unique<RandomMover>(protocol, 10u + quint32(own));
        movers[own]->turned = [&, protocol, own](int place) {
            pending[own].append({clock.nsecsElapsed(), !protocol->cardAt(place)});
        };
        auto lastBy = std::make_shared<Side>(Side::Host);
        QObject::connect(protocol, &MatchProtocol::cardTurned,
                         [lastBy](int, Side by) { *lastBy = by; });
        QObject::connect(protocol, &MatchProtocol::cardOpened, [&, protocol, lastBy, own] {
            if (*lastBy == protocol->side())
                return; // our own card: measured on the other side
            const Pending turn = pending[1 - own].takeFirst();
            const qint64 delay = clock.nsecsElapsed() - turn.start;
            if (!turn.fresh)
                seen.delays.append(delay);
            else
                (own == 1 ? hostFresh : guestFresh).delays.append(delay);
        });
        QObject::connect(
            protocol, &MatchProtocol::dealOver, protocol,
            [&, match, protocol] {
                ++deals;
                if (protocol->side() != Side::Host)
                    return;
                if (done())
                    match->leave(ByeReason::SessionEnded);
                else
                    protocol->offerDeal();
            },
            Qt::QueuedConnection);
        QObject::connect(
            protocol, &MatchProtocol::dealOffered, protocol,
            [protocol] { protocol->answerOffer(true); }, Qt::QueuedConnection);
    };
    QObject::connect(&host, &NetHost::matchCreated, watch);
    QObject::connect(&guest, &NetGuest::matchCreated, watch);
    QObject::connect(&host, &NetHost::guestAsks, [&] { host.accept(Welcome{}); });
    QObject::connect(&guest, &NetGuest::ended, &app, [&](const NetEnd& end) {
        std::printf("ended: %s\n", qPrintable(describeEnd(end)));
        app.quit();
    });
    // However it goes, the bench stops.
    QTimer::singleShot(10 * 60 * 1000, &app, [&] {
        std::printf("stopped after 10 minutes\n");
        app.quit();
    });

    if (!host.listen(QHostAddress::LocalHost, 0)) {
        std::printf("cannot listen: %s\n", qPrintable(host.errorString()));
        return 1;
    }
    QTemporaryDir keyFolder;
    if (tls) {
        const HostKey::Loaded loaded = HostKey::loadOrMake(keyFolder.path());
        if (loaded.key.isNull()) {
            std::printf("no key: %s\n", qPrintable(loaded.error));
            return 1;
        }
        host.setIdentity(loaded.key);
        Invitation invitation;
        QByteArray loopback(4, Qt::Uninitialized);
        qToBigEndian(QHostAddress(QHostAddress::LocalHost).toIPv4Address(), loopback.data());
        invitation.addresses = {{loopback, host.port()}};
        invitation.fingerprint = loaded.key.fingerprint();
        invitation.ticket = host.tickets().issue();
        guest.joinInvited(invitation);
    } else {
        guest.join(QStringLiteral("127.0.0.1"), host.port());
    }
    app.exec();

    std::printf("loopback, one process, %s, %d deals\n", tls ? "TLS 1.3" : "plain TCP", deals / 2);
    hostFresh.print();
    guestFresh.print();
    seen.print();
    return done() ? 0 : 1;
}
