// One copy at a time per settings file: a second copy is refused while the first runs,
// whatever its environment; only a live copy counts; copies on different settings files
// run side by side; and where no lock can be taken at all the game still runs.
#include "SingleInstance.h"

#include "NativePath.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy of the probe program in a folder of its own, so that its settings file (beside
// it) is in that folder and nowhere else.
struct ProbeCopy {
    ProbeCopy() {
        program = folder.filePath(QStringLiteral("app_probe"));
        ok = QFile::copy(QStringLiteral(APP_PROBE), program) &&
             QFile::setPermissions(program, QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    }
    QTemporaryDir folder;
    QString program;
    bool ok = false;
};

QProcessEnvironment environment(const QMap<QString, QString>& set, const QStringList& unset) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = set.begin(); it != set.end(); ++it)
        env.insert(it.key(), it.value());
    for (const QString& name : unset)
        env.remove(name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QByteArray said(QProcess& process) {
    return process.readAllStandardOutput().trimmed();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondCopyIsRefusedWhileTheFirstRuns() {
        QTemporaryDir a;
        QTemporaryDir b;
        SingleInstance first(a.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(first.acquire(), SingleInstance::Claim::Acquired);
        SingleInstance second(a.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(second.acquire(), SingleInstance::Claim::HeldByAnother);
        // A copy that keeps its settings elsewhere may run beside it.
        SingleInstance elsewhere(b.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(elsewhere.acquire(), SingleInstance::Claim::Acquired);
    }

    // Two links to one settings file are one settings file: one lock.
    void linksToOneFileShareOneLock() {
        QTemporaryDir real;
        QTemporaryDir one;
        QTemporaryDir two;
        QFile file(real.filePath(QStringLiteral("Pairlore.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(file.fileName(), one.filePath(QStringLiteral("Pairlore.ini"))));
        QVERIFY(QFile::link(file.fileName(), two.filePath(QStringLiteral("Pairlore.ini"))));
        SingleInstance first(one.filePath(QStringLiteral("Pairlore.ini")));
        SingleInstance second(two.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(first.acquire(), SingleInstance::Claim::Acquired);
        QCOMPARE(second.acquire(), SingleInstance::Claim::HeldByAnother);
    }

    // Copies started with different environments (runtime folder set or not, another temp
    // folder, no home) on one settings file: exactly one runs, the other gets the Warning.
    void twoStartsWithDifferentEnvironmentsMeet_data() {
        QTest::addColumn<QStringList>("firstUnset");
        QTest::addColumn<QStringList>("secondUnset");
        QTest::newRow("runtime folder, then none")
            << QStringList() << QStringList{"XDG_RUNTIME_DIR"};
        QTest::newRow("no home, then a home") << QStringList{"HOME"} << QStringList();
    }
    void twoStartsWithDifferentEnvironmentsMeet() {
        QFETCH(QStringList, firstUnset);
        QFETCH(QStringList, secondUnset);
        ProbeCopy probe;
        QVERIFY(probe.ok);
        QTemporaryDir runtime;
        QTemporaryDir otherTemp;
        QTemporaryDir home;
        QProcess first;
        first.setProcessEnvironment(
            environment({{"XDG_RUNTIME_DIR", runtime.path()}, {"HOME", home.path()}}, firstUnset));
        first.start(probe.program, {QStringLiteral("start"), QStringLiteral("3000")});
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(said(first), QByteArray("acquired"));

        QProcess second;
        second.setProcessEnvironment(
            environment({{"TMPDIR", otherTemp.path()}, {"HOME", home.path()}}, secondUnset));
        second.start(probe.program, {QStringLiteral("start"), QStringLiteral("0")});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(said(second), QByteArray("refused"));
        QVERIFY(first.waitForFinished(10000));
    }

    // Only a live copy counts: the lock of a copy that was killed is free at once.
    void aKilledCopysLockIsFree() {
        QTemporaryDir folder;
        const QString settings = folder.filePath(QStringLiteral("Pairlore.ini"));
        QProcess holder;
        holder.start(QStringLiteral(APP_PROBE),
                     {QStringLiteral("lock"), settings, QStringLiteral("60000")});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(said(holder), QByteArray("acquired"));
        SingleInstance meanwhile(settings);
        QCOMPARE(meanwhile.acquire(), SingleInstance::Claim::HeldByAnother);
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished(10000));
        SingleInstance after(settings);
        QCOMPARE(after.acquire(), SingleInstance::Claim::Acquired);
    }

    // What the settings folder holds or lacks never fakes a copy: a read-only or full
    // folder, or something other than our own lock file at its path (a folder, a link,
    // another user's file), lets the game run; where a lock was taken, it still guards.
    void theFolderNeverFakesACopy_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("read-only") << "read-only";
        QTest::newRow("full") << "full";
        QTest::newRow("a folder at the lock's path") << "folder";
        QTest::newRow("a link at the lock's path") << "link";
        QTest::newRow("another user's file at the lock's path") << "other user";
    }
    void theFolderNeverFakesACopy() {
        QFETCH(QString, folder);
        std::unique_ptr<SmallDisk> disk;
        QTemporaryDir plain;
        QString settings = plain.filePath(QStringLiteral("Pairlore.ini"));
        const QString lockPath = plain.filePath(QStringLiteral("Pairlore.ini.lock"));
        QTemporaryDir elsewhere;
        const QString linkTarget = elsewhere.filePath(QStringLiteral("precious"));
        if (folder == "read-only" || folder == "full") {
            disk = std::make_unique<SmallDisk>(16, folder == "read-only");
            if (!disk->mounted())
                QSKIP(SmallDisk::kSkipReason);
            if (folder == "full")
                disk->fill();
            settings = disk->filePath(QStringLiteral("Pairlore.ini"));
        } else if (folder == "folder") {
            QVERIFY(QDir().mkpath(lockPath));
        } else if (folder == "link") {
            QFile target(linkTarget);
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("keep");
            target.close();
            QVERIFY(QFile::link(linkTarget, lockPath));
        } else {
            if (::geteuid() != 0)
                QSKIP("only root can make a file that belongs to another user");
            QFile stray(lockPath);
            QVERIFY(stray.open(QIODevice::WriteOnly));
            stray.close();
            QCOMPARE(::chown(QFile::encodeName(lockPath).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(lockPath).constData(), 0600), 0);
        }
        SingleInstance instance(settings);
        const SingleInstance::Claim claim = instance.acquire();
        QVERIFY(claim != SingleInstance::Claim::HeldByAnother);
        if (claim == SingleInstance::Claim::Acquired) {
            SingleInstance second(settings);
            QCOMPARE(second.acquire(), SingleInstance::Claim::HeldByAnother);
        } else {
            QVERIFY(!instance.failureReason().isEmpty());
        }
        if (folder == "read-only" || folder == "folder" || folder == "link" ||
            folder == "other user")
            QCOMPARE(claim, SingleInstance::Claim::Unavailable);
        if (folder == "link") {
            QCOMPARE(QFileInfo(lockPath).isSymLink(), true);
            QFile target(linkTarget);
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), QByteArray("keep"));
        }
    }

    // The lock file is private: no other user can open it to hold the lock.
    void theLockFileIsPrivate() {
        QTemporaryDir folder;
        SingleInstance instance(folder.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(instance.acquire(), SingleInstance::Claim::Acquired);
        const QFileInfo lock(folder.filePath(QStringLiteral("Pairlore.ini.lock")));
        QVERIFY(lock.isFile());
        QCOMPARE(lock.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                       QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    // Where no lock can be taken, acquire says so (and the start goes on with a line on
    // stderr) instead of claiming another copy.
    void noLockAtAllIsNotAnotherCopy() {
        QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SingleInstance instance(folder.filePath(QStringLiteral("plain/Pairlore.ini")));
        QCOMPARE(instance.acquire(), SingleInstance::Claim::Unavailable);
        QVERIFY(!instance.failureReason().isEmpty());
    }

    // A folder name that is not UTF-8 is locked under its real name.
    void aFolderNameThatIsNotUtf8IsLocked() {
        QTemporaryDir parent;
        const QByteArray bytes = nativePath(parent.path()) + "/games\xFF";
        QCOMPARE(::mkdir(bytes.constData(), 0755), 0);
        const QString settings = pathFromNative(bytes + "/Pairlore.ini");
        SingleInstance first(settings);
        QCOMPARE(first.acquire(), SingleInstance::Claim::Acquired);
        SingleInstance second(settings);
        QCOMPARE(second.acquire(), SingleInstance::Claim::HeldByAnother);
        QCOMPARE(nativePath(first.lockedFolder()), bytes);
        // Qt cannot name these to remove them.
        QCOMPARE(::unlink((bytes + "/Pairlore.ini.lock").constData()), 0);
        QCOMPARE(::rmdir(bytes.constData()), 0);
    }

    void twoCopiesStartedTogetherLeaveOne() {
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir folder;
            QProcess a;
            QProcess b;
            const QStringList args{QStringLiteral("lock"),
                                   folder.filePath(QStringLiteral("Pairlore.ini"))};
            a.start(QStringLiteral(APP_PROBE), args);
            b.start(QStringLiteral(APP_PROBE), args);
            QVERIFY(a.waitForFinished(10000));
            QVERIFY(b.waitForFinished(10000));
            const QByteArray results = said(a) + " " + said(b);
            QVERIFY2(results == "acquired refused" || results == "refused acquired",
                     results.constData());
        }
    }

    void theWarningSaysWhyInTwoLines() {
        QCOMPARE(SingleInstance::warningTitle(), QStringLiteral("Warning"));
        QCOMPARE(SingleInstance::warningText(),
                 QStringLiteral("Pairlore is already running in the system;\r\na second copy can "
                                "not be run simultaneously."));
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
