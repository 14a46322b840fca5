// A small program for the namespace test of hosting across a home router
// (test_router_netns.sh): the host maps its port through the router and invites, the guest
// joins by the invitation at the router's outside address (or through a pinhole) from beyond
// it, over TLS with the host's key, and both play one whole deal of two computers with every
// commitment checked; or the host finds no router within the bound.
//   router_probe host PORT SECONDS     listen on PORT with a key of its own, map it with a
//                                      pinhole for each global IPv6 address, print
//                                      "pinholes ADDRESS...", "mapped ADDRESS PORT METHOD" and
//                                      "link ADDRESS LINK" for the outside address and each
//                                      pinhole, play the invited guest's deal, then stop
//                                      hosting (the mapping goes) and print "unmapped"
//   router_probe guest LINK SECONDS    join by the invitation, play, print "first deal after
//                                      N ms" and the deal
//   router_probe norouter SECONDS      map a port where no router answers: print the outcome
//                                      and how long finding that out took
// Each side prints "deal N DIGEST" (a hash of the cards in the order they were opened), which
// the test compares. Exit 0 when done, 1 on a fault or when the time ran out, 3 on bad
// arguments.
#include "HostKey.h"
#include "Invitation.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetPlayers.h"

#include "LocalIPv4.h"
#include "PortMapper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>
#include <QNetworkInterface>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <memory>

using namespace net;
using net::testing::DealRecord;
using net::testing::RandomMover;

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int fault(const QString& why) {
    say(QStringLiteral("FAULT: ") + why);
    QCoreApplication::exit(1);
    return 1;
}

Hello helloOf(const QString& name) {
    return net::testing::computerHello(name, QStringLiteral("router_probe"));
}

// The host takes invited guests over TLS with a key of its own, made in a folder of the test's.
bool hostOn(NetHost& host, quint16 port, const QString& keyFolder) {
    const HostKey::Loaded loaded = HostKey::loadOrMake(keyFolder);
    if (loaded.key.isNull())
        return false;
    host.setIdentity(loaded.key);
    return host.listen(QHostAddress::Any, port);
}
// The guest joins by the invitation the host printed.
bool joinAt(NetGuest& guest, const QString& link) {
    const InvitationResult read = readInvitation(link);
    if (!read.ok())
        return false;
    guest.joinInvited(read.invitation);
    return true;
}

// A link for one friend to one address, with its own ticket.
QString linkTo(NetHost& host, const QHostAddress& address, quint16 port, const QString& keyFolder) {
    Invitation invitation;
    InviteAddress to;
    to.port = port;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        to.ip = QByteArray(4, '\0');
        qToBigEndian(v4, to.ip.data());
    } else {
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        to.ip = QByteArray(reinterpret_cast<const char*>(v6.c), 16);
    }
    invitation.addresses = {to};
    invitation.fingerprint = HostKey::loadOrMake(keyFolder).key.fingerprint();
    invitation.ticket = host.tickets().issue();
    return invitationLink(invitation);
}

// Empty when the record is of a whole, right deal: every place opened with one card, 52
// different cards, 26 pairs, scores summing to 52, every entry of both halves opened and
// checked against its commitment, and no face-down card known before its turn.
QString wholeDealFault(const DealRecord& record) {
    QHash<int, int> cardOfPlace;
    for (const auto& [place, card] : record.opened) {
        if (cardOfPlace.contains(place) && cardOfPlace[place] != card)
            return QStringLiteral("a place showed two cards");
        cardOfPlace.insert(place, card);
    }
    const QList<int> cards = cardOfPlace.values();
    if (cardOfPlace.size() != kCardCount ||
        QSet<int>(cards.begin(), cards.end()).size() != kCardCount)
        return QStringLiteral("not every place was opened with its own card");
    if (record.pairs != kCardCount / 2 || record.scoreHost + record.scoreGuest != kCardCount)
        return QStringLiteral("the pairs or the scores do not add up");
    if (!record.complete)
        return QStringLiteral("not every commitment was opened and checked");
    if (record.knewFaceDown)
        return QStringLiteral("a face-down card was known before it was turned");
    return {};
}

QString digestOf(const DealRecord& record) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [place, card] : record.opened)
        hash.addData(QByteArray::number(place) + ':' + QByteArray::number(card) + ';');
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// Prints each side's deals; false after a fault.
bool reportDeals(const RandomMover& mover) {
    if (mover.records().isEmpty())
        return fault(QStringLiteral("no deal was played")) == 0;
    for (const DealRecord& record : mover.records()) {
        const QString why = wholeDealFault(record);
        if (!why.isEmpty())
            return fault(QStringLiteral("deal %1: %2").arg(record.deal).arg(why)) == 0;
        say(QStringLiteral("deal %1 %2").arg(record.deal).arg(digestOf(record)));
    }
    return true;
}

int host(const QStringList& args) {
    bool portOk = false;
    bool secondsOk = false;
    const int port = args.value(2).toInt(&portOk);
    const int seconds = args.value(3).toInt(&secondsOk);
    if (args.size() != 4 || !portOk || port < 1 || port > 65535 || !secondsOk || seconds < 1)
        return 3;
    QRandomGenerator generator(1);
    NetHost netHost(helloOf(QStringLiteral("Host")), NetTimings{}, generator);
    const QTemporaryDir keyFolder;
    if (!keyFolder.isValid() || !hostOn(netHost, quint16(port), keyFolder.path()))
        return fault(QStringLiteral("cannot listen: ") + netHost.errorString());
    const QHostAddress local = portmap::localIPv4ForMapping();
    say(QStringLiteral("local %1").arg(local.toString()));
    // This side's global IPv6 addresses, each to get a pinhole where the router offers them.
    QList<QHostAddress> ipv6;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv6Protocol && !address.isLoopback() &&
            !address.isLinkLocal() && !address.isUniqueLocalUnicast())
            ipv6.append(address);
    }

    portmap::PortMapper mapper;
    std::unique_ptr<RandomMover> mover;
    QElapsedTimer clock;
    QObject::connect(
        &mapper, &portmap::PortMapper::finished,
        [&clock, &netHost, &keyFolder](const portmap::MappingResult& result) {
            say(QStringLiteral("took %1 ms").arg(clock.elapsed()));
            say(QStringLiteral("detail %1").arg(result.detail));
            if (result.outcome != portmap::Outcome::Mapped) {
                fault(QStringLiteral("not mapped: %1")
                          .arg(QString::fromLatin1(portmap::outcomeName(result.outcome))));
                return;
            }
            QStringList pinholes;
            for (const QHostAddress& address : result.pinholes)
                pinholes.append(address.toString());
            say(QStringLiteral("pinholes %1").arg(pinholes.join(u' ')));
            say(QStringLiteral("mapped %1 %2 %3")
                    .arg(result.externalAddress.toString())
                    .arg(result.externalPort)
                    .arg(QString::fromLatin1(portmap::methodName(result.method))));
            // One invitation through the router's outside address, one through each pinhole.
            say(QStringLiteral("link %1 %2")
                    .arg(result.externalAddress.toString(),
                         linkTo(netHost, result.externalAddress, result.externalPort,
                                keyFolder.path())));
            for (const QHostAddress& address : result.pinholes)
                say(QStringLiteral("link %1 %2")
                        .arg(address.toString(),
                             linkTo(netHost, address, netHost.port(), keyFolder.path())));
        });
    QObject::connect(&netHost, &NetHost::matchCreated, [&](NetMatch* match) {
        MatchProtocol* protocol = match->protocol();
        mover = std::make_unique<RandomMover>(protocol, 11);
        // One deal, then the host's player ends the session.
        QObject::connect(
            protocol, &MatchProtocol::dealOver, &netHost,
            [&netHost] {
                if (netHost.match())
                    netHost.match()->leave(ByeReason::SessionEnded);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(
        &netHost, &NetHost::guestAsks, &netHost,
        [&netHost](const Hello&, const QHostAddress&, bool invited) {
            if (!invited) {
                fault(QStringLiteral("a guest came without the invitation"));
                return;
            }
            say(QStringLiteral("invited guest"));
            netHost.accept(Welcome{});
        },
        Qt::QueuedConnection);
    QObject::connect(&netHost, &NetHost::matchEnded, [&](const NetEnd& end) {
        if (!mover)
            return; // a connection that never became the guest
        say(QStringLiteral("game over: %1").arg(describeEnd(end)));
        if (!reportDeals(*mover))
            return;
        netHost.close();
        mapper.stop();
        say(QStringLiteral("unmapped"));
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(seconds * 1000, [] { fault(QStringLiteral("time ran out")); });
    clock.start();
    mapper.start(quint16(port), local, ipv6);
    return QCoreApplication::exec();
}

int guest(const QStringList& args) {
    bool secondsOk = false;
    const int seconds = args.value(3).toInt(&secondsOk);
    if (args.size() != 4 || !secondsOk || seconds < 1)
        return 3;
    QRandomGenerator generator(2);
    NetGuest netGuest(helloOf(QStringLiteral("Guest")), NetTimings{}, generator);
    std::unique_ptr<RandomMover> mover;
    QElapsedTimer sinceJoin;
    QObject::connect(&netGuest, &NetGuest::matchCreated, [&](NetMatch* match) {
        mover = std::make_unique<RandomMover>(match->protocol(), 12);
        QObject::connect(match->protocol(), &MatchProtocol::dealStarted, [&](qint64 deal) {
            if (deal == 1)
                say(QStringLiteral("first deal after %1 ms").arg(sinceJoin.elapsed()));
        });
    });
    QObject::connect(&netGuest, &NetGuest::ended, [&](const NetEnd& end) {
        say(QStringLiteral("game over: %1").arg(describeEnd(end)));
        if (!mover || !reportDeals(*mover))
            return;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(seconds * 1000, [] { fault(QStringLiteral("time ran out")); });
    sinceJoin.start();
    if (!joinAt(netGuest, args.at(2)))
        return fault(QStringLiteral("not an invitation: ") + args.at(2));
    return QCoreApplication::exec();
}

int noRouter(const QStringList& args) {
    bool secondsOk = false;
    const int seconds = args.value(2).toInt(&secondsOk);
    if (args.size() != 3 || !secondsOk || seconds < 1)
        return 3;
    // A functional bound, with room for a loaded machine: the mapper's own is 2 s.
    constexpr qint64 kMostMs = 5000;
    portmap::PortMapper mapper;
    QElapsedTimer clock;
    QObject::connect(
        &mapper, &portmap::PortMapper::finished, [&](const portmap::MappingResult& result) {
            const qint64 took = clock.elapsed();
            say(QStringLiteral("outcome %1 after %2 ms")
                    .arg(QString::fromLatin1(portmap::outcomeName(result.outcome)))
                    .arg(took));
            say(QStringLiteral("detail %1").arg(result.detail));
            if (result.outcome != portmap::Outcome::NoRouter)
                fault(QStringLiteral("a router was found"));
            else if (took > kMostMs)
                fault(QStringLiteral("finding no router took over %1 ms").arg(kMostMs));
            else
                QCoreApplication::exit(0);
        });
    QTimer::singleShot(seconds * 1000, [] { fault(QStringLiteral("time ran out")); });
    clock.start();
    mapper.start(4242, portmap::localIPv4ForMapping(), {});
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1StringView("host"))
        return host(args);
    if (args.value(1) == QLatin1StringView("guest"))
        return guest(args);
    if (args.value(1) == QLatin1StringView("norouter"))
        return noRouter(args);
    return 3;
}
