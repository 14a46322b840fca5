// The conversation above one deal, with no socket: two sides joined by message queues that the
// test delivers by hand, so the orders that a network makes rare happen on purpose (offers that
// cross, a turn of the old deal arriving after the new one started), and the local player's
// moves that the rules do not allow are refused before anything is sent.
#include "MatchProtocol.h"

#include <QSignalSpy>
#include <QTest>

#include <numeric>

using namespace net;

namespace {

Hello helloOf(const QString& name) {
    Hello hello;
    hello.program = QStringLiteral("test");
    hello.name = name;
    return hello;
}

// Both halves the identity: the card at place p is p - 1, so places 1..4 are one rank, 5..8
// the next, and the test knows every pair and miss in advance.
FairDeal identityHalf(Side side, const QByteArray& dealId) {
    static QRandomGenerator salts(99);
    QList<int> values(kCardCount);
    std::iota(values.begin(), values.end(), 1);
    return FairDeal(side, dealId, values, salts);
}

const char* nameOf(const Message& message) {
    static const char* names[] = {"hello",     "welcome",    "refuse",    "dealStart", "dealAccept",
                                  "commit",    "turn",       "openPlace", "openSlot",  "heartbeat",
                                  "dealOffer", "dealAnswer", "bye"};
    return names[message.index()];
}

// Two sides and the messages on their way, delivered one at a time in order.
class Link {
public:
    Link()
        : host(Side::Host, helloOf(QStringLiteral("H")), m_hostGenerator,
               [this](const Message& m) { send(toGuest, m); })
        , guest(Side::Guest, helloOf(QStringLiteral("G")), m_guestGenerator,
                [this](const Message& m) { send(toHost, m); }) {
        host.setHalfMaker(identityHalf);
        guest.setHalfMaker(identityHalf);
    }

    // Hellos, the welcome and deal 1 set up: the host to play.
    void startPlaying() {
        host.start();
        guest.start();
        deliverAll();
        QVERIFY(host.accept(Welcome{}));
        deliverAll();
        QCOMPARE(host.stage(), MatchProtocol::Stage::Playing);
        QCOMPARE(guest.stage(), MatchProtocol::Stage::Playing);
        sent.clear();
    }

    void deliverAll() {
        for (int n = 0; n < 1000 && (!toGuest.isEmpty() || !toHost.isEmpty()); ++n) {
            if (!toGuest.isEmpty())
                guest.receive(toGuest.takeFirst());
            if (!toHost.isEmpty())
                host.receive(toHost.takeFirst());
        }
    }

    MatchProtocol host;
    MatchProtocol guest;
    QList<Message> toGuest;
    QList<Message> toHost;
    QStringList sent; // names of every message sent, both ways

private:
    void send(QList<Message>& queue, const Message& message) {
        sent.append(QString::fromLatin1(nameOf(message)));
        queue.append(message);
    }

    QRandomGenerator m_hostGenerator{1};
    QRandomGenerator m_guestGenerator{2};
};

} // namespace

class TestMatchProtocol : public QObject {
    Q_OBJECT

private slots:
    void localMovesTheRulesDoNotAllowAreRefused();
    void aCardSeenBeforeNeedsNoOpenings();
    void offersThatCrossAgree();
    void turnsOfTheReplacedDealAreDropped();
    void aMessageOfAnotherDealIsARuleBroken();
};

// Not our turn, a card still being opened, the card already face up, a place whose pair is
// off: refused, and nothing goes out.
void TestMatchProtocol::localMovesTheRulesDoNotAllowAreRefused() {
    Link link;
    link.startPlaying();
    QVERIFY(!link.guest.turn(1)); // Player One plays first
    QVERIFY(link.host.turn(1));
    QVERIFY(!link.host.turn(2)); // card 1 is still being opened
    link.deliverAll();
    QCOMPARE(link.host.cardAt(1), 0);
    QVERIFY(!link.host.turn(1)); // face up
    QVERIFY(link.host.turn(2));
    link.deliverAll();
    // Cards 0 and 1 pair: off the table, the host plays again.
    QVERIFY(!link.host.onTable(1));
    QCOMPARE(link.host.score(Side::Host), 2);
    QCOMPARE(link.guest.score(Side::Host), 2);
    QVERIFY(link.host.ownTurn());
    link.sent.clear();
    QVERIFY(!link.host.turn(1));
    QVERIFY(!link.host.turn(0));
    QVERIFY(!link.host.turn(53));
    QVERIFY(link.sent.isEmpty());
}

// A card that was open once in a deal is known to both sides: turning it again sends the Turn
// alone, and both sides show it at once.
void TestMatchProtocol::aCardSeenBeforeNeedsNoOpenings() {
    Link link;
    link.startPlaying();
    QVERIFY(link.host.turn(3));
    link.deliverAll();
    QVERIFY(link.host.turn(5)); // card 2 then card 4: a miss
    link.deliverAll();
    QVERIFY(link.guest.ownTurn());
    link.sent.clear();
    QSignalSpy hostOpened(&link.host, &MatchProtocol::cardOpened);
    QSignalSpy guestOpened(&link.guest, &MatchProtocol::cardOpened);
    QVERIFY(link.guest.turn(3));
    QCOMPARE(guestOpened.size(), 1);
    link.deliverAll();
    QCOMPARE(link.sent, QStringList{QStringLiteral("turn")});
    QCOMPARE(hostOpened.size(), 1);
    QCOMPARE(hostOpened.first().at(1).toInt(), 2);
}

// Both sides press F2 at once: the two offers cross, both take them as agreement, and the
// host starts deal 2 without an answer on the wire.
void TestMatchProtocol::offersThatCrossAgree() {
    Link link;
    link.startPlaying();
    QSignalSpy ended(&link.host, &MatchProtocol::ended);
    QVERIFY(link.host.offerDeal());
    QVERIFY(link.guest.offerDeal());
    link.deliverAll();
    QVERIFY(!link.sent.contains(QStringLiteral("dealAnswer")));
    QCOMPARE(link.host.deal(), 2);
    QCOMPARE(link.guest.deal(), 2);
    QCOMPARE(link.host.stage(), MatchProtocol::Stage::Playing);
    QCOMPARE(link.guest.stage(), MatchProtocol::Stage::Playing);
    QVERIFY(ended.isEmpty());
}

// The guest turns a card of deal 1 just as the host accepts its offer and starts deal 2: the
// host drops the late turn and its opening, and both sides go on in deal 2.
void TestMatchProtocol::turnsOfTheReplacedDealAreDropped() {
    Link link;
    link.startPlaying();
    QSignalSpy hostEnded(&link.host, &MatchProtocol::ended);
    QSignalSpy guestEnded(&link.guest, &MatchProtocol::ended);
    QVERIFY(link.host.turn(1));
    link.deliverAll();
    QVERIFY(link.host.turn(5)); // a miss: the guest plays
    link.deliverAll();
    QVERIFY(link.guest.offerDeal());
    link.host.receive(link.toHost.takeFirst());
    QVERIFY(link.host.answerOffer(true)); // DealAnswer and DealStart 2 on their way
    QCOMPARE(link.host.deal(), 2);
    QVERIFY(link.guest.turn(9)); // deal 1's Turn and OpenPlace on their way
    QCOMPARE(link.toHost.size(), 2);
    link.deliverAll();
    QVERIFY(hostEnded.isEmpty());
    QVERIFY(guestEnded.isEmpty());
    QCOMPARE(link.guest.deal(), 2);
    QCOMPARE(link.host.stage(), MatchProtocol::Stage::Playing);
    QCOMPARE(link.guest.stage(), MatchProtocol::Stage::Playing);
    QVERIFY(link.host.turn(9)); // deal 2 goes on from its start
    link.deliverAll();
    QCOMPARE(link.guest.cardAt(9), 8);
}

// Outside that one case, a deal number other than the current one ends the game.
void TestMatchProtocol::aMessageOfAnotherDealIsARuleBroken() {
    Link link;
    link.startPlaying();
    QSignalSpy ended(&link.guest, &MatchProtocol::ended);
    link.guest.receive(Turn{2, 0, 1});
    QCOMPARE(ended.size(), 1);
    const NetEnd end = ended.first().first().value<NetEnd>();
    QCOMPARE(end.reason, EndReason::RuleBroken);
    QCOMPARE(end.protocolFault, ProtocolFault::WrongDeal);
    QVERIFY(!link.guest.turn(1));
}

QTEST_GUILESS_MAIN(TestMatchProtocol)
#include "test_match_protocol.moc"
