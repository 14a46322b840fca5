// The network game over loopback: two honest sides play whole deals and agree on every card;
// a hostile peer that breaks the protocol in each way we know, or stalls, floods or never reads,
// is caught with the right reason while the honest side ends cleanly; and the ways of setting a
// game up end in their own reasons (busy, refused, no answer, connection refused, a bye).
// Traffic goes to 127.0.0.1 only; every wait has a deadline.
#include "Commitment.h"
#include "DealRandom.h"
#include "NetConnection.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetPlayers.h"
#include "WireCodec.h"

#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <memory>
#include <numeric>

using namespace net;
using net::testing::DealRecord;
using net::testing::RandomMover;

namespace {

const QHostAddress kLoopback = QHostAddress::LocalHost;
constexpr int kGameDeadline = 60000; // ms; a deal takes well under a second on loopback

NetTimings quickTimings() {
    return net::testing::quickSocketTimings();
}

Hello helloOf(const QString& name) {
    return net::testing::computerHello(name);
}

// One side's record of a deal is whole and right: every place turned at least once, each
// place always the same card, 52 different cards, 26 pairs, the scores sum to 52, every
// commitment opened and checked, and no face-down card known before its turn.
void checkWholeDeal(const DealRecord& record) {
    QHash<int, int> cardOfPlace;
    for (const auto& [place, card] : record.opened) {
        QVERIFY2(!cardOfPlace.contains(place) || cardOfPlace[place] == card,
                 "a place showed two cards");
        cardOfPlace.insert(place, card);
    }
    QCOMPARE(cardOfPlace.size(), kCardCount);
    const QList<int> cards = cardOfPlace.values();
    QCOMPARE(QSet<int>(cards.begin(), cards.end()).size(), kCardCount);
    QCOMPARE(record.pairs, kCardCount / 2);
    QCOMPARE(record.scoreHost + record.scoreGuest, kCardCount);
    QVERIFY(record.complete);
    QVERIFY(!record.knewFaceDown);
}

// An honest host and an honest guest over loopback, both moving at random; the host's player
// takes the guest, and any offer of a new deal is accepted.
class HonestTable : public QObject {
public:
    HonestTable(quint32 seed, int deals)
        : m_hostGenerator(seed)
        , m_guestGenerator(seed + 1000)
        , m_host(helloOf(QStringLiteral("Host")), quickTimings(), m_hostGenerator)
        , m_guest(helloOf(QStringLiteral("Guest")), quickTimings(), m_guestGenerator)
        , m_seed(seed)
        , m_deals(deals) {
        connect(&m_host, &NetHost::matchCreated, this,
                [this](NetMatch* match) { hostMover = watch(match->protocol(), m_seed + 1); });
        connect(
            &m_host, &NetHost::guestAsks, this, [this] { m_host.accept(Welcome{}); },
            Qt::QueuedConnection);
        connect(&m_host, &NetHost::matchEnded, this, [this](const NetEnd& end) { hostEnd = end; });
        connect(&m_guest, &NetGuest::matchCreated, this,
                [this](NetMatch* match) { guestMover = watch(match->protocol(), m_seed + 2); });
        connect(&m_guest, &NetGuest::ended, this, [this](const NetEnd& end) { guestEnd = end; });
    }

    bool start() {
        if (!m_host.listen(kLoopback, 0))
            return false;
        m_guest.join(kLoopback.toString(), m_host.port());
        return true;
    }

    NetHost& host() { return m_host; }
    NetGuest& guest() { return m_guest; }

    std::unique_ptr<RandomMover> hostMover;
    std::unique_ptr<RandomMover> guestMover;
    std::optional<NetEnd> hostEnd;
    std::optional<NetEnd> guestEnd;
    // Offers of a new deal in the middle of one: the guest offers after this many cards of
    // deal 1 were open on its side, and the host answers in turn from this list.
    QList<int> midDealOffers;
    QList<bool> hostAnswers;
    QList<bool> answersHeard;

private:
    std::unique_ptr<RandomMover> watch(MatchProtocol* protocol, quint32 seed) {
        auto mover = std::make_unique<RandomMover>(protocol, seed);
        const auto queued = Qt::QueuedConnection;
        // At the end of a deal both sides offer another (the offers may cross), until enough
        // deals were played; then the host's player ends the session.
        connect(
            protocol, &MatchProtocol::dealOver, this,
            [this, protocol] {
                if (protocol->deal() < m_deals)
                    protocol->offerDeal();
                else if (protocol->side() == Side::Host && m_host.match())
                    m_host.match()->leave(ByeReason::SessionEnded);
            },
            queued);
        connect(
            protocol, &MatchProtocol::dealOffered, this,
            [this, protocol] {
                bool accept = true;
                if (protocol->side() == Side::Host && !hostAnswers.isEmpty())
                    accept = hostAnswers.takeFirst();
                protocol->answerOffer(accept);
            },
            queued);
        connect(protocol, &MatchProtocol::offerAnswered, this,
                [this](bool accepted) { answersHeard.append(accepted); });
        if (protocol->side() == Side::Guest) {
            connect(
                protocol, &MatchProtocol::cardOpened, this,
                [this, protocol] {
                    const DealRecord& record = guestMover->records().last();
                    if (record.deal == 1 && !midDealOffers.isEmpty() &&
                        record.opened.size() >= midDealOffers.first() && protocol->offerDeal())
                        midDealOffers.removeFirst();
                },
                queued);
        }
        return mover;
    }

    QRandomGenerator m_hostGenerator;
    QRandomGenerator m_guestGenerator;
    NetHost m_host;
    NetGuest m_guest;
    quint32 m_seed;
    int m_deals;
};

enum class Cheat {
    NoHello,               // the first message is not a hello
    WrongVersion,          // a hello of protocol 2.0
    Silence,               // a hello, then nothing, not even a heartbeat
    Trickle,               // a hello, then one byte of a long message every 50 ms for 20 s
    Oversized,             // a length prefix over the limit, once the deal is on
    Garbled,               // a body that is not CBOR, once the deal is on
    UnaskedAnswer,         // an answer to an offer nobody made
    OutOfTurn,             // a card turned while the other side is to play
    FaceUpPlace,           // the turn's first card turned again as its second
    EmptyPlace,            // a card turned at a place whose pair is off the table
    TooEarly,              // a second card turned before the first one is open
    WrongSequence,         // a turn numbered past the next one
    WrongDeal,             // a turn for the next deal
    WrongOpening,          // an opening with a changed salt
    DuplicateSlot,         // the guest's half leads two places to one slot
    DuplicateCard,         // the host's half holds one card in two slots
    HeartbeatFlood,        // a hello, then a thousand heartbeats at once
    HelloNever,            // heartbeats every 100 ms, never a hello (a real guest still gets in)
    SilentCrowd,           // many connections that say nothing (a real guest still gets in)
    NoDealAfterWelcome,    // the host welcomes and deals nothing
    CommitmentsWithheld,   // the guest accepts the deal and never commits
    OpeningWithheld,       // no opening from the third card on
    OfferInPlaceOfOpening, // the host learns its own card and offers a new deal instead of opening
    OfferOutOfTurn,        // the guest offers a new deal while the host is to play
    NeverReads,            // a hello, heartbeats, and nothing read, while the other side writes
};

// The wait that runs out for each cheat that stalls; None for the others.
Wait waitOf(Cheat cheat) {
    switch (cheat) {
    case Cheat::HelloNever:
    case Cheat::SilentCrowd:
        return Wait::Hello;
    case Cheat::NoDealAfterWelcome:
        return Wait::Deal;
    case Cheat::CommitmentsWithheld:
        return Wait::Commitments;
    case Cheat::OpeningWithheld:
        return Wait::Opening;
    case Cheat::NeverReads:
        return Wait::Reading;
    default:
        return Wait::None;
    }
}

// A program that plays honestly until the moment of its cheat. As the guest it joins the
// honest host; as the host it listens for the honest guest.
class HostilePeer : public QObject {
public:
    HostilePeer(Cheat cheat, Side side, quint32 seed)
        : m_cheat(cheat)
        , m_side(side)
        , m_generator(seed)
        , m_moverSeed(seed + 7) {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            if (QTcpSocket* socket = m_server.nextPendingConnection())
                take(socket);
        });
    }

    void joinAt(quint16 port) {
        auto* socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this, [this, socket] {
            disconnect(socket, nullptr, this, nullptr);
            take(socket);
        });
        socket->connectToHost(kLoopback, port);
    }

    quint16 listen() { return m_server.listen(kLoopback, 0) ? m_server.serverPort() : 0; }

    // Connections that say nothing at all: the crowd.
    void crowdAt(quint16 port, int count) {
        for (int i = 0; i < count; ++i) {
            auto* socket = new QTcpSocket(this);
            socket->connectToHost(kLoopback, port);
        }
    }

    std::optional<NetEnd> end;                // how its own connection ended
    static constexpr int kTrickleBytes = 400; // 20 s of trickle
    int trickled = 0;

private:
    void take(QTcpSocket* socket) {
        Hello hello = helloOf(QStringLiteral("Mallory"));
        if (m_cheat == Cheat::WrongVersion)
            hello.major = kProtocolMajor + 1;
        if (m_cheat == Cheat::HelloNever || m_cheat == Cheat::NeverReads) {
            // A raw socket: heartbeats every 100 ms, and a hello or not; the one that never
            // reads keeps one byte in Qt and a small buffer in the kernel.
            socket->setParent(this);
            if (m_cheat == Cheat::NeverReads) {
                socket->setReadBufferSize(1);
                socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
                socket->write(encodeFrame(hello));
            }
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket,
                    [socket] { socket->write(encodeFrame(Heartbeat{})); });
            timer->start(100);
            return;
        }
        if (m_cheat == Cheat::Silence || m_cheat == Cheat::Trickle) {
            // A raw socket: no heartbeat goes out.
            socket->setParent(this);
            socket->write(encodeFrame(hello));
            if (m_cheat == Cheat::Trickle) {
                auto* timer = new QTimer(socket);
                connect(timer, &QTimer::timeout, socket, [this, socket, timer] {
                    // The length of a message of 16 KiB, then its body, byte by byte.
                    const QByteArray head = QByteArray::fromHex("00004000");
                    socket->write(trickled < head.size() ? head.mid(trickled, 1)
                                                         : QByteArray(1, 'x'));
                    if (++trickled == kTrickleBytes)
                        timer->stop();
                });
                timer->start(50);
            }
            return;
        }
        NetTimings timings = quickTimings();
        timings.silence = std::chrono::milliseconds(30000);
        m_connection = new NetConnection(socket, timings, this);
        m_protocol = new MatchProtocol(
            m_side, hello, m_generator, [this](const Message& m) { send(m); }, this);
        connect(m_connection, &NetConnection::received, m_protocol, &MatchProtocol::receive);
        connect(m_connection, &NetConnection::ended, this, [this](const NetEnd& e) {
            end = e;
            m_protocol->stop();
        });
        connect(m_protocol, &MatchProtocol::ended, m_connection,
                [this](const NetEnd& e) { m_connection->finish(e); });
        connect(m_protocol, &MatchProtocol::peerGreeted, this, [this] {
            if (m_side == Side::Host)
                m_protocol->accept(Welcome{});
        });
        if (m_cheat == Cheat::DuplicateSlot || m_cheat == Cheat::DuplicateCard) {
            m_protocol->setHalfMaker([this](Side side, const QByteArray& dealId) {
                QList<int> values = shuffledPermutation(m_generator, kCardCount);
                const qsizetype one = values.indexOf(1);
                values[one == 0 ? 1 : 0] = 1; // value 1 twice, one value never
                return FairDeal(side, dealId, values, m_generator);
            });
        }
        connect(m_protocol, &MatchProtocol::dealStarted, this, &HostilePeer::dealIsOn);
        m_mover = std::make_unique<RandomMover>(m_protocol, m_moverSeed);
        m_mover->cheat = [this](MatchProtocol& protocol) {
            return cheatOnMove(protocol);
        };
        if (m_cheat == Cheat::NoHello)
            m_connection->send(DealOffer{});
        else
            m_protocol->start();
    }

    // Every message this side sends passes here; the wrong opening is made here, and what is
    // withheld is dropped here.
    void send(Message message) {
        if (m_cheat == Cheat::WrongOpening) {
            if (auto* open = std::get_if<OpenPlace>(&message); open && open->seq >= 2)
                open->salt[0] = char(open->salt[0] ^ 1);
            if (auto* open = std::get_if<OpenSlot>(&message); open && open->seq >= 2)
                open->salt[0] = char(open->salt[0] ^ 1);
        }
        const auto* openPlace = std::get_if<OpenPlace>(&message);
        const auto* openSlot = std::get_if<OpenSlot>(&message);
        const bool withheld =
            (m_cheat == Cheat::NoDealAfterWelcome && std::holds_alternative<DealStart>(message)) ||
            (m_cheat == Cheat::CommitmentsWithheld && std::holds_alternative<Commit>(message)) ||
            (m_cheat == Cheat::OpeningWithheld &&
             ((openPlace && openPlace->seq >= 2) || (openSlot && openSlot->seq >= 2)));
        if (withheld)
            return;
        if (m_cheat == Cheat::OfferInPlaceOfOpening && openSlot && m_protocol->toPlay() == m_side) {
            // The host knows its own card now, one message before the guest: it offers a new
            // deal instead of showing it.
            m_connection->send(DealOffer{});
            return;
        }
        m_connection->send(message);
    }

    void dealIsOn() {
        switch (m_cheat) {
        case Cheat::Oversized: {
            QByteArray prefix(kLengthPrefix, '\0');
            qToBigEndian<quint32>(quint32(kMaxMessage + 1), prefix.data());
            m_connection->socket()->write(prefix + QByteArray(64, 'x'));
            break;
        }
        case Cheat::Garbled:
            m_connection->socket()->write(QByteArray::fromHex("00000004ffffffff"));
            break;
        case Cheat::UnaskedAnswer:
            m_connection->send(DealAnswer{true});
            break;
        case Cheat::OutOfTurn:
            if (m_side == Side::Guest) // the host plays first
                m_connection->send(Turn{m_protocol->deal(), 0, 1});
            break;
        case Cheat::OfferOutOfTurn:
            m_connection->send(DealOffer{}); // the guest, while the host plays first
            break;
        case Cheat::HeartbeatFlood: {
            // Four times the reserve, and few enough bytes (16 KiB) that this side's own bound
            // on what it has not sent yet leaves room for the bye it then hears.
            QByteArray flood;
            for (int i = 0; i < 4 * NetConnection::kMessageReserve; ++i)
                flood += encodeFrame(Heartbeat{});
            m_connection->socket()->write(flood);
            break;
        }
        default:
            break;
        }
    }

    // Called before each of this side's moves; true when it cheated instead.
    bool cheatOnMove(MatchProtocol& protocol) {
        const qint64 deal = protocol.deal();
        const qint64 seq = protocol.nextSeq();
        QList<int> onTable; // places a card may be turned at, those never turned first
        for (int place = 1; place <= kCardCount; ++place) {
            if (protocol.onTable(place) && place != protocol.faceUpPlace())
                onTable.insert(protocol.cardAt(place) ? onTable.size() : 0, place);
        }
        if (onTable.isEmpty())
            return false;
        switch (m_cheat) {
        case Cheat::OutOfTurn:
            if (m_side == Side::Guest || protocol.faceUpPlace() == 0)
                return false;
            // The host turns its second card honestly and at once a third, before the second
            // is open and whatever it turns out to be.
            if (protocol.cardAt(onTable.first()))
                return false;
            protocol.turn(onTable.first());
            m_connection->send(Turn{deal, seq + 1, onTable.last()});
            return true;
        case Cheat::FaceUpPlace:
            if (protocol.faceUpPlace() == 0)
                return false;
            m_connection->send(Turn{deal, seq, protocol.faceUpPlace()});
            return true;
        case Cheat::EmptyPlace:
            for (int place = 1; place <= kCardCount; ++place) {
                if (!protocol.onTable(place)) {
                    m_connection->send(Turn{deal, seq, place});
                    return true;
                }
            }
            return false;
        case Cheat::TooEarly:
            if (protocol.faceUpPlace() != 0 || onTable.size() < 2 || protocol.cardAt(onTable[0]))
                return false;
            m_connection->send(Turn{deal, seq, onTable[0]});
            m_connection->send(Turn{deal, seq + 1, onTable[1]});
            return true;
        case Cheat::WrongSequence:
            m_connection->send(Turn{deal, seq + 5, onTable.first()});
            return true;
        case Cheat::WrongDeal:
            m_connection->send(Turn{deal + 1, seq, onTable.first()});
            return true;
        default:
            return false;
        }
    }

    Cheat m_cheat;
    Side m_side;
    QRandomGenerator m_generator;
    quint32 m_moverSeed;
    QTcpServer m_server;
    NetConnection* m_connection = nullptr;
    MatchProtocol* m_protocol = nullptr;
    std::unique_ptr<RandomMover> m_mover;
};

} // namespace

Q_DECLARE_METATYPE(Cheat)
Q_DECLARE_METATYPE(net::Side)
Q_DECLARE_METATYPE(net::EndReason)
Q_DECLARE_METATYPE(net::ProtocolFault)
Q_DECLARE_METATYPE(net::DealFault)
Q_DECLARE_METATYPE(net::WireFault)
Q_DECLARE_METATYPE(net::Wait)

class TestNetMatch : public QObject {
    Q_OBJECT

private slots:
    void wholeGames_data();
    void wholeGames();
    void newDealInTheMiddleOfOne();
    void hostilePeer_data();
    void hostilePeer();
    void oneGuestAtATime();
    void refusedGuest();
    void noAnswer();
    void connectionRefused();
    void leavingTellsTheOtherSide();
};

void TestNetMatch::wholeGames_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("deals");
    QTest::addRow("seed 1, one deal") << 1u << 1;
    QTest::addRow("seed 2, three deals") << 2u << 3;
    QTest::addRow("seed 3, three deals") << 3u << 3;
}

// Both sides see the same cards in the same order, find every pair, agree on the scores,
// and check every commitment of both halves, deal after deal.
void TestNetMatch::wholeGames() {
    QFETCH(quint32, seed);
    QFETCH(int, deals);
    qInfo("seed %u", seed);
    HonestTable table(seed, deals);
    QVERIFY(table.start());
    QTRY_VERIFY_WITH_TIMEOUT(table.hostEnd && table.guestEnd, kGameDeadline);

    QCOMPARE(table.hostEnd->reason, EndReason::Left);
    QCOMPARE(table.guestEnd->reason, EndReason::PeerLeft);
    QCOMPARE(table.guestEnd->bye, ByeReason::SessionEnded);
    const QList<DealRecord>& host = table.hostMover->records();
    const QList<DealRecord>& guest = table.guestMover->records();
    QCOMPARE(host.size(), deals);
    QCOMPARE(guest.size(), deals);
    for (int i = 0; i < deals; ++i) {
        QCOMPARE(host[i].deal, i + 1);
        QCOMPARE(guest[i].deal, i + 1);
        QCOMPARE(host[i].opened, guest[i].opened);
        QCOMPARE(host[i].scoreHost, guest[i].scoreHost);
        checkWholeDeal(host[i]);
        checkWholeDeal(guest[i]);
    }
    QVERIFY(table.hostMover->moves() > 0);
    QVERIFY(table.guestMover->moves() > 0);
}

// F2 in the middle of a deal: a refused offer changes nothing; an accepted one starts deal 2
// while the turns of deal 1 may still be on the way, and deal 2 is played whole.
void TestNetMatch::newDealInTheMiddleOfOne() {
    HonestTable table(11, 2);
    table.midDealOffers = {8, 16};
    table.hostAnswers = {false, true};
    QVERIFY(table.start());
    QTRY_VERIFY_WITH_TIMEOUT(table.hostEnd && table.guestEnd, kGameDeadline);

    QCOMPARE(table.hostEnd->reason, EndReason::Left);
    QCOMPARE(table.answersHeard, (QList<bool>{false, true}));
    const QList<DealRecord>& host = table.hostMover->records();
    const QList<DealRecord>& guest = table.guestMover->records();
    QCOMPARE(host.size(), 2);
    QCOMPARE(guest.size(), 2);
    // Deal 1 was cut short. The guest saw everything the host sent before deal 2 began, and
    // maybe turns of its own that the host dropped: the host's view of deal 1 begins the guest's.
    QVERIFY(host[0].opened.size() >= 16);
    QCOMPARE(guest[0].opened.mid(0, host[0].opened.size()), host[0].opened);
    QCOMPARE(host[0].scoreHost, -1);
    QCOMPARE(host[1].opened, guest[1].opened);
    checkWholeDeal(host[1]);
    checkWholeDeal(guest[1]);
}

void TestNetMatch::hostilePeer_data() {
    QTest::addColumn<Cheat>("cheat");
    QTest::addColumn<Side>("honest");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<ProtocolFault>("protocolFault");
    QTest::addColumn<DealFault>("dealFault");
    QTest::addColumn<WireFault>("wireFault");

    const auto H = Side::Host;
    const auto G = Side::Guest;
    const auto rule = EndReason::RuleBroken;
    const auto noDeal = DealFault::None;
    const auto noWire = WireFault::None;
    const auto noRule = ProtocolFault::None;
    const auto deal = ProtocolFault::Deal;
    QTest::newRow("no hello first")
        << Cheat::NoHello << H << rule << ProtocolFault::NoHello << noDeal << noWire;
    QTest::newRow("guest of another version")
        << Cheat::WrongVersion << H << EndReason::Version << noRule << noDeal << noWire;
    QTest::newRow("host of another version")
        << Cheat::WrongVersion << G << EndReason::Version << noRule << noDeal << noWire;
    QTest::newRow("silence") << Cheat::Silence << H << EndReason::Silent << noRule << noDeal
                             << noWire;
    QTest::newRow("a trickle of bytes")
        << Cheat::Trickle << H << EndReason::Silent << noRule << noDeal << noWire;
    QTest::newRow("oversized message") << Cheat::Oversized << H << EndReason::BadMessage << noRule
                                       << noDeal << WireFault::Oversized;
    QTest::newRow("garbled message")
        << Cheat::Garbled << G << EndReason::BadMessage << noRule << noDeal << WireFault::Malformed;
    QTest::newRow("answer to no offer") << Cheat::UnaskedAnswer << H << rule
                                        << ProtocolFault::UnexpectedMessage << noDeal << noWire;
    QTest::newRow("guest out of turn")
        << Cheat::OutOfTurn << H << rule << ProtocolFault::NotYourTurn << noDeal << noWire;
    QTest::newRow("host turns a third card at once")
        << Cheat::OutOfTurn << G << rule << ProtocolFault::TooEarly << noDeal << noWire;
    QTest::newRow("face-up place")
        << Cheat::FaceUpPlace << H << rule << ProtocolFault::PlaceFaceUp << noDeal << noWire;
    QTest::newRow("empty place") << Cheat::EmptyPlace << H << rule << ProtocolFault::PlaceNotOnTable
                                 << noDeal << noWire;
    QTest::newRow("second card before the first is open")
        << Cheat::TooEarly << H << rule << ProtocolFault::TooEarly << noDeal << noWire;
    QTest::newRow("turn number skipped")
        << Cheat::WrongSequence << G << rule << ProtocolFault::WrongSequence << noDeal << noWire;
    QTest::newRow("turn for another deal")
        << Cheat::WrongDeal << H << rule << ProtocolFault::WrongDeal << noDeal << noWire;
    QTest::newRow("guest's wrong opening")
        << Cheat::WrongOpening << H << rule << deal << DealFault::WrongOpening << noWire;
    QTest::newRow("host's wrong opening")
        << Cheat::WrongOpening << G << rule << deal << DealFault::WrongOpening << noWire;
    QTest::newRow("guest's slot twice")
        << Cheat::DuplicateSlot << H << rule << deal << DealFault::SlotTwice << noWire;
    QTest::newRow("host's card twice")
        << Cheat::DuplicateCard << G << rule << deal << DealFault::CardTwice << noWire;
    const auto late = EndReason::NoAnswer;
    QTest::newRow("heartbeat flood")
        << Cheat::HeartbeatFlood << H << rule << ProtocolFault::TooManyMessages << noDeal << noWire;
    QTest::newRow("heartbeats, never a hello")
        << Cheat::HelloNever << H << late << noRule << noDeal << noWire;
    QTest::newRow("a crowd that says nothing")
        << Cheat::SilentCrowd << H << late << noRule << noDeal << noWire;
    QTest::newRow("no deal after the welcome")
        << Cheat::NoDealAfterWelcome << G << late << noRule << noDeal << noWire;
    QTest::newRow("guest's commitments withheld")
        << Cheat::CommitmentsWithheld << H << late << noRule << noDeal << noWire;
    QTest::newRow("guest's opening withheld")
        << Cheat::OpeningWithheld << H << late << noRule << noDeal << noWire;
    QTest::newRow("host's opening withheld")
        << Cheat::OpeningWithheld << G << late << noRule << noDeal << noWire;
    QTest::newRow("an offer in place of an opening")
        << Cheat::OfferInPlaceOfOpening << G << rule << ProtocolFault::OfferDuringOpening << noDeal
        << noWire;
    QTest::newRow("an offer out of turn")
        << Cheat::OfferOutOfTurn << H << rule << ProtocolFault::OfferOutOfTurn << noDeal << noWire;
    QTest::newRow("never reads") << Cheat::NeverReads << H << late << noRule << noDeal << noWire;
}

// Each cheat is caught on the honest side with its reason; the honest side says why (a bye
// saying a rule was broken) and ends once, no deal of the game ended with a score, and an
// honest host takes the next guest. Connections that never say hello never keep a real guest
// out, even while they are there; a peer that never reads ends the game however much we have
// to send.
void TestNetMatch::hostilePeer() {
    QFETCH(Cheat, cheat);
    QFETCH(Side, honest);
    QFETCH(EndReason, reason);
    QFETCH(ProtocolFault, protocolFault);
    QFETCH(DealFault, dealFault);
    QFETCH(WireFault, wireFault);

    QRandomGenerator generator(5);
    HostilePeer hostile(cheat, otherSide(honest), 17);
    std::unique_ptr<RandomMover> mover;
    QList<NetEnd> ends;
    int trickledAtEnd = 0;
    const auto watch = [&](NetMatch* match) {
        mover = std::make_unique<RandomMover>(match->protocol(), 23);
    };

    std::unique_ptr<NetHost> host;
    std::unique_ptr<NetGuest> guest;
    if (honest == Side::Host) {
        host =
            std::make_unique<NetHost>(helloOf(QStringLiteral("Host")), quickTimings(), generator);
        connect(host.get(), &NetHost::matchCreated, this, watch);
        connect(
            host.get(), &NetHost::guestAsks, this, [&] { host->accept(Welcome{}); },
            Qt::QueuedConnection);
        connect(host.get(), &NetHost::matchEnded, this, [&](const NetEnd& end) {
            ends.append(end);
            trickledAtEnd = hostile.trickled;
        });
        QVERIFY(host->listen(kLoopback, 0));
        if (cheat == Cheat::SilentCrowd)
            hostile.crowdAt(host->port(), 3 * NetHost::kMaxPending);
        else
            hostile.joinAt(host->port());
    } else {
        guest =
            std::make_unique<NetGuest>(helloOf(QStringLiteral("Guest")), quickTimings(), generator);
        connect(guest.get(), &NetGuest::matchCreated, this, watch);
        connect(guest.get(), &NetGuest::ended, this, [&](const NetEnd& end) { ends.append(end); });
        const quint16 port = hostile.listen();
        QVERIFY(port != 0);
        guest->join(kLoopback.toString(), port);
    }

    if (cheat == Cheat::HelloNever || cheat == Cheat::SilentCrowd) {
        // A real guest connects while they are there, and is asked about before they go.
        QTRY_VERIFY_WITH_TIMEOUT(host->pendingCount() > 0, 5000);
        QSignalSpy asks(host.get(), &NetHost::guestAsks);
        NetGuest real(helloOf(QStringLiteral("Real")), quickTimings(), generator);
        real.join(kLoopback.toString(), host->port());
        QTRY_COMPARE_WITH_TIMEOUT(asks.size(), 1, 5000);
        QVERIFY(ends.isEmpty() || cheat == Cheat::SilentCrowd);
        QCOMPARE(asks.first().first().value<Hello>().name, QStringLiteral("Real"));
        QVERIFY(host->pendingCount() <= NetHost::kMaxPending);
        // Then every one of them is dropped, at its deadline at the latest.
        QTRY_COMPARE_WITH_TIMEOUT(host->pendingCount(), 0, 5000);
        QVERIFY(!ends.isEmpty());
        for (const NetEnd& end : ends) {
            QCOMPARE(end.reason, EndReason::NoAnswer);
            QCOMPARE(end.wait, Wait::Hello);
        }
        QCOMPARE(host->match()->protocol()->peerHello().name, QStringLiteral("Real"));
        return;
    }
    if (cheat == Cheat::NeverReads) {
        // Our side has much to say (as many commitments as it takes); the other side reads
        // none of it: what we have not sent stays bounded and the game ends.
        QTRY_VERIFY_WITH_TIMEOUT(host->match(), 5000);
        QList<QByteArray> hashes(kCardCount, QByteArray(kHashSize, 'h'));
        for (int i = 0; i < 5000 && ends.isEmpty(); ++i) {
            if (NetMatch* match = host->match(); match && match->connection()->isOpen()) {
                QVERIFY(match->connection()->socket()->bytesToWrite() <=
                        NetConnection::kWriteLimit);
                match->connection()->send(Commit{1, Side::Host, hashes});
            }
            QCoreApplication::processEvents();
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!ends.isEmpty(), kGameDeadline);
    const NetEnd end = ends.first();
    qInfo("%s", qPrintable(describeEnd(end)));
    QCOMPARE(end.reason, reason);
    QCOMPARE(end.protocolFault, protocolFault);
    QCOMPARE(end.dealFault, dealFault);
    QCOMPARE(end.wireFault, wireFault);
    QCOMPARE(end.wait, waitOf(cheat));
    if (cheat == Cheat::Trickle) // gone while the bytes still came
        QVERIFY(trickledAtEnd < HostilePeer::kTrickleBytes);
    if (mover) {
        for (const DealRecord& record : mover->records())
            QCOMPARE(record.scoreHost, -1);
    }
    if (end.peerBrokeRules()) {
        // The honest side said why before it closed.
        QTRY_VERIFY_WITH_TIMEOUT(hostile.end.has_value(), 5000);
        QCOMPARE(hostile.end->reason, EndReason::PeerLeft);
        QCOMPARE(hostile.end->bye, ByeReason::RuleBroken);
    }
    if (cheat == Cheat::WrongVersion && honest == Side::Host) {
        QTRY_VERIFY_WITH_TIMEOUT(hostile.end.has_value(), 5000);
        QCOMPARE(hostile.end->reason, EndReason::Version);
    }

    if (host) {
        // The host is free again: the next guest is asked about.
        QVERIFY(!host->match());
        QSignalSpy asks(host.get(), &NetHost::guestAsks);
        NetGuest next(helloOf(QStringLiteral("Next")), quickTimings(), generator);
        next.join(kLoopback.toString(), host->port());
        QTRY_COMPARE_WITH_TIMEOUT(asks.size(), 1, 5000);
        QCOMPARE(asks.first().first().value<Hello>().name, QStringLiteral("Next"));
    }
    QTest::qWait(50);
    QCOMPARE(ends.size(), host ? 2 : 1);
}

// A second guest hears "busy" while the first one is asked about; the first is not disturbed.
void TestNetMatch::oneGuestAtATime() {
    QRandomGenerator generator(3);
    NetHost host(helloOf(QStringLiteral("Host")), quickTimings(), generator);
    QSignalSpy asks(&host, &NetHost::guestAsks);
    QSignalSpy turnedAway(&host, &NetHost::guestTurnedAway);
    QVERIFY(host.listen(kLoopback, 0));

    NetGuest first(helloOf(QStringLiteral("First")), quickTimings(), generator);
    first.join(kLoopback.toString(), host.port());
    QTRY_COMPARE_WITH_TIMEOUT(asks.size(), 1, 5000);

    NetGuest second(helloOf(QStringLiteral("Second")), quickTimings(), generator);
    QSignalSpy secondEnded(&second, &NetGuest::ended);
    second.join(kLoopback.toString(), host.port());
    QTRY_COMPARE_WITH_TIMEOUT(secondEnded.size(), 1, 5000);
    QCOMPARE(secondEnded.first().first().value<NetEnd>().reason, EndReason::Busy);
    QCOMPARE(turnedAway.size(), 1);
    QCOMPARE(asks.size(), 1);

    QSignalSpy dealStarted(first.match()->protocol(), &MatchProtocol::dealStarted);
    QVERIFY(host.accept(Welcome{1, 2, 3, 4}));
    QTRY_COMPARE_WITH_TIMEOUT(dealStarted.size(), 1, 5000);
    QCOMPARE(first.match()->protocol()->delays(), (Welcome{1, 2, 3, 4}));
    QCOMPARE(first.match()->protocol()->peerHello().name, QStringLiteral("Host"));
}

// The host's player says no: the guest hears it, and the host is free again.
void TestNetMatch::refusedGuest() {
    QRandomGenerator generator(4);
    NetHost host(helloOf(QStringLiteral("Host")), quickTimings(), generator);
    QSignalSpy hostEnded(&host, &NetHost::matchEnded);
    connect(&host, &NetHost::guestAsks, &host, &NetHost::refuse, Qt::QueuedConnection);
    QVERIFY(host.listen(kLoopback, 0));
    NetGuest guest(helloOf(QStringLiteral("Guest")), quickTimings(), generator);
    QSignalSpy guestEnded(&guest, &NetGuest::ended);
    guest.join(kLoopback.toString(), host.port());
    QTRY_COMPARE_WITH_TIMEOUT(guestEnded.size(), 1, 5000);
    QCOMPARE(guestEnded.first().first().value<NetEnd>().reason, EndReason::Refused);
    QTRY_COMPARE_WITH_TIMEOUT(hostEnded.size(), 1, 5000);
    QCOMPARE(hostEnded.first().first().value<NetEnd>().reason, EndReason::Refused);
    QVERIFY(!host.match());
}

// The host's player never answers: the guest gives up after its wait and says bye, even
// though heartbeats keep the connection alive.
void TestNetMatch::noAnswer() {
    QRandomGenerator generator(6);
    NetHost host(helloOf(QStringLiteral("Host")), quickTimings(), generator);
    QSignalSpy hostEnded(&host, &NetHost::matchEnded);
    QVERIFY(host.listen(kLoopback, 0));
    NetTimings timings = quickTimings();
    timings.answer = std::chrono::milliseconds(400);
    NetGuest guest(helloOf(QStringLiteral("Guest")), timings, generator);
    QSignalSpy guestEnded(&guest, &NetGuest::ended);
    guest.join(kLoopback.toString(), host.port());
    QTRY_COMPARE_WITH_TIMEOUT(guestEnded.size(), 1, 5000);
    QCOMPARE(guestEnded.first().first().value<NetEnd>().reason, EndReason::NoAnswer);
    QTRY_COMPARE_WITH_TIMEOUT(hostEnded.size(), 1, 5000);
    QCOMPARE(hostEnded.first().first().value<NetEnd>().reason, EndReason::PeerLeft);
}

// Nothing listens at the port: the guest says so.
void TestNetMatch::connectionRefused() {
    QTcpServer server;
    QVERIFY(server.listen(kLoopback, 0));
    const quint16 port = server.serverPort();
    server.close();
    QRandomGenerator generator(8);
    NetGuest guest(helloOf(QStringLiteral("Guest")), quickTimings(), generator);
    QSignalSpy ended(&guest, &NetGuest::ended);
    guest.join(kLoopback.toString(), port);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
    QCOMPARE(ended.first().first().value<NetEnd>().reason, EndReason::ConnectionRefused);
}

// A side that leaves in the middle of a deal (its window closed) tells the other one why; a
// side whose connection just breaks is lost.
void TestNetMatch::leavingTellsTheOtherSide() {
    for (const bool sayBye : {true, false}) {
        HonestTable table(21, 1);
        connect(
            &table.guest(), &NetGuest::matchCreated, &table,
            [&table, sayBye](NetMatch* match) {
                connect(match->protocol(), &MatchProtocol::pairMissed, match, [match, sayBye] {
                    if (sayBye)
                        match->leave(ByeReason::WindowClosed);
                    else
                        match->connection()->socket()->abort();
                });
            },
            Qt::DirectConnection);
        QVERIFY(table.start());
        QTRY_VERIFY_WITH_TIMEOUT(table.hostEnd && table.guestEnd, kGameDeadline);
        QCOMPARE(table.hostEnd->reason, sayBye ? EndReason::PeerLeft : EndReason::Lost);
        if (sayBye)
            QCOMPARE(table.hostEnd->bye, ByeReason::WindowClosed);
        QCOMPARE(table.hostMover->records().last().scoreHost, -1);
    }
}

QTEST_GUILESS_MAIN(TestNetMatch)
#include "test_net_match.moc"
