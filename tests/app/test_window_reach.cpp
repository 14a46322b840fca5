// A stored window place that would leave the title bar on no screen is brought back.
#include "WindowReach.h"

#include <QTest>

class WindowReachTest : public QObject {
    Q_OBJECT

private slots:
    void bringsTheTitleBarBackOnAScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("placed");
        const QRect design(7, 20, 621, 470);
        QTest::newRow("on screen stays") << design << design;
        QTest::newRow("partly off, title bar visible")
            << QRect(1800, 900, 621, 470) << QRect(1800, 900, 621, 470);
        QTest::newRow("far right") << QRect(5000, 100, 621, 470) << QRect(2579, 100, 621, 470);
        QTest::newRow("above the top") << QRect(100, -600, 621, 470) << QRect(100, 0, 621, 470);
        QTest::newRow("title bar just above, body visible")
            << QRect(100, -100, 621, 470) << QRect(100, 0, 621, 470);
        QTest::newRow("too big for the screen")
            << QRect(-9000, -9000, 4000, 3000) << QRect(0, 0, 1920, 1080);
        QTest::newRow("on the second screen")
            << QRect(2500, 300, 621, 470) << QRect(2500, 300, 621, 470);
        QTest::newRow("beyond the second screen")
            << QRect(2500, 3000, 621, 470) << QRect(2500, 1154, 621, 470);
    }
    void bringsTheTitleBarBackOnAScreen() {
        QFETCH(QRect, frame);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1624)};
        QTEST(keepWithinReach(frame, screens, 30), "placed");
    }

    void withoutScreensNothingMoves() {
        QCOMPARE(keepWithinReach(QRect(-5000, 0, 10, 10), {}, 30), QRect(-5000, 0, 10, 10));
    }
};

QTEST_GUILESS_MAIN(WindowReachTest)
#include "test_window_reach.moc"
