// What the turn engine announces for those who follow the game by ear: each card turned, a
// pair, a miss, the computer's cards and the result.
#include "CardNames.h"
#include "GameFixture.h"

#include <QTest>

namespace {

// Lays face `face` at `position`.
void lay(GameFixture& game, int position, int face) {
    game.cards(position, CardValue) = face;
    game.cards(position, CardRank) = rankOf(face);
}

} // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void aTurnIsAnnouncedCardByCardAndItsOutcome_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("lastPair");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QStringList>("said");
        // The first card is always the Queen of Hearts (face 46) at position 1.
        QTest::newRow("a pair") << 44 << false << QList<int>{0, 0}
                                << QStringList{"Player One turns the Queen of Hearts",
                                               "Player One turns the Queen of Clubs",
                                               "Pair of Queens taken. Player One : 2. Player "
                                               "One plays again"};
        QTest::newRow("a miss") << 21 << false << QList<int>{0, 0}
                                << QStringList{"Player One turns the Queen of Hearts",
                                               "Player One turns the Six of Diamonds",
                                               "No match. Player Two's Turn"};
        QTest::newRow("the last pair, a win")
            << 47 << true << QList<int>{30, 20}
            << QStringList{"Player One turns the Queen of Hearts",
                           "Player One turns the Queen of Spades",
                           "Pair of Queens taken. Player One : 32",
                           "Congratulations, Player One Wins! Player One : 32, Player Two : 20"};
        QTest::newRow("the last pair, a tie")
            << 45 << true << QList<int>{24, 26}
            << QStringList{"Player One turns the Queen of Hearts",
                           "Player One turns the Queen of Diamonds",
                           "Pair of Queens taken. Player One : 26",
                           "A Tie! Player One : 26, Player Two : 26"};
    }
    void aTurnIsAnnouncedCardByCardAndItsOutcome() {
        QFETCH(int, second);
        QFETCH(bool, lastPair);
        QFETCH(QList<int>, scores);
        GameFixture game;
        game.start();
        lay(game, 1, 46);
        lay(game, 2, second);
        if (lastPair) {
            for (int p = 3; p <= kPositions; ++p)
                game.cards(p, CardRemoved) = 1;
        }
        game.engine.Score = {0, int16_t(scores[0]), int16_t(scores[1])};
        game.host.announcements.clear();
        game.engine.PickCard(1);
        game.engine.PickCard(2);
        QTEST(game.host.announcements, "said");
    }

    void aDealSaysWhoBegins() {
        GameFixture game;
        game.start();
        QCOMPARE(game.host.announcements, QStringList{"New deal. Player One's Turn"});
    }

    // A pick the rules refuse, or the face-up card picked again, says nothing.
    void picksThatTurnNothingSayNothing() {
        GameFixture game;
        game.start();
        game.host.announcements.clear();
        game.engine.PickCard(5);
        game.engine.PickCard(5);
        game.engine.PickCard(0);
        game.engine.PickCard(kPositions + 1);
        QCOMPARE(game.host.announcements.size(), 1);
        game.engine.Busy = true;
        game.engine.PickCard(6);
        QCOMPARE(game.host.announcements.size(), 1);
        QCOMPARE(game.cards(6, CardFaceDown), 1);
    }

    void theComputersCardsAreAnnounced() {
        GameFixture game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        game.start();
        QVERIFY(game.host.runUntil([&] { return game.host.announcements.size() >= 4; }, 60));
        const QStringList& said = game.host.announcements;
        QCOMPARE(said[0], QStringLiteral("New deal. Chip's Turn"));
        const auto first = game.common.ComputerPick[0];
        const auto second = game.common.ComputerPick[1];
        QCOMPARE(said[1],
                 "Chip turns the " + faceName(game.cards(first, CardValue), CardForm::Turned));
        QCOMPARE(said[2],
                 "Chip turns the " + faceName(game.cards(second, CardValue), CardForm::Turned));
        if (game.cards(first, CardRank) == game.cards(second, CardRank))
            QVERIFY2(said[3].startsWith("Pair of " + pairName(game.cards(first, CardRank)) +
                                        " taken. Chip : 2"),
                     qPrintable(said[3]));
        else
            QCOMPARE(said[3], QStringLiteral("No match. Player Two's Turn"));
    }
};

QTEST_APPLESS_MAIN(AnnouncementsTest)
#include "test_announcements.moc"
