// The fair deal between two sides: honest sides agree on every card, a side never knows a
// face-down card, each way of cheating is caught, and one honest side makes the deal uniform.
#include "Commitment.h"
#include "DealRandom.h"
#include "DealState.h"
#include "FairDeal.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>

using namespace net;

Q_DECLARE_METATYPE(net::DealFault)
Q_DECLARE_METATYPE(net::Side)

namespace {

QByteArray dealIdFrom(QRandomGenerator& generator) {
    return dealIdOf(randomBytes(generator, kNonceSize), randomBytes(generator, kNonceSize));
}

QList<int> identity() {
    QList<int> values(kCardCount);
    std::iota(values.begin(), values.end(), 1);
    return values;
}

// A permutation with no entry in its own place (Sattolo's shuffle, Fisher-Yates drawing one
// short): the classic off-by-one, used here as a biased side the uniformity check must fail.
QList<int> cyclicPermutation(QRandomGenerator& generator) {
    QList<int> values = identity();
    for (int i = kCardCount - 1; i > 0; --i)
        std::swap(values[i], values[qsizetype(uniformBelow(generator, quint32(i)))]);
    return values;
}

// Both sides exchange their commitments; each side must take the other's set.
void exchangeCommitments(DealState& host, DealState& guest) {
    QCOMPARE(host.takePeerCommitments(Side::Guest, guest.ownCommitments()), DealFault::None);
    QCOMPARE(guest.takePeerCommitments(Side::Host, host.ownCommitments()), DealFault::None);
}

// Turns the card at place on both sides: the side with the places half opens the place, the
// side with the slots half the slot (in the first deal, the guest and the host).
void turnCard(DealState& slotsHalf, DealState& placesHalf, int place) {
    const std::optional<Opening> placeOpening = placesHalf.openOwn(place);
    QVERIFY(placeOpening);
    QCOMPARE(slotsHalf.takePeerOpening(place, *placeOpening), DealFault::None);
    // Each side now knows its own half of the path and the place's slot, never the card.
    QVERIFY(!slotsHalf.cardAt(place));
    QVERIFY(!placesHalf.cardAt(place));
    const std::optional<Opening> slotOpening = slotsHalf.openOwn(place);
    QVERIFY(slotOpening);
    QCOMPARE(placesHalf.takePeerOpening(place, *slotOpening), DealFault::None);
}

// An honest side facing a cheater that opens straight from its own half: plays the places in
// order and returns the first fault the honest side finds.
DealFault playAgainst(DealState& honest, const FairDeal& cheater) {
    for (int place = 1; place <= kCardCount; ++place) {
        DealFault fault;
        if (honest.ownSide() == Side::Guest) {
            const std::optional<Opening> own = honest.openOwn(place);
            if (!own)
                return DealFault::OpenedTooEarly;
            fault = honest.takePeerOpening(place, cheater.open(own->value));
        } else {
            fault = honest.takePeerOpening(place, cheater.open(place));
            if (fault == DealFault::None && !honest.openOwn(place))
                return DealFault::OpenedTooEarly;
        }
        if (fault != DealFault::None)
            return fault;
    }
    return DealFault::None;
}

enum class Cheat {
    WrongCard,
    WrongSalt,
    DuplicateCard,
    DuplicateSlot,
    OpeningBeforeCommitments,
    SlotBeforePlace,
    ReplayedCommitments,
    ReflectedCommitments,
    CommitmentsUnderOurSide,
    CommitmentsTwice,
    OtherPlaceOpened,
    PlaceOpenedTwice,
};

} // namespace

Q_DECLARE_METATYPE(Cheat)

class TestFairDeal : public QObject {
    Q_OBJECT

private slots:
    void honestSidesAgreeOnEveryCard_data();
    void honestSidesAgreeOnEveryCard();
    void theSystemGeneratorIsTheKernels();
    void noSideKnowsAFaceDownCard();
    void cheatsAreCaught_data();
    void cheatsAreCaught();
    void oneHonestSideMakesTheDealUniform_data();
    void oneHonestSideMakesTheDealUniform();
};

void TestFairDeal::honestSidesAgreeOnEveryCard_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Side>("slotsSide");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed << Side::Host;
    // Even deals: the guest holds the slots half, the host the places half.
    for (quint32 seed = 7; seed <= 9; ++seed)
        QTest::addRow("seed %u, the guest holds the slots", seed) << seed << Side::Guest;
}

// Whole deals, the places turned in a random order: both sides see the same card at every
// place, every opening checks against its commitment, and the layout is a permutation.
void TestFairDeal::honestSidesAgreeOnEveryCard() {
    QFETCH(quint32, seed);
    QFETCH(Side, slotsSide);
    QRandomGenerator generator(seed);
    const QByteArray dealId = dealIdFrom(generator);
    DealState host(FairDeal(Side::Host, dealId, generator), slotsSide);
    DealState guest(FairDeal(Side::Guest, dealId, generator), slotsSide);
    exchangeCommitments(host, guest);
    DealState& slotsHalf = slotsSide == Side::Host ? host : guest;
    DealState& placesHalf = slotsSide == Side::Host ? guest : host;
    QVERIFY(slotsHalf.ownsSlots());
    QVERIFY(!placesHalf.ownsSlots());

    QSet<int> cards;
    for (const int place : shuffledPermutation(generator, kCardCount)) {
        turnCard(slotsHalf, placesHalf, place);
        if (QTest::currentTestFailed())
            return;
        const std::optional<int> card = host.cardAt(place);
        QVERIFY(card);
        QCOMPARE(guest.cardAt(place), card);
        QVERIFY(*card >= 0 && *card < kCardCount);
        cards.insert(*card);
    }
    QCOMPARE(cards.size(), kCardCount);
    QVERIFY(host.complete());
    QVERIFY(guest.complete());
}

// The generator the program hands in, QRandomGenerator::system(), is read from the kernel: every
// byte asked for is filled (a megabyte's bytes fall evenly on the 256 values), nonces differ,
// and a permutation drawn from it is one. A seeded generator is drawn from as it is.
void TestFairDeal::theSystemGeneratorIsTheKernels() {
    QVERIFY(drawsFromKernel(*QRandomGenerator::system()));
    QRandomGenerator seeded(1);
    QVERIFY(!drawsFromKernel(seeded));
    QVERIFY(!drawsFromKernel(*QRandomGenerator::global()));

    QByteArray bytes(1 << 20, '\0');
    fillFromKernel(bytes.data(), bytes.size());
    std::array<qint64, 256> counts{};
    for (const char byte : bytes)
        ++counts[quint8(byte)];
    const double expected = double(bytes.size()) / 256.0;
    double chiSquare = 0;
    for (const qint64 count : counts)
        chiSquare += (double(count) - expected) * (double(count) - expected) / expected;
    // 255 degrees of freedom: above 400 happens by chance about once in a hundred million runs.
    QVERIFY2(chiSquare < 400, qPrintable(QString::number(chiSquare)));

    QRandomGenerator& system = *QRandomGenerator::system();
    QVERIFY(randomBytes(system, kNonceSize) != randomBytes(system, kNonceSize));
    QList<int> permutation = shuffledPermutation(system, kCardCount);
    std::sort(permutation.begin(), permutation.end());
    QList<int> identityValues = identity();
    QCOMPARE(permutation, identityValues);
    QVERIFY(uniformBelow(system, 52) < 52);
    // The same seed gives the same draws: tests replay.
    QRandomGenerator again(1);
    QCOMPARE(randomBytes(seeded, kNonceSize), randomBytes(again, kNonceSize));
}

// Before play, and at every face-down place during it, neither side's object can answer for
// the place, and the host cannot open its half of a place the guest has not opened.
void TestFairDeal::noSideKnowsAFaceDownCard() {
    QRandomGenerator generator(7);
    const QByteArray dealId = dealIdFrom(generator);
    DealState host(FairDeal(Side::Host, dealId, generator));
    DealState guest(FairDeal(Side::Guest, dealId, generator));
    QVERIFY(!guest.openOwn(1)); // nothing is opened before both sets are in
    exchangeCommitments(host, guest);

    for (int turned = 1; turned <= kCardCount; ++turned) {
        for (int place = turned; place <= kCardCount; ++place) {
            QVERIFY(!host.cardAt(place));
            QVERIFY(!guest.cardAt(place));
            QVERIFY(!host.openOwn(place));
        }
        turnCard(host, guest, turned);
        QVERIFY(host.cardAt(turned));
        QVERIFY(!guest.openOwn(turned)); // and a turned place is not opened again
    }
}

void TestFairDeal::cheatsAreCaught_data() {
    QTest::addColumn<Cheat>("cheat");
    QTest::addColumn<DealFault>("expected");
    QTest::newRow("host shows another card") << Cheat::WrongCard << DealFault::WrongOpening;
    QTest::newRow("guest opens with another salt") << Cheat::WrongSalt << DealFault::WrongOpening;
    QTest::newRow("host committed a card twice") << Cheat::DuplicateCard << DealFault::CardTwice;
    QTest::newRow("guest committed a slot twice") << Cheat::DuplicateSlot << DealFault::SlotTwice;
    QTest::newRow("opening before commitments")
        << Cheat::OpeningBeforeCommitments << DealFault::OpenedTooEarly;
    QTest::newRow("host opens before the guest")
        << Cheat::SlotBeforePlace << DealFault::OpenedTooEarly;
    QTest::newRow("commitments replayed from another deal")
        << Cheat::ReplayedCommitments << DealFault::WrongOpening;
    QTest::newRow("our own commitments reflected")
        << Cheat::ReflectedCommitments << DealFault::ReflectedCommitments;
    QTest::newRow("commitments under our side")
        << Cheat::CommitmentsUnderOurSide << DealFault::WrongSide;
    QTest::newRow("commitments twice") << Cheat::CommitmentsTwice << DealFault::CommitmentsTwice;
    QTest::newRow("another place opened") << Cheat::OtherPlaceOpened << DealFault::NotAskedFor;
    QTest::newRow("a place opened twice") << Cheat::PlaceOpenedTwice << DealFault::PlaceTwice;
}

void TestFairDeal::cheatsAreCaught() {
    QFETCH(Cheat, cheat);
    QFETCH(DealFault, expected);
    QRandomGenerator generator(11);
    const QByteArray dealId = dealIdFrom(generator);
    DealState host(FairDeal(Side::Host, dealId, generator));
    DealState guest(FairDeal(Side::Guest, dealId, generator));
    const FairDeal hostHalf(Side::Host, dealId, generator); // a cheating host's own half
    const FairDeal guestHalf(Side::Guest, dealId, generator);
    const auto hostFacesCheater = [&](const FairDeal& cheater) {
        return host.takePeerCommitments(Side::Guest, cheater.commitments());
    };
    const auto guestFacesCheater = [&](const FairDeal& cheater) {
        return guest.takePeerCommitments(Side::Host, cheater.commitments());
    };

    DealFault found = DealFault::None;
    switch (cheat) {
    case Cheat::WrongCard: {
        QCOMPARE(guestFacesCheater(hostHalf), DealFault::None);
        Opening opening = hostHalf.open(guest.openOwn(1)->value);
        opening.value = opening.value % kCardCount + 1;
        found = guest.takePeerOpening(1, opening);
        break;
    }
    case Cheat::WrongSalt: {
        QCOMPARE(hostFacesCheater(guestHalf), DealFault::None);
        Opening opening = guestHalf.open(1);
        opening.salt[0] = char(opening.salt[0] ^ 1);
        found = host.takePeerOpening(1, opening);
        break;
    }
    case Cheat::DuplicateCard: {
        QList<int> values = shuffledPermutation(generator, kCardCount);
        values[51] = values[0];
        const FairDeal cheater(Side::Host, dealId, values, generator);
        QCOMPARE(guestFacesCheater(cheater), DealFault::None);
        found = playAgainst(guest, cheater);
        break;
    }
    case Cheat::DuplicateSlot: {
        QList<int> values = shuffledPermutation(generator, kCardCount);
        values[30] = values[3];
        const FairDeal cheater(Side::Guest, dealId, values, generator);
        QCOMPARE(hostFacesCheater(cheater), DealFault::None);
        found = playAgainst(host, cheater);
        break;
    }
    case Cheat::OpeningBeforeCommitments:
        found = host.takePeerOpening(1, guestHalf.open(1));
        break;
    case Cheat::SlotBeforePlace:
        QCOMPARE(guestFacesCheater(hostHalf), DealFault::None);
        found = guest.takePeerOpening(1, hostHalf.open(1));
        break;
    case Cheat::ReplayedCommitments: {
        // A half committed, and opened, in an earlier deal of the same two sides.
        const FairDeal earlier(Side::Guest, dealIdFrom(generator), generator);
        QCOMPARE(hostFacesCheater(earlier), DealFault::None);
        found = playAgainst(host, earlier);
        break;
    }
    case Cheat::ReflectedCommitments:
        found = host.takePeerCommitments(Side::Guest, host.ownCommitments());
        break;
    case Cheat::CommitmentsUnderOurSide:
        found = host.takePeerCommitments(Side::Host, guestHalf.commitments());
        break;
    case Cheat::CommitmentsTwice:
        QCOMPARE(hostFacesCheater(guestHalf), DealFault::None);
        found = hostFacesCheater(guestHalf);
        break;
    case Cheat::OtherPlaceOpened:
        QCOMPARE(hostFacesCheater(guestHalf), DealFault::None);
        found = host.takePeerOpening(1, guestHalf.open(2));
        break;
    case Cheat::PlaceOpenedTwice:
        QCOMPARE(hostFacesCheater(guestHalf), DealFault::None);
        QCOMPARE(host.takePeerOpening(1, guestHalf.open(1)), DealFault::None);
        QVERIFY(host.openOwn(1));
        found = host.takePeerOpening(1, guestHalf.open(1));
        break;
    }
    QCOMPARE(found, expected);
}

void TestFairDeal::oneHonestSideMakesTheDealUniform_data() {
    QTest::addColumn<Side>("honestSide");
    QTest::addColumn<bool>("biased");
    QTest::newRow("honest guest, host always the identity") << Side::Guest << false;
    QTest::newRow("honest host, guest always the identity") << Side::Host << false;
    QTest::newRow("control: a guest one short of Fisher-Yates") << Side::Guest << true;
}

// Thousands of deals in which one side always uses the identity permutation: the card at
// place 1 must still be uniform over the 52 faces. The chi-square bound (51 degrees of
// freedom) is the 0.1 % point, so a fair deal fails one seed in a thousand, while a side that
// never leaves a card in its place (the control) lands far above it.
void TestFairDeal::oneHonestSideMakesTheDealUniform() {
    QFETCH(Side, honestSide);
    QFETCH(bool, biased);
    constexpr int deals = 100 * kCardCount;
    constexpr double bound = 87.97;
    bool given = false;
    const quint32 chosen = qEnvironmentVariable("PAIRLORE_DEAL_SEED").toUInt(&given, 0);
    const quint32 seed = given ? chosen : 20261216;
    qInfo("seed %u (PAIRLORE_DEAL_SEED replays another), %d deals", seed, deals);
    QRandomGenerator generator(seed);

    std::array<int, kCardCount> counts{};
    for (int n = 0; n < deals; ++n) {
        const QByteArray dealId = dealIdFrom(generator);
        const auto halfOf = [&](Side side) {
            if (side != honestSide)
                return FairDeal(side, dealId, identity(), generator);
            if (biased)
                return FairDeal(side, dealId, cyclicPermutation(generator), generator);
            return FairDeal(side, dealId, generator);
        };
        DealState host(halfOf(Side::Host));
        DealState guest(halfOf(Side::Guest));
        exchangeCommitments(host, guest);
        turnCard(host, guest, 1);
        if (QTest::currentTestFailed())
            return;
        const int card = *guest.cardAt(1);
        QCOMPARE(host.cardAt(1), card);
        ++counts[size_t(card)];
    }
    const double expected = double(deals) / kCardCount;
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    qInfo("chi-square %.1f (bound %.2f)", chiSquare, bound);
    if (biased)
        QVERIFY(chiSquare > bound);
    else
        QVERIFY(chiSquare < bound);
}

QTEST_GUILESS_MAIN(TestFairDeal)
#include "test_fair_deal.moc"
