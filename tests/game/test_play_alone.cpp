// Player One alone on a virtual clock: a whole game by a scripted person with the options'
// delays, the turns it took, the best in the records kept or beaten, the switch dealing
// again both ways, a network game taking the table over and giving it back, and a computer
// alone.
#include "GameFixture.h"

#include <QTest>

#include <tuple>

namespace {

const QString kOne = QStringLiteral("Player One");

// A person who misses `misses` times (the same two cards of different ranks, which the
// table keeps), then takes the pairs rank by rank. Returns false when a miss or a pick
// did not keep the turn with Player One.
bool playAlone(GameFixture& game, int misses) {
    const auto [a, b] = game.aMiss();
    for (int i = 0; i < misses; ++i) {
        game.press(a);
        game.press(b);
        if (game.engine.currentPlayer() != 1 || game.cards.faceUpCount() != 0)
            return false;
    }
    for (int rank = 0; rank <= 12; ++rank)
        for (const int p : game.positionsOfRank(rank)) {
            game.press(p);
            if (game.engine.currentPlayer() != 1)
                return false;
        }
    return game.cards.onTableCount() == 0;
}

// A game with the records following it, Player One alone.
struct AloneGame : GameFixture {
    AloneGame() {
        engine.setObserver(&session.recorder());
        session.setPlayAlone(true);
        start();
    }
    const SoloRecord* record() const {
        return const_cast<AloneGame*>(this)->session.records().book().findSolo(
            PlayerIdentity::person(kOne));
    }
};

} // namespace

class PlayAloneTest : public QObject {
    Q_OBJECT

private slots:
    // Every two cards are a turn; a miss leaves the turn with Player One, and the options'
    // delays pace the game: 2 s a pair, 3 s a miss.
    void aWholeGameAloneCountsItsTurns_data() {
        QTest::addColumn<int>("misses");
        QTest::newRow("no miss") << 0;
        QTest::newRow("three misses") << 3;
        QTest::newRow("forty misses") << 40;
    }
    void aWholeGameAloneCountsItsTurns() {
        QFETCH(int, misses);
        AloneGame game;
        QVERIFY(game.session.seats().alone);
        QCOMPARE(game.host.panels[1], kOne + QStringLiteral(" : 0"));
        QCOMPARE(game.host.panels[2], QStringLiteral("Turns: 0"));
        QCOMPARE(game.host.panels[3], QStringLiteral("Best: none yet"));
        QCOMPARE(game.host.announcements.last(), QStringLiteral("New deal. Player One's Turn"));

        QVERIFY(playAlone(game, misses));
        const int turns = kPairsInADeal + misses;
        QCOMPARE(game.engine.turns(), turns);
        QCOMPARE(game.host.now, 2.0 * kPairsInADeal + 3.0 * misses);
        QCOMPARE(game.engine.score(1), 2 * kPairsInADeal);
        QCOMPARE(game.engine.score(2), 0);

        // The end: the count and the verdict on the table, the prompt, the new best.
        QVERIFY(game.host.winnerShown);
        QCOMPARE(game.host.winner,
                 QStringLiteral("Cleared in %1 Turns\rA Best to Beat!").arg(turns));
        QCOMPARE(game.host.panels[1], kOne + QStringLiteral(" : 52"));
        QCOMPARE(game.host.panels[2],
                 QStringLiteral("Please press [F2] if you would like to play another game."));
        QCOMPARE(game.host.panels[3], QStringLiteral("Best: %1 turns").arg(turns));
        QCOMPARE(game.host.announcements.last(),
                 QStringLiteral("Player One cleared the table in %1 turns, a first best to beat.")
                     .arg(turns));
        const SoloRecord* record = game.record();
        QVERIFY(record);
        QCOMPARE(record->games, 1);
        QCOMPARE(record->bestTurns, turns);
        QVERIFY(game.session.records().book().pairings().empty());

        // A person alone deals again only when asked.
        const int deals = game.host.deals;
        game.host.runUntil(game.host.now + 60);
        QCOMPARE(game.host.deals, deals);
        game.engine.NewGame();
        QCOMPARE(game.engine.turns(), 0);
        QCOMPARE(game.host.panels[2], QStringLiteral("Turns: 0"));
        QCOMPARE(game.host.panels[3], QStringLiteral("Best: %1 turns").arg(turns));
    }

    // The end measures the game against the best the records held before it.
    void theBestIsKeptOrBeaten_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("after");
        QTest::newRow("beaten") << 30 << 2 << "A New Best!"
                                << "Player One cleared the table in 28 turns, a new best! "
                                   "The best was 30."
                                << 28;
        QTest::newRow("equalled") << 28 << 2 << "As Good as Your Best!"
                                  << "Player One cleared the table in 28 turns, as few as the "
                                     "best."
                                  << 28;
        QTest::newRow("kept") << 27 << 2 << "Your Best: 27 Turns"
                              << "Player One cleared the table in 28 turns. The best is 27." << 27;
    }
    void theBestIsKeptOrBeaten() {
        QFETCH(int, before);
        QFETCH(int, misses);
        QFETCH(int, after);
        GameFixture game;
        game.engine.setObserver(&game.session.recorder());
        QVERIFY(game.session.records().record(SoloGame{PlayerIdentity::person(kOne), before},
                                              QDateTime(QDate(2026, 1, 1), QTime(20, 0), Qt::UTC)));
        game.session.setPlayAlone(true);
        game.start();
        QCOMPARE(game.host.panels[3], QStringLiteral("Best: %1 turns").arg(before));

        QVERIFY(playAlone(game, misses));
        QCOMPARE(game.host.winner.section(QLatin1Char('\r'), 0, 0),
                 QStringLiteral("Cleared in %1 Turns").arg(kPairsInADeal + misses));
        QTEST(game.host.winner.section(QLatin1Char('\r'), 1), "verdict");
        QTEST(game.host.announcements.last(), "said");
        QCOMPARE(game.host.panels[3], QStringLiteral("Best: %1 turns").arg(after));
        const SoloRecord* record =
            game.session.records().book().findSolo(PlayerIdentity::person(kOne));
        QVERIFY(record);
        QCOMPARE(record->games, 2);
        QCOMPARE(record->bestTurns, after);
    }

    // The switch deals at once both ways, and a game left by it is not recorded.
    void switchingAloneDealsAgainBothWays() {
        GameFixture game;
        game.engine.setObserver(&game.session.recorder());
        game.start();
        auto [a, b] = game.aMiss();
        game.press(a);
        game.press(b);
        QCOMPARE(game.engine.currentPlayer(), 2);

        int deals = game.host.deals;
        game.session.setPlayAlone(true);
        QCOMPARE(game.host.deals, deals + 1);
        QCOMPARE(game.engine.currentPlayer(), 1);
        QCOMPARE(game.host.panels[2], QStringLiteral("Turns: 0"));
        std::tie(a, b) = game.aMiss();
        game.press(a);
        game.press(b);
        QCOMPARE(game.engine.currentPlayer(), 1);
        QCOMPARE(game.engine.turns(), 1);
        QCOMPARE(game.host.panels[2], QStringLiteral("Turns: 1"));
        QCOMPARE(game.host.announcements.last(), QStringLiteral("No match. Player One's Turn"));

        // Nearly cleared, then switched off: the two players of the options play a new deal.
        game.clearAllBut(4);
        deals = game.host.deals;
        game.session.setPlayAlone(false);
        QCOMPARE(game.host.deals, deals + 1);
        QCOMPARE(game.cards.onTableCount(), kPositions);
        QCOMPARE(game.host.panels[2], QStringLiteral("Player One's Turn"));
        QCOMPARE(game.host.panels[3], QStringLiteral("Player Two : 0"));
        std::tie(a, b) = game.aMiss();
        game.press(a);
        game.press(b);
        QCOMPARE(game.engine.currentPlayer(), 2);
        QVERIFY(game.session.records().book().isEmpty());

        // Set before the start, the switch deals nothing of its own.
        GameFixture later;
        later.session.setPlayAlone(true);
        QCOMPARE(later.host.deals, 0);
        later.start();
        QCOMPARE(later.host.deals, 1);
        QVERIFY(later.session.seats().alone);
    }

    // A game across two machines takes the table over, two players; once it ends, the
    // table is Player One's alone again.
    void aNetworkGameTakesOverAndGivesTheTableBack() {
        AloneGame game;
        Seats across = game.session.seats();
        across.alone = false;
        across[2].here = false;
        game.session.playAcrossMachines(across);
        game.engine.NewGame();
        QVERIFY(!game.session.seats().alone);
        QCOMPARE(game.host.panels[3], QStringLiteral("Player Two : 0"));
        auto [a, b] = game.aMiss();
        game.press(a);
        game.press(b);
        QCOMPARE(game.engine.currentPlayer(), 2);

        // The switch waits for the network game to end; it stays on here.
        game.session.setPlayAlone(true);
        QVERIFY(!game.session.seats().alone);

        const int deals = game.host.deals;
        game.session.playAcrossMachines(std::nullopt);
        QCOMPARE(game.host.deals, deals + 1);
        QVERIFY(game.session.seats().alone);
        QCOMPARE(game.host.panels[2], QStringLiteral("Turns: 0"));
        std::tie(a, b) = game.aMiss();
        game.press(a);
        game.press(b);
        QCOMPARE(game.engine.currentPlayer(), 1);
    }

    // A computer as Player One clears the table alone by itself, and, as two computers do,
    // the next deal follows; the records keep the games of people only.
    void aComputerAloneClearsTheTableAndDealsAgain() {
        AloneGame game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        game.setDelays(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                       QStringLiteral("5"));
        game.engine.NewGame();
        QVERIFY(game.host.runUntil([&] { return game.host.winnerShown; }, 10000));
        QVERIFY(game.engine.turns() >= kPairsInADeal);
        QCOMPARE(game.engine.currentPlayer(), 1);
        // No best is kept for it, so the end says the count alone.
        QCOMPARE(game.host.winner, QStringLiteral("Cleared in %1 Turns").arg(game.engine.turns()));
        QCOMPARE(game.host.announcements.last(), QStringLiteral("%1 cleared the table in %2 turns.")
                                                     .arg(game.session.seats()[1].name)
                                                     .arg(game.engine.turns()));
        QVERIFY(!game.record());
        const int deals = game.host.deals;
        QVERIFY(game.host.runUntil([&] { return game.host.deals > deals; }, game.host.now + 10));
        QCOMPARE(game.cards.onTableCount(), kPositions);
    }
};

QTEST_GUILESS_MAIN(PlayAloneTest)
#include "test_play_alone.moc"
