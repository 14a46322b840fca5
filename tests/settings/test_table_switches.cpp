// The switches file: its lines both ways, what a damaged line costs, and the file kept with
// the settings file's care (nothing but a regular file read or replaced).
#include "SafeFile.h"
#include "TableSwitches.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TableSwitches)

namespace {

TableSwitches make(std::optional<bool> animate, bool sounds, bool alone = false) {
    TableSwitches s;
    s.animateCards = animate;
    s.sounds = sounds;
    s.playAlone = alone;
    return s;
}

} // namespace

class TableSwitchesTest : public QObject {
    Q_OBJECT

private slots:
    void everyStateComesBack_data() {
        QTest::addColumn<TableSwitches>("switches");
        QTest::newRow("defaults") << TableSwitches{};
        QTest::newRow("animate on") << make(true, true);
        QTest::newRow("animate off, silent") << make(false, false);
        QTest::newRow("desktop, silent") << make(std::nullopt, false);
        QTest::newRow("alone") << make(std::nullopt, true, true);
        QTest::newRow("alone, animate off, silent") << make(false, false, true);
    }
    void everyStateComesBack() {
        QFETCH(TableSwitches, switches);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/Switches.ini"));
        QVERIFY(writeTableSwitches(path, switches));
        TableSwitches read = make(false, !switches.sounds);
        QVERIFY(readTableSwitches(path, read));
        QCOMPARE(read, switches);
    }

    // Each line counts on its own: what cannot be read leaves its switch as it was.
    void linesAreReadOneByOne_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TableSwitches>("expected");
        QTest::newRow("written") << "[Table]\nAnimateCards=Off\nSounds=Off" << make(false, false);
        QTest::newRow("any case, blanks")
            << "animatecards=x\nAnimateCards = on \nSounds=OFF" << make(true, false);
        QTest::newRow("desktop") << "AnimateCards=Desktop" << make(std::nullopt, true);
        QTest::newRow("bad values") << "AnimateCards=maybe\nSounds=2" << make(std::nullopt, true);
        QTest::newRow("no equals, unknown keys") << "Sounds\nVolume=3\n=On" << TableSwitches{};
        QTest::newRow("last line holds") << "Sounds=Off\nSounds=On" << make(std::nullopt, true);
        QTest::newRow("alone") << "PlayAlone=on" << make(std::nullopt, true, true);
        QTest::newRow("alone, then not")
            << "PlayAlone=On\nPlayAlone=Off\nPlayAlone=1" << TableSwitches{};
    }
    void linesAreReadOneByOne() {
        QFETCH(QString, text);
        QFETCH(TableSwitches, expected);
        TableSwitches read;
        applyTableSwitchesLines(text.split(QLatin1Char('\n')), read);
        QCOMPARE(read, expected);
    }

    // Playing alone adds its line only when on: the file of a player who never plays alone
    // keeps the lines it had before the switch came.
    void playingAloneIsWrittenOnlyWhenOn() {
        QCOMPARE(tableSwitchesLines(make(true, false)),
                 QStringList({"[Table]", "AnimateCards=On", "Sounds=Off"}));
        QCOMPARE(tableSwitchesLines(make(std::nullopt, true, true)),
                 QStringList({"[Table]", "AnimateCards=Desktop", "Sounds=On", "PlayAlone=On"}));
    }

    // A folder, a FIFO or a link at the file's place is neither read nor replaced.
    void onlyARegularFileIsReadOrWritten_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link") << "link";
    }
    void onlyARegularFileIsReadOrWritten() {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Switches.ini"));
        const QString target = dir.filePath(QStringLiteral("elsewhere.ini"));
        if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (what == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(replaceFileAtomically(target, "Sounds=Off\r\n"));
            QVERIFY(QFile::link(target, path));
        }
        TableSwitches read;
        if (what != QLatin1String("link"))
            QVERIFY(!readTableSwitches(path, read));
        QVERIFY(!writeTableSwitches(path, make(true, true)));
        if (what == QLatin1String("link"))
            QCOMPARE(QFile(target).size(), qint64(12)); // what the link leads to is untouched
    }
};

QTEST_GUILESS_MAIN(TableSwitchesTest)
#include "test_table_switches.moc"
