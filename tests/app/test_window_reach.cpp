// A stored window place that would leave the title bar on no screen is brought back.
#include "WindowReach.h"

#include <QTest>

// Runs two pure rectangle functions over made-up screen layouts, so no window or real screen is
// involved. keepWithinReach is checked for moving a frame, fitStoredFrame for correcting its size
// first and its place after. The table-driven tests share one layout, a 1920 x 1080 screen with a
// 1280 x 1624 one to its right, and the last two cover a tiny screen and an empty screen list.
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
        // The right edge of the second screen is 1920 + 1280 = 3200, so the frame's left becomes
        // 3200 - 621 = 2579; its top is kept.
        QTest::newRow("far right") << QRect(5000, 100, 621, 470) << QRect(2579, 100, 621, 470);
        // The body would still show down to y = 369, but the 30-pixel title strip ends above y =
        // 0, so the frame moves down.
        QTest::newRow("above the top") << QRect(100, -600, 621, 470) << QRect(100, 0, 621, 470);
        QTest::newRow("title bar just above, body visible")
            << QRect(100, -100, 621, 470) << QRect(100, 0, 621, 470);
        QTest::newRow("too big for the screen")
            << QRect(-9000, -9000, 4000, 3000) << QRect(0, 0, 1920, 1080);
        QTest::newRow("on the second screen")
            << QRect(2500, 300, 621, 470) << QRect(2500, 300, 621, 470);
        // The second screen is 1624 high, so the top becomes 1624 - 470 = 1154.
        QTest::newRow("beyond the second screen")
            << QRect(2500, 3000, 621, 470) << QRect(2500, 1154, 621, 470);
    }
    void bringsTheTitleBarBackOnAScreen() {
        QFETCH(QRect, frame);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1624)};
        QTEST(keepWithinReach(frame, screens, 30), "placed");
    }

    // A stored size is brought within the available area of the screen the frame lands on
    // and kept at least the minimum; a frame whose size changed goes wholly on that screen.
    void aStoredSizeIsFittedToItsScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        const QRect design(6, 28, 623, 449);
        QTest::newRow("fits: unchanged") << design << design;
        // The bottom would reach 1349, past the first screen's 1080, yet a frame whose size needs
        // no change is not moved.
        QTest::newRow("fits, partly off the edge: unchanged")
            << QRect(1700, 900, 623, 449) << QRect(1700, 900, 623, 449);
        QTest::newRow("larger than any screen")
            << QRect(0, 0, 999999, 999999) << QRect(0, 0, 1920, 1080);
        QTest::newRow("too high, placed low")
            << QRect(100, 500, 600, 2000) << QRect(100, 0, 600, 1080);
        QTest::newRow("too wide for the second screen it lands on")
            << QRect(2000, 100, 1500, 400) << QRect(1920, 100, 1280, 400);
        QTest::newRow("none at all") << QRect(60, 40, 0, 0) << QRect(60, 40, 330, 280);
        QTest::newRow("negative") << QRect(60, 40, -20, -300) << QRect(60, 40, 330, 280);
        // Widened to 330, the frame must start at 1920 - 330 = 1590 to end on the first screen
        // instead of running into the second.
        QTest::newRow("too small at the right edge")
            << QRect(1900, 40, 10, 10) << QRect(1590, 40, 330, 280);
        QTest::newRow("too large, off every screen")
            << QRect(9000, 9000, 5000, 5000) << QRect(1920, 0, 1280, 1624);
    }
    void aStoredSizeIsFittedToItsScreen() {
        QFETCH(QRect, frame);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1624)};
        QTEST(fitStoredFrame(frame, screens, QSize(330, 280), 30), "fitted");
    }

    // The minimum of 330 x 280 gives way to a 320 x 200 screen.
    void aScreenSmallerThanTheMinimumWins() {
        QCOMPARE(fitStoredFrame(QRect(0, 0, 0, 0), {QRect(0, 0, 320, 200)}, QSize(330, 280), 30),
                 QRect(0, 0, 320, 200));
    }

    void withoutScreensNothingMoves() {
        QCOMPARE(keepWithinReach(QRect(-5000, 0, 10, 10), {}, 30), QRect(-5000, 0, 10, 10));
    }
};

QTEST_GUILESS_MAIN(WindowReachTest)
#include "test_window_reach.moc"
