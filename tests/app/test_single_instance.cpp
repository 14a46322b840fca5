// One copy at a time: a second copy is refused while the first runs, a lock left by a
// crashed copy or an unreadable lock file is taken over, and two copies started together
// leave exactly one running.
#include "SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondCopyIsRefusedWhileTheFirstRuns() {
        QTemporaryDir folder;
        SingleInstance first(QStringLiteral("/games/a/Pairlore.ini"), folder.path());
        QVERIFY(first.acquire());
        SingleInstance second(QStringLiteral("/games/a/Pairlore.ini"), folder.path());
        QVERIFY(!second.acquire());
        // A copy that keeps its settings elsewhere may run beside it.
        SingleInstance elsewhere(QStringLiteral("/games/b/Pairlore.ini"), folder.path());
        QVERIFY(elsewhere.acquire());
    }

    void aLeftOverLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("old");
        QTest::newRow("crashed copy") << QByteArray("999999\npairlore\n") << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("garbage") << QByteArray("\x01\xff not a lock\n\n\n") << true;
    }
    void aLeftOverLockIsTakenOver() {
        QFETCH(QByteArray, content);
        QFETCH(bool, old);
        QTemporaryDir folder;
        SingleInstance instance(QStringLiteral("/games/Pairlore.ini"), folder.path());
        QFile file(instance.lockFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (old) {
            // Unreadable and a minute old: no copy is in the middle of starting.
            const struct utimbuf times { time(nullptr) - 60, time(nullptr) - 60 };
            QCOMPARE(utime(QFile::encodeName(file.fileName()).constData(), &times), 0);
        }
        QVERIFY(instance.acquire());
    }

    void aFreshUnreadableLockMayBeACopyStarting() {
        QTemporaryDir folder;
        SingleInstance instance(QStringLiteral("/games/Pairlore.ini"), folder.path());
        QFile file(instance.lockFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!instance.acquire());
    }

    void twoCopiesStartedTogetherLeaveOne() {
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir folder;
            QProcess a;
            QProcess b;
            const QStringList args{QStringLiteral("lock"), QStringLiteral("/games/Pairlore.ini"),
                                   folder.path()};
            a.start(QStringLiteral(APP_PROBE), args);
            b.start(QStringLiteral(APP_PROBE), args);
            QVERIFY(a.waitForFinished(10000));
            QVERIFY(b.waitForFinished(10000));
            const QByteArray results =
                a.readAllStandardOutput().trimmed() + " " + b.readAllStandardOutput().trimmed();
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
