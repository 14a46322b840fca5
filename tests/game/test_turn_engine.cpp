// The turn engine on a virtual clock: turns, scoring, the panels, the end of a game, the
// timers, and commands that arrive inside a pause.
#include "GameFixture.h"
#include "TurnEngineTestAccess.h"

#include <QTest>

#include <algorithm>

class TurnEngineTest : public QObject {
    Q_OBJECT

private slots:
    void aMissTurnsBackAfterItsDelayAndPassesTheTurn() {
        GameFixture game;
        game.start();
        const auto [a, b] = game.aMiss();
        game.press(a);
        QCOMPARE(game.cards.faceUpCount(), 1);
        game.host.at(2.9, [&] {
            QCOMPARE(game.cards.faceUpCount(), 2); // still up inside the no-match delay
            QVERIFY(game.engine.busy());
        });
        game.press(b);
        QCOMPARE(game.host.now, 3.0);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QCOMPARE(game.cards(a, CardUnseen), 0);
        QCOMPARE(game.engine.currentPlayer(), 2);
        QCOMPARE(game.host.panels[1], QStringLiteral("Player One : 0"));
        QCOMPARE(game.host.panels[2], QStringLiteral("Player Two's Turn"));
        QCOMPARE(game.host.panels[3], QStringLiteral("Player Two : 0"));
        QVERIFY(!game.engine.busy());
        QVERIFY(game.host.timer1Enabled());
    }

    void aPairLeavesAfterItsDelayAndTheSamePlayerGoesOn() {
        GameFixture game;
        game.start();
        const auto sevens = game.positionsOfRank(7);
        game.press(sevens[0]);
        game.press(sevens[2]);
        QCOMPARE(game.host.now, 2.0);
        QCOMPARE(game.cards(sevens[0], CardRemoved), 1);
        QCOMPARE(game.cards(sevens[2], CardRemoved), 1);
        QCOMPARE(game.cards(sevens[0], CardFaceDown), 0); // taken off face up
        QCOMPARE(game.engine.score(1), 2);
        QCOMPARE(game.engine.currentPlayer(), 1);
        QCOMPARE(game.host.panels[1], QStringLiteral("Player One : 2"));
        QCOMPARE(game.host.panels[2], QStringLiteral("Player One's Turn"));
    }

    void pressesThatDoNotFitAreIgnored() {
        GameFixture game;
        game.start();
        const auto [a, b] = game.aMiss();
        game.press(a);
        game.press(a); // the same card again: drawn again, nothing else
        QCOMPARE(game.cards.faceUpCount(), 1);
        QCOMPARE(game.host.now, 0.0);
        game.engine.MouseDown(100, 10); // empty corner cell
        QCOMPARE(game.cards.faceUpCount(), 1);

        // During the delay of two face-up cards no press turns a third.
        const int third = a == 1 && b == 2 ? 3 : 2;
        game.host.at(1, [&] { game.press(third); });
        game.press(b);
        QCOMPARE(game.cards(third, CardUnseen), 1);
        QCOMPARE(game.cards.faceUpCount(), 0);
    }

    void theLastPairEndsTheGame_data() {
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<QString>("caption");
        QTest::newRow("player one wins") << 30 << 18 << "Congratulations\rPlayer One Wins!";
        QTest::newRow("player two wins") << 10 << 38 << "Congratulations\rPlayer Two Wins!";
        QTest::newRow("a tie") << 24 << 26 << "A Tie!";
    }
    void theLastPairEndsTheGame() {
        QFETCH(int, score1);
        QFETCH(int, score2);
        GameFixture game;
        game.start();
        game.clearAllBut(4);
        const auto fours = game.positionsOfRank(4);
        game.cards(fours[0], CardRemoved) = 1;
        game.cards(fours[1], CardRemoved) = 1;
        TurnEngineTestAccess::scores(game.engine) = {0, int16_t(score1), int16_t(score2)};
        game.press(fours[2]);
        game.press(fours[3]);
        QTEST(game.host.winner, "caption");
        QVERIFY(game.host.winnerShown);
        QCOMPARE(game.host.panels[2],
                 QStringLiteral("Please press [F2] if you would like to play another game."));
        QVERIFY(!game.host.timer1Enabled());
        QVERIFY(game.host.timer2Enabled());

        // A refresh of the panels brings the turn text back; the result stays.
        game.engine.UpdateStatusBar();
        QCOMPARE(game.host.panels[2], QStringLiteral("Player One's Turn"));
        QVERIFY(game.host.winnerShown);

        // With a person in the game the result stays until a deal.
        game.host.runUntil(game.host.now + 60);
        QCOMPARE(game.host.deals, 1);
    }

    // The game on the table is abandoned (a network game ended) while the last pair, or a miss,
    // shows for its delay: the turn ends without a judgement, a score or a word under the
    // seats that are back, and a new deal follows at once.
    void aDealAbandonedInsideATurnsDelayEndsItWithoutAWord_data() {
        QTest::addColumn<bool>("lastPair");
        QTest::newRow("the last pair") << true;
        QTest::newRow("a miss") << false;
    }
    void aDealAbandonedInsideATurnsDelayEndsItWithoutAWord() {
        QFETCH(bool, lastPair);
        GameFixture game;
        game.start();
        std::pair<int, int> cardsToTurn = game.aMiss();
        if (lastPair) {
            game.clearAllBut(4);
            const auto fours = game.positionsOfRank(4);
            game.cards(fours[0], CardRemoved) = 1;
            game.cards(fours[1], CardRemoved) = 1;
            TurnEngineTestAccess::scores(game.engine) = {0, 24, 26};
            cardsToTurn = {fours[2], fours[3]};
        }
        const int deals = game.host.deals;
        game.press(cardsToTurn.first);
        game.host.at(game.host.now + 1, [&] { game.engine.abandonDeal(); });
        const qsizetype said = game.host.announcements.size();
        game.press(cardsToTurn.second);
        QCOMPARE(game.host.deals, deals + 1);
        QVERIFY(!game.host.winnerShown);
        QCOMPARE(game.cards.onTableCount(), kPositions);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QCOMPARE(game.engine.score(1) + game.engine.score(2), 0);
        const QStringList after = game.host.announcements.mid(said);
        QVERIFY2(after.size() >= 2 && after.constLast().startsWith(QLatin1String("New deal.")),
                 qPrintable(after.join(u'|')));
        for (const QString& sentence : after.mid(1, after.size() - 2))
            QFAIL(qPrintable(QStringLiteral("said after the abandon: ") + sentence));
    }

    void zeroDelaysJudgeAtOnceServingNoEvent() {
        GameFixture game;
        game.setDelays("0", "0", "0", "0");
        game.start();
        const auto [a, b] = game.aMiss();
        game.host.at(0, [] { QFAIL("an event was served inside a pause of 0"); });
        game.press(a);
        game.press(b);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QCOMPARE(game.host.servedEvents, 0);
        game.host.script.clear();
    }

    void aDelayThatIsNotAWholeNumberWaitsNoTime_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("fraction") << "2.5";
        QTest::newRow("negative") << "-3";
        QTest::newRow("empty") << "";
    }
    void aDelayThatIsNotAWholeNumberWaitsNoTime() {
        QFETCH(QString, text);
        GameFixture game;
        game.setDelays("2", text, "3", "15");
        game.start();
        const auto [a, b] = game.aMiss();
        game.press(a);
        game.press(b);
        QCOMPARE(game.host.now, 0.0);
        QCOMPARE(game.cards.faceUpCount(), 0);
    }

    // Deal during the no-match delay: the cards turn back when the delay ends, then the new
    // deal starts with player one and the delays as they were.
    void dealDuringAMissIsPutOffToTheEndOfTheTurn() {
        GameFixture game;
        game.start();
        const auto [a, b] = game.aMiss();
        const int valueAtA = game.cards(a, CardValue);
        game.host.at(1, [&] {
            game.engine.NewGame();
            QVERIFY(game.engine.newGamePending());
            // The options keep the real delays while the rest of the turn waits no time.
            QCOMPARE(game.delayTexts(), QStringList({"2", "3", "3", "15"}));
        });
        game.host.at(2, [&] { game.engine.NewGame(); }); // twice: still one deal
        game.press(a);
        game.press(b);
        QCOMPARE(game.host.now, 3.0); // the running pause kept its own end
        QCOMPARE(game.host.deals, 2); // the first deal and exactly one more
        QVERIFY(!game.engine.newGamePending());
        QCOMPARE(game.engine.currentPlayer(), 1);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QCOMPARE(game.cards(a, CardUnseen), 1);
        QVERIFY(game.cards(a, CardValue) != valueAtA || game.cards(b, CardUnseen) == 1);
        QCOMPARE(game.delayTexts(), QStringList({"2", "3", "3", "15"}));
    }

    // A delay the player sets while a deal is put off (in the options dialog, during the
    // pause) is the delay from then on: the deal that follows does not put an older one back.
    void aDelaySetWhileADealIsPutOffStays() {
        GameFixture game;
        game.start();
        const auto [a, b] = game.aMiss();
        game.host.at(1, [&] { game.engine.NewGame(); });
        game.host.at(2, [&] { game.options.delayText(FlipTimeOnNoMatch) = QStringLiteral("7"); });
        game.press(a);
        game.press(b);
        QCOMPARE(game.host.deals, 2);
        QVERIFY(!game.engine.newGamePending());
        QCOMPARE(game.delayTexts(), QStringList({"2", "7", "3", "15"}));
        // And the new deal's first miss waits the delay that was set.
        const auto [c, d] = game.aMiss();
        const double before = game.host.now;
        game.press(c);
        game.press(d);
        QCOMPARE(game.host.now - before, 7.0);
    }

    // Deal during the computer's pause between its cards: that pause runs to its end, the
    // second card turns, the evaluation takes no time, and the deal follows.
    void dealBetweenTheComputersCardsFollowsItsTurn() {
        GameFixture game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        game.start();
        QVERIFY(game.host.timer1Enabled()); // the computer opens the deal
        int upAtDeal = -1;
        game.host.at(1.5, [&] {
            upAtDeal = game.cards.faceUpCount();
            game.engine.NewGame();
        });
        game.host.runUntil([&] { return game.host.deals == 2; }, 10);
        QCOMPARE(upAtDeal, 1);
        QCOMPARE(game.host.now, 0.5 + 3.0); // first tick, then the full pause, no evaluation delay
        QCOMPARE(game.delayTexts(), QStringList({"2", "3", "3", "15"}));
        QCOMPARE(game.cards.faceUpCount(), 0);
        QVERIFY(!game.engine.busy());
        QVERIFY(game.host.timer1Enabled()); // and the computer opens the new deal
    }

    void aComputerOpensEveryDealHalfASecondLater() {
        GameFixture game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        game.start();
        QList<int> faceUp;
        for (double t : {0.49, 0.51, 3.49, 3.51})
            game.host.at(t, [&] { faceUp << game.cards.faceUpCount(); });
        game.host.runUntil(4);
        // The first card at the first tick, the second after the selection delay.
        QCOMPARE(faceUp, QList<int>({0, 1, 1, 2}));
    }

    void aPersonsTimerTickDoesNothing() {
        GameFixture game;
        game.start();
        game.host.clock.setTimerActive(GameTimer::Timer1, true);
        game.host.runUntil(5);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QVERIFY(!game.host.timer1Enabled()); // each enabling gives at most one tick
    }

    // Two computers: a new deal follows a finished game after the pause between matches,
    // counted from the first Timer2 tick; a deal during that countdown makes exactly one.
    void twoComputersDealTheNextGameThemselves_data() {
        QTest::addColumn<bool>("dealDuringCountdown");
        QTest::newRow("countdown runs out") << false;
        QTest::newRow("deal inside the countdown") << true;
    }
    void twoComputersDealTheNextGameThemselves() {
        QFETCH(bool, dealDuringCountdown);
        GameFixture game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
        game.setDelays("0", "0", "0", "5");
        game.start();
        QVERIFY(game.host.runUntil([&] { return game.host.winnerShown; }, 3600));
        const double end = game.host.now;
        if (dealDuringCountdown)
            game.host.at(end + 2, [&] { game.engine.NewGame(); });
        QVERIFY(game.host.runUntil([&] { return game.host.deals == 2; }, 60));
        QCOMPARE(game.host.lastDealAt, dealDuringCountdown ? end + 2 : end + 0.1 + 5);
        // Only the next game's own end may start another countdown.
        QVERIFY(game.host.runUntil([&] { return game.host.winnerShown; }, 3600));
        QCOMPARE(game.host.deals, 2);
        QCOMPARE(game.engine.score(1) + game.engine.score(2), 52);
    }

    void computersPlayWholeGamesAtEverySkill_data() {
        QTest::addColumn<int>("skill1");
        QTest::addColumn<int>("skill2");
        QTest::newRow("0 against 0") << 0 << 0;
        QTest::newRow("5 against 10") << 5 << 10;
        QTest::newRow("10 against 10") << 10 << 10;
    }
    void computersPlayWholeGamesAtEverySkill() {
        QFETCH(int, skill1);
        QFETCH(int, skill2);
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            GameFixture game(seed);
            game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
            game.options.player[1].skill = skill1;
            game.options.player[2].skill = skill2;
            game.setDelays("0", "0", "0", "0");
            game.start();
            QVERIFY(game.host.runUntil([&] { return game.host.winnerShown; }, 100000));
            QCOMPARE(game.engine.score(1) + game.engine.score(2), 52);
        }
    }

    // The options made the player to move a computer after its first card: the computer
    // takes that card as its first and the game goes on.
    void aComputerTakesOverATurnWithOneCardUp() {
        GameFixture game;
        game.start();
        const auto [a, b] = game.aMiss();
        Q_UNUSED(b);
        game.press(a);
        game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        game.host.clock.setTimerActive(GameTimer::Timer1,
                                       true); // the window's activation after the dialog
        game.host.runUntil(0.5);
        QCOMPARE(game.session.computer().computerPick()[0], int16_t(a));
        QVERIFY(game.host.runUntil([&] { return !game.engine.busy(); }, 60));
        QCOMPARE(game.cards.faceUpCount(), 0);
        // Whoever moves next, the game never waits with no turn coming.
        QVERIFY(game.host.timer1Enabled());
    }

    // A Timer1 tick inside a running turn (the window was activated during a pause) starts
    // no second turn; the running one enables Timer1 again when it ends.
    void aTickDuringATurnStartsNoSecondTurn() {
        GameFixture game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
        game.start();
        // Inside the pause between the computer's two cards, as when the window is activated.
        game.host.at(1.0, [&] { game.host.clock.setTimerActive(GameTimer::Timer1, true); });
        QVERIFY(game.host.runUntil(
            [&] {
                return game.engine.score(1) + game.engine.score(2) > 0 ||
                       game.engine.currentPlayer() == 2;
            },
            60));
        // One judgement, after exactly the two cards of that one turn.
        const QStringList& said = game.host.announcements;
        const auto judged = std::count_if(said.begin(), said.end(), [](const QString& s) {
            return s.startsWith(QLatin1String("No match")) || s.startsWith(QLatin1String("Pair"));
        });
        const auto turned = std::count_if(said.begin(), said.end(), [](const QString& s) {
            return s.contains(QLatin1String(" turns the "));
        });
        QCOMPARE(judged, 1);
        QCOMPARE(turned, 2);
        QVERIFY(!game.engine.busy());
        QVERIFY(game.host.timer1Enabled());
    }

    // The exit inside a pause ends everything at once: no code of the turn runs after it.
    void anExitInsideAPauseRunsNothingOfTheTurn() {
        GameFixture game;
        game.start();
        const auto [a, b] = game.aMiss();
        game.host.at(1, [] { throw ProcessEnded(); });
        game.press(a);
        QVERIFY_THROWS_EXCEPTION(ProcessEnded, game.press(b));
        QCOMPARE(game.cards.faceUpCount(), 2);
        QCOMPARE(game.engine.currentPlayer(), 1);
        QCOMPARE(game.host.panels[2], QStringLiteral("Player One's Turn"));
    }

    // A Timer2 tick never nests inside its own countdown.
    void countdownTicksDoNotNest() {
        GameFixture game;
        game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
        game.setDelays("0", "0", "0", "3");
        game.start();
        QVERIFY(game.host.runUntil([&] { return game.host.winnerShown; }, 3600));
        const int served = game.host.servedEvents;
        QVERIFY(game.host.runUntil([&] { return game.host.deals == 2; }, 10));
        // About 30 ticks came during the 3-second countdown; each returned at once.
        QVERIFY(game.host.servedEvents - served >= 25);
        QCOMPARE(game.host.deals, 2);
    }
};

QTEST_GUILESS_MAIN(TurnEngineTest)
#include "test_turn_engine.moc"
