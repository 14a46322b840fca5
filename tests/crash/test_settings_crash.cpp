// The settings file under kills: a writer process rewrites it in a tight loop, alternating
// between two versions, and is killed (SIGKILL) at a random moment, a few hundred times. After
// every kill the file must be exactly one whole version: the one last written, or the one
// being written when the kill came, never empty, never a mix and, once written, never gone.
//
// The seed is printed; PAIRLORE_CRASH_SEED repeats a run, PAIRLORE_CRASH_KILLS changes the
// number of kills (300 by default).
#include "CrashVersions.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace {

const QString kWriter = QStringLiteral(PAIRLORE_SETTINGS_WRITER);

std::optional<QByteArray> contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A short description of file contents for failure messages.
QByteArray describe(const std::optional<QByteArray>& bytes, const QByteArray& a,
                    const QByteArray& b) {
    if (!bytes)
        return "missing";
    if (*bytes == a)
        return "version A";
    if (*bytes == b)
        return "version B";
    return "neither version (" + QByteArray::number(bytes->size()) + " bytes, starting '" +
           bytes->left(40).toPercentEncoding(" =[]") + "')";
}

// The last whole line the writer printed ("w <n> <v>" or "c <n> <v>"), split in three; empty
// when it printed none.
QList<QByteArray> lastLine(const QString& logPath, qulonglong& lines) {
    const QByteArray log = contentsOf(logPath).value_or(QByteArray());
    // A line the kill cut short has no line break: it is left out.
    const QList<QByteArray> all = log.left(log.lastIndexOf('\n') + 1).split('\n');
    lines = 0;
    QByteArray last;
    for (const QByteArray& line : all) {
        if (line.isEmpty())
            continue;
        ++lines;
        last = line;
    }
    return last.isEmpty() ? QList<QByteArray>() : last.split(' ');
}

quint64 chooseSeed() {
    bool ok = false;
    const quint64 given = qEnvironmentVariable("PAIRLORE_CRASH_SEED").toULongLong(&ok, 0);
    if (ok)
        return given;
    std::random_device device;
    return (quint64(device()) << 32) | device();
}

// Where the files live: a RAM folder when there is one, since the test writes a lot.
QString tempTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return QStringLiteral("/dev/shm/pairlore-crash-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/pairlore-crash-XXXXXX");
}

} // namespace

class TestSettingsCrash : public QObject {
    Q_OBJECT

private slots:
    void fileIsAlwaysOneWholeVersion();
};

void TestSettingsCrash::fileIsAlwaysOneWholeVersion() {
    const quint64 seed = chooseSeed();
    std::printf("PAIRLORE_CRASH_SEED=%llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    std::mt19937_64 random(seed);
    const QByteArray seedNote = "(PAIRLORE_CRASH_SEED=" + QByteArray::number(seed) + ")";

    bool killsOk = false;
    int kills = qEnvironmentVariableIntValue("PAIRLORE_CRASH_KILLS", &killsOk);
    if (!killsOk || kills <= 0)
        kills = 300;

    QTemporaryDir root(tempTemplate());
    QVERIFY2(root.isValid(), qPrintable(root.errorString()));
    qInfo("folder: %s", qPrintable(root.path()));
    // The settings file has a folder of its own, so that anything else in it was left there
    // by a writer.
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("settings")));
    const QString settingsDir = root.filePath(QStringLiteral("settings"));
    const QString settingsPath = settingsDir + QStringLiteral("/Pairlore.ini");
    const QString logPath = root.filePath(QStringLiteral("writer.log"));

    // The two versions as the writer writes them, each written once by the writer itself.
    QByteArray version[2];
    for (int v = 0; v < 2; ++v) {
        const char letter = v == 0 ? 'A' : 'B';
        const QString path = root.filePath(QStringLiteral("expected-%1.ini").arg(letter));
        QProcess once;
        once.setProcessChannelMode(QProcess::ForwardedChannels);
        once.start(kWriter, {QStringLiteral("--once"), path, QString(QLatin1Char(letter))});
        QVERIFY2(once.waitForStarted(-1), qPrintable(once.errorString()));
        QVERIFY(once.waitForFinished(-1));
        QCOMPARE(once.exitStatus(), QProcess::NormalExit);
        QCOMPARE(once.exitCode(), 0);
        version[v] = contentsOf(path).value_or(QByteArray());
        // The version reads back as the options it was written from.
        QStringList lines;
        QVERIFY(readSettingsFile(path, kSettingsLineCount, lines));
        OptionValues read;
        read.setValuesAtLoad();
        CrashWindow window;
        window.placement = {};
        QCOMPARE(applySettingsLines(lines, read, window), 0);
        const OptionValues written = crashVersion(letter);
        // Names longer than a name box takes come back cut to its limit.
        QCOMPARE(read.player[1].typedName, clampedName(written.player[1].typedName));
        QCOMPARE(read.player[2].typedName, clampedName(written.player[2].typedName));
        QCOMPARE(read.player[1].skill, written.player[1].skill);
        QCOMPARE(read.backName, written.backName);
        QCOMPARE(window.placement.width, kCrashFrame.width);
    }
    // The long names fill their lines to the longest a line is written.
    QVERIFY(version[0].size() > 2 * kSettingsLineCap);
    QVERIFY(version[1].size() > 2 * kSettingsLineCap);
    QVERIFY(version[0] != version[1]);
    qInfo("version A: %lld bytes, version B: %lld bytes", static_cast<long long>(version[0].size()),
          static_cast<long long>(version[1].size()));
    auto versionOf = [&version](const QByteArray& letter) -> const QByteArray& {
        return letter == "A" ? version[0] : version[1];
    };

    std::uniform_int_distribution<int> shortWait(0, 30'000); // microseconds
    std::uniform_int_distribution<int> longWait(30'000, 200'000);
    std::uniform_int_distribution<int> percent(0, 99);
    std::bernoulli_distribution startWithA(0.5);

    std::optional<QByteArray> current; // the file before the next writer starts
    int beforeFirstWrite = 0;          // killed before its first write began
    int midWrite = 0;                  // killed inside a write
    int betweenWrites = 0;             // killed after a whole write, before the next began
    int newVersionMidWrite = 0;        // inside a write, yet the file was already the new one
    qulonglong writesBegun = 0;
    qsizetype leftovers = 0;

    QElapsedTimer clock;
    clock.start();
    for (int k = 1; k <= kills; ++k) {
        const QByteArray where = "kill " + QByteArray::number(k) + " " + seedNote;
        const QString first = startWithA(random) ? QStringLiteral("A") : QStringLiteral("B");
        const int waitMicroseconds = percent(random) < 10 ? longWait(random) : shortWait(random);

        QFile::remove(logPath); // so that an empty log means this writer printed nothing yet
        QProcess writer;
        writer.setStandardOutputFile(logPath, QIODevice::Truncate);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(kWriter, {settingsPath, first});
        QVERIFY2(writer.waitForStarted(-1), qPrintable(writer.errorString()));
        // Mostly the wait counts from the writer's first write, since starting a process
        // takes longer than the short waits; some kills count from the start instead, to
        // catch writers still starting up or inside their first write.
        if (percent(random) >= 15) {
            while (QFileInfo(logPath).size() == 0 && !writer.waitForFinished(1)) {
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds));
        writer.kill();
        QVERIFY2(writer.waitForFinished(-1), where.constData());
        // The writer only ever ends by the kill.
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit, where.constData());

        qulonglong lines = 0;
        const QList<QByteArray> last = lastLine(logPath, lines);
        writesBegun += (lines + 1) / 2;
        const std::optional<QByteArray> now = contentsOf(settingsPath);
        const QByteArray seen = describe(now, version[0], version[1]);

        if (last.isEmpty()) {
            ++beforeFirstWrite;
            // Nothing written: the file is as it was.
            QVERIFY2(now == current, where + ": no write began, yet the file went from " +
                                         describe(current, version[0], version[1]) + " to " + seen);
        } else {
            QVERIFY2(last.size() == 3, where + ": odd writer line '" + last.join(' ') + "'");
            const QByteArray& letter = last[2];
            if (last[0] == "c") {
                ++betweenWrites;
                QVERIFY2(now && *now == versionOf(letter),
                         where + ": write of " + letter + " done, yet the file is " + seen);
            } else {
                QVERIFY2(last[0] == "w", where + ": odd writer line '" + last.join(' ') + "'");
                ++midWrite;
                // The one before: the previous write of this writer, or the file as it was.
                const std::optional<QByteArray> before =
                    last[1] == "1"
                        ? current
                        : std::optional<QByteArray>(versionOf(letter == "A" ? "B" : "A"));
                const bool isNew = now && *now == versionOf(letter);
                QVERIFY2(isNew || now == before,
                         where + ": killed while writing " + letter + ", the file was " +
                             describe(before, version[0], version[1]) + " and is now " + seen);
                if (isNew && now != before)
                    ++newVersionMidWrite;
            }
        }
        QVERIFY2(!current || now, where + ": the file is gone");
        current = now;

        // A killed writer may leave its temporary file behind, but at most one, and only
        // when the kill came inside a write.
        const QStringList entries =
            QDir(settingsDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const qsizetype others = entries.size() - (entries.contains("Pairlore.ini") ? 1 : 0);
        QVERIFY2(others <= leftovers + (!last.isEmpty() && last[0] == "w" ? 1 : 0),
                 where + ": " + QByteArray::number(others - leftovers) + " new temporary files (" +
                     entries.join(", ").toUtf8() + ")");
        leftovers = others;
    }
    const double seconds = double(clock.elapsed()) / 1000.0;

    qInfo("%d kills in %.1f s: %d before the first write, %d inside a write (%d of them after "
          "the new version was in place), %d between writes; %llu writes begun; %lld temporary "
          "files left behind",
          kills, seconds, beforeFirstWrite, midWrite, newVersionMidWrite, betweenWrites,
          writesBegun, static_cast<long long>(leftovers));
    // Without kills that hit a write the test proves nothing.
    QVERIFY2(midWrite > 0, seedNote.constData());
}

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "test_settings_crash.moc"
