// The turn engine with cards that take time to turn over: the rules' timing counts from the
// moment a card is up, every sentence comes in the same order as with cards that turn at
// once, and what arrives while a card turns (a pick, a deal, a change of player) is taken
// when the card is up. Also the sounds the engine asks for.
#include "GameFixture.h"

#include <QTest>

namespace {

constexpr double kTurn = 0.2;

// Two computers play `games` whole games with the delays given, cards turning over in
// `turn` seconds; the fixture afterwards holds what was said and when.
void playComputers(GameFixture& game, double turn, int games) {
    game.host.turnSeconds = turn;
    game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
    game.options.player[1].skill = 3;
    game.options.player[2].skill = 8;
    game.setDelays("1", "2", "1", "2");
    game.start();
    QVERIFY(game.host.runUntil([&] { return game.host.deals == games + 1; }, 2000));
}

int turnsSaid(const QStringList& sentences, qsizetype upTo) {
    int turns = 0;
    for (qsizetype k = 0; k <= upTo; ++k)
        turns += sentences[k].contains(QStringLiteral(" turns the ")) ? 1 : 0;
    return turns;
}

} // namespace

class TurningCardsTest : public QObject {
    Q_OBJECT

private slots:
    // Every sentence is the same and in the same order; each comes later by exactly the
    // turns said up to it, so every delay of the options and every computer tick keeps its
    // length, counted from the moment a card is up.
    void computersKeepTheirTimingCountedFromEachCardUp() {
        GameFixture still(7);
        playComputers(still, 0, 2);
        GameFixture moving(7);
        playComputers(moving, kTurn, 2);
        QCOMPARE(moving.host.announcements, still.host.announcements);
        QCOMPARE(moving.host.sounds, still.host.sounds);
        for (qsizetype k = 0; k < still.host.announcements.size(); ++k) {
            const double later = moving.host.announcedAt[k] - still.host.announcedAt[k];
            QVERIFY2(
                qAbs(later - kTurn * turnsSaid(still.host.announcements, k)) < 1e-9,
                qPrintable(
                    QStringLiteral("%1: %2 s later").arg(still.host.announcements[k]).arg(later)));
        }
    }

    // A person's card is said once it is up; the second pick made while the first card turns
    // is taken the moment it is up, and the no-match delay counts from the second card up.
    void aPickWhileTheFirstCardTurnsIsTakenWhenItIsUp() {
        GameFixture game;
        game.host.turnSeconds = kTurn;
        game.start();
        const auto [a, b] = game.aMiss();
        int upAtSecondPick = -1;
        game.host.at(1.0, [&] { game.press(a); });
        game.host.at(1.1, [&] {
            game.press(b);
            upAtSecondPick = game.cards.faceUpCount();
        });
        game.host.runUntil([&] { return game.engine.currentPlayer() == 2; }, 20);
        QCOMPARE(upAtSecondPick, 1); // kept, not turned yet
        QCOMPARE(game.host.announcedAt.mid(1), (QList<double>{1.2, 1.4, 1.4 + 3}));
        QVERIFY(game.host.announcements[1].startsWith(QStringLiteral("Player One turns the ")));
        QCOMPARE(game.host.announcements[3], QStringLiteral("No match. Player Two's Turn"));
        QCOMPARE(game.cards.faceUpCount(), 0);
    }

    // While the second card turns, a third pick is refused as with two cards up; the same
    // card again changes nothing.
    void picksThatDoNotFitWhileACardTurnsAreIgnored() {
        GameFixture game;
        game.host.turnSeconds = kTurn;
        game.setDelays("0", "0", "0", "0");
        game.start();
        const auto [a, b] = game.aMiss();
        const int third = a == 1 && b != 2 ? 2 : 3;
        game.host.at(1.0, [&] { game.press(a); });
        game.host.at(1.1, [&] { game.press(a); });
        game.host.at(1.3, [&] { game.press(b); });
        game.host.at(1.4, [&] { game.press(third); });
        game.host.runUntil(3);
        QCOMPARE(game.host.announcements.size(), 1 + 3);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QCOMPARE(game.cards(third, CardUnseen), 1);
        QCOMPARE(game.engine.currentPlayer(), 2);
    }

    // A deal asked for while a card turns comes once it is up and said; a pick kept then
    // is dropped with the old deal.
    void aDealWhileACardTurnsFollowsIt() {
        GameFixture game;
        game.host.turnSeconds = kTurn;
        game.start();
        const auto [a, b] = game.aMiss();
        game.host.at(1.0, [&] { game.press(a); });
        game.host.at(1.05, [&] { game.press(b); });
        game.host.at(1.1, [&] { game.engine.NewGame(); });
        game.host.runUntil(5);
        QCOMPARE(game.host.deals, 2);
        QCOMPARE(game.host.lastDealAt, 1.2);
        QCOMPARE(game.host.announcements.size(), 3);
        QVERIFY(game.host.announcements[1].startsWith(QStringLiteral("Player One turns the ")));
        QVERIFY(game.host.announcements[2].startsWith(QStringLiteral("New deal.")));
        QCOMPARE(game.cards.faceUpCount(), 0);
        QVERIFY(!game.engine.busy());
    }

    // The player to move becomes a computer while the first card turns: once it is up the
    // computer is started and finishes the turn from that card.
    void aPlayerWhoBecomesAComputerWhileACardTurnsPlaysOn() {
        GameFixture game;
        game.host.turnSeconds = kTurn;
        game.setDelays("0", "0", "0", "0");
        game.start();
        game.host.at(1.0, [&] { game.press(1); });
        game.host.at(1.1, [&] {
            game.host.clock.setTimerActive(GameTimer::Timer1, true);
            game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        });
        game.host.runUntil(4);
        QCOMPARE(game.host.announcements.size(), 1 + 3);
        QCOMPARE(game.cards.faceUpCount(), 0);
        QVERIFY(game.cards(1, CardRemoved) == 1 || game.cards(1, CardFaceDown) == 1);
    }

    // A card turned up sounds once, each pair taken once, and the end of the game once.
    void theSoundsFollowTheGame() {
        GameFixture game(3);
        playComputers(game, 0, 1);
        const qsizetype turns =
            game.host.announcements.filter(QStringLiteral(" turns the ")).size();
        QCOMPARE(game.host.sounds.count(TableSound::CardTurned), turns);
        QCOMPARE(game.host.sounds.count(TableSound::PairTaken), 26);
        QCOMPARE(game.host.sounds.count(TableSound::GameWon), 1);
        QCOMPARE(game.host.sounds.last(), TableSound::GameWon);
    }
};

QTEST_GUILESS_MAIN(TurningCardsTest)
#include "test_turning_cards.moc"
