// The conversation above one deal, with no socket: two sides joined by message queues that the
// test delivers by hand, so the orders that a network makes rare happen on purpose (offers that
// cross, an offer in place of an opening, an opening that never comes), and the local player's
// moves that the rules do not allow are refused before anything is sent. The halves change
// hands from deal to deal, new deals come no faster than the pace, and a deal replaced in the
// middle is told as left unfinished by the side that offered.
#include "MatchProtocol.h"

#include <QElapsedTimer>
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

// Deadlines short enough for a test to wait them out; no deal pace unless a test sets one.
NetTimings quickTimings() {
    NetTimings timings;
    timings.hello = std::chrono::milliseconds(200);
    timings.reply = std::chrono::milliseconds(200);
    timings.dealPace = std::chrono::milliseconds(0);
    return timings;
}

// Two sides and the messages on their way, delivered one at a time in order.
class Link {
public:
    explicit Link(const NetTimings& timings = quickTimings())
        : host(Side::Host, helloOf(QStringLiteral("H")), m_hostGenerator,
               [this](const Message& m) { send(toGuest, m); })
        , guest(Side::Guest, helloOf(QStringLiteral("G")), m_guestGenerator,
                [this](const Message& m) { send(toHost, m); }) {
        host.setHalfMaker(identityHalf);
        guest.setHalfMaker(identityHalf);
        host.setTimings(timings);
        guest.setTimings(timings);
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

    // The host plays the identity deal out, pair after pair still on the table: places 1 and 2,
    // 3 and 4, ...
    void playDealOut() {
        for (int place = 1; place < kCardCount; place += 2) {
            if (!host.onTable(place))
                continue;
            QVERIFY(host.turn(place));
            deliverAll();
            QVERIFY(host.turn(place + 1));
            deliverAll();
        }
        QCOMPARE(host.stage(), MatchProtocol::Stage::DealOver);
        QCOMPARE(guest.stage(), MatchProtocol::Stage::DealOver);
    }

    // The host turns two cards of different ranks: the guest is to play.
    void hostMisses() {
        QVERIFY(host.turn(1));
        deliverAll();
        QVERIFY(host.turn(5));
        deliverAll();
        QVERIFY(guest.ownTurn());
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
    void aSideThatOfferedTurnsNoCardUntilTheAnswer();
    void aMessageOfAnotherDealIsARuleBroken();
    void theHalvesChangeHandsEveryDeal();
    void anEarlyOfferWaitsForTheDealPace();
    void aDealReplacedMidwayIsLeftUnfinishedByTheOfferer();
    void aSettledDealStaysSettled();
    void theConversationEnds_data();
    void theConversationEnds();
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

// Both sides press F2 at once once the deal is over: the two offers cross, both take them as
// agreement, and the host starts deal 2 without an answer on the wire. In the middle of a deal
// only the side to play offers: the other side's F2 waits, and meets the offer that comes.
void TestMatchProtocol::offersThatCrossAgree() {
    Link link;
    link.startPlaying();
    QSignalSpy ended(&link.host, &MatchProtocol::ended);
    link.playDealOut();
    link.sent.clear();
    QVERIFY(link.host.offerDeal());
    QVERIFY(link.guest.offerDeal());
    link.deliverAll();
    QVERIFY(!link.sent.contains(QStringLiteral("dealAnswer")));
    QCOMPARE(link.host.deal(), 2);
    QCOMPARE(link.guest.deal(), 2);
    QCOMPARE(link.host.stage(), MatchProtocol::Stage::Playing);
    QCOMPARE(link.guest.stage(), MatchProtocol::Stage::Playing);
    QVERIFY(ended.isEmpty());

    // Deal 2, the host to play: the guest's F2 waits; the host's offer meets it.
    link.sent.clear();
    QSignalSpy guestHeard(&link.guest, &MatchProtocol::offerAnswered);
    QSignalSpy guestAsked(&link.guest, &MatchProtocol::dealOffered);
    QVERIFY(link.guest.offerDeal());
    QVERIFY(link.guest.ownOfferOpen());
    QVERIFY(link.sent.isEmpty());
    QVERIFY(link.host.offerDeal());
    link.deliverAll();
    QCOMPARE(link.sent, (QStringList{QStringLiteral("dealOffer"), QStringLiteral("dealAnswer"),
                                     QStringLiteral("dealStart"), QStringLiteral("dealAccept"),
                                     QStringLiteral("commit"), QStringLiteral("commit")}));
    QVERIFY(guestAsked.isEmpty());
    QCOMPARE(guestHeard.size(), 1);
    QCOMPARE(guestHeard.first().first().toBool(), true);
    QCOMPARE(link.host.deal(), 3);
    QCOMPARE(link.guest.deal(), 3);
    QVERIFY(ended.isEmpty());
}

// The guest, to play, offers a new deal: until the answer it turns no card, and a Turn sent all
// the same is a broken rule. A declined offer lets it play on; an accepted one starts deal 2
// with nothing of deal 1 left on the wire.
void TestMatchProtocol::aSideThatOfferedTurnsNoCardUntilTheAnswer() {
    Link link;
    link.startPlaying();
    QSignalSpy hostEnded(&link.host, &MatchProtocol::ended);
    QSignalSpy guestEnded(&link.guest, &MatchProtocol::ended);
    link.hostMisses();
    QVERIFY(link.guest.offerDeal());
    QVERIFY(!link.guest.turn(9));
    link.deliverAll();
    QVERIFY(link.host.answerOffer(false));
    link.deliverAll();
    QVERIFY(link.guest.turn(9)); // declined: the guest plays on
    link.deliverAll();
    QCOMPARE(link.host.cardAt(9), 8);
    QVERIFY(link.guest.turn(13)); // a miss: the host plays, and offers
    link.deliverAll();
    QVERIFY(link.host.offerDeal());
    QVERIFY(!link.host.turn(17));
    link.deliverAll();
    QVERIFY(link.guest.answerOffer(true));
    QVERIFY(link.toHost.size() == 1); // the answer, and nothing of deal 1 after it
    link.deliverAll();
    QVERIFY(hostEnded.isEmpty());
    QVERIFY(guestEnded.isEmpty());
    QCOMPARE(link.guest.deal(), 2);
    QCOMPARE(link.host.stage(), MatchProtocol::Stage::Playing);
    QCOMPARE(link.guest.stage(), MatchProtocol::Stage::Playing);
    QVERIFY(link.host.turn(9)); // deal 2 goes on from its start
    link.deliverAll();
    QCOMPARE(link.guest.cardAt(9), 8);

    // A side that turns a card while its own offer waits breaks a rule.
    QVERIFY(link.host.offerDeal());
    link.deliverAll();
    link.guest.receive(Turn{2, link.guest.nextSeq(), 17});
    QCOMPARE(guestEnded.size(), 1);
    QCOMPARE(guestEnded.first().first().value<NetEnd>().protocolFault, ProtocolFault::OfferOpen);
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

// Deal 1: the host holds the slots half and knows each card as soon as the guest's opening is
// in, one message before the guest. Deal 2: the other way round; the openings go the other way.
void TestMatchProtocol::theHalvesChangeHandsEveryDeal() {
    Link link;
    link.startPlaying();
    QCOMPARE(link.host.slotsSide(), Side::Host);
    QVERIFY(link.host.turn(7));
    link.guest.receive(link.toGuest.takeFirst()); // the Turn: the guest opens its place
    QVERIFY(!link.guest.cardAt(7));
    link.host.receive(link.toHost.takeFirst()); // the OpenPlace: the host knows first
    QCOMPARE(link.host.cardAt(7), 6);
    QVERIFY(!link.guest.cardAt(7));
    link.deliverAll();
    QCOMPARE(link.guest.cardAt(7), 6);
    QVERIFY(link.host.turn(8)); // the pair of 7
    link.deliverAll();

    link.playDealOut();
    QVERIFY(link.host.offerDeal());
    link.deliverAll();
    QVERIFY(link.guest.answerOffer(true));
    link.deliverAll();
    QCOMPARE(link.host.deal(), 2);
    QCOMPARE(link.host.slotsSide(), Side::Guest);
    QCOMPARE(link.guest.slotsSide(), Side::Guest);
    link.sent.clear();
    QVERIFY(link.host.turn(7)); // the host holds the places half: Turn and OpenPlace at once
    QCOMPARE(link.sent, (QStringList{QStringLiteral("turn"), QStringLiteral("openPlace")}));
    QVERIFY(!link.host.cardAt(7));
    link.guest.receive(link.toGuest.takeFirst());
    link.guest.receive(link.toGuest.takeFirst()); // the guest knows first
    QCOMPARE(link.guest.cardAt(7), 6);
    QVERIFY(!link.host.cardAt(7));
    link.deliverAll();
    QCOMPARE(link.host.cardAt(7), 6);
    QCOMPARE(link.sent.last(), QStringLiteral("openSlot"));

    // An opening from the side that does not hold that half in this deal is out of order.
    QSignalSpy ended(&link.host, &MatchProtocol::ended);
    link.host.receive(OpenPlace{2, link.host.nextSeq(), 9, 9, QByteArray(kSaltSize, 's')});
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().value<NetEnd>().protocolFault, ProtocolFault::UnexpectedMessage);
}

// An offer that comes sooner than the pace after its deal started waits: the player is asked
// once the pace has passed, never before.
void TestMatchProtocol::anEarlyOfferWaitsForTheDealPace() {
    NetTimings timings = quickTimings();
    timings.dealPace = std::chrono::milliseconds(300);
    Link link(timings);
    link.startPlaying();
    QElapsedTimer sinceStart;
    sinceStart.start();
    QSignalSpy asked(&link.guest, &MatchProtocol::dealOffered);
    QVERIFY(link.host.offerDeal());
    link.deliverAll();
    QVERIFY(asked.isEmpty());
    QVERIFY(!link.guest.answerOffer(true)); // nothing to answer yet
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 5000);
    QVERIFY(sinceStart.elapsed() >= 300);
    QVERIFY(link.guest.answerOffer(true));
    link.deliverAll();
    QCOMPARE(link.host.deal(), 2);
    QCOMPARE(link.guest.stage(), MatchProtocol::Stage::Playing);
}

// Both agree on a new deal in the middle of one: both sides say the deal was left unfinished by
// the side that offered, with its scores still there to read; a deal over is not.
void TestMatchProtocol::aDealReplacedMidwayIsLeftUnfinishedByTheOfferer() {
    Link link;
    link.startPlaying();
    QVERIFY(link.host.turn(1));
    link.deliverAll();
    QVERIFY(link.host.turn(2)); // a pair: 2 to the host
    link.deliverAll();
    int hostScoreSeen = -1;
    connect(&link.guest, &MatchProtocol::dealLeftUnfinished, &link.guest,
            [&] { hostScoreSeen = link.guest.score(Side::Host); });
    QSignalSpy hostSaid(&link.host, &MatchProtocol::dealLeftUnfinished);
    QSignalSpy guestSaid(&link.guest, &MatchProtocol::dealLeftUnfinished);
    QVERIFY(link.host.dealInPlay());
    QVERIFY(link.host.offerDeal());
    link.deliverAll();
    QVERIFY(link.guest.answerOffer(true));
    link.deliverAll();
    QCOMPARE(hostSaid.size(), 1);
    QCOMPARE(guestSaid.size(), 1);
    for (const QSignalSpy* said : {&hostSaid, &guestSaid}) {
        QCOMPARE(said->first().at(0).toLongLong(), 1);
        QCOMPARE(said->first().at(1).value<Side>(), Side::Host);
    }
    QCOMPARE(hostScoreSeen, 2);

    link.playDealOut(); // deal 2 to its end: over, not left
    QVERIFY(link.guest.offerDeal());
    link.deliverAll();
    QVERIFY(link.host.answerOffer(true));
    link.deliverAll();
    QCOMPARE(hostSaid.size(), 1);
    QCOMPARE(guestSaid.size(), 1);
}

// The last pair off settles the deal: it stays settled with its scores when the game ends
// before the table shows it; a deal in the middle when the game ends is in play, unfinished.
void TestMatchProtocol::aSettledDealStaysSettled() {
    Link link;
    link.startPlaying();
    QVERIFY(link.guest.dealInPlay());
    QVERIFY(!link.guest.dealSettled());
    link.playDealOut();
    QVERIFY(link.guest.dealSettled());
    QVERIFY(!link.guest.dealInPlay());
    link.guest.stop();
    QVERIFY(link.guest.dealSettled());
    QCOMPARE(link.guest.score(Side::Host), kCardCount);
    QCOMPARE(link.guest.score(Side::Guest), 0);

    Link cut;
    cut.startPlaying();
    cut.hostMisses();
    cut.host.stop();
    QVERIFY(cut.host.dealInPlay());
    QVERIFY(!cut.host.dealSettled());
    const NetEnd peerLeft = byeEnd(EndReason::PeerLeft, ByeReason::Exit);
    QCOMPARE(endedBy(peerLeft, Side::Host), Side::Guest);
    QCOMPARE(endedBy(byeEnd(EndReason::Left, ByeReason::Exit), Side::Host), Side::Host);
    QCOMPARE(endedBy(waitEnd(Wait::Opening), Side::Guest), Side::Host);
    QVERIFY(!endedBy(endWith(EndReason::Refused), Side::Guest));
}

namespace {

enum class Breach {
    OfferInPlaceOfAnOpening, // the host, to play, learns its card and offers instead of opening
    OfferOutOfTurn,          // the guest offers while the host is to play
    NoHello,                 // the guest says nothing after connecting
    NoDealAfterWelcome,      // the host welcomes and deals nothing
    CommitmentsWithheld,     // the guest accepts the deal and never commits
    PlaceWithheld,           // the host turns a card; the guest never opens its place
    SlotWithheld,            // the guest turns a card; the host never opens its slot
    DealStartUnasked,        // the host starts deal 2 without an agreement
};

} // namespace

Q_DECLARE_METATYPE(Breach)
Q_DECLARE_METATYPE(net::Side)
Q_DECLARE_METATYPE(net::EndReason)
Q_DECLARE_METATYPE(net::ProtocolFault)
Q_DECLARE_METATYPE(net::Wait)

void TestMatchProtocol::theConversationEnds_data() {
    QTest::addColumn<Breach>("breach");
    QTest::addColumn<Side>("honest");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<ProtocolFault>("fault");
    QTest::addColumn<Wait>("wait");
    const auto rule = EndReason::RuleBroken;
    const auto late = EndReason::NoAnswer;
    const auto none = ProtocolFault::None;
    QTest::newRow("an offer during an opening")
        << Breach::OfferInPlaceOfAnOpening << Side::Guest << rule
        << ProtocolFault::OfferDuringOpening << Wait::None;
    QTest::newRow("an offer from the side not to play")
        << Breach::OfferOutOfTurn << Side::Host << rule << ProtocolFault::OfferOutOfTurn
        << Wait::None;
    QTest::newRow("no hello") << Breach::NoHello << Side::Host << late << none << Wait::Hello;
    QTest::newRow("no deal after the welcome")
        << Breach::NoDealAfterWelcome << Side::Guest << late << none << Wait::Deal;
    QTest::newRow("commitments withheld")
        << Breach::CommitmentsWithheld << Side::Host << late << none << Wait::Commitments;
    QTest::newRow("the places half withheld")
        << Breach::PlaceWithheld << Side::Host << late << none << Wait::Opening;
    QTest::newRow("the slots half withheld")
        << Breach::SlotWithheld << Side::Guest << late << none << Wait::Opening;
    QTest::newRow("a deal started without agreement")
        << Breach::DealStartUnasked << Side::Guest << rule << ProtocolFault::UnexpectedMessage
        << Wait::None;
}

// Each breach ends the honest side's game with its reason: a broken rule at once, a withheld
// message once its deadline passes. A person's turn has no deadline: the honest side waits for
// the other side's first move as long as it takes.
void TestMatchProtocol::theConversationEnds() {
    QFETCH(Breach, breach);
    QFETCH(Side, honest);
    QFETCH(EndReason, reason);
    QFETCH(ProtocolFault, fault);
    QFETCH(Wait, wait);
    Link link;
    MatchProtocol& side = honest == Side::Host ? link.host : link.guest;
    QSignalSpy ended(&side, &MatchProtocol::ended);
    const auto drop = [](QList<Message>& queue, const char* name) {
        queue.removeIf([name](const Message& m) { return QLatin1StringView(nameOf(m)) == name; });
    };
    switch (breach) {
    case Breach::NoHello:
        link.host.start();
        break;
    case Breach::NoDealAfterWelcome:
    case Breach::CommitmentsWithheld:
        link.host.start();
        link.guest.start();
        link.deliverAll();
        QVERIFY(link.host.accept(Welcome{}));
        if (breach == Breach::NoDealAfterWelcome) {
            drop(link.toGuest, "dealStart");
            link.deliverAll();
            break;
        }
        link.guest.receive(link.toGuest.takeFirst()); // the Welcome
        link.guest.receive(link.toGuest.takeFirst()); // the DealStart: the DealAccept goes out
        link.host.receive(link.toHost.takeFirst());   // the host commits
        link.guest.receive(link.toGuest.takeFirst()); // the guest's commitments never come
        drop(link.toHost, "commit");
        QCOMPARE(link.host.stage(), MatchProtocol::Stage::Dealing);
        break;
    default:
        link.startPlaying();
        break;
    }
    switch (breach) {
    case Breach::OfferInPlaceOfAnOpening:
        QVERIFY(link.host.turn(3));
        link.guest.receive(link.toGuest.takeFirst()); // the Turn; the guest opens its place
        link.host.receive(link.toHost.takeFirst());   // the host knows the card first...
        drop(link.toGuest, "openSlot");               // ...and offers instead of opening it
        link.guest.receive(DealOffer{});
        break;
    case Breach::OfferOutOfTurn:
        link.host.receive(DealOffer{});
        break;
    case Breach::PlaceWithheld:
        QVERIFY(link.host.turn(3));
        drop(link.toGuest, "turn"); // the guest never hears of it, so never opens
        break;
    case Breach::SlotWithheld:
        link.hostMisses();
        QVERIFY(link.guest.turn(9));
        link.host.receive(link.toHost.takeFirst()); // the Turn
        link.host.receive(link.toHost.takeFirst()); // the OpenPlace: the host knows the card
        drop(link.toGuest, "openSlot");
        break;
    case Breach::DealStartUnasked:
        link.guest.receive(DealStart{2, QByteArray(kNonceSize, 'n')});
        break;
    default:
        break;
    }
    if (reason == EndReason::NoAnswer) {
        QVERIFY(ended.isEmpty());
        QCOMPARE(side.waitingFor(), wait);
    }
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
    const NetEnd end = ended.first().first().value<NetEnd>();
    qInfo("%s", qPrintable(describeEnd(end)));
    QCOMPARE(end.reason, reason);
    QCOMPARE(end.protocolFault, fault);
    QCOMPARE(end.wait, wait);

    // The other side, waiting for a person, has no deadline running.
    if (breach == Breach::SlotWithheld) {
        QCOMPARE(link.host.waitingFor(), Wait::None);
        QCOMPARE(link.host.stage(), MatchProtocol::Stage::Playing);
    }
}

QTEST_GUILESS_MAIN(TestMatchProtocol)
#include "test_match_protocol.moc"
