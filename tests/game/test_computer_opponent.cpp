// The two strategies on hand-made tables: which cards the memory strategy turns, that the
// random one has no preference, and the choice between them by skill.
#include "CardTable.h"
#include "ComputerOpponent.h"
#include "Random.h"

#include <QTest>

#include <set>

namespace {

// A table whose ranks are given per position; positions not listed are taken off.
struct TableSpec {
    QList<int> onTable;      // positions on the table
    QList<int> seen;         // positions already seen
    QList<QList<int>> pairs; // groups of positions that share a rank
};

CardTable makeTable(const TableSpec& spec) {
    CardTable cards;
    cards.ResetCardStates();
    int nextRank = 0;
    for (int p = 1; p <= kPositions; ++p) {
        cards(p, CardRemoved) = spec.onTable.contains(p) ? 0 : 1;
        cards(p, CardUnseen) = spec.seen.contains(p) ? 0 : 1;
        cards(p, CardRank) = 100 + p; // a rank of its own unless grouped below
    }
    for (const QList<int>& group : spec.pairs) {
        for (int p : group)
            cards(p, CardRank) = nextRank;
        ++nextRank;
    }
    return cards;
}

} // namespace

Q_DECLARE_METATYPE(TableSpec)

class ComputerOpponentTest : public QObject {
    Q_OBJECT

private slots:
    void memoryTakesTheKnownPairWithTheHighestLowerCard_data() {
        QTest::addColumn<TableSpec>("spec");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("pairs at 3,7 and 10,20")
            << TableSpec{{3, 7, 10, 20, 30, 31}, {3, 7, 10, 20}, {{3, 7}, {10, 20}, {30, 31}}} << 10
            << 20;
        QTest::newRow("four of a rank at 2,5,8,11")
            << TableSpec{{2, 5, 8, 11, 40, 41}, {2, 5, 8, 11}, {{2, 5, 8, 11}, {40, 41}}} << 8
            << 11;
        QTest::newRow("last two, both seen") << TableSpec{{14, 9}, {9, 14}, {{9, 14}}} << 9 << 14;
        QTest::newRow("last two, only the higher seen")
            << TableSpec{{9, 14}, {14}, {{9, 14}}} << 9 << 14;
        QTest::newRow("last two, only the lower seen")
            << TableSpec{{9, 14}, {9}, {{9, 14}}} << 14 << 9;
    }
    void memoryTakesTheKnownPairWithTheHighestLowerCard() {
        QFETCH(TableSpec, spec);
        const CardTable cards = makeTable(spec);
        Random random(Random::fixedSeeds(1));
        Picks pick{};
        ComputerPlayStrategyWin(cards, random, pick);
        QTEST(int(pick[0]), "first");
        QTEST(int(pick[1]), "second");
    }

    // With no known pair and two or more unseen cards, the memory strategy turns two unseen
    // cards, even when the first one's partner has been seen.
    void memoryWithoutAKnownPairTurnsTwoUnseenCards() {
        const CardTable cards = makeTable({{1, 2, 3, 4, 5, 6}, {1}, {{1, 2}, {3, 4}, {5, 6}}});
        Random random(Random::fixedSeeds(9));
        std::set<std::pair<int, int>> seenPicks;
        for (int n = 0; n < 500; ++n) {
            Picks pick{};
            ComputerPlayStrategyWin(cards, random, pick);
            QVERIFY(pick[0] != 1 && pick[1] != 1);
            QVERIFY(pick[0] != pick[1]);
            seenPicks.insert({pick[0], pick[1]});
        }
        QCOMPARE(int(seenPicks.size()), 5 * 4); // every ordered pair of unseen cards occurs
    }

    void lastTwoUnseenComeInEitherOrder() {
        const CardTable cards = makeTable({{20, 33}, {}, {{20, 33}}});
        Random random(Random::fixedSeeds(4));
        std::set<int> firsts;
        for (int n = 0; n < 64; ++n) {
            Picks win{};
            ComputerPlayStrategyWin(cards, random, win);
            Picks loose{};
            ComputerPlayStrategyLoose(cards, random, loose);
            QCOMPARE(std::set<int>({win[0], win[1]}), std::set<int>({20, 33}));
            QCOMPARE(std::set<int>({loose[0], loose[1]}), std::set<int>({20, 33}));
            firsts.insert(win[0]);
        }
        QCOMPARE(int(firsts.size()), 2);
    }

    // The random strategy ignores memory: it turns two seen cards of different ranks while a
    // known pair lies on the table, and every ordered choice comes up about equally often.
    void randomStrategyHasNoPreference() {
        const CardTable cards = makeTable({{1, 2, 3, 4}, {1, 2, 3, 4}, {{1, 2}, {3, 4}}});
        Random random(Random::fixedSeeds(12));
        QMap<QPair<int, int>, int> counts;
        constexpr int kTurns = 12000;
        for (int n = 0; n < kTurns; ++n) {
            Picks pick{};
            ComputerPlayStrategyLoose(cards, random, pick);
            QVERIFY(pick[0] != pick[1]);
            ++counts[{pick[0], pick[1]}];
        }
        QCOMPARE(counts.size(), 12);
        QVERIFY(counts.value({1, 3}) > 0); // two seen cards that do not pair
        for (int c : counts)
            QVERIFY2(std::abs(c - kTurns / 12) < 150, qPrintable(QString::number(c)));
    }

    void skillDecidesTheStrategy_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("skill");
        QTest::addColumn<bool>("memory");
        QTest::newRow("skill 0, lowest draw") << 0.0 << 0 << false;
        QTest::newRow("skill 0, highest draw") << 0.9999999 << 0 << false;
        QTest::newRow("skill 10, lowest draw") << 0.0 << 10 << true;
        QTest::newRow("skill 10, highest draw") << 0.9999999 << 10 << true;
        QTest::newRow("skill 5, below half") << 0.49 << 5 << true;
        QTest::newRow("skill 5, at half") << 0.5 << 5 << false;
    }
    void skillDecidesTheStrategy() {
        QFETCH(double, r);
        QFETCH(int, skill);
        QTEST(playsFromMemory(r, skill), "memory");
    }

    // A card already up when the turn starts is the computer's first card.
    void aCardAlreadyUpIsTheFirstPick_data() {
        QTest::addColumn<TableSpec>("spec");
        QTest::addColumn<int>("firstUp");
        QTest::addColumn<QList<int>>("allowedSecond");
        QTest::newRow("its seen partner")
            << TableSpec{{5, 6, 7, 8}, {5, 8}, {{5, 8}, {6, 7}}} << 5 << QList<int>{8};
        QTest::newRow("else an unseen card")
            << TableSpec{{5, 6, 7, 8}, {5, 6}, {{5, 8}, {6, 7}}} << 5 << QList<int>{7, 8};
        QTest::newRow("else any other card")
            << TableSpec{{5, 6, 7, 8}, {5, 6, 7, 8}, {{5, 6}}} << 7 << QList<int>{5, 6, 8};
    }
    void aCardAlreadyUpIsTheFirstPick() {
        QFETCH(TableSpec, spec);
        QFETCH(int, firstUp);
        QFETCH(QList<int>, allowedSecond);
        const CardTable cards = makeTable(spec);
        Random random(Random::fixedSeeds(8));
        for (int n = 0; n < 50; ++n) {
            Picks win{};
            ComputerPlayStrategyWin(cards, random, win, firstUp);
            QCOMPARE(int(win[0]), firstUp);
            QVERIFY2(allowedSecond.contains(win[1]), qPrintable(QString::number(win[1])));
            Picks loose{};
            ComputerPlayStrategyLoose(cards, random, loose, firstUp);
            QCOMPARE(int(loose[0]), firstUp);
            QVERIFY(loose[1] != firstUp && cards.isOnTable(loose[1]));
        }
    }
};

QTEST_GUILESS_MAIN(ComputerOpponentTest)
#include "test_computer_opponent.moc"
