// The deal: every face once, ranks by the rank rule, states reset, rectangles untouched,
// and arrangements that are uniform over many seeded shuffles.
#include "CardTable.h"
#include "Random.h"

#include <QTest>

#include <set>

// The shuffling slots each build their own table and their own Random from a constant seed, so no
// state passes between them.
class CardTableTest : public QObject {
    Q_OBJECT

private slots:
    void rankRuleGroupsFourFacesPerRank_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("rank");
        // The rows sit on group edges: faces 0 and 3 share rank 0, face 4 opens rank 1, and 48 and
        // 51 both divide down to 12.
        QTest::newRow("first face") << 0 << 0;
        QTest::newRow("last of rank 0") << 3 << 0;
        QTest::newRow("first of rank 1") << 4 << 1;
        QTest::newRow("first of rank 12") << 48 << 12;
        QTest::newRow("last face") << 51 << 12;
    }
    void rankRuleGroupsFourFacesPerRank() {
        QFETCH(int, face);
        QFETCH(int, rank);
        QCOMPARE(rankOf(face), rank);
    }

    void shufflePlacesEveryFaceOnceAndSetsRanks() {
        Random random(Random::fixedSeeds(7));
        CardTable cards;
        // One table serves all 50 deals, so shuffling an already dealt table is covered too.
        for (int deal = 0; deal < 50; ++deal) {
            cards.ShuffleTheDeck(random);
            std::set<int> faces;
            // Positions count from 1, so the loop includes kPositions and never touches 0.
            for (int p = 1; p <= kPositions; ++p) {
                faces.insert(cards(p, CardValue));
                // Dividing by 4 here instead of calling rankOf keeps the expectation independent
                // of that function.
                QCOMPARE(cards(p, CardRank), cards(p, CardValue) / 4);
            }
            // The set drops duplicates, so a full count with smallest 0 and largest 51 proves that
            // no face is missing or repeated.
            QCOMPARE(int(faces.size()), kFaces);
            QCOMPARE(*faces.begin(), 0);
            QCOMPARE(*faces.rbegin(), 51);
        }
    }

    void consecutiveShufflesDiffer() {
        Random random(Random::fixedSeeds(3));
        CardTable first;
        CardTable second;
        first.ShuffleTheDeck(random);
        second.ShuffleTheDeck(random);
        int samePlace = 0;
        for (int p = 1; p <= kPositions; ++p)
            samePlace += first(p, CardValue) == second(p, CardValue) ? 1 : 0;
        // Unrelated deals agree at about one position on average (52 places, chance 1/52 each), so
        // a limit of 10 leaves ample room.
        QVERIFY2(samePlace < 10, "two deals in a row should be unrelated");
    }

    void dealChangesNoRectangle() {
        Random random(Random::fixedSeeds(5));
        CardTable cards;
        for (int p = 1; p <= kPositions; ++p) {
            // The four values differ within a position, for example 3, 103, -3 and 21 for position
            // 3, so a swapped or overwritten edge shows up.
            cards(p, CardLeft) = p;
            cards(p, CardRight) = p + 100;
            cards(p, CardTop) = -p;
            cards(p, CardBottom) = 7 * p;
        }
        cards.ShuffleTheDeck(random);
        cards.ResetCardStates();
        for (int p = 1; p <= kPositions; ++p) {
            QCOMPARE(cards(p, CardLeft), p);
            QCOMPARE(cards(p, CardRight), p + 100);
            QCOMPARE(cards(p, CardTop), -p);
            QCOMPARE(cards(p, CardBottom), 7 * p);
        }
    }

    void resetPutsEveryPositionBackFaceDownUnseen() {
        Random random(Random::fixedSeeds(11));
        CardTable cards;
        cards.ShuffleTheDeck(random);
        cards.ResetCardStates();
        // Whatever a game left behind: shown, hidden again, taken off.
        for (int p = 1; p <= kPositions; p += 3) {
            // The step of 3 visits odd and even positions in turn, so 1 ends up taken off while 4
            // is only face up and seen.
            cards(p, CardFaceDown) = 0;
            cards(p, CardUnseen) = 0;
            cards(p, CardRemoved) = p % 2;
        }
        cards.ShuffleTheDeck(random);
        cards.ResetCardStates();
        for (int p = 1; p <= kPositions; ++p) {
            QCOMPARE(cards(p, CardFaceDown), 1);
            QCOMPARE(cards(p, CardRemoved), 0);
            QCOMPARE(cards(p, CardUnseen), 1);
        }
        QCOMPARE(cards.onTableCount(), kPositions);
        QCOMPARE(cards.faceUpCount(), 0);
    }

    // Every face lies at every position about equally often. The statistic over all 2704
    // (position, face) cells has about 51 x 51 = 2601 degrees of freedom; a fair shuffle
    // stays well within five standard deviations of that, a biased one does not.
    void facesAreUniformOverPositions() {
        constexpr int kShuffles = 20000;
        Random random(Random::fixedSeeds(2026));
        CardTable cards;
        // A flat table with one row per position; position 2 with face 3 lands at index 1 * 52 + 3
        // = 55.
        std::vector<int> counts(kPositions * kFaces, 0);
        for (int n = 0; n < kShuffles; ++n) {
            cards.ShuffleTheDeck(random);
            for (int p = 1; p <= kPositions; ++p)
                ++counts[static_cast<size_t>((p - 1) * kFaces + cards(p, CardValue))];
        }
        // Each shuffle puts one face at each position, so a cell expects 20000 / 52, about 384.6
        // hits.
        const double expected = double(kShuffles) / kFaces;
        double chiSquare = 0;
        for (int c : counts)
            chiSquare += (c - expected) * (c - expected) / expected;
        // Each row and column of counts must sum to 20000, which leaves 51 by 51 of them free.
        const double degrees = 51.0 * 51.0;
        // Sigma is about 72.1, so the accepted range runs from roughly 2240 to 2962. A
        // suspiciously even result fails as well.
        const double sigma = std::sqrt(2 * degrees);
        qInfo("chi-square %.1f for %.0f degrees of freedom", chiSquare, degrees);
        QVERIFY2(std::abs(chiSquare - degrees) < 5 * sigma, qPrintable(QString::number(chiSquare)));
    }
};

QTEST_GUILESS_MAIN(CardTableTest)
#include "test_card_table.moc"
