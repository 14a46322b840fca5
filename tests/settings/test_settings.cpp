// The settings file Pairlore.ini: reading each kind of line, the failure rewrite, both write
// modes byte for byte, where the file lives, and that a failed write leaves the old file.
#include "DefaultSettingsLines.h"
#include "ManageINIFile.h"
#include "OptionValues.h"
#include "RecordingWindow.h"
#include "SafeFile.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <memory>
#include <utility>

namespace {

// A main window that takes any frame, except a negative height or width.
// The frame of the window before anything is read: differs from the example file's.
constexpr WindowPlacement kStartFrame{1500, 3000, 150, 300};

const QStringList kExample = kDefaultOptionLines + QStringList{
                                                       "Height = 6075",
                                                       "Width  = 9315",
                                                       "Top    = 600",
                                                       "Left   = 900",
                                                   };

using Changes = QList<std::pair<int, QString>>;

// The frame lines of kStartFrame.
const Changes kStartFrameLines = {
    {20, "Height = 1500"}, {21, "Width  = 3000"}, {22, "Top    = 150"}, {23, "Left   = 300"}};

// The example file with some lines replaced (numbered from 1), cut to lineCount lines.
QByteArray exampleWith(const Changes& changes, int lineCount = 23, const char* lineEnd = "\r\n") {
    // Works on a copy, so kExample stays intact for the next call.
    QStringList lines = kExample;
    // Changes are applied in order, so if two name the same line the later one wins. That lets a
    // row append its own change to a shared list. Numbers must lie in 1..23, as nothing here
    // checks them.
    for (const auto& [number, text] : changes)
        lines[number - 1] = text;
    QByteArray bytes;
    // The cut comes after the replacements, and the last line kept gets a line end too, so a
    // 22-line file still ends in CRLF.
    for (int i = 0; i < lineCount; ++i)
        bytes += lines[i].toUtf8() + lineEnd;
    return bytes;
}

// The values and the frame in one line, to compare with a table's expectation.
QString describe(const OptionValues& o, const WindowPlacement& p) {
    // Players are numbered 1 and 2 and index the array directly, without subtracting 1. The name
    // is put in quotes so that blanks left at either end would show up in a comparison.
    auto player = [&o](int i) {
        const PlayerOptions& pl = o.player[static_cast<size_t>(i)];
        return QStringLiteral("%1 '%2' %3")
            .arg(pl.kind == PlayerKind::Person ? "Person" : "Computer", pl.typedName)
            .arg(pl.skill);
    };
    // The order is player 1, player 2, the four delays, the back name, save on exit, then height,
    // width, top and left. The frame numbers use the default format of arg(double), six
    // significant digits, which is enough for values such as 7200.5.
    return QStringLiteral("%1 | %2 | %3 %4 %5 %6 | %7 | %8 | %9")
        .arg(player(1), player(2), o.delayText(1), o.delayText(2), o.delayText(3), o.delayText(4),
             o.backName, o.SaveOptionsOnExitCheck ? "Yes" : "No")
        .arg(QStringLiteral("%1 %2 %3 %4")
                 .arg(double(p.height))
                 .arg(double(p.width))
                 .arg(double(p.top))
                 .arg(double(p.left)));
}

// Default options with the frame of the example file: what a read gives when it accepts the file
// and no option line was changed.
const QString kDefaultsAtExample = "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | "
                                   "Island | No | 6075 9315 600 900";
// The same options, but with the frame still at kStartFrame: what remains when no line of the file
// was applied.
const QString kDefaultsAtStart = "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | "
                                 "Island | No | 1500 3000 150 300";

} // namespace

// Most tests follow one path: put bytes at a path, run ProcessINIFile() with an OptionValues and a
// RecordingWindow, then compare both the values in memory and the bytes on disk. Checking both
// sides matters, because a read can also rewrite the file. The later tests cover how the path
// itself is chosen and what happens when it cannot be written.
class SettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir; // a fresh folder for each test
    QString path;                       // Pairlore.ini in it

private slots:
    // Qt Test calls this before each test and before each data row, so no row sees the file of the
    // one before. Assigning the new folder destroys the old QTemporaryDir, which deletes its
    // folder from disk.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        path = dir->filePath("Pairlore.ini");
    }

    // Ties three things together: the values of a fresh OptionValues, the lines in
    // kDefaultOptionLines and the CRLF line ends. Changing a default in one place only makes this
    // fail.
    void writeEverythingMatchesTheExample() {
        OptionValues options;
        RecordingWindow window({6075, 9315, 600, 900}, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::WriteEverything, options, window, path);
        QCOMPARE(fileContents(path), exampleWith({}));
    }

    // Rows that end in the input itself state that reading left the file untouched, even where a
    // value was corrected in memory. The other rows describe a read that failed: values applied
    // before the bad line stay, the rest keep what they had, and the file is rewritten from that
    // mixture.
    void read_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QByteArray>("fileAfter"); // the file after reading

        const QByteArray example = exampleWith({});
        QTest::newRow("example") << example << kDefaultsAtExample << example;

        // The words are compared exactly. Whatever is not "Person" counts as Computer, so "person"
        // switches player 1 to the computer, and "yes" leaves the check box clear. Neither is
        // treated as a failure.
        QByteArray in = exampleWith({{3, "Player 1 = person"}, {18, "Save Options on Exit = yes"}});
        QTest::newRow("other letter case: computer, not ticked")
            << in
            << "Computer 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
               "6075 9315 600 900"
            << in;

        in = exampleWith({{18, "Save Options on Exit = Yes"}});
        // Counterpart of the row above: only the capital letter differs, and now the box is
        // ticked.
        QTest::newRow("exact Yes ticks")
            << in
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | Yes | "
               "6075 9315 600 900"
            << in;

        in = exampleWith(
            {{3, "Joueur 1 : Computer"}, {16, "Card Face : Ocean"}, {20, "Hauteur: 7000"}});
        // Keys are not compared, only skipped by length. "Joueur 1 : " has 11 characters like
        // "Player 1 = ", so the value starts in the right column. The same holds for "Card Face :
        // " with 12 and "Hauteur: " with 9.
        QTest::newRow("changed keys of the same length")
            << in
            << "Computer 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Ocean | No | "
               "7000 9315 600 900"
            << in;

        in = exampleWith({{3, "Player one = Person"}, {16, "The Card Back = Island"}});
        // The cut stays at the length of the expected key. Dropping 11 characters from "Player one
        // = Person" leaves "= Person", which is not "Person" and so means Computer. Dropping 12
        // from "The Card Back = Island" leaves "k = Island", taken as the back name.
        QTest::newRow("a longer key shifts its value")
            << in
            << "Computer 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | k = Island | No | "
               "6075 9315 600 900"
            << in;

        in = exampleWith({{4, "Player 1 Person Name =    Ann Lee   "},
                          {7, "   Player 2 = Computer"},
                          {11, "Match Flip Time =   7  "},
                          {20, "Height =   7000   "}});
        // Blanks before a key must go before the key's length is counted, or "   Player 2 =
        // Computer" would be cut three characters too early. Blanks around the value go as well,
        // while the one inside "Ann Lee" stays.
        QTest::newRow("blanks around values and before keys")
            << in
            << "Person 'Ann Lee' 5 | Computer 'Player Two' 5 | 7 3 3 15 | Island | No | "
               "7000 9315 600 900"
            << in;

        const Changes player1 = {{3, "Player 1 = Computer"}, {4, "Player 1 Person Name = Ann"}};
        const Changes rest = {{7, "Player 2 = Computer"},
                              {9, "Player 2 Computer Skill = 9"},
                              {16, "Card Back = Ocean"}};
        const QString afterPlayer1 = "Computer 'Ann' 5 | Person 'Player Two' 5 | 2 3 3 15 | "
                                     "Island | No | 1500 3000 150 300";
        // A skill has to be a number as a whole: "7x" is not read as 7. Unlike a bad delay further
        // down, it ends the read and triggers the rewrite.
        QTest::newRow("letters in a skill")
            << exampleWith(player1 + Changes{{5, "Player 1 Computer Skill = 7x"}} + rest)
            << afterPlayer1 << exampleWith(player1 + kStartFrameLines);
        // The text has 23 characters and the full key 26, so there is no value to cut out. This
        // fails in the same way as a bad value.
        QTest::newRow("a skill line cut inside its key")
            << exampleWith(player1 + Changes{{5, "Player 1 Computer Skill"}} + rest) << afterPlayer1
            << exampleWith(player1 + kStartFrameLines);

        // The line count is checked before anything is applied. Even the valid player 1 lines are
        // ignored, and the rewritten file holds the defaults, in contrast to a failure found
        // midway.
        QTest::newRow("22 lines: nothing applied")
            << exampleWith(player1 + rest, 22) << kDefaultsAtStart << exampleWith(kStartFrameLines);
        // An existing file with no lines is handled like any other file that is too short.
        QTest::newRow("empty file")
            << QByteArray() << kDefaultsAtStart << exampleWith(kStartFrameLines);

        in = exampleWith(
            {{5, "Player 1 Computer Skill = 4.5"}, {9, "Player 2 Computer Skill = 5.5"}});
        // Both halves are needed to pin the rule: rounding half up would turn 4.5 into 5, and
        // rounding half down would turn 5.5 into 5. Half to even gives 4 and 6.
        QTest::newRow("fractional skills go to the even neighbour")
            << in
            << "Person 'Player One' 4 | Person 'Player Two' 6 | 2 3 3 15 | Island | No | "
               "6075 9315 600 900"
            << in;

        in =
            exampleWith({{5, "Player 1 Computer Skill = 15"}, {9, "Player 2 Computer Skill = -3"}});
        // A skill outside the range is moved to the nearest limit, 15 to 10 and -3 to 0, and does
        // not count as a failure. The file keeps the numbers as written.
        QTest::newRow("skills held in 0..10")
            << in
            << "Person 'Player One' 10 | Person 'Player Two' 0 | 2 3 3 15 | Island | No | "
               "6075 9315 600 900"
            << in;

        // A delay that is not a whole number takes that delay's value at load, and the
        // read goes on: the lines after it still apply and nothing is rewritten.
        const Changes slot1 = {{11, "Match Flip Time = 4"}};
        // Lines from well after the delays, one of each later kind. Seeing them applied shows that
        // a bad delay did not stop the read.
        const Changes after = {
            {16, "Card Back = Ocean"}, {18, "Save Options on Exit = Yes"}, {20, "Height = 7000"}};
        // The tail of the expected text that the lines in "after" produce, shared by the rows
        // below.
        const QString kept = "| Ocean | Yes | 7000 9315 600 900";
        in = exampleWith(slot1 + after + Changes{{12, "No Match Flip Time = abc"}});
        // The second delay falls back to its value at load, 3, while the 4 read just before it
        // stays.
        QTest::newRow("a delay that is not a number")
            << in << "Person 'Player One' 5 | Person 'Player Two' 5 | 4 3 3 15 " + kept << in;
        in = exampleWith(slot1 + after + Changes{{13, "Time Between Computer Selections = 2.5"}});
        // A delay is not rounded as a skill is: half to even would give 2 here, but the expected 3
        // is the value at load.
        QTest::newRow("a fractional delay")
            << in << "Person 'Player One' 5 | Person 'Player Two' 5 | 4 3 3 15 " + kept << in;
        in = exampleWith(after + Changes{{12, "No Match Flip Time = -1"}});
        // Nor is a negative delay moved to a limit, as a skill of -3 is. It is rejected and the
        // load value 3 is used.
        QTest::newRow("a negative delay")
            << in << "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 " + kept << in;
        in = exampleWith(
            after + Changes{{11, "Match Flip Time = 9"}, {14, "Time Between Computer Matches = "}});
        // The key is complete and only the value is empty. That counts as a bad value, so the
        // fourth delay takes 15 and the read goes on; compare the row with the line cut inside its
        // key.
        QTest::newRow("an empty delay")
            << in << "Person 'Player One' 5 | Person 'Player Two' 5 | 9 3 3 15 " + kept << in;
        in = exampleWith(after + Changes{{11, "Match Flip Time = 5"},
                                         {12, "No Match Flip Time = 1e1"},
                                         {13, "Time Between Computer Selections = +4"}});
        // Number forms that a general parser would accept are refused: "1e1" does not become 10
        // and "+4" does not become 4. Both delays keep 3.
        QTest::newRow("an exponent and a sign")
            << in << "Person 'Player One' 5 | Person 'Player Two' 5 | 5 3 3 15 " + kept << in;
        // Where the key itself is incomplete, a delay line does end the read. The 4 before it is
        // kept, the "Ocean" after it is lost, and the file is rewritten with the window's frame.
        QTest::newRow("a delay line cut inside its key")
            << exampleWith(slot1 + Changes{{12, "No Match Flip"}, {16, "Card Back = Ocean"}})
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 4 3 3 15 | Island | No | "
               "1500 3000 150 300"
            << exampleWith(slot1 + kStartFrameLines);

        in = exampleWith({{11, "Match Flip Time = 99"},
                          {12, "No Match Flip Time = 007"},
                          {14, "Time Between Computer Matches = 99"}});
        // Too large is not the same as malformed: the value is held at the upper limit, which
        // differs by delay, 10 for the first and 60 for the fourth. Leading zeros are plain
        // digits, so "007" is 7.
        QTest::newRow("delays above their range, leading zeros")
            << in
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 10 7 3 60 | Island | No | "
               "6075 9315 600 900"
            << in;

        in = exampleWith({{16, "Card Back = Nebula"}});
        // Reading does not swap the name for the default, so the user's entry survives in memory
        // and in the file.
        QTest::newRow("an unknown back name is kept")
            << in
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Nebula | No | "
               "6075 9315 600 900"
            << in;

        in = exampleWith({{4, "Player 1 Person Name = Ren?"}}).replace("Ren?", "Ren\xE9");
        // The byte has to be patched in after exampleWith(), which encodes its lines as UTF-8 and
        // would write é as two bytes. A lone E9 before the line end is not valid UTF-8, so the
        // line is decoded as Latin-1, where E9 is é. The file keeps its single byte.
        QTest::newRow("a line that is not UTF-8 is Latin-1")
            << in
            << "Person 'Ren\u00e9' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
               "6075 9315 600 900"
            << in;

        // A change ahead of the frame, to show that options already read survive a frame failure.
        const Changes name = {{4, "Player 1 Person Name = Ann"}};
        // The height is the first frame line, so the whole start frame remains and is written back
        // in place of "tall".
        QTest::newRow("a frame that is not a number")
            << exampleWith(name + Changes{{20, "Height = tall"}})
            << "Person 'Ann' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
               "1500 3000 150 300"
            << exampleWith(name + kStartFrameLines);
        // The largest float is about 3.4e38, so 1e39 does not fit. Frame lines reach the window
        // one at a time: the height 6075 was already set when the width failed, so the rewritten
        // file mixes it with the start values for the other three.
        QTest::newRow("a frame too large for single precision")
            << exampleWith({{21, "Width  = 1e39"}})
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
               "6075 3000 150 300"
            << exampleWith({{20, "Height = 6075"},
                            {21, "Width  = 3000"},
                            {22, "Top    = 150"},
                            {23, "Left   = 300"}});
        // Here the number parses, but a window with FrameRule::NoNegativeSize does not take the
        // width. A refusal ends the read just as unreadable text does, with the same mixed frame
        // as above.
        QTest::newRow("a frame the window refuses")
            << exampleWith({{21, "Width  = -15"}})
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
               "6075 3000 150 300"
            << exampleWith({{20, "Height = 6075"},
                            {21, "Width  = 3000"},
                            {22, "Top    = 150"},
                            {23, "Left   = 300"}});

        in = exampleWith({{22, "Top    = -12.5"}, {23, "Left   = 1.5e3"}});
        // Frames accept forms that delays refuse: "1.5e3" is 1500. A negative top is fine as well,
        // since the rule covers only height and width. The file keeps its own spelling of the
        // numbers.
        QTest::newRow("fractional, negative and exponent frames")
            << in
            << "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
               "6075 9315 -12.5 1500"
            << in;

        in = exampleWith({}, 23, "\n") + "Player 1 = Computer\n";
        // The 24th line would turn player 1 into the computer if it were read; the expected text
        // still says Person. As the read succeeds, neither the LF ends nor the extra line is
        // normalised.
        QTest::newRow("LF line ends, a line after the 23rd") << in << kDefaultsAtExample << in;
    }

    // Reads the file from the default values and the start frame, and checks what was
    // applied and what the file holds afterwards.
    void read() {
        // The start frame differs from the example's in all four numbers, so a frame line that was
        // not applied is visible in the result.
        QFETCH(QByteArray, input);
        QFETCH(QString, values);
        QFETCH(QByteArray, fileAfter);
        QVERIFY(writeFile(path, input));
        OptionValues options;
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::Read, options, window, path);
        QCOMPARE(describe(options, window.placement), values);
        QCOMPARE(fileContents(path), fileAfter);
    }

    // A missing file ends like an empty one: values stay as they are and a full file is written
    // from them and from the window's current frame.
    void missingFileIsCreatedFromTheDefaults() {
        OptionValues options;
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::Read, options, window, path);
        QCOMPARE(describe(options, window.placement), kDefaultsAtStart);
        QCOMPARE(fileContents(path), exampleWith(kStartFrameLines));
    }

    // Uses characters of one to four bytes in UTF-8, including an emoji that takes two UTF-16
    // units in a QString, so splitting or counting by unit would show.
    void namesRoundTripAsUtf8() {
        OptionValues options;
        options.player[1].typedName = QString::fromUtf8("Zoë 山田 😀");
        options.player[2].typedName = QString::fromUtf8("Ærøskøbing");
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::WriteEverything, options, window, path);
        // The expected bytes are spelled out, so the check does not depend on the same conversion
        // as the code under test. A mistake made equally in writing and reading would pass the
        // round trip below but not this.
        QVERIFY(fileContents(path).contains(
            "Player 1 Person Name = Zo\xC3\xAB \xE5\xB1\xB1\xE7\x94\xB0 "
            "\xF0\x9F\x98\x80\r\n"));

        // The second reader starts from load values and an unrelated frame of 1, 2, 3, 4, so a
        // match can only come from the file.
        OptionValues back;
        back.setValuesAtLoad();
        RecordingWindow other({1, 2, 3, 4}, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::Read, back, other, path);
        QCOMPARE(describe(back, other.placement), describe(options, window.placement));
    }

    // In this mode the option lines come from the file and the frame from the window. The file's
    // lines are not copied byte for byte, though: the blanks before "Player 2" are gone
    // afterwards, although a plain read leaves them in place.
    void writePositionOnlyChangesOnlyTheFrame() {
        QVERIFY(writeFile(path, exampleWith({{4, "Player 1 Person Name = Ann"},
                                             {7, "  Player 2 = Computer"},
                                             {16, "Card Back = Ocean"}})));
        OptionValues options; // differs from the file: the file keeps its own values
        // 7200.5 is exact in a float, so the expected text has no rounding in it. The negative top
        // is allowed by the frame rule.
        RecordingWindow window({7200.5f, 9000, -30, 45}, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::WritePositionOnly, options, window, path);
        QCOMPARE(fileContents(path), exampleWith({{2, ""},
                                                  {4, "Player 1 Person Name = Ann"},
                                                  {6, ""},
                                                  {7, "Player 2 = Computer"},
                                                  {10, ""},
                                                  {15, ""},
                                                  {16, "Card Back = Ocean"},
                                                  {17, ""},
                                                  {19, ""},
                                                  {20, "Height = 7200.5"},
                                                  {21, "Width  = 9000"},
                                                  {22, "Top    = -30"},
                                                  {23, "Left   = 45"}}));
        // The file's "Ann" and "Ocean" must not leak into the options: this mode reads the file
        // just to keep its lines, not to load them.
        QCOMPARE(describe(options, window.placement),
                 "Person 'Player One' 5 | Person 'Player Two' 5 | 2 3 3 15 | Island | No | "
                 "7200.5 9000 -30 45");
    }

    // Two ways to have no usable old file. In the second, one missing line is enough to make the
    // file unfit to be kept.
    void writePositionOnlyWithoutAWholeFileWritesEverything_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("no file") << false << QByteArray();
        QTest::newRow("22 lines") << true << exampleWith({{4, "Player 1 Person Name = Ann"}}, 22);
    }

    // With nothing whole to preserve, the mode falls back to writing the options too. "Ocean"
    // comes from memory, and the "Ann" of the short file is dropped, which shows that its lines
    // are not reused.
    void writePositionOnlyWithoutAWholeFileWritesEverything() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, input);
        if (exists)
            QVERIFY(writeFile(path, input));
        OptionValues options;
        options.backName = "Ocean";
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::WritePositionOnly, options, window, path);
        QCOMPARE(fileContents(path),
                 exampleWith(kStartFrameLines + Changes{{16, "Card Back = Ocean"}}));
    }

    // Pins the text used for the frame numbers. A fraction is given in the fewest digits that suit
    // a float, so 0.1f is "0.1" and not 0.100000001, while a large number is written out in full
    // without an exponent. Negative zero and NaN both become "0", so neither "-0" nor "nan" gets
    // into the file.
    void twipsText_data() {
        QTest::addColumn<float>("twips");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 6075.0f << "6075";
        QTest::newRow("negative") << -15.0f << "-15";
        QTest::newRow("fraction") << 7.5f << "7.5";
        QTest::newRow("short fraction of a binary value") << 0.1f << "0.1";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("large, no exponent") << 1.0e20f << "100000002004087734272";
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0";
    }

    void twipsText() {
        QFETCH(float, twips);
        QFETCH(QString, text);
        // The leading :: is required: inside the class the plain name means this test slot, which
        // hides the function under test.
        QCOMPARE(::twipsText(twips), text);
    }

    // The five flags describe the state of the two folders, and the two texts are the result:
    // which file to use, and which file to copy there first.
    void chooseLocation_data() {
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("configWritable");
        QTest::addColumn<bool>("programHasFile");
        QTest::addColumn<bool>("configHasFile");
        QTest::addColumn<bool>("programOurs"); // nothing stands there that is not ours
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("seedFrom");
        const QString program = "/opt/pairlore/Pairlore.ini";
        const QString config = "/home/u/.config/Pairlore/Pairlore.ini";
        // A writable program folder wins even though the config folder has a file too.
        QTest::newRow("program folder writable")
            << true << true << true << true << true << program << "";
        // Once the config folder has its own file, that file is used and the one in the program
        // folder is not copied over it.
        QTest::newRow("read-only program folder, file in config")
            << false << true << true << true << true << config << "";
        QTest::newRow("read-only program folder, no file anywhere")
            << false << true << false << false << true << config << "";
        // The one row that expects a copy: the user's settings would otherwise seem lost when the
        // config folder is first used.
        QTest::newRow("read-only program folder holding the only file")
            << false << true << true << false << true << config << program;
        // Nothing can be saved in either place, so the choice goes to the program folder, whose
        // file can at least be read.
        QTest::newRow("nothing writable, no file in config")
            << false << false << true << false << true << program << "";
        QTest::newRow("nothing writable, a file in config")
            << false << false << true << true << true << config << "";
        // Being writable is not enough. If something foreign stands at the program path, the
        // config folder is used so that it is not overwritten.
        QTest::newRow("not ours in a writable program folder")
            << true << true << false << false << false << config << "";
        // A file that is not ours is not used as a source either, although the config folder has
        // none yet.
        QTest::newRow("not ours, never copied")
            << true << true << true << false << false << config << "";
        // chooseLocation() recognises this row by its tag and changes the config folder for it, so
        // the tag must be renamed in both places or not at all. The program path is expected even
        // though that folder is not writable.
        QTest::newRow("no config folder") << false << true << true << true << true << program << "";
    }

    void chooseLocation() {
        QFETCH(bool, programWritable);
        QFETCH(bool, configWritable);
        QFETCH(bool, programHasFile);
        QFETCH(bool, configHasFile);
        QFETCH(bool, programOurs);
        QFETCH(QString, filePath);
        QFETCH(QString, seedFrom);
        const QString programFolder = "/opt/pairlore";
        const QString configFolder = QString(QTest::currentDataTag()) == "no config folder"
                                         ? ""
                                         : "/home/u/.config/Pairlore";
        // The checks answer from the row's flags instead of the disk, so the paths need not exist.
        // They capture locals by reference, which is fine because they are used only within this
        // function.
        SettingsPlaceChecks checks;
        checks.canWriteFolder = [&](const QString& folder) {
            return folder == programFolder ? programWritable : configWritable;
        };
        // Telling the two files apart by prefix works because neither folder lies inside the
        // other.
        checks.holdsFile = [&](const QString& file) {
            return file.startsWith(programFolder) ? programHasFile : configHasFile;
        };
        checks.mayKeep = [&](const QString& file) {
            return file.startsWith(programFolder) ? programOurs : true;
        };
        const SettingsLocation location =
            chooseSettingsLocation(programFolder, configFolder, checks);
        QCOMPARE(location.filePath, filePath);
        QCOMPARE(location.seedFrom, seedFrom);
    }

    // The check has to create something to know, since permission bits alone say little, for
    // instance when the tests run as root. "/proc" and a path below a regular file refuse new
    // entries even for root. The last line makes sure that the probe file is removed again.
    void canWriteFolderTriesForReal() {
        QVERIFY(canWriteFolder(dir->path()));
        QVERIFY(canWriteFolder(dir->filePath("new/sub"))); // made when missing
        QVERIFY(writeFile(dir->filePath("plain"), "x"));
        QVERIFY(!canWriteFolder(dir->filePath("plain/sub"))); // under a regular file
        QVERIFY(!canWriteFolder("/proc"));
        QVERIFY(QDir(dir->path()).entryList({"Pairlore-probe-*"}, QDir::Files).isEmpty());
    }

    // A program folder that cannot be written: the file is read and written in the
    // configuration folder.
    void unwritableProgramFolderFallsBackToConfig() {
        // Nothing can be created below a regular file, whatever rights the test runs with, so this
        // makes a dependable unwritable folder.
        QVERIFY(writeFile(dir->filePath("plain"), "x"));
        const QString config = dir->filePath("config");
        const QString file = resolveSettingsFile(dir->filePath("plain/program"), config);
        QCOMPARE(file, config + "/Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::Read, options, window, file);
        QCOMPARE(fileContents(file), exampleWith(kStartFrameLines));
    }

    // The first time the configuration folder is used, the program folder's file is copied
    // there and read from there; the original stays.
    void configFolderStartsFromTheProgramFile() {
        const QString program = dir->filePath("program");
        const QString config = dir->filePath("config");
        QVERIFY(QDir().mkpath(program));
        const QByteArray original = exampleWith({{4, "Player 1 Person Name = Ann"}});
        QVERIFY(writeFile(program + "/Pairlore.ini", original));
        // The program folder is really writable; only this check says otherwise. It also creates
        // nothing, unlike canWriteFolder(), so resolveSettingsFile() itself has to make the config
        // folder before copying.
        const auto programIsReadOnly = [&](const QString& f) {
            return f != program;
        };

        const QString file = resolveSettingsFile(program, config, programIsReadOnly);
        QCOMPARE(file, config + "/Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::Read, options, window, file);
        QCOMPARE(options.player[1].typedName, "Ann");

        // Later starts leave the config folder's own file alone.
        options.player[1].typedName = "Bea";
        // With "Bea" saved, a second copy from the program folder would bring "Ann" back. The
        // checks after the next resolve catch that, and also any write to the original.
        ProcessINIFile(SettingsMode::WriteEverything, options, window, file);
        QCOMPARE(resolveSettingsFile(program, config, programIsReadOnly), file);
        QVERIFY(fileContents(file).contains("Name = Bea"));
        QCOMPARE(fileContents(program + "/Pairlore.ini"), original);
    }

    // A file that cannot be written at all: every mode returns normally and nothing appears.
    void unwritablePathReturnsNormally_data() {
        QTest::addColumn<SettingsMode>("mode");
        QTest::newRow("Read") << SettingsMode::Read;
        QTest::newRow("Write Everything") << SettingsMode::WriteEverything;
        QTest::newRow("Write Position Only") << SettingsMode::WritePositionOnly;
    }

    // The parent of the path is a regular file, so neither reading nor creating can succeed.
    // Options and frame must come through unchanged, and the regular file must keep its content.
    void unwritablePathReturnsNormally() {
        QFETCH(SettingsMode, mode);
        QVERIFY(writeFile(dir->filePath("plain"), "x"));
        const QString file = dir->filePath("plain/Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(mode, options, window, file);
        QCOMPARE(describe(options, window.placement), kDefaultsAtStart);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(fileContents(dir->filePath("plain")), "x");
    }

    // On a full disk a write must leave the old file whole, not an empty or cut one.
    void fullDiskKeepsTheOldFile() {
        // Uses a folder of its own, because the small file system is mounted over it and would
        // hide whatever was there.
        QTemporaryDir disk;
        QVERIFY(disk.isValid());
        const QByteArray mountPoint = QFile::encodeName(disk.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("cannot mount a small tmpfs here (needs root with mount rights); the "
                  "failed-write path is still covered by unwritablePathReturnsNormally");
        // Declared after the temporary folder, so it runs first on every way out, including a
        // failed check: the mount is gone before QTemporaryDir deletes the folder. MNT_DETACH lets
        // the unmount go through even if a file there is still open.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

        const QString file = disk.filePath("Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame, FrameRule::NoNegativeSize);
        ProcessINIFile(SettingsMode::WriteEverything, options, window, file);
        const QByteArray old = fileContents(file);
        QCOMPARE(old, exampleWith(kStartFrameLines));

        QFile filler(disk.filePath("filler"));
        // Unbuffered, so that each write reaches the file system and reports the lack of space at
        // once. With a buffer, write() could claim success for data that never fits.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        // Stops at the first short or failed write, which means the disk is full.
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        // Name and frame both change, so a write that got through, even in part, could not match
        // the old bytes.
        options.player[1].typedName = "Someone New";
        window.placement = {6075, 9315, 600, 900};
        // Unchecked, this Qt's QSaveFile reports success here and leaves an empty file.
        QVERIFY(!replaceFileAtomically(
            file, encodeSettingsLines(settingsLines(options, window.placement))));
        QCOMPARE(fileContents(file), old);
        // The same must hold through the public entry point in both write modes, which return
        // without reporting the failure.
        ProcessINIFile(SettingsMode::WriteEverything, options, window, file);
        ProcessINIFile(SettingsMode::WritePositionOnly, options, window, file);
        QCOMPARE(fileContents(file), old);
        // The two files are the settings file and the filler. Hidden entries are counted as well,
        // so a temporary file left over from a failed write would be noticed.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

// Runs without a GUI application, so no display is needed. The .moc include below is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
