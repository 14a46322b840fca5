// The records' rules without a window: finished games into the record of their pairing, who
// a player is to the records, and the follower of the turn engine that turns its events into
// finished games.
#include "GameFixture.h"
#include "GameRecorder.h"
#include "LocalSeats.h"
#include "RecordStore.h"
#include "RecordSummary.h"
#include "RecordsFile.h"
#include "RecordsTestData.h"

#include <QTest>

#include <limits>

// The seats of a game at one table, made afresh from the options at each reading, as the game
// session makes them.
struct SeatsAtOneTable {
    // Stores references only, so the options and shared variables must outlive this object. A
    // later change to either shows at the next call, with nothing to copy over.
    SeatsAtOneTable(const OptionValues& values, const CommonVariables& shared)
        : options(values)
        , common(shared) {}

    const OptionValues& options;
    const CommonVariables& common;
    PersonSeat person;
    ComputerSeat computer;
    // The fixed seed makes each run of the tests alike. Members are set up in the order they are
    // declared, so this must stay above the dealer, which is built from it.
    Random random{Random::fixedSeeds(1)};
    ShuffledDealer dealer{random};
    Seats seats;

    // Overwrites the one stored set of seats and hands out a reference to it. A reference kept
    // from an earlier call therefore shows the newest seats, not those it was taken for.
    const Seats& operator()() {
        seats = seatsAtOneTable(options, common.PlayerNames, person, computer, dealer);
        return seats;
    }
};

// Each test slot runs once for each row that the slot of the same name ending in _data sets up.
// The columns are fetched by name and type, so a column renamed or retyped there has to change in
// the test body too.
class RecordBookTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the games in seat order, the two players in the order the record must list
    // them, and the record's text in that listed order.
    void gamesAddUpInTheirPairingsRecord_data() {
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("record");

        QTest::newRow("one win") << "Ann 14/3, Chip@5 12/4"
                                 << "Ann|Chip@5"
                                 << "g1 w1-0 t0 p14-12 b14-12 r3-4 s1-0 l1-0";
        // The person becomes side 1 though it sat in seat 2, so every pair of numbers turns round:
        // 20/6 and 6/2 read p6-20 and r2-6, and the win of seat 1 is w0-1.
        QTest::newRow("a computer in seat one is listed after the person")
            << "Chip@5 20/6, Ann 6/2"
            << "Ann|Chip@5"
            << "g1 w0-1 t0 p6-20 b6-20 r2-6 s0-1 l0-1";
        // The first game fixes Bob as side 1, and the second is added crosswise: Bob has 10 + 12 =
        // 22 pairs and Ann 16 + 14 = 30. The longest runs are the larger of 1 and 3 for Bob, of 2
        // and 1 for Ann.
        QTest::newRow("two people are listed as they sat in their first game")
            << "Bob 10/1, Ann 16/2; Ann 14/1, Bob 12/3"
            << "Bob|Ann"
            << "g2 w0-2 t0 p22-30 b12-16 r3-2 s0-2 l0-2";
        // The tie sets the current streak back to s0-0, while Ann's longest streak from the first
        // game stays at l1-0. Its pairs still count: 14 + 13 = 27 and 12 + 13 = 25.
        QTest::newRow("a tie counts for neither and ends both streaks")
            << "Ann 14/2, Bob 12/1; Ann 13/1, Bob 13/5"
            << "Ann|Bob"
            << "g2 w1-0 t1 p27-25 b14-13 r2-5 s0-0 l1-0";
        // Ann's streak goes 1, 2, 3, then 0 at the loss, then 1, which gives s1-0 beside l3-1.
        // Bob's single win is his longest streak.
        QTest::newRow("a streak grows, a loss ends it, the longest stays")
            << "Ann 14/1, Bob 12/1; Ann 15/1, Bob 11/1; Ann 20/1, Bob 6/1; "
               "Ann 10/1, Bob 16/1; Ann 14/1, Bob 12/1"
            << "Ann|Bob"
            << "g5 w4-1 t0 p73-57 b20-16 r1-1 s1-0 l3-1";
        // Chip wins from seat 1 both times, yet as side 2 of the record: its pairs are 12 + 18 +
        // 15 = 45, and its two wins in a row make s0-2.
        QTest::newRow("seats changed between games: the same sides")
            << "Ann 14/1, Chip@3 12/2; Chip@3 18/7, Ann 8/2; Chip@3 15/1, Ann 11/1"
            << "Ann|Chip@3"
            << "g3 w1-2 t0 p33-45 b14-18 r2-7 s0-2 l1-2";
        QTest::newRow("best game and longest run keep each side's most, not the latest")
            << "Ann 22/9, Bob 4/1; Ann 14/2, Bob 12/3"
            << "Ann|Bob"
            << "g2 w2-0 t0 p36-16 b22-12 r9-3 s2-0 l2-0";
        // The extreme of one deal: all 26 pairs in a single turn, so total, best game and longest
        // run reach 26 together and the other side keeps zeros.
        QTest::newRow("a whole table to one side") << "Ann 0/0, Chip@10 26/26"
                                                   << "Ann|Chip@10"
                                                   << "g1 w0-1 t0 p0-26 b0-26 r0-26 s0-1 l0-1";
        // The first and third games are marked, hence n2 beside g3. The closing tie clears the
        // streak of two that Ann had built across a network game and a local one.
        QTest::newRow("over the network and at one keyboard: one record, network games counted")
            << "net Bob 10/1, Ann 16/2; Ann 14/1, Bob 12/3; net Ann 13/1, Bob 13/2"
            << "Bob|Ann"
            << "g3 w0-2 t1 p35-43 b13-16 r3-2 s0-0 l0-2 n2";
        QTest::newRow("a network game against the other machine's computer")
            << "net Chip@5 20/6, Ann 6/2"
            << "Ann|Chip@5"
            << "g1 w0-1 t0 p6-20 b6-20 r2-6 s0-1 l0-1 n1";
        ;
        // Ann's streak goes 1, 2, 0 on leaving, then 1, so s1-0 and l2-0. The 3 and 9 pairs of the
        // left deal are not in the totals: 15 + 14 + 16 = 45 and 11 + 12 + 10 = 33.
        QTest::newRow("a deal left unfinished counts for its leaver, is no game, ends a streak")
            << "Ann 15/1, Bob 11/1; Ann 14/1, Bob 12/1; left1 Ann 3/0, Bob 9/0; Ann 16/1, Bob 10/1"
            << "Ann|Bob"
            << "g3 w3-0 t0 p45-33 b16-12 r1-1 s1-0 l2-0 u1-0";
        // Ann's streak runs on from 1 to 2 over the deal Bob left. That deal was over the network,
        // yet no n1 appears, because only finished games are counted there.
        QTest::newRow("the other side leaving keeps a streak")
            << "Ann 15/1, Bob 11/1; net left2 Ann 9/0, Bob 3/0; Ann 14/1, Bob 12/1"
            << "Ann|Bob"
            << "g2 w2-0 t0 p29-23 b15-12 r1-1 s2-0 l2-0 u0-1";
        // Seat 1 leaves, but the person is listed first, so the leaver is side 2 and the text ends
        // in u0-1. The pairing exists with no game at all.
        QTest::newRow("a pairing begun by a deal left, the other machine's computer leaving")
            << "net left1 Chip@5 3/0, Ann 8/0"
            << "Ann|Chip@5"
            << "g0 w0-0 t0 p0-0 b0-0 r0-0 s0-0 l0-0 u0-1";
    }
    // Every row is built to give exactly one pairing. The time of last play must be that of the
    // last event, a deal left included: with three events it is 20:02, two minutes after the
    // first.
    void gamesAddUpInTheirPairingsRecord() {
        QFETCH(QString, games);
        QFETCH(QString, players);
        const RecordBook book = bookFrom(games);
        QCOMPARE(book.pairings().size(), size_t(1));
        const PairingRecord& r = book.pairings().front();
        QCOMPARE(playerText(r.players[0]) + QLatin1Char('|') + playerText(r.players[1]), players);
        QTEST(recordText(r), "record");
        QCOMPARE(r.lastPlayed, QDateTime(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC)
                                   .addSecs(60 * (eventsFrom(games).size() - 1)));
    }

    // Counts at their largest stop there instead of wrapping, and what comes out still reads
    // back: wins and ties add up to games, which no longer grow once full.
    void countsStopAtTheirLargest_data() {
        // The record begins full, with its games, wins, pairs and streaks at the largest int, so
        // each row shows what one more game may still change.
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("record"); // M stands for the largest count
        QTest::newRow("a win") << "Ann 15/3, Chip@5 11/2"
                               << "gM wM-0 t0 pM-M bM-M rM-M sM-0 lM-M n7";
        // Chip's win is not added, since the wins would no longer sum to the full count of games.
        // The current streak is no part of that sum and still changes sides, from sM-0 to s0-1.
        QTest::newRow("a loss") << "Ann 11/2, Chip@5 15/3"
                                << "gM wM-0 t0 pM-M bM-M rM-M s0-1 lM-M n7";
        // A tie too is left out of the ties once the games are full, but it still ends the streak.
        QTest::newRow("a tie") << "Ann 13/2, Chip@5 13/3"
                               << "gM wM-0 t0 pM-M bM-M rM-M s0-0 lM-M n7";
        // Network games are games: once those are full, neither is counted.
        QTest::newRow("a network game") << "net Ann 15/3, Chip@5 11/2"
                                        << "gM wM-0 t0 pM-M bM-M rM-M sM-0 lM-M n7";
    }
    void countsStopAtTheirLargest() {
        QFETCH(QString, game);
        QFETCH(QString, record);
        constexpr int kMax = std::numeric_limits<int>::max();
        PairingRecord full;
        full.players = {PlayerIdentity::person(QStringLiteral("Ann")),
                        PlayerIdentity::machine(QStringLiteral("Chip"), 5)};
        // Games, wins and ties must agree for the record to be read back: here the largest count
        // equals the largest count of wins plus 0, with no ties.
        full.games = kMax;
        // Well below the limit on purpose: a network game wrongly counted would show as n8, which
        // a count already at its largest could not reveal.
        full.networkGames = 7;
        full.wins = {kMax, 0};
        full.pairs = {kMax, kMax};
        full.bestGame = {kMax, kMax};
        full.longestRun = {kMax, kMax};
        full.streak = {kMax, 0};
        full.longestStreak = {kMax, kMax};
        full.lastPlayed = QDateTime(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
        RecordBook book(std::vector<PairingRecord>{full});
        // The book must still report the game as added, though most counts cannot move.
        QVERIFY(book.add(gamesFrom(game).front(), full.lastPlayed.addSecs(60)));
        QCOMPARE(recordText(book.pairings().front()),
                 QString(record).replace(QLatin1Char('M'), QString::number(kMax)));
        // Writing and reading back must give an equal book, so a record at its limits is still one
        // that the reader accepts.
        const RecordsFile::Decoded again = RecordsFile::decode(RecordsFile::encode(book));
        QCOMPARE(again.status, RecordsFile::Status::Read);
        QCOMPARE(again.book, book);
    }

    // Who a player is to the records: a person by name, a computer by name and skill; the
    // seats do not matter. Most recent pairing first.
    void pairingsAreTheirPlayersAsTheGameSawThem_data() {
        // The columns are the games, how many of them the book accepted, and the pairings
        // expected, the most recently played first.
        QTest::addColumn<QString>("games");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<QStringList>("pairings");

        QTest::newRow("the same two players")
            << "Ann 14/1, Chip@5 12/1; Ann 10/1, Chip@5 16/1" << 2 << QStringList{"Ann|Chip@5"};
        QTest::newRow("a renamed person is someone new")
            << "Ann 14/1, Chip@5 12/1; Anne 14/1, Chip@5 12/1" << 2
            << QStringList{"Anne|Chip@5", "Ann|Chip@5"};
        QTest::newRow("names differ in letter case")
            << "Ann 14/1, Bob 12/1; ann 14/1, Bob 12/1" << 2 << QStringList{"ann|Bob", "Ann|Bob"};
        QTest::newRow("a computer at another skill is someone new")
            << "Ann 14/1, Chip@5 12/1; Ann 14/1, Chip@6 12/1" << 2
            << QStringList{"Ann|Chip@6", "Ann|Chip@5"};
        QTest::newRow("the computer's other name is someone new")
            << "Ann 14/1, Chip@5 12/1; Ann 14/1, Meg@5 12/1" << 2
            << QStringList{"Ann|Meg@5", "Ann|Chip@5"};
        // The name is the same on both sides, but being a person or a computer is part of the
        // identity, so this is a pairing of two different players and counts.
        QTest::newRow("a person and a computer of the same name differ")
            << "Chip 14/1, Chip@5 12/1" << 1 << QStringList{"Chip|Chip@5"};
        QTest::newRow("seats swapped: the same pairing")
            << "Ann 14/1, Bob 12/1; Bob 14/1, Ann 12/1" << 2 << QStringList{"Ann|Bob"};
        // Ann against Bob is played first and third. The third game moves their pairing ahead of
        // the one with Chip, and it stays listed as Ann|Bob although Bob then sat in seat 1.
        QTest::newRow("a pairing played again comes first")
            << "Ann 14/1, Bob 12/1; Ann 14/1, Chip@5 12/1; Bob 14/1, Ann 12/1" << 3
            << QStringList{"Ann|Bob", "Ann|Chip@5"};
        QTest::newRow("two computers are not recorded")
            << "Chip@5 14/1, Meg@7 12/1" << 0 << QStringList{};
        // The second game is refused, so only one is recorded and the earlier pairing keeps its
        // place.
        QTest::newRow("two computers between recorded games change nothing")
            << "Ann 14/1, Chip@5 12/1; Chip@5 14/1, Meg@5 12/1" << 1 << QStringList{"Ann|Chip@5"};
        QTest::newRow("one player twice is no pairing")
            << "Ann 14/1, Ann 12/1" << 0 << QStringList{};
        ;
        // Names are kept to the longest the game shows: cut, longer names are one player.
        const QString x40 = QString(40, QLatin1Char('X'));
        // The rows below rely on the limit being at most 40 characters: their names are 40 equal
        // letters and a different last one, and only a cut before that last letter makes them one.
        const QString kept = QString(kMaxRecordedNameLength, QLatin1Char('X'));
        QTest::newRow("names cut to the limit: one player")
            << x40 + "a 14/1, Chip@5 12/1; " + x40 + "b 10/1, Chip@5 16/1" << 2
            << QStringList{kept + "|Chip@5"};
        // The check for one player on both sides has to come after the cut. Compared at full
        // length, the two names would still differ and be recorded.
        QTest::newRow("two names that are one when cut are no pairing")
            << x40 + "a 14/1, " + x40 + "b 12/1" << 0 << QStringList{};
    }
    // Besides the list and its order, each pairing is looked up with its players the wrong way
    // round, since a search must find it whichever player is named first.
    void pairingsAreTheirPlayersAsTheGameSawThem() {
        QFETCH(QString, games);
        QFETCH(QStringList, pairings);
        int recorded = 0;
        const RecordBook book = bookFrom(games, &recorded);
        QTEST(recorded, "recorded");
        QStringList found;
        for (const PairingRecord& r : book.pairings())
            found << playerText(r.players[0]) + QLatin1Char('|') + playerText(r.players[1]);
        QCOMPARE(found, pairings);
        for (const QString& pairing : pairings) {
            const QStringList two = pairing.split(QLatin1Char('|'));
            QVERIFY(book.find(playerFrom(two[1]), playerFrom(two[0])));
        }
    }

    // The follower of the engine, fed its events as a script:
    //   "d" a deal, "1+" player 1 took a pair, "2-" player 2 missed, "o26-26" the game's end
    //   with those final scores (2 a pair).
    void theRecorderTurnsEventsIntoFinishedGames_data() {
        // The final scores of a script need not match the pairs taken in it. The record takes its
        // pairs from the scores, halved, and only its runs from the judged turns.
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("record"); // of Player One against Player Two; "" for none

        // Player 1 takes two pairs in one turn and one in a later turn, so the longest run is 2,
        // not 3. The scores 28-24 give 14-12 pairs.
        QTest::newRow("runs are counted per turn") << "person,person"
                                                   << "d 1+ 1+ 1- 2+ 2+ 2+ 2- 1+ 1- o28-24"
                                                   << "g1 w1-0 t0 p14-12 b14-12 r2-3 s1-0 l1-0";
        // The miss between them keeps the first pair apart from the last two: the run is 2. Player
        // 2 only misses and has a run of 0.
        QTest::newRow("a run ends with its turn") << "person,person"
                                                  << "d 1+ 1- 2- 1+ 1+ o40-12"
                                                  << "g1 w1-0 t0 p20-6 b20-6 r2-0 s1-0 l1-0";
        // No miss follows the four pairs at the end, so the run has to be counted as it grows or
        // at the end of the game, not only when a turn is lost.
        QTest::newRow("the game's last pair ends a run too")
            << "person,person"
            << "d 2+ 2- 1+ 1+ 1+ 1+ o8-2"
            << "g1 w1-0 t0 p4-1 b4-1 r4-1 s1-0 l1-0";
        QTest::newRow("a tie") << "person,computer"
                               << "d 1+ 1- 2+ o26-26"
                               << "g1 w0-0 t1 p13-13 b13-13 r1-1 s0-0 l0-0";
        // The run of four belongs to the deal that was dropped. Were it not cleared by the new
        // deal, the record would read r4-1 instead of r0-1.
        QTest::newRow("a game dealt over is not counted")
            << "person,person"
            << "d 1+ 1+ 1+ 1+ 1- d 2+ 2- o20-32"
            << "g1 w0-1 t0 p10-16 b10-16 r0-1 s0-1 l0-1";
        QTest::newRow("a game that never ends is not counted") << "person,person"
                                                               << "d 1+ 1+ 1- 2+ d 1+"
                                                               << "";
        QTest::newRow("two computers are not recorded") << "computer,computer"
                                                        << "d 1+ 1- 2+ o30-22"
                                                        << "";
        // The first end closes the deal, so the second finds no game in progress and adds nothing.
        QTest::newRow("an end seen twice counts once") << "person,person"
                                                       << "d 1+ o30-22 o30-22"
                                                       << "g1 w1-0 t0 p15-11 b15-11 r1-0 s1-0 l1-0";
        QTest::newRow("an end without its deal is not counted") << "person,person"
                                                                << "1+ o30-22"
                                                                << "";
        // The scores halve to 15-11 and 10-16, which add up to p25-27. Each side has won once, so
        // both longest streaks are 1 while only the latest winner has a current one.
        QTest::newRow("two games in a row") << "person,computer"
                                            << "d 1+ 1- o30-22 d 2+ 2+ 2- o20-32"
                                            << "g2 w1-1 t0 p25-27 b15-16 r1-2 s0-1 l1-1";
    }
    // Feeds the script to the recorder step by step and reads the result from the store. An empty
    // expected record means that no pairing was made and that nobody was told of one.
    void theRecorderTurnsEventsIntoFinishedGames() {
        QFETCH(QString, kinds);
        QFETCH(QString, events);
        QFETCH(QString, record);
        OptionValues options;
        CommonVariables common;
        const QStringList kind = kinds.split(QLatin1Char(','));
        for (size_t i = 1; i <= 2; ++i)
            options.player[i].kind = kind[static_cast<int>(i) - 1] == QLatin1String("computer")
                                         ? PlayerKind::Computer
                                         : PlayerKind::Person;
        // Comes after the kinds are set, because the names given depend on whether a seat holds a
        // person or a computer.
        SetPlayerNames(options, common);
        RecordStore store(QString{}); // the session only: no file
        SeatsAtOneTable atOneTable{options, common};
        // Passed by reference, so the recorder reads this very object instead of a copy of it, and
        // sees the seats as the options have them at each reading.
        GameRecorder recorder(std::ref(atOneTable), store,
                              [] { return QDateTime::currentDateTimeUtc(); });
        int recordedCalls = 0;
        // Counts the notices the recorder gives, which must come once for each recorded game and
        // not at all for one it refuses.
        recorder.recorded = [&] {
            ++recordedCalls;
        };

        // The letters are tried first. What is left is a player's digit and a sign: "2+" is
        // judged(2, true) and "2-" is judged(2, false).
        for (const QString& e : events.split(QLatin1Char(' '))) {
            if (e == QLatin1String("d"))
                recorder.dealt();
            else if (e.startsWith(QLatin1Char('o')))
                recorder.gameOver(e.mid(1).section('-', 0, 0).toInt(),
                                  e.mid(1).section('-', 1, 1).toInt());
            else
                recorder.judged(e.left(1).toInt(), e.endsWith(QLatin1Char('+')));
        }
        const auto& pairings = store.book().pairings();
        if (record.isEmpty()) {
            QVERIFY(pairings.empty());
            QCOMPARE(recordedCalls, 0);
            return;
        }
        QCOMPARE(pairings.size(), size_t(1));
        QCOMPARE(pairings.front().players[0], identityOf(options, common, 1));
        QCOMPARE(pairings.front().players[1], identityOf(options, common, 2));
        QCOMPARE(recordText(pairings.front()), record);
        QCOMPARE(recordedCalls, pairings.front().games);
    }

    // Over the network, the session gives the players as the network game shows them. The
    // script of the test above, and: "n" the players below from now on, over the network;
    // "l" back to the options' players at this keyboard; "a" the game in progress abandoned
    // (a broken rule, a lost connection).
    void theRecorderMarksNetworkGamesAndDropsAbandonedOnes_data() {
        // The network column names the players by seat, which may differ from the order in the
        // expected records, where a person comes before a computer.
        QTest::addColumn<QString>("network"); // the network game's players, seat 1|seat 2
        QTest::addColumn<QString>("events");
        QTest::addColumn<QStringList>("records"); // "players: record", most recent first

        const QString annBob = QStringLiteral("Ann|Bob");
        const QString oneGame = QStringLiteral("g1 w1-0 t0 p15-11 b15-11 r1-0 s1-0 l1-0");
        QTest::newRow("a network game is recorded under the network's players, marked")
            << annBob << "n d 1+ 1- 2+ o30-22"
            << QStringList{"Ann|Bob: g1 w1-0 t0 p15-11 b15-11 r1-1 s1-0 l1-0 n1"};
        QTest::newRow("the other machine's computer by its name and skill")
            << "Ann|Meg@7"
            << "n d 2+ 2+ 2- o20-32"
            << QStringList{"Ann|Meg@7: g1 w0-1 t0 p10-16 b10-16 r0-2 s0-1 l0-1 n1"};
        // The scores 30-22 are by seat, Chip's first. Bob is listed first, so the record reads
        // p11-15 and the win counts for side 2.
        QTest::newRow("the guest's machine: its person in seat two")
            << "Chip@5|Bob"
            << "n d 1+ o30-22"
            << QStringList{"Bob|Chip@5: g1 w0-1 t0 p11-15 b11-15 r0-1 s0-1 l0-1 n1"};
        QTest::newRow("abandoned: no trace") << annBob << "n d 1+ 1+ a o30-22" << QStringList{};
        // The run of three before the abandoning must not reach the next game, whose longest run
        // is 1.
        QTest::newRow("abandoned, then the next deal counts")
            << annBob << "n d 1+ 1+ 1+ a d 1+ o30-22" << QStringList{"Ann|Bob: " + oneGame + " n1"};
        QTest::newRow("a local game abandoned") << annBob << "d 1+ a o30-22" << QStringList{};
        // Going back to the local players abandons the deal. The end that follows is recorded
        // neither for the network players nor for the local ones.
        QTest::newRow("the network game ends in the middle of a game")
            << annBob << "n d 1+ l o30-22" << QStringList{};
        // The deal began under the local players, so the change of seats drops it. Otherwise its
        // end would be credited to Ann and Bob, who did not play it.
        QTest::newRow("players given after the deal: that game is not theirs")
            << annBob << "d 1+ n o30-22" << QStringList{};
        // The second "n" changes no seats, so the game in progress goes on and is recorded as
        // usual.
        QTest::newRow("the same players given again change nothing")
            << annBob << "n d 1+ n o30-22" << QStringList{"Ann|Bob: " + oneGame + " n1"};
        QTest::newRow("back at one keyboard: the options' players, not marked")
            << annBob << "n d 1+ o30-22 l d 1+ o30-22"
            << QStringList{"Player One|Player Two: " + oneGame, "Ann|Bob: " + oneGame + " n1"};
        QTest::newRow("two computers over the network are not recorded")
            << "Chip@5|Meg@7"
            << "n d 1+ o30-22" << QStringList{};
        ;
        // "x2": player 2 left the deal unfinished.
        QTest::newRow("a deal left unfinished, with the pairs taken until then")
            << annBob << "n d 1+ 1+ 1- 2+ 2+ 2+ x2"
            << QStringList{"Ann|Bob: g0 w0-0 t0 p0-0 b0-0 r0-0 s0-0 l0-0 u0-1"};
        // Only the two finished games count: p30-22 and n2. The end with 20-32 comes after the
        // deal was left and is ignored. Leaving broke Ann's streak, so the last win makes it 1
        // again and the longest stays 1.
        QTest::newRow("after a deal left, its end is not counted; the next deal is")
            << annBob << "n d 1+ o30-22 d 2+ x1 o20-32 d 1+ o30-22"
            << QStringList{"Ann|Bob: g2 w2-0 t0 p30-22 b15-11 r1-0 s1-0 l1-0 n2 u1-0"};
        // The first "x2" has no deal to leave. The second closes the deal, so the two that follow
        // find none, and the text ends in u0-1.
        QTest::newRow("a deal left before any deal, or twice, is nothing more")
            << annBob << "n x2 d 2+ x2 x2 x1"
            << QStringList{"Ann|Bob: g0 w0-0 t0 p0-0 b0-0 r0-0 s0-0 l0-0 u0-1"};
    }
    void theRecorderMarksNetworkGamesAndDropsAbandonedOnes() {
        QFETCH(QString, network);
        QFETCH(QString, events);
        QFETCH(QStringList, records);
        OptionValues options;
        CommonVariables common;
        SetPlayerNames(options, common);
        RecordStore store(QString{});
        SeatsAtOneTable atOneTable{options, common};
        // The seats of a network game: the other machine's player at seat 2.
        std::optional<Seats> acrossMachines;
        // Chooses the seats at each reading, so the script can change them while the recorder
        // lives. The return type is written out because a lambda would otherwise return a copy of
        // the seats.
        GameRecorder recorder(
            [&]() -> const Seats& { return acrossMachines ? *acrossMachines : atOneTable(); },
            store, [] { return QDateTime::currentDateTimeUtc(); });
        const QStringList seats = network.split(QLatin1Char('|'));
        const std::array<PlayerIdentity, 2> remote{playerFrom(seats[0]), playerFrom(seats[1])};
        Seats remoteSeats;
        for (int i = 1; i <= 2; ++i) {
            const PlayerIdentity& who = remote[static_cast<size_t>(i - 1)];
            remoteSeats[i].kind = who.computer ? PlayerKind::Computer : PlayerKind::Person;
            remoteSeats[i].name = who.name;
            remoteSeats[i].skill = who.skill;
            // Seat 1 is at this machine and seat 2 at the other. The recorder is given no other
            // sign of a network game than the seats it reads.
            remoteSeats[i].here = i == 1;
        }
        // Taken once, since the options do not change during the script. After every step the
        // recorder's players are compared with these or with the remote ones.
        const std::array<PlayerIdentity, 2> local{identityOf(options, common, 1),
                                                  identityOf(options, common, 2)};

        for (const QString& e : events.split(QLatin1Char(' '))) {
            if (e == QLatin1String("d"))
                recorder.dealt();
            // The session abandons the game in progress whenever the seats change hands.
            else if (e == QLatin1String("n")) {
                // Only the first "n" abandons. Repeated while the network players are already
                // seated, it leaves the game alone. The abandoning comes before the change, while
                // the seats are still those of the game being dropped.
                if (!acrossMachines)
                    recorder.abandon();
                acrossMachines = remoteSeats;
            } else if (e == QLatin1String("l")) {
                // The same the other way: "l" drops the game only if network players were seated,
                // and does so before they are removed.
                if (acrossMachines)
                    recorder.abandon();
                acrossMachines.reset();
            } else if (e == QLatin1String("a"))
                recorder.abandon();
            else if (e.startsWith(QLatin1Char('x')))
                recorder.leftUnfinished(e.mid(1).toInt());
            else if (e.startsWith(QLatin1Char('o')))
                recorder.gameOver(e.mid(1).section('-', 0, 0).toInt(),
                                  e.mid(1).section('-', 1, 1).toInt());
            else
                recorder.judged(e.left(1).toInt(), e.endsWith(QLatin1Char('+')));
            // Who a game would be recorded under, as the Records window asks.
            QCOMPARE(recorder.players(), recorder.isNetwork() ? remote : local);
        }
        QStringList found;
        for (const PairingRecord& r : store.book().pairings())
            found << playerText(r.players[0]) + QLatin1Char('|') + playerText(r.players[1]) +
                         QStringLiteral(": ") + recordText(r);
        // Compares whole lists, so the order of the pairings, most recent first, is checked along
        // with their records.
        QCOMPARE(found, records);
    }

    // The history keeps each game and each deal left in the record's own order of sides,
    // whichever seat each took, with what the chart and the list show of it.
    void theHistoryFollowsTheRecordsSides_data() {
        // The two notations count the leaver differently: in the games column "left1" and "left2"
        // are seats from 1, in the history column "left0" and "left1" are the record's sides from
        // 0.
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("history");
        // Bob is side 1 from the first game on. The second game has Ann in seat 1 with 14 pairs,
        // so it is kept as 12-14.
        QTest::newRow("seats swapped")
            << "Bob 10/1, Ann 16/2; net Ann 14/1, Bob 12/3; Bob 13/1, Ann 13/1"
            << "10-16 net:12-14 13-13";
        // Ann leaves both times, first from seat 2 and then from seat 1, and is side 0 of the
        // record in each. The 8-3 of the first left deal is turned round to 3-8.
        QTest::newRow("a deal left by either side")
            << "Ann 15/1, Chip@5 11/1; left2 Chip@5 8/0, Ann 3/0; net left1 Ann 5/0, Chip@5 6/0"
            << "15-11 left0:3-8 net:left0:5-6";
        // A deal has 26 pairs. Ann's 30 is cut to 26, which leaves none for Bob's 12, giving 26-0.
        // The -3 is raised to 0 and Bob's 12 fits, giving 0-12.
        QTest::newRow("pairs beyond a deal are held to it")
            << "Ann 30/1, Bob 12/1; Ann -3/0, Bob 12/1"
            << "26-0 0-12";
    }
    // Each entry must also carry its own time: bookFrom adds the events a minute apart, so entry 2
    // ended at 20:02.
    void theHistoryFollowsTheRecordsSides() {
        QFETCH(QString, games);
        const RecordBook book = bookFrom(games);
        QCOMPARE(book.pairings().size(), size_t(1));
        QTEST(historyText(book.pairings().front().history), "history");
        const auto& history = book.pairings().front().history;
        for (size_t i = 0; i < history.size(); ++i)
            QCOMPARE(history[i].ended, QDateTime(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC)
                                           .addSecs(60 * static_cast<int>(i)));
    }

    // A person's games alone: counted, the fewest turns kept, each game in the history.
    void gamesAloneKeepTheirTurns_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("best");
        QTest::newRow("one game") << "Ann" << QList<int>{40} << 1 << 40;
        QTest::newRow("the fewest stays the best")
            << "Ann" << QList<int>{40, 33, 36, 33, 51} << 5 << 33;
        // Counts of 0 and -2 are refused, so the only game is the one of 35 turns. Without that
        // check the best would become 0 or less.
        QTest::newRow("no turn is no game") << "Ann" << QList<int>{0, 35, -2} << 1 << 35;
        QTest::newRow("a computer alone is not recorded") << "Chip@5" << QList<int>{30} << 0 << 0;
    }
    void gamesAloneKeepTheirTurns() {
        QFETCH(QString, player);
        QFETCH(QList<int>, turns);
        RecordBook book;
        QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
        QStringList kept;
        QDateTime last;
        for (int t : turns) {
            // The clock moves on for refused games too, so the time of last play tells whether a
            // refused game changed the record: after 0, 35 and -2 it must be that of the 35.
            when = when.addSecs(60);
            if (book.add(SoloGame{playerFrom(player), t}, when)) {
                kept << QStringLiteral("turns%1").arg(t);
                last = when;
            }
        }
        // There is no record when every game was refused, as for a computer. The checks below then
        // compare zeros and an empty history instead of following a null pointer.
        const SoloRecord* r = book.findSolo(playerFrom(player));
        QTEST(r ? r->games : 0, "games");
        QTEST(r ? r->bestTurns : 0, "best");
        QCOMPARE(r ? historyText(r->history) : QString(), kept.join(QLatin1Char(' ')));
        if (r)
            QCOMPARE(r->lastPlayed, last);
        // Games alone are no pairing.
        QVERIFY(book.pairings().empty());
    }

    // The chart's sentence, from a table of histories: what a screen reader hears of the
    // chart, and what stands under it.
    void theChartReadsAsASentence_data() {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("no history yet")
            << ""
            << "No games to show yet: the history begins with the next game.";
        // The order is two wins, a loss, a tie, then three wins: 5 won, 1 lost, 1 tied. The best
        // streak is the last three, since the loss and the tie each end one.
        QTest::newRow("wins, a loss, a tie and a streak")
            << "15-11 16-10 11-15 13-13 20-6 14-12 17-9"
            << "Latest games: 7. Ann won 5, lost 1, tied 1; best streak 3.";
        // Side 1 is Bob here. Ann's three wins join into a streak of 3 across the deals he left,
        // which are counted apart and not among the latest games.
        QTest::newRow("the other side leaving does not end a streak")
            << "15-11 left1:3-8 16-10 net:left1:2-9 17-9"
            << "Latest games: 3. Ann won 3, lost 0, tied 0; best streak 3. Deals left "
               "unfinished: Ann 0, Bob 2.";
        // Ann leaves between her two wins, so neither streak gets past 1, though no game was lost
        // between them.
        QTest::newRow("leaving ends the leaver's streak")
            << "15-11 left0:3-8 16-10 12-14"
            << "Latest games: 3. Ann won 2, lost 1, tied 0; best streak 1. Deals left "
               "unfinished: Ann 1, Bob 0.";
        QTest::newRow("only deals left")
            << "left1:0-2"
            << "Latest games: 0. Ann won 0, lost 0, tied 0; best streak 0. Deals "
               "left unfinished: Ann 0, Bob 1.";
        // The 60 entries are 10 wins, 49 losses and a deal left. The 10 wins are cut away as the
        // oldest, and the deal left takes up a place of its own, so 49 games are told of.
        QTest::newRow("only the latest the chart shows")
            << QStringLiteral("14-12 ").repeated(10) + QStringLiteral("12-14 ").repeated(49) +
                   "left0:1-1"
            << "Latest games: 49. Ann won 0, lost 49, tied 0; best streak 0. Deals left "
               "unfinished: Ann 1, Bob 0.";
        QTest::newRow("games alone") << "turns40 turns33 turns36"
                                     << "Latest games alone: 3. Fewest turns: 33; latest game: 36.";
    }
    // The history is cut to what the chart shows before the sentence is made from it. Entries of
    // games alone go to a sentence of their own, told apart here by how the text begins.
    void theChartReadsAsASentence() {
        QFETCH(QString, history);
        const std::vector<HistoryEntry> entries = historyFrom(history);
        const auto latest = latestEntries(entries, kChartEntries);
        const bool alone = history.startsWith(QLatin1String("turns"));
        QTEST(alone ? RecordSummary::ofSolo(latest)
                    : RecordSummary::ofPairing(latest,
                                               {QStringLiteral("Ann"), QStringLiteral("Bob")}),
              "sentence");
    }

    // Names are set into the sentence as they are: one holding "%3" stays so, and one that
    // runs right to left is set off.
    void theChartsSentenceTakesNamesAsTheyAre() {
        // One game and one deal left, so that both names appear twice. If the names were put in by
        // one replacement after another, a "%1" inside a name would be taken for a place to fill.
        const auto entries = historyFrom(QStringLiteral("15-11 left1:3-8"));
        QCOMPARE(
            RecordSummary::ofPairing(entries, {QStringLiteral("Ann %3"), QStringLiteral("%1")}),
            QStringLiteral("Latest games: 1. Ann %3 won 1, lost 0, tied 0; best streak 1. "
                           "Deals left unfinished: Ann %3 0, %1 1."));
        const QString arabic = QStringLiteral("\u0633\u0627\u0645\u064A");
        // The two characters are Unicode's first strong isolate and its end. Between them the name
        // keeps its own direction without reordering the words and numbers around it.
        QVERIFY(RecordSummary::ofPairing(entries, {arabic, QStringLiteral("Bob")})
                    .contains(QChar(0x2068) + arabic + QChar(0x2069) + QStringLiteral(" won 1")));
    }

    // The game's own names and skills: a computer that meets a person called Chip is Meg.
    void identitiesAreTheNamesTheGameShows() {
        OptionValues options;
        CommonVariables common;
        options.player[1].typedName = QStringLiteral("Chip");
        options.player[2].kind = PlayerKind::Computer;
        options.player[2].skill = 7;
        // The names are settled here from the typed name and the kinds. The person has taken Chip,
        // so the computer gets its other name.
        SetPlayerNames(options, common);
        QCOMPARE(identityOf(options, common, 1), PlayerIdentity::person(QStringLiteral("Chip")));
        QCOMPARE(identityOf(options, common, 2), PlayerIdentity::machine(QStringLiteral("Meg"), 7));
        // A person's skill slider is not part of who they are.
        options.player[1].skill = 2;
        QCOMPARE(identityOf(options, common, 1), PlayerIdentity::person(QStringLiteral("Chip")));
    }

    // The real engine, followed by the recorder: a person against the computer, played to the
    // end with the person's turns scripted; the record holds the engine's own scores.
    void aGameThroughTheEngineIsRecordedWithItsScores_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("skill");
        QTest::newRow("seed 1, novice") << 1 << 0;
        QTest::newRow("seed 7, middling") << 7 << 5;
        QTest::newRow("seed 23, expert") << 23 << 10;
    }
    void aGameThroughTheEngineIsRecordedWithItsScores() {
        QFETCH(int, seed);
        QFETCH(int, skill);
        GameFixture game(static_cast<uint64_t>(seed));
        // With no waiting set, the scripted game needs little of the host's clock to reach its
        // end.
        game.setDelays(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"));
        game.options.player[2].skill = skill;
        game.setKinds(PlayerKind::Person, PlayerKind::Computer);
        RecordStore store(QString{});
        GameRecorder recorder([&]() -> const Seats& { return game.session.seats(); }, store,
                              [] { return QDateTime::currentDateTimeUtc(); });
        // Set before the start, so that the recorder sees the first deal. An end without its deal
        // would not be recorded.
        game.engine.setObserver(&recorder);
        game.start();

        // A game dealt over half way is forgotten.
        game.press(game.positionsOfRank(game.cards(1, CardRank))[0]);
        // The second card of the same rank as the one just pressed, so a pair is taken before the
        // new deal. That pair must not reach the record, which is to hold one game.
        game.press(game.positionsOfRank(game.cards(1, CardRank))[1]);
        game.engine.NewGame();

        // The person takes three pairs, then misses, every turn it has: its longest run is
        // three unless fewer pairs were left.
        const auto onTableOf = [&](int rank) {
            // Gathers the positions where cards of this rank still lie. Cards leave the table two
            // at a time, so a rank that is left at all has at least two.
            std::vector<int> left;
            for (int p : game.positionsOfRank(rank))
                if (game.cards.isOnTable(p))
                    left.push_back(p);
            return left;
        };
        int personRun = 0;
        int personLongest = 0;
        // The guard ends the loop after 1000 steps if play gets stuck, so the test fails at the
        // check below instead of hanging.
        for (int guard = 0; game.cards.onTableCount() > 0 && guard < 1000; ++guard) {
            // While the computer has the turn, or the engine is busy, a press is not the person's
            // to make. The host's clock is moved on by half a second and the state looked at
            // again.
            if (game.engine.seats().isComputer(game.engine.currentPlayer()) || game.engine.busy()) {
                game.host.runUntil(game.host.now + 0.5);
                continue;
            }
            std::vector<int> ranksLeft;
            for (int rank = 0; rank <= 12; ++rank)
                if (!onTableOf(rank).empty())
                    ranksLeft.push_back(rank);
            // Missing on purpose takes two different ranks. With one rank left the person has to
            // go on taking pairs, so its run can pass three at the very end.
            if (personRun < 3 || ranksLeft.size() == 1) {
                const std::vector<int> pair = onTableOf(ranksLeft[0]);
                game.press(pair[0]);
                game.press(pair[1]);
                personLongest = std::max(personLongest, ++personRun);
            } else {
                // One card each of two ranks is a sure miss. It ends the turn, which is why the
                // run starts from zero again.
                game.press(onTableOf(ranksLeft[0])[0]);
                game.press(onTableOf(ranksLeft[1])[0]);
                personRun = 0;
            }
        }
        // Shows that the loop ended because the table was cleared and not because the guard ran
        // out.
        QCOMPARE(game.cards.onTableCount(), 0);
        QVERIFY(game.host.winnerShown);

        const auto& pairings = store.book().pairings();
        QCOMPARE(pairings.size(), size_t(1));
        const PairingRecord& r = pairings.front();
        QCOMPARE(r.players[0], PlayerIdentity::person(QStringLiteral("Player One")));
        QCOMPARE(r.players[1], PlayerIdentity::machine(QStringLiteral("Chip"), skill));
        QCOMPARE(r.games, 1);
        // The engine scores 2 for a pair, so half its score is the number of pairs, and both sides
        // together must have the 26 of a whole deal.
        QCOMPARE(r.pairs[0], game.engine.score(1) / 2);
        QCOMPARE(r.pairs[1], game.engine.score(2) / 2);
        QCOMPARE(r.pairs[0] + r.pairs[1], 26);
        QCOMPARE(r.longestRun[0], personLongest);
        // The computer's turns are not scripted, so its longest run is only bounded: at most the
        // pairs it took, and above zero exactly when it took one.
        QVERIFY(r.longestRun[1] <= r.pairs[1]);
        QCOMPARE(r.longestRun[1] > 0, r.pairs[1] > 0);
        QCOMPARE(r.wins[0] + r.wins[1] + r.ties, 1);
        // A tie gives no win to side 1, so equal scores expect 0 here, and the check above has
        // that game among the ties.
        QCOMPARE(r.wins[0], game.engine.score(1) > game.engine.score(2) ? 1 : 0);
    }

    // Two computers play game after game on their own; none of them is recorded.
    void computersPlayingEachOtherLeaveNoRecord() {
        GameFixture game(5);
        game.setDelays(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("1"));
        game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
        RecordStore store(QString{});
        GameRecorder recorder([&]() -> const Seats& { return game.session.seats(); }, store,
                              [] { return QDateTime::currentDateTimeUtc(); });
        game.engine.setObserver(&recorder);
        game.start();
        // Waits on the host's clock until four deals are counted, with a limit so that a game that
        // stalls fails the test. The book must then hold nothing.
        QVERIFY(game.host.runUntil([&] { return game.host.deals >= 4; }, 36000));
        QVERIFY(store.book().isEmpty());
    }
};

// Runs without a window system, as none of these tests shows a window. The class is declared in a
// source file, so the code generated for its slots has to be included after it.
QTEST_GUILESS_MAIN(RecordBookTest)
#include "test_record_book.moc"
