// The records file: its text read back as written, damaged and unknown files set aside and
// never overwritten, a folder that cannot be written, and two copies of the program adding to
// one file. Every test works in a temporary folder of its own, never in the user's data.
#include "RecordStore.h"
#include "RecordsFile.h"
#include "RecordsTestData.h"
#include "SmallDisk.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace {

// The figures agree with each other, as the reader demands: 1 + 1 wins and 1 tie make 3 games, and
// 40 + 38 pairs are 3 deals of 26. Tests below alter this text by replacing exact pieces of it,
// spaces included. A piece that is not found is left as it is without any error, so laying the
// text out differently means changing those pieces too.
const char* const kOneRecord = R"({
  "format": "Pairlore records", "version": 1,
  "pairings": [ {
    "players": [ {"kind": "person", "name": "Ann"}, {"kind": "computer", "name": "Chip", "skill": 5} ],
    "games": 3, "ties": 1, "wins": [1, 1], "pairs": [40, 38], "bestGame": [16, 14],
    "longestRun": [5, 4], "streak": [0, 1], "longestStreak": [1, 1],
    "lastPlayed": "2024-05-01T20:15:00.000Z" } ] })";

// kOneRecord as the program writes it: compact, members in alphabetical order. Records of
// games at one keyboard have been written this way since the first version; a program that
// also plays over the network must write them byte for byte the same.
const char* const kOneRecordWritten =
    R"({"format":"Pairlore records","pairings":[{"bestGame":[16,14],"games":3,)"
    R"("lastPlayed":"2024-05-01T20:15:00.000Z","longestRun":[5,4],"longestStreak":[1,1],)"
    R"("pairs":[40,38],"players":[{"kind":"person","name":"Ann"},)"
    R"({"kind":"computer","name":"Chip","skill":5}],"streak":[0,1],"ties":1,"wins":[1,1]}],)"
    R"("version":1})";

// Puts another member just behind "games" in the pairing. The member has to bring its own closing
// comma, as in "networkGames": 2, because "ties" follows straight after it.
QByteArray oneRecordWith(const char* member) {
    return QByteArray(kOneRecord).replace("\"games\": 3,", QByteArray("\"games\": 3, ") + member);
}

// Folders are listed as well as files, so a test that compares the whole list also notices a
// folder it did not expect. Sorted by name, "records-set-aside-1.json" comes before
// "records.json", since '-' sorts before '.'.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// One game that Ann wins 15 pairs to 11, with longest runs of 4 and 3, against Chip of skill 5.
// Ann is the first player, which runWriter() relies on when it puts another name in her place.
GameResult annBeatsChip() {
    return gamesFrom(QStringLiteral("Ann 15/4, Chip@5 11/3")).front();
}

// A fixed moment in UTC keeps the expected results free of the machine's clock and time zone. It
// is later than the dates in kOneRecord.
const QDateTime kEvening(QDate(2024, 5, 2), QTime(21, 30), Qt::UTC);

// A second program for the two-copies test: the test binary started again with these set in
// its environment records this many games of this person against Chip.
constexpr char kWriterFolder[] = "PAIRLORE_TEST_RECORDS_FOLDER";
// Only the folder's variable makes main() act as a writer; this one just names the person the
// writer plays as.
constexpr char kWriterName[] = "PAIRLORE_TEST_RECORDS_NAME";
// Shared by the writer, which plays this many games, and by the parent, which expects exactly this
// count in each pairing.
constexpr int kWriterGames = 60;

// Runs in the child process and answers through its exit code, which the parent checks. A true
// from record() is not enough here: it is also returned when the game was counted in memory but
// the write failed, so hasUnsaved() is asked after each game.
int runWriter() {
    RecordStore store(qEnvironmentVariable(kWriterFolder));
    GameResult game = annBeatsChip();
    // Each writer plays under a name of its own, so the two end up as two pairings and a lost game
    // shows in one writer's count.
    game.players[0] = PlayerIdentity::person(qEnvironmentVariable(kWriterName));
    for (int i = 0; i < kWriterGames; ++i)
        if (!store.record(game, kEvening.addSecs(i)) || store.hasUnsaved())
            return 1;
    return 0;
}

// A book of `count` pairings, Ann against people named by number, one game each.
RecordBook bookOf(int count) {
    // The figures must pass the reader's checks, since the book is written out and read back: 1
    // win and no tie make 1 game. Every pairing gets the same lastPlayed, so only the place in the
    // list tells which is kept when some have to go.
    std::vector<PairingRecord> pairings;
    pairings.reserve(size_t(count));
    PairingRecord r;
    // The empty second name is only a placeholder; the loop fills it in before each copy is
    // stored.
    r.players = {PlayerIdentity::person(QStringLiteral("Ann")), PlayerIdentity::person({})};
    r.games = 1;
    r.wins = {1, 0};
    r.pairs = {14, 12};
    r.bestGame = {14, 12};
    r.longestRun = {4, 3};
    r.streak = {1, 0};
    r.longestStreak = {1, 0};
    r.lastPlayed = kEvening;
    for (int i = 0; i < count; ++i) {
        // The number makes each pairing a different one. It also makes their texts differ in
        // length by a few digits, so a size worked out from one pairing is only an estimate for
        // many.
        r.players[1].name = QStringLiteral("Opponent number %1").arg(i);
        pairings.push_back(r);
    }
    return RecordBook(std::move(pairings));
}

// Gives the file a modification time `seconds` ago.
void age(const QString& path, int seconds) {
    // Setting a file's time needs the file open. ReadWrite leaves the content in place, while
    // WriteOnly alone would empty it. A QVERIFY that fails here marks the test as failed but
    // returns only from this helper, so the calling test carries on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds),
                             QFileDevice::FileModificationTime));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per row, taking its values by column name with QFETCH or
// comparing against a column with QTEST. A check that fails returns from the slot at once, and
// local objects such as QTemporaryDir still clean up after themselves.
class RecordsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. A writer process never gets here, because
    // main() returns before the tests begin; it uses only the folder it is handed.
    void initTestCase() {
        // Nothing here may reach the user's own data folder.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Each text is a list of games separated by semicolons, with pairs and longest run after each
    // name and a computer's skill after '@'.
    void aBookReadsBackAsItWasWritten_data() {
        QTest::addColumn<QString>("games");
        QTest::newRow("no records") << "";
        QTest::newRow("one pairing") << "Ann 15/4, Chip@5 11/3";
        // Chip@0 and Meg@10 take both ends of the skill range through the file, and the second
        // game, 13 to 13, is the tie. Players also change sides between games, so a pairing has to
        // be recognised either way round.
        QTest::newRow("several pairings, streaks and a tie")
            << "Ann 14/2, Bob 12/1; Ann 13/1, Bob 13/5; Ann 15/1, Chip@0 11/1; "
               "Meg@10 20/7, Ann 6/2; Bob 14/1, Ann 12/1";
        // Quotes and backslashes must be escaped in JSON and the other letters must survive the
        // encoding, or the names that come back would belong to different players.
        QTest::newRow("names with quotes, slashes and letters beyond ASCII")
            << QStringLiteral("Zoë \"Z\" \\o/ 14/2, Łukasz 12/1; 日本 13/1, Chip@7 13/2");
        // Ann and Chip meet both over the network and at one keyboard, so one record has to carry
        // a network count lower than its games.
        QTest::newRow("games over the network beside games at one keyboard")
            << "net Ann 15/4, Chip@5 11/3; Ann 14/2, Bob 12/1; net Bob 14/1, Ann 12/1; "
               "Ann 10/1, Chip@5 16/2; net Cleo 13/1, Dan 13/2";
        ;
        // Deals left unfinished do not reach 26 pairs, as with 9 and 3 here, and one side may have
        // none at all. The reader must accept such entries beside complete games.
        QTest::newRow("deals left unfinished beside games")
            << "net Ann 15/4, Bob 11/3; net left2 Ann 9/2, Bob 3/1; Ann 14/2, Chip@5 12/1; "
               "left1 Ann 0/0, Chip@5 4/4; net left1 Bob 5/1, Ann 5/2";
    }
    void aBookReadsBackAsItWasWritten() {
        QFETCH(QString, games);
        const RecordBook book = bookFrom(games);
        const QByteArray text = RecordsFile::encode(book);
        const RecordsFile::Decoded back = RecordsFile::decode(text);
        QCOMPARE(back.status, RecordsFile::Status::Read);
        // Checked before the books are compared, so that a failure prints the reader's own account
        // of what was wrong.
        QVERIFY2(back.problem.isEmpty(), qPrintable(back.problem));
        QVERIFY(back.book == book);
        // Written again, the text is the same byte for byte.
        QCOMPARE(RecordsFile::encode(back.book), text);
    }

    // The documented example is what the reader takes, field by field.
    void theDocumentedFormatReads() {
        // The expected values are spelled out here instead of being taken from encode(), so a
        // mistake that the writer and the reader share would still show.
        const RecordsFile::Decoded read = RecordsFile::decode(kOneRecord);
        QCOMPARE(read.status, RecordsFile::Status::Read);
        QCOMPARE(read.book.pairings().size(), size_t(1));
        const PairingRecord& r = read.book.pairings().front();
        QCOMPARE(r.players[0], PlayerIdentity::person(QStringLiteral("Ann")));
        QCOMPARE(r.players[1], PlayerIdentity::machine(QStringLiteral("Chip"), 5));
        // The short text sets the record's figures side by side: g games, w wins, t ties, p pairs,
        // b best game, r longest run, s current streak and l longest streak. An n with the network
        // games is added when there are any.
        QCOMPARE(recordText(r), QStringLiteral("g3 w1-1 t1 p40-38 b16-14 r5-4 s0-1 l1-1"));
        QCOMPARE(r.lastPlayed, QDateTime(QDate(2024, 5, 1), QTime(20, 15), Qt::UTC));
        // Parsed with Qt's own JSON reader and not with decode(), so the two header members are
        // checked independently of the code that would accept them.
        const QJsonObject root = QJsonDocument::fromJson(RecordsFile::encode(read.book)).object();
        QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(root.value(QStringLiteral("format")).toString(),
                 QStringLiteral("Pairlore records"));
    }

    // What the program writes, byte for byte: the records of games at one keyboard as they
    // always were, network games as one member more; and what it reads from a file with that
    // member is the same record apart from it.
    void theTextIsWrittenAsItAlwaysWas_data() {
        // "text" is what is read, "networkGames" the count expected in the record, and "written"
        // the exact bytes expected when that record is written again.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("networkGames");
        QTest::addColumn<QByteArray>("written");
        const QByteArray plain(kOneRecordWritten);
        QTest::newRow("games at one keyboard") << QByteArray(kOneRecord) << 0 << plain;
        // A zero is read like a missing member and not written back, so records without network
        // games keep the bytes they had.
        QTest::newRow("no network games written as 0 are left out")
            << oneRecordWith("\"networkGames\": 0,") << 0 << plain;
        // The writer's members are in alphabetical order, so "networkGames" belongs between
        // "longestStreak" and "pairs". That is why the expected text is made by putting it in
        // front of "pairs".
        QTest::newRow("some over the network")
            << oneRecordWith("\"networkGames\": 2,") << 2
            << QByteArray(plain).replace("\"pairs\"", "\"networkGames\":2,\"pairs\"");
        QTest::newRow("all over the network")
            << oneRecordWith("\"networkGames\": 3,") << 3
            << QByteArray(plain).replace("\"pairs\"", "\"networkGames\":3,\"pairs\"");
    }
    void theTextIsWrittenAsItAlwaysWas() {
        QFETCH(QByteArray, text);
        QFETCH(int, networkGames);
        const RecordsFile::Decoded read = RecordsFile::decode(text);
        QCOMPARE(read.status, RecordsFile::Status::Read);
        QCOMPARE(read.book.pairings().size(), size_t(1));
        QCOMPARE(read.book.pairings().front().networkGames, networkGames);
        QTEST(RecordsFile::encode(read.book), "written");

        // With the network count taken out, the record must equal the one read from the plain
        // file, which shows that the member changes no other field.
        PairingRecord withoutNetwork = read.book.pairings().front();
        withoutNetwork.networkGames = 0;
        QCOMPARE(withoutNetwork, RecordsFile::decode(kOneRecord).book.pairings().front());
    }

    // A file of the format from before the history: read whole, and written back byte for
    // byte until a game is added; then only the pairing that played gains a history.
    void aFileFromBeforeTheHistoryIsRead() {
        const QByteArray before(kFileBeforeHistory);
        const RecordsFile::Decoded read = RecordsFile::decode(before);
        QCOMPARE(read.status, RecordsFile::Status::Read);
        // This reference and the two records looked at through it live inside `read`, which
        // therefore has to outlast them.
        const auto& pairings = read.book.pairings();
        QCOMPARE(pairings.size(), size_t(2));
        QCOMPARE(recordText(pairings[0]),
                 QStringLiteral("g3 w1-1 t1 p40-38 b16-14 r5-4 s0-1 l1-1"));
        // The 66 + 38 = 104 pairs are 4 deals of 26, and n2 says that two of the four games were
        // played over the network.
        QCOMPARE(recordText(pairings[1]),
                 QStringLiteral("g4 w3-1 t0 p66-38 b20-15 r7-3 s0-1 l3-1 n2"));
        const PlayerIdentity zoe = PlayerIdentity::person(QStringLiteral("Zoë \"Z\""));
        QCOMPARE(pairings[1].players[1], zoe);
        // The 250 milliseconds matter: a reader or writer that rounded to seconds would fail here.
        QCOMPARE(pairings[1].lastPlayed,
                 QDateTime(QDate(2024, 4, 28), QTime(18, 2, 31, 250), Qt::UTC));
        // Missing history and solo lists mean empty ones, not damage.
        QVERIFY(pairings[0].history.empty() && pairings[1].history.empty());
        QVERIFY(read.book.solos().empty());
        // Empty lists must not be written out either, or merely reading and saving an old file
        // would change it.
        QCOMPARE(RecordsFile::encode(read.book), before);

        // The old text goes into the folder under the store's file name, so that the game is added
        // the way the program adds it: read, update and write back.
        QTemporaryDir dir;
        RecordStore store(dir.path());
        QVERIFY(writeFile(store.filePath(), before));
        const GameResult bobBeatsZoe{
            {PlayerIdentity::person(QStringLiteral("Bob")), zoe}, {15, 11}, {2, 1}, false};
        QVERIFY(store.record(bobBeatsZoe, kEvening));
        const QByteArray after = fileContents(store.filePath());
        // Ann and Chip's record stays as it was, byte for byte.
        const qsizetype annFrom = before.indexOf("{\"bestGame\":[16,14]");
        // The record starts at "bestGame" and ends at "wins", its first and last members in
        // alphabetical order. The 13 is the length of the searched text "wins":[1,1]} with its
        // closing brace, so the slice ends right behind the record.
        const qsizetype annTo = before.indexOf("\"wins\":[1,1]}") + 13;
        // Guards the slice. A search that finds nothing gives -1, and an empty slice would count
        // as contained in any text, so the next check would pass without comparing anything.
        QVERIFY(annFrom > 0 && annTo > annFrom);
        QVERIFY(after.contains(before.mid(annFrom, annTo - annFrom)));
        const RecordsFile::Decoded now = RecordsFile::decode(after);
        QCOMPARE(now.status, RecordsFile::Status::Read);
        const PairingRecord* bob = now.book.find(bobBeatsZoe.players[0], zoe);
        QVERIFY(bob);
        // Worked from g4 w3-1 p66-38 s0-1: the win makes 5 games and 4 wins, 66 + 15 = 81 and 38 +
        // 11 = 49 pairs, and Bob's streak becomes 1 while Zoë's drops to 0. The bests of 20-15 and
        // 7-3 stand, since 15-11 and 2-1 do not beat them, and n stays 2 because the game was not
        // played over the network.
        QCOMPARE(recordText(*bob), QStringLiteral("g5 w4-1 t0 p81-49 b20-15 r7-3 s1-0 l3-1 n2"));
        // Only the new game is there. The four earlier ones are known just as totals, so no
        // entries are made up for them.
        QCOMPARE(historyText(bob->history), QStringLiteral("15-11"));
        QCOMPARE(bob->history.front().ended, kEvening);
        QVERIFY(now.book
                    .find(PlayerIdentity::person(QStringLiteral("Ann")),
                          PlayerIdentity::machine(QStringLiteral("Chip"), 5))
                    ->history.empty());
    }

    // What came with the history stands beside what was there: a copy of the program from
    // before it, which passes over members it does not know, finds every member it reads as
    // this program writes it without the history, and what it would write back reads here.
    void theHistoryStandsBesideWhatOlderCopiesRead() {
        // The book needs a game, a deal left unfinished and a solo game, so that each of the newer
        // members is really present before it is taken away.
        RecordBook book = bookFrom(QStringLiteral(
            "net Ann 15/4, Bob 11/3; net left2 Ann 9/2, Bob 3/1; Ann 14/2, Chip@5 12/1"));
        QVERIFY(book.add(SoloGame{PlayerIdentity::person(QStringLiteral("Ann")), 33}, kEvening));
        const QByteArray text = RecordsFile::encode(book);

        // Takes the part of an older copy: the text is read as plain JSON and the members that
        // copy does not know are dropped.
        QJsonObject root = QJsonDocument::fromJson(text).object();
        // Makes sure there is something to remove; without a solo list the test would prove less
        // than it claims.
        QVERIFY(root.contains(QStringLiteral("solo")));
        root.remove(QStringLiteral("solo"));
        QJsonArray pairings = root.value(QStringLiteral("pairings")).toArray();
        // toObject() gives a copy, so the changed object has to be assigned back to the element.
        // The array is a copy too, which is why it is put back into the root after the loop.
        for (QJsonValueRef pairing : pairings) {
            QJsonObject o = pairing.toObject();
            o.remove(QStringLiteral("history"));
            o.remove(QStringLiteral("leftUnfinished"));
            pairing = o;
        }
        root.insert(QStringLiteral("pairings"), pairings);
        // QJsonObject keeps its members sorted and the compact form adds no spaces. That matches
        // how encode() writes, so the two texts can be compared byte for byte.
        const QByteArray olderCopySees = QJsonDocument(root).toJson(QJsonDocument::Compact);

        // The same removal done on the records themselves. The solo records drop out because the
        // new book is built from pairings alone.
        std::vector<PairingRecord> without = book.pairings();
        for (PairingRecord& r : without) {
            r.history.clear();
            r.leftUnfinished = {};
        }
        QCOMPARE(olderCopySees, RecordsFile::encode(RecordBook(without)));
        // The other direction: what the older copy would save must be a complete file for this
        // program, not a damaged one.
        const RecordsFile::Decoded back = RecordsFile::decode(olderCopySees);
        QCOMPARE(back.status, RecordsFile::Status::Read);
        QCOMPARE(back.book, RecordBook(without));
    }

    // Each record keeps its latest kHistoryLimit entries, in order, and reads them back: games,
    // deals left unfinished among them, games alone.
    void theHistoryKeepsTheLatestEntries_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("leftEvery"); // every so many entries a deal left; 0 none
        QTest::addColumn<bool>("alone");
        QTest::newRow("fewer games than it keeps") << 12 << 0 << false;
        QTest::newRow("as many as it keeps") << kHistoryLimit << 0 << false;
        QTest::newRow("more games than it keeps") << 251 << 0 << false;
        // With leftEvery 3, entries 1, 4, 7 and so on up to 259 are deals left, 87 of the 260.
        // Entry 0 stays a game, which the order of the sides depends on.
        QTest::newRow("deals left among the games") << 260 << 3 << false;
        QTest::newRow("games alone") << 230 << 0 << true;
    }
    void theHistoryKeepsTheLatestEntries() {
        QFETCH(int, games);
        QFETCH(int, leftEvery);
        QFETCH(bool, alone);
        const PlayerIdentity ann = PlayerIdentity::person(QStringLiteral("Ann"));
        const PlayerIdentity bob = PlayerIdentity::person(QStringLiteral("Bob"));
        RecordBook book;
        // Collects every expected entry without a limit and apart from the book, so that the cut
        // to the latest ones is worked out here and not taken from the code under test.
        std::vector<HistoryEntry> all;
        QDateTime when = kEvening;
        // The first count is i % 14 and the second is what remains of 26 after that and after i %
        // 3. For i = 20 that gives 6 and 18, two short of a full deal. The pairs repeat after 42
        // entries, but the time moves on by a minute for each, so the final comparison still tells
        // them apart.
        for (int i = 0; i < games; ++i) {
            when = when.addSecs(60);
            // Each entry its own numbers, so a shift or a swap shows. The first is a game of Ann
            // and Bob, so Ann is the record's first side.
            const std::array<int, 2> pairs{i % 14, 26 - i % 14 - i % 3};
            if (alone) {
                QVERIFY(book.add(SoloGame{ann, 26 + i % 40}, when));
                all.push_back(HistoryEntry::solo(when, 26 + i % 40));
            } else if (leftEvery > 0 && i % leftEvery == 1) {
                // The deal is handed over with Bob first, while the record has Ann first, so the
                // book must turn both the pairs and the leaver round. For i = 4 it gets Bob 21,
                // Ann 4, left by side 0, and the entry expected is 4-21, left by side 1, which is
                // Bob in the record's order.
                QVERIFY(book.add(
                    UnfinishedDeal{{bob, ann}, {pairs[1], pairs[0]}, i % 2, i % 4 == 0}, when));
                all.push_back(HistoryEntry::left(when, pairs, i % 4 == 0, i % 2 == 0 ? 1 : 0));
            } else {
                QVERIFY(book.add(GameResult{{ann, bob}, pairs, {1, 1}, i % 5 == 0}, when));
                all.push_back(HistoryEntry::game(when, pairs, i % 5 == 0));
            }
        }
        // Takes the last kHistoryLimit entries, or all of them when there are fewer, so the
        // iterator never steps back past the beginning.
        const std::vector<HistoryEntry> latest(
            all.end() - std::min<std::ptrdiff_t>(kHistoryLimit, std::ssize(all)), all.end());
        // Returns a copy of the history, because a lambda's deduced return type drops the
        // reference. The pointer from find() or findSolo() is used without a check, so the record
        // must exist, as it does once the first entry has been added.
        const auto historyOf = [&](const RecordBook& b) {
            return alone ? b.findSolo(ann)->history : b.find(ann, bob)->history;
        };
        // Size, text and then full equality go from the plainest failure message to the strictest
        // check.
        QCOMPARE(historyOf(book).size(), latest.size());
        QCOMPARE(historyText(historyOf(book)), historyText(latest));
        QVERIFY(historyOf(book) == latest); // the times too

        // Through the file and back, and one more through the store: still the latest.
        QTemporaryDir dir;
        // Written directly and not through a store, so that the store opened next has to get the
        // whole history from the file.
        QVERIFY(writeFile(dir.filePath(QLatin1String(RecordStore::kFileName)),
                          RecordsFile::encode(book)));
        RecordStore store(dir.path());
        QCOMPARE(store.book(), book);
        if (alone)
            QVERIFY(store.record(SoloGame{ann, 99}, when.addSecs(60)));
        else
            QVERIFY(store.record(GameResult{{bob, ann}, {20, 6}, {1, 1}, false}, when.addSecs(60)));
        // A second store on the same folder sees only what reached the disk, not what the first
        // one holds in memory.
        const RecordBook again = RecordStore(dir.path()).book();
        // Binding the returned copy to a const reference keeps it alive to the end of the test.
        const std::vector<HistoryEntry>& kept = historyOf(again);
        // A history of 12 grows to 13, while a full one stays at kHistoryLimit and gives up its
        // oldest entry.
        QCOMPARE(kept.size(), std::min<size_t>(latest.size() + 1, kHistoryLimit));
        // The last game was given as Bob 20, Ann 6. The record has Ann first, so the entry reads
        // 6-20.
        QCOMPARE(historyText({kept.back()}), QString(alone ? "turns99" : "6-20"));
        // Apart from the new last entry, what is kept must be the end of the earlier list. With 13
        // kept the comparison starts at the first of the 12 old entries; with a full history it
        // starts at the second.
        QVERIFY(std::equal(kept.begin(), kept.end() - 1, latest.end() - std::ssize(kept) + 1));
    }

    // A hostile file within the 4 MB a read takes costs no more than its size: names are held
    // to the names' limit, only the latest entries of a history are read, thousands of
    // pairings are looked up once each; what cutting names makes the same is passed over,
    // never taken for damage. (bench_records_window measures the times.)
    void hostileSizesAreHeldToTheirLimits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pairings");
        QTest::addColumn<QString>("first"); // the first record's players and history
        // Builds a pairing that is valid in all its figures, so that only the names or the history
        // handed in can make a difference.
        const auto pairing = [](const QByteArray& one, const QByteArray& two,
                                const QByteArray& history = "[]") {
            return "{\"players\": [{\"kind\": \"person\", \"name\": \"" + one +
                   "\"}, {\"kind\": \"person\", \"name\": \"" + two +
                   "\"}], \"games\": 1, \"ties\": 0, \"wins\": [1, 0], \"pairs\": [14, 12], "
                   "\"bestGame\": [14, 12], \"longestRun\": [1, 1], \"streak\": [1, 0], "
                   "\"longestStreak\": [1, 0], \"lastPlayed\": \"2024-05-01T20:15:00.000Z\", "
                   "\"history\": " +
                   history + "}";
        };
        const auto file = [](const QByteArray& list) {
            return "{\"format\": \"Pairlore records\", \"version\": 1, \"pairings\": [" + list +
                   "]}";
        };
        const auto entry = [](const char* ended, const char* pairs) {
            return QByteArray("{\"ended\": \"") + ended + "\", \"pairs\": [" + pairs + "]}";
        };
        // Names built on this one are told apart only by a last digit beyond the length limit, so
        // cutting them to the limit leaves the same name.
        const QByteArray longName(40, 'X');
        const QByteArray kept(kMaxRecordedNameLength, 'X');

        // The 1024 bytes held back leave room for the rest of the pairing, so the file stays
        // within the cap and it is the name's length that is put to the test.
        QTest::newRow("a name of megabytes")
            << file(pairing(QByteArray(RecordStore::kFileCap - 1024, 'M'), "Bob")) << 1
            << QString(kMaxRecordedNameLength, QLatin1Char('M')) + "|Bob|";
        QByteArray entries;
        for (int i = 0; i < 20000; ++i)
            entries += entry("2024-05-01T20:15:00.000Z", "1, 0") + ",";
        // The last entry has its own numbers, so the expected text shows that the end of the list
        // was kept and not its beginning.
        entries += entry("2024-05-01T20:16:00.000Z", "2, 3");
        QTest::newRow("a history of twenty thousand entries")
            << file(pairing("Ann", "Bob", "[" + entries + "]")) << 1
            << "Ann|Bob|" + QStringLiteral("1-0 ").repeated(kHistoryLimit - 1) + "2-3";
        QByteArray many;
        for (int i = 0; i < 5000; ++i)
            many += (i ? "," : "") + pairing("Ann", "Opponent " + QByteArray::number(i));
        QTest::newRow("five thousand pairings") << file(many) << 5000 << QString("Ann|Opponent 0|");
        // Once cut, both pairings are Ann against the same name. They carry the same lastPlayed,
        // and the one expected to stay is the first in the list, known by its 14-12 entry.
        QTest::newRow("names that differ past the limit: the more recent kept")
            << file(pairing("Ann", longName + "1",
                            "[" + entry("2024-05-01T20:15:00.000Z", "14, 12") + "]") +
                    "," + pairing("Ann", longName + "2"))
            << 1 << QString("Ann|" + kept + "|14-12");
        // Both names become the same when cut, which would leave a player paired with themselves.
        // That pairing is left out, and the good one behind it must still be read.
        QTest::newRow("a name cut to the other's: passed over")
            << file(pairing(longName + "1", longName + "2") + "," + pairing("Ann", "Bob")) << 1
            << QString("Ann|Bob|");
    }
    void hostileSizesAreHeldToTheirLimits() {
        QFETCH(QByteArray, text);
        // A text over the cap would test the limit on the file's size and not the limits on what
        // is inside it.
        QVERIFY(text.size() <= RecordStore::kFileCap);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QLatin1String(RecordStore::kFileName)), text));
        RecordStore store(dir.path());
        const RecordBook& book = store.book();
        // An empty path means that the file was accepted as it stood and not moved out of the way.
        QVERIFY(store.setAsidePath().isEmpty());
        QTEST(int(book.pairings().size()), "pairings");
        // Refers to a record inside the store's book, so it is read before record() below changes
        // that book.
        const PairingRecord& first = book.pairings().front();
        QTEST(first.players[0].name + '|' + first.players[1].name + '|' +
                  historyText(first.history),
              "first");
        // Written back within the limits too.
        QVERIFY(store.record(annBeatsChip(), kEvening));
        // The rewritten file has to come out smaller than the one it replaces. The floor of 4096
        // is for the short rows, where adding Chip's pairing may outweigh what was cut.
        QVERIFY(fileContents(store.filePath()).size() < std::max<qsizetype>(text.size(), 4096));
    }

    void faultyTextIsNotRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<RecordsFile::Status>("status");
        const QByteArray good(kOneRecord);
        // Works on a copy and replaces each match. If the piece to replace were not found, the
        // good text would come back unchanged and the row would fail, because that text reads
        // without a problem.
        const auto with = [&good](const char* from, const char* to) {
            QByteArray b = good;
            b.replace(from, to);
            return b;
        };
        const auto damaged = RecordsFile::Status::Damaged;
        // An empty file counts as damaged, not as a book without records.
        QTest::newRow("empty file") << QByteArray() << damaged;
        QTest::newRow("cut short") << good.left(good.size() / 2) << damaged;
        QTest::newRow("not JSON") << QByteArray("games=3\n") << damaged;
        QTest::newRow("a JSON list") << QByteArray("[1, 2]") << damaged;
        QTest::newRow("another program's file") << with("Pairlore records", "Notes") << damaged;
        QTest::newRow("no version") << with("\"version\": 1,", "") << damaged;
        QTest::newRow("version as text") << with("\"version\": 1", "\"version\": \"1\"") << damaged;
        // The rest of this text is sound, so only the number decides. Another version is reported
        // apart from damage, though both leave the book empty.
        QTest::newRow("a newer version")
            << with("\"version\": 1", "\"version\": 2") << RecordsFile::Status::UnknownVersion;
        QTest::newRow("version 0")
            << with("\"version\": 1", "\"version\": 0") << RecordsFile::Status::UnknownVersion;
        QTest::newRow("no pairings") << with("\"pairings\"", "\"games\"") << damaged;
        QTest::newRow("a negative count") << with("\"games\": 3", "\"games\": -3") << damaged;
        QTest::newRow("a fraction")
            << with("\"pairs\": [40, 38]", "\"pairs\": [40.5, 38]") << damaged;
        QTest::newRow("a number as text") << with("\"ties\": 1", "\"ties\": \"1\"") << damaged;
        QTest::newRow("one side's wins missing")
            << with("\"wins\": [1, 1]", "\"wins\": [1]") << damaged;
        // With 2 ties the sum is 1 + 1 + 2 = 4, against 3 games.
        QTest::newRow("wins and ties do not add up")
            << with("\"ties\": 1", "\"ties\": 2") << damaged;
        QTest::newRow("a skill above 10") << with("\"skill\": 5", "\"skill\": 11") << damaged;
        QTest::newRow("a computer without skill") << with(", \"skill\": 5", "") << damaged;
        QTest::newRow("an unknown kind of player")
            << with("\"kind\": \"person\"", "\"kind\": \"dog\"") << damaged;
        QTest::newRow("a player without a name")
            << with("\"name\": \"Ann\"", "\"name\": \"\"") << damaged;
        // Records are kept only for pairings with at least one person, and the reader holds a file
        // to the same rule as record() does.
        QTest::newRow("two computers") << with("{\"kind\": \"person\", \"name\": \"Ann\"}",
                                               "{\"kind\": \"computer\", \"name\": \"Meg\", "
                                               "\"skill\": 3}")
                                       << damaged;
        QTest::newRow("no date") << with("2024-05-01T20:15:00.000Z", "yesterday") << damaged;
        // 4 network games out of 3 played. The row before last in the test of written text shows
        // that a count equal to the games is still accepted.
        QTest::newRow("more network games than games")
            << oneRecordWith("\"networkGames\": 4,") << damaged;
        QTest::newRow("network games negative")
            << oneRecordWith("\"networkGames\": -1,") << damaged;
        QTest::newRow("network games a fraction")
            << oneRecordWith("\"networkGames\": 1.5,") << damaged;
        QTest::newRow("network games as text")
            << oneRecordWith("\"networkGames\": \"2\",") << damaged;
        QTest::newRow("network games null") << oneRecordWith("\"networkGames\": null,") << damaged;
        // 1e10 is a whole number, so the check for fractions lets it by, but it is larger than a
        // 32-bit int can hold. The range has to be checked before the value is turned into one.
        QTest::newRow("network games beyond any count")
            << oneRecordWith("\"networkGames\": 1e10,") << damaged;
        // What came with the history is held to the same: a hostile file costs no more.
        const auto withHistory = [&good](const char* history) {
            // The history goes into the pairing, behind its games.
            return QByteArray(good).replace(
                "\"games\": 3,", QByteArray("\"games\": 3, \"history\": ") + history + ",");
        };
        // Solo records belong to the file and not to a pairing, so the list goes in beside the
        // version at the top level.
        const auto withSolo = [&good](const char* solo) {
            return QByteArray(good).replace("\"version\": 1,",
                                            QByteArray("\"version\": 1, \"solo\": ") + solo + ",");
        };
        // Sound in itself: one game, whose 30 turns are also the best. Each row that uses it
        // spoils one thing.
        const char* const soloAnn = R"([{"player": {"kind": "person", "name": "Ann"},
            "games": 1, "bestTurns": 30, "lastPlayed": "2024-05-01T20:15:00.000Z",
            "history": [{"ended": "2024-05-01T20:15:00.000Z", "turns": 30}]}])";
        QTest::newRow("a history that is no list") << withHistory("{}") << damaged;
        QTest::newRow("a history entry that is no object") << withHistory("[3]") << damaged;
        QTest::newRow("a history entry without its end")
            << withHistory(R"([{"pairs": [14, 12]}])") << damaged;
        // The date begins well and then runs on for 1,048,576 zeros, so checking only its
        // beginning would accept it.
        QTest::newRow("a history entry of a date of megabytes")
            << withHistory(("[{\"ended\": \"2024-05-01T20:15:00.000Z" + QByteArray(1 << 20, '0') +
                            "\", \"pairs\": [14, 12]}]")
                               .constData())
            << damaged;
        // 14 + 13 = 27, one pair more than the 26 of a deal.
        QTest::newRow("more pairs than a deal holds")
            << withHistory(R"([{"ended": "2024-05-01T20:15:00.000Z", "pairs": [14, 13]}])")
            << damaged;
        QTest::newRow("pairs beyond any count")
            << withHistory(R"([{"ended": "2024-05-01T20:15:00.000Z", "pairs": [1e10, 0]}])")
            << damaged;
        QTest::newRow("a history entry without pairs")
            << withHistory(R"([{"ended": "2024-05-01T20:15:00.000Z"}])") << damaged;
        QTest::newRow("network that is no truth value")
            << withHistory(
                   R"([{"ended": "2024-05-01T20:15:00.000Z", "pairs": [1, 2], "network": 1}])")
            << damaged;
        // Sides are numbered 0 and 1, so 2 names nobody at the table.
        QTest::newRow("a deal left by a third side")
            << withHistory(
                   R"([{"ended": "2024-05-01T20:15:00.000Z", "pairs": [1, 2], "leftBy": 2}])")
            << damaged;
        QTest::newRow("deals left unfinished by one side only")
            << oneRecordWith("\"leftUnfinished\": [1],") << damaged;
        QTest::newRow("deals left unfinished negative")
            << oneRecordWith("\"leftUnfinished\": [0, -1],") << damaged;
        QTest::newRow("games alone that are no list") << withSolo("{}") << damaged;
        QTest::newRow("a computer alone")
            << withSolo(QByteArray(soloAnn)
                            .replace("\"kind\": \"person\", \"name\": \"Ann\"",
                                     "\"kind\": \"computer\", \"name\": \"Chip\", "
                                     "\"skill\": 5")
                            .constData())
            << damaged;
        // The piece replaced starts with a quotation mark, so it matches "turns" in the history
        // entry but not "bestTurns", which stays 30.
        QTest::newRow("a game alone of no turns")
            << withSolo(QByteArray(soloAnn).replace("\"turns\": 30", "\"turns\": 0").constData())
            << damaged;
        QTest::newRow("a best of no game")
            << withSolo(QByteArray(soloAnn).replace("\"games\": 1", "\"games\": 0").constData())
            << damaged;
        // One copy loses its closing bracket and the other its opening one; joined by a comma they
        // make a single list that holds Ann twice.
        QTest::newRow("one player alone twice")
            << withSolo(
                   (QByteArray(soloAnn).chopped(1) + "," + QByteArray(soloAnn).mid(1)).constData())
            << damaged;
        // The added pairing names Chip first and Ann second, the reverse of the one behind it, so
        // it is the same pairing only if the order of the sides is ignored. A repeat that stands
        // in the file as written is damage, unlike names that become equal only when they are cut.
        QTest::newRow("a pairing twice")
            << with("\"pairings\": [ {",
                    "\"pairings\": [ {"
                    "\"players\": [ {\"kind\": \"computer\", \"name\": \"Chip\", "
                    "\"skill\": 5}, {\"kind\": \"person\", \"name\": \"Ann\"} ], "
                    "\"games\": 0, \"ties\": 0, \"wins\": [0, 0], \"pairs\": "
                    "[0, 0], \"bestGame\": [0, 0], \"longestRun\": [0, 0], "
                    "\"streak\": [0, 0], \"longestStreak\": [0, 0], "
                    "\"lastPlayed\": \"2024-05-01T20:15:00.000Z\" }, {")
            << damaged;
    }
    void faultyTextIsNotRead() {
        QFETCH(QByteArray, text);
        const RecordsFile::Decoded read = RecordsFile::decode(text);
        QTEST(read.status, "status");
        // Whatever the fault, nothing is handed over in part: the book is empty and the problem
        // says why.
        QVERIFY(read.book.isEmpty());
        QVERIFY(!read.problem.isEmpty());
    }

    // Two reasons for not reading a file, damage and an unknown version, lead to the same
    // treatment.
    void aFileThatCannotBeReadIsSetAsideAndRecordsBeginAfresh_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("damaged") << QByteArray("{\"format\": \"Pairlore records\", \"vers");
        QTest::newRow("a newer version")
            << QByteArray(kOneRecord).replace("\"version\": 1", "\"version\": 7");
    }
    void aFileThatCannotBeReadIsSetAsideAndRecordsBeginAfresh() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("records.json"));
        QVERIFY(writeFile(file, text));
        // An earlier file set aside is kept as well.
        const QString earlier = dir.filePath(QStringLiteral("records-set-aside-1.json"));
        QVERIFY(writeFile(earlier, "older"));

        RecordStore store(dir.path());
        QVERIFY(store.book().isEmpty());
        // Number 1 is taken by the earlier file, so the next free number is used and neither file
        // is overwritten.
        QCOMPARE(store.setAsidePath(), dir.filePath(QStringLiteral("records-set-aside-2.json")));
        QCOMPARE(fileContents(store.setAsidePath()), text);
        QCOMPARE(fileContents(earlier), QByteArray("older"));
        // Setting a file aside is no reason to stop saving; the store can still write to this
        // folder.
        QVERIFY(store.persistent());

        // The fresh record is written in the file's place.
        QVERIFY(store.record(annBeatsChip(), kEvening));
        const RecordsFile::Decoded now = RecordsFile::decode(fileContents(file));
        QCOMPARE(now.status, RecordsFile::Status::Read);
        QCOMPARE(now.book.pairings().size(), size_t(1));
        QCOMPARE(recordText(now.book.pairings().front()),
                 QStringLiteral("g1 w1-0 t0 p15-11 b15-11 r4-3 s1-0 l1-0"));
        // The whole list is compared, so a scratch file left behind by the write would show. The
        // lock file stays in the folder.
        QCOMPARE(filesIn(dir.path()),
                 (QStringList{"records-set-aside-1.json", "records-set-aside-2.json",
                              "records.json", "records.lock"}));
    }

    // Games recorded, then the program starts again: the same records.
    void recordsLastFromOneRunToTheNext() {
        QTemporaryDir dir;
        // None of the three folders exists, so the store has to make the whole path before it can
        // write.
        const QString folder = dir.filePath(QStringLiteral("not/yet/made"));
        // Gets the same additions as the store, directly and in memory, and is what the second
        // store must read.
        RecordBook expected;
        {
            // Lives only inside this block, so the first store is gone before the next one opens
            // the folder.
            RecordStore store(folder);
            QVERIFY(store.book().isEmpty());
            QDateTime when = kEvening;
            for (const GameResult& g :
                 gamesFrom(QStringLiteral("Ann 15/4, Chip@5 11/3; Chip@5 16/2, Ann 10/5; "
                                          "Ann 14/1, Bob 12/2"))) {
                QVERIFY(store.record(g, when));
                QVERIFY(expected.add(g, when));
                when = when.addSecs(300);
            }
            // record() returns false for two computers and nothing is counted. `expected` is not
            // given the game, so a store that kept it after all would differ at the end.
            QVERIFY(
                !store.record(gamesFrom(QStringLiteral("Chip@5 14/1, Meg@4 12/1")).front(), when));
            // A deal left unfinished and games alone go the same way.
            const UnfinishedDeal left{annBeatsChip().players, {4, 9}, 0, true};
            // A deal left unfinished and a solo game go through overloads of record() and add(),
            // and both books get the same times because lastPlayed is compared too.
            QVERIFY(store.record(left, when));
            QVERIFY(expected.add(left, when));
            const SoloGame alone{PlayerIdentity::person(QStringLiteral("Ann")), 31};
            QVERIFY(store.record(alone, when.addSecs(60)));
            QVERIFY(expected.add(alone, when.addSecs(60)));
            QVERIFY(
                !store.record(UnfinishedDeal{{PlayerIdentity::machine(QStringLiteral("Chip"), 5),
                                              PlayerIdentity::machine(QStringLiteral("Meg"), 4)},
                                             {1, 1},
                                             0,
                                             true},
                              when));
            // A computer alone is turned away like two computers are.
            QVERIFY(!store.record(SoloGame{PlayerIdentity::machine(QStringLiteral("Chip"), 5), 30},
                                  when));
            QVERIFY(store.persistent());
        }
        RecordStore again(folder);
        QVERIFY(again.book() == expected);
        QVERIFY(again.setAsidePath().isEmpty());

        // Clearing has to reach the disk. The file stays and reads as a sound file without
        // records.
        again.clear();
        QVERIFY(RecordStore(folder).book().isEmpty());
        QCOMPARE(RecordsFile::decode(fileContents(again.filePath())).status,
                 RecordsFile::Status::Read);
    }

    // Two copies of the program (in different folders, each with its own settings) share the
    // user's records: neither loses the other's games.
    void twoCopiesBothCountTheirGames() {
        QTemporaryDir dir;
        // Both stores are opened while there is no file, so neither has the other's games in
        // memory. Each record() must take in what is on disk before it writes, or the second
        // store's write would wipe out the first one's game.
        RecordStore first(dir.path());
        RecordStore second(dir.path());
        QVERIFY(first.book().isEmpty());
        QVERIFY(second.book().isEmpty());
        QVERIFY(first.record(annBeatsChip(), kEvening));
        QVERIFY(second.record(gamesFrom(QStringLiteral("Bob 14/1, Ann 12/1")).front(),
                              kEvening.addSecs(60)));
        QVERIFY(first.record(annBeatsChip(), kEvening.addSecs(120)));
        const RecordBook onDisk = RecordStore(dir.path()).book();
        QCOMPARE(onDisk.pairings().size(), size_t(2));
        // Ann and Chip played last, at 120 seconds, so their pairing comes first with both of the
        // first store's games. Ann and Bob follow with one.
        QCOMPARE(onDisk.pairings()[0].games, 2);
        QCOMPARE(onDisk.pairings()[1].games, 1);
    }

    // Where nothing can be written, the records are kept for the session and nothing is lost
    // from what was played.
    void aFolderThatCannotBeWrittenKeepsRecordsForTheSession_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("the folder's place is a file") << "file";
        QTest::newRow("the records file is a folder") << "folder";
        QTest::newRow("no folder at all") << "none";
        QTest::newRow("the records file is a FIFO") << "fifo";
    }
    void aFolderThatCannotBeWrittenKeepsRecordsForTheSession() {
        QFETCH(QString, setup);
        QTemporaryDir dir;
        QString folder;
        // For "none" no branch applies and the folder's path stays empty.
        if (setup == QLatin1String("file")) {
            QVERIFY(writeFile(dir.filePath(QStringLiteral("taken")), "a file"));
            // A folder cannot be made below something that is a file, so creating the path fails.
            folder = dir.filePath(QStringLiteral("taken/records"));
        } else if (setup == QLatin1String("folder")) {
            folder = dir.path();
            // The folder itself can be written to here, but the name of the records file is taken
            // by a directory.
            QVERIFY(QDir(folder).mkdir(QStringLiteral("records.json")));
        } else if (setup == QLatin1String("fifo")) {
            // Opening a FIFO for reading waits for a writer: it must not be opened at all.
            folder = dir.path();
            QCOMPARE(
                ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("records.json"))), 0600), 0);
        }
        RecordStore store(folder);
        QVERIFY(store.book().isEmpty());
        // record() returns true although nothing can be saved: it tells whether the game was
        // counted, and persistent() tells whether the records last.
        QVERIFY(store.record(annBeatsChip(), kEvening));
        QVERIFY(store.record(annBeatsChip(), kEvening.addSecs(60)));
        QVERIFY(!store.persistent());
        QCOMPARE(store.book().pairings().size(), size_t(1));
        QCOMPARE(store.book().pairings().front().games, 2);
        QCOMPARE(store.book().pairings().front().streak[0], 2);
        // Nothing was put in place of what is there.
        if (setup == QLatin1String("file"))
            QCOMPARE(fileContents(dir.filePath(QStringLiteral("taken"))), QByteArray("a file"));
        if (setup == QLatin1String("folder"))
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("records.json"))).isDir());
        // A FIFO is not a regular file, so this fails if the store had put a file of its own in
        // its place.
        if (setup == QLatin1String("fifo"))
            QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("records.json"))).isFile());
        QVERIFY(store.setAsidePath().isEmpty());
    }

    // The file never grows past what a read takes: compact, and when the records would
    // outgrow it the pairings played longest ago are dropped, the newest game kept.
    void theFileStaysWithinTheReadersCap_data() {
        QTest::addColumn<int>("pairings");
        QTest::addColumn<bool>("drops");
        QTest::newRow("a few pairings") << 3 << false;
        // A 0 here does not mean an empty book: it asks the test to work out how many pairings
        // fill the file.
        QTest::newRow("a file just under the cap") << 0 << true;
    }
    void theFileStaysWithinTheReadersCap() {
        QFETCH(int, pairings);
        QFETCH(bool, drops);
        QTemporaryDir dir;
        RecordBook book = bookOf(pairings);
        if (pairings == 0) {
            // As many pairings as fit under the cap, written compact.
            const qsizetype one = RecordsFile::encode(bookOf(1)).size();
            // `one` is the size of a whole file with a single pairing, so it counts the file's
            // header again for each pairing and makes the number come out low. Twice the cap
            // leaves plenty of margin for that.
            book = bookOf(int(2 * RecordStore::kFileCap / one)); // more than fits
            RecordsFile::Kept kept;
            // This form of encode() stops at the given size and reports in `kept` how many records
            // went in. Those are the first ones in the book, so cutting the book to that number
            // gives what the bytes hold.
            QByteArray bytes = RecordsFile::encode(book, RecordStore::kFileCap, kept);
            book = RecordBook(std::vector<PairingRecord>(
                book.pairings().begin(),
                book.pairings().begin() + static_cast<std::ptrdiff_t>(kept.pairings)));
            // Confirms that the file really is nearly full, with less than the size of two
            // one-pairing files to spare.
            QVERIFY(RecordStore::kFileCap - bytes.size() < 2 * one);
        }
        const QString path = dir.filePath(QStringLiteral("records.json"));
        QVERIFY(writeFile(path, RecordsFile::encode(book)));
        const qsizetype before = QFileInfo(path).size();
        RecordStore store(dir.path());
        // Reading drops nothing, even this close to the cap; only writing does.
        QCOMPARE(store.book().pairings().size(), book.pairings().size());
        QVERIFY(store.record(annBeatsChip(), kEvening));
        const QByteArray after = fileContents(path);
        QVERIFY2(after.size() <= RecordStore::kFileCap, qPrintable(QString::number(after.size())));
        // Compact: one more pairing adds its own few hundred bytes, nothing more.
        if (!drops)
            QVERIFY(after.size() < before + 400);
        const RecordsFile::Decoded onDisk = RecordsFile::decode(after);
        QCOMPARE(onDisk.status, RecordsFile::Status::Read);
        // The store's own book must lose the same pairings as the file, or memory and disk would
        // drift apart.
        QCOMPARE(onDisk.book, store.book());
        QCOMPARE(onDisk.book.pairings().front().players[1].name, QStringLiteral("Chip"));
        QCOMPARE(store.droppedPairings() > 0, drops);
        // No pairing may vanish without being counted: those on disk and those dropped add up to
        // the earlier ones and Chip's. In the small case that is 4 + 0 = 3 + 1.
        QCOMPARE(onDisk.book.pairings().size() + store.droppedPairings(),
                 book.pairings().size() + 1);
        // With n pairings on disk, the first is Chip's and the other n - 1 are the front of the
        // earlier book. The last one is therefore number n - 2 there, which shows that pairings
        // were dropped from the end.
        if (drops)
            QCOMPARE(onDisk.book.pairings().back().players[1].name,
                     book.pairings()[onDisk.book.pairings().size() - 2].players[1].name);
        QVERIFY(store.setAsidePath().isEmpty());
    }

    // When the records outgrow the file, what was played longest ago goes first, pairings
    // and players alone alike, and what stays reads back.
    void theOldestRecordsOfBothKindsAreDroppedFirst() {
        RecordBook book;
        QDateTime when = kEvening;
        // Each call moves the clock on by a minute and returns the new time, so the order of the
        // calls below is the order of age: Bob, Ann alone, Cleo, Dan alone, Eve.
        const auto later = [&when] {
            return when = when.addSecs(60);
        };
        const PlayerIdentity ann = PlayerIdentity::person(QStringLiteral("Ann"));
        const auto annAgainst = [&ann](const char* name) {
            return GameResult{{ann, PlayerIdentity::person(QString::fromLatin1(name))}, {14, 12}};
        };
        QVERIFY(book.add(annAgainst("Bob"), later()));
        QVERIFY(book.add(SoloGame{ann, 40}, later()));
        QVERIFY(book.add(annAgainst("Cleo"), later()));
        QVERIFY(book.add(SoloGame{PlayerIdentity::person(QStringLiteral("Dan")), 33}, later()));
        QVERIFY(book.add(annAgainst("Eve"), later()));
        const QByteArray whole = RecordsFile::encode(book);

        RecordsFile::Kept kept;
        // The limit is inclusive: a text of exactly that size is written whole.
        QByteArray bytes = RecordsFile::encode(book, whole.size(), kept);
        QCOMPARE(bytes, whole);
        QCOMPARE(kept.pairings, size_t(3));
        QCOMPARE(kept.solos, size_t(2));

        // One byte short: the oldest, Ann and Bob's pairing, goes.
        bytes = RecordsFile::encode(book, whole.size() - 1, kept);
        QCOMPARE(kept.pairings, size_t(2));
        QCOMPARE(kept.solos, size_t(2));
        // The list runs from the latest to the oldest, so Cleo is last once Bob's pairing is gone.
        RecordsFile::Decoded back = RecordsFile::decode(bytes);
        QCOMPARE(back.status, RecordsFile::Status::Read);
        QCOMPARE(back.book.pairings().back().players[1].name, QStringLiteral("Cleo"));

        // Room for the two latest only: Eve's pairing and Dan alone.
        const RecordBook latest({book.pairings().front()}, {book.solos().front()});
        // The limit is the exact size of a file with these two records. To fill it the writer has
        // to weigh pairings and solo records against each other by age, and drop Bob, Ann alone
        // and Cleo.
        bytes = RecordsFile::encode(book, RecordsFile::encode(latest).size(), kept);
        QCOMPARE(kept.pairings, size_t(1));
        QCOMPARE(kept.solos, size_t(1));
        QCOMPARE(bytes, RecordsFile::encode(latest));
    }

    // Two copies of the program, two processes, recording games into one file at the same
    // time: every game of both is in the file at the end.
    void twoProcessesLoseNoGame() {
        QTemporaryDir dir;
        std::array<QProcess, 2> writers;
        for (size_t i = 0; i < writers.size(); ++i) {
            // Starts from the parent's environment, so the child keeps whatever it needs to run,
            // and adds the two variables that turn it into a writer.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kWriterFolder), dir.path());
            env.insert(QString::fromLatin1(kWriterName), QStringLiteral("Writer %1").arg(i));
            writers[i].setProcessEnvironment(env);
            // Runs this same program again without arguments. Both are started before either is
            // waited for, so that their writes can overlap.
            writers[i].start(QCoreApplication::applicationFilePath(), {});
        }
        for (QProcess& writer : writers) {
            // The limit is a minute, so writers that block each other fail the test and do not
            // hang it.
            QVERIFY(writer.waitForFinished(60000));
            // Checked before the exit code, which means nothing after a crash.
            QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer.exitCode(), 0);
        }
        const RecordBook onDisk = RecordStore(dir.path()).book();
        QCOMPARE(onDisk.pairings().size(), size_t(2));
        for (const PairingRecord& r : onDisk.pairings())
            QCOMPARE(r.games, kWriterGames);
        // The lock file is left in place after the last write.
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(RecordStore::kLockName))));
    }

    // A write that fails (a full disk) is tried again after the next game, with the game
    // that could not be written; a game another copy wrote meanwhile stays too.
    void aFailedWriteIsTriedAgain() {
        SmallDisk disk(64);
        // Without its own small file system the disk cannot be filled, so the test is skipped and
        // not counted as failed.
        if (!disk.mounted())
            QSKIP("needs a small file system of its own (root with the right to mount)");
        RecordStore store(disk.path());
        QVERIFY(store.record(annBeatsChip(), kEvening));
        disk.fill();
        // The game is counted in memory although the write fails, so record() still returns true.
        QVERIFY(store.record(annBeatsChip(), kEvening.addSecs(60)));
        // A failed write is something to try again: there is unsaved work, yet the store still
        // counts as persistent, unlike in a folder where nothing can be written.
        QVERIFY(store.hasUnsaved());
        QVERIFY(store.persistent());
        // The earlier file has come through the failed write intact, still with its one game.
        QCOMPARE(RecordStore(disk.path()).book().pairings().front().games, 1);
        QVERIFY(QFile::remove(disk.filePath(QStringLiteral("filler"))));
        // Opened and written between the failed write and the next attempt, so the first store
        // must merge with a file that has changed since it last read it.
        RecordStore other(disk.path());
        QVERIFY(other.record(gamesFrom(QStringLiteral("Bob 14/1, Ann 12/1")).front(), kEvening));
        QVERIFY(store.record(annBeatsChip(), kEvening.addSecs(120)));
        QVERIFY(!store.hasUnsaved());
        const RecordBook onDisk = RecordStore(disk.path()).book();
        QCOMPARE(onDisk.pairings().size(), size_t(2));
        // One game from before the disk was full, the one that could not be written, and the last
        // one.
        QCOMPARE(onDisk.find(annBeatsChip().players[0], annBeatsChip().players[1])->games, 3);
    }

    // Leftovers: names already taken (a dangling link too) are passed over when a file is set
    // aside, and a scratch file of a write that was cut off is removed once old; what is not
    // ours stays.
    void leftoversNeitherBlockNorLinger() {
        QTemporaryDir dir;
        const QString setAside1 = dir.filePath(QStringLiteral("records-set-aside-1.json"));
        // The link points to a file that does not exist, so a plain test for existence would call
        // the name free. It has to be treated as taken.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.json")), setAside1));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("records-set-aside-2.json")), "kept"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("records.json")), "damaged"));
        const QString oldScratch = dir.filePath(QStringLiteral("records.json.k3x9q2"));
        const QString newScratch = dir.filePath(QStringLiteral("records.json.a1b2c3"));
        // It has six characters after the last dot, like the scratch files, and is made just as
        // old below, so neither its length nor its age may be enough to have it removed.
        const QString notOurs = dir.filePath(QStringLiteral("records.json.Backup"));
        for (const QString& path : {oldScratch, newScratch, notOurs})
            QVERIFY(writeFile(path, "{"));
        // An hour old, while newScratch keeps the time of its writing a moment ago.
        age(oldScratch, 3600);
        age(notOurs, 3600);
        RecordStore store(dir.path());
        QVERIFY(store.record(annBeatsChip(), kEvening));
        QVERIFY(store.persistent());
        // Name 1 is taken by the link and name 2 by a file, so the damaged file becomes number 3.
        QCOMPARE(store.setAsidePath(), dir.filePath(QStringLiteral("records-set-aside-3.json")));
        QCOMPARE(fileContents(store.setAsidePath()), QByteArray("damaged"));
        QVERIFY(QFileInfo(setAside1).isSymLink());
        QCOMPARE(fileContents(dir.filePath(QStringLiteral("records-set-aside-2.json"))),
                 QByteArray("kept"));
        QVERIFY(!QFileInfo::exists(oldScratch));
        QVERIFY(QFileInfo::exists(newScratch)); // may be another copy's write under way
        QVERIFY(QFileInfo::exists(notOurs));
        QCOMPARE(RecordStore(dir.path()).book().pairings().size(), size_t(1));
    }

    // A link to a records file elsewhere is read and updated through the link, which stays.
    void aLinkToRecordsIsUpdatedThroughIt() {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString real = elsewhere.filePath(QStringLiteral("kept.json"));
        {
            RecordStore first(elsewhere.path());
            QVERIFY(first.record(annBeatsChip(), kEvening));
            // Renamed so that the real file has neither the folder nor the name the store looks
            // for, and can be reached only through the link.
            QVERIFY(QFile::rename(first.filePath(), real));
        }
        const QString link = dir.filePath(QStringLiteral("records.json"));
        QVERIFY(QFile::link(real, link));
        RecordStore store(dir.path());
        QVERIFY(store.record(annBeatsChip(), kEvening.addSecs(60)));
        QVERIFY(store.persistent());
        // Replacing the file at the link's own path would leave a regular file there and the real
        // records out of date, which the check below on the real file would also show.
        QVERIFY(QFileInfo(link).isSymLink());
        const RecordsFile::Decoded onDisk = RecordsFile::decode(fileContents(real));
        QCOMPARE(onDisk.status, RecordsFile::Status::Read);
        // One game was written before the link was made and one through it.
        QCOMPARE(onDisk.book.pairings().front().games, 2);
    }
};

// The same binary serves as the test run and as its writer processes. The variable has to be
// looked at before any test starts; otherwise each child would run all the tests and start
// children of its own.
int main(int argc, char* argv[]) {
    // Must exist before the tests run, since the path of the program to start again is asked of
    // the application object.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kWriterFolder))
        return runWriter();
    RecordsStoreTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_records_store.moc"
