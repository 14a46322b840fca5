// Layout arithmetic, rectangles, hit testing and the drawing operations' state changes.
#include "CommonVariables.h"
#include "Layout.h"
#include "TableSurface.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// A table that records what it was asked to draw.
class RecordingTable : public HeadlessTable {
public:
    using HeadlessTable::HeadlessTable;
    // The counters add up over the table's lifetime, so a test that draws twice must zero them or
    // allow for the first draw.
    int clears = 0;
    int cardsDrawn = 0;
    int erased = 0;

protected:
    // The overrides count calls and ignore their arguments, so the tests see how often the base
    // class draws but not where or what.
    void clearTable() override { ++clears; }
    void drawCard(const CardRect&, int32_t, int32_t) override { ++cardsDrawn; }
    void eraseCard(const CardRect&) override { ++erased; }
};

} // namespace

// The grid and hit tests share one layout, 621 by 405 with 20 and 1.5. It gives cards of 43 by 64
// with margins 95 and 0, and their literal coordinates all follow from that.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void computesCardSizeAndMargins_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<int>("cardHeight");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Height fit wins: 42.67 rounds to 43.
        QTest::newRow("design size 621x405") << 621.f << 405.f << 43 << 64 << 95 << 0;
        // Width fit wins: 64.5 goes to the even neighbour.
        QTest::newRow("tall 430x700") << 430.f << 700.f << 43 << 64 << 0 << 148;
        // Equal areas (6 and 6): the width fit is taken.
        QTest::newRow("equal areas 20x38") << 20.f << 38.f << 2 << 3 << 0 << 0;
        // The expected sizes fit ten columns and six rows after 20 is taken off the height. Here
        // that leaves -20 with cards of size zero, and half of it is the top margin of -10.
        QTest::newRow("nothing 0x0") << 0.f << 0.f << 0 << 0 << 0 << -10;
        // 1060 / 6 is 176.67 and goes down to 176, and 176 / 1.5 rounds to 117. The columns leave
        // 1920 - 1170 = 750, half on each side, and the rows leave 4, so top is 2.
        QTest::newRow("full HD 1920x1080") << 1920.f << 1080.f << 117 << 176 << 375 << 2;
        // The height left is -10, and -10 / 6 goes down to -2. The negative card width widens the
        // margin: (300 + 10) / 2 = 155.
        QTest::newRow("lower than the bar") << 300.f << 10.f << -1 << -2 << 155 << 1;
    }
    void computesCardSizeAndMargins() {
        QFETCH(float, width);
        QFETCH(float, height);
        const TableLayout layout = ComputeLayout(width, height, 20.f, 1.5f);
        QTEST(layout.cardWidth, "cardWidth");
        QTEST(layout.cardHeight, "cardHeight");
        QTEST(layout.left, "left");
        QTEST(layout.top, "top");
    }

    void roundsHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        // Ties on both sides of an even number tell this rule from rounding up or cutting off:
        // 42.5 goes down while 43.5 goes up. 42.67 is the ordinary case without a tie.
        QTest::newRow("42.5") << 42.5 << qint64(42);
        QTest::newRow("43.5") << 43.5 << qint64(44);
        QTest::newRow("23.5") << 23.5 << qint64(24);
        QTest::newRow("22.5") << 22.5 << qint64(22);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("42.67") << 42.67 << qint64(43);
    }
    void roundsHalvesToEven() {
        QFETCH(double, value);
        // QTEST needs the same type as the column, hence the cast to qint64.
        QTEST(qint64(roundHalfEven(value)), "rounded");
    }

    void placesPositionsInTheGrid_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QRect>("rect"); // left, top, right, bottom as a QRect of corners
        // The corners are inclusive: column 1 starts at 95 + 43 = 138 and ends at 138 + 43 - 1 =
        // 180.
        QTest::newRow("1") << 1 << QRect(QPoint(138, 0), QPoint(180, 63));
        QTest::newRow("8") << 8 << QRect(QPoint(439, 0), QPoint(481, 63));
        // Position 17 opens the third row at column 0 and 26 closes it at column 9. The two rows
        // above hold eight cards each, in columns 1 to 8.
        QTest::newRow("17") << 17 << QRect(QPoint(95, 128), QPoint(137, 191));
        QTest::newRow("26") << 26 << QRect(QPoint(482, 128), QPoint(524, 191));
        QTest::newRow("37") << 37 << QRect(QPoint(138, 256), QPoint(180, 319));
        QTest::newRow("52") << 52 << QRect(QPoint(439, 320), QPoint(481, 383));
    }
    void placesPositionsInTheGrid() {
        QFETCH(int, position);
        QFETCH(QRect, rect);
        CardTable cards;
        applyLayout(cards, ComputeLayout(621, 405, 20, 1.5f));
        QCOMPARE(cards(position, CardLeft), rect.left());
        QCOMPARE(cards(position, CardTop), rect.top());
        QCOMPARE(cards(position, CardRight), rect.right());
        QCOMPARE(cards(position, CardBottom), rect.bottom());
    }

    void cellsTouchWithoutSharingPixels() {
        CardTable cards;
        applyLayout(cards, ComputeLayout(621, 405, 20, 1.5f));
        // One entry per pixel of the area without the 20 pixel strip (405 - 20 = 385 rows), stored
        // row by row. It holds the position covering that pixel, or 0.
        std::vector<int> owner(621 * 385, 0);
        for (int p = 1; p <= kPositions; ++p) {
            for (int y = cards(p, CardTop); y <= cards(p, CardBottom); ++y) {
                for (int x = cards(p, CardLeft); x <= cards(p, CardRight); ++x) {
                    int& cell = owner[static_cast<size_t>(y * 621 + x)];
                    // A pixel claimed earlier still holds its owner, so the message can name both
                    // positions.
                    QVERIFY2(cell == 0,
                             qPrintable(QStringLiteral("%1 overlaps %2").arg(p).arg(cell)));
                    cell = p;
                }
            }
        }
        // 52 cells of 43 x 64 and nothing else; the empty corner cells stay free.
        QCOMPARE(std::count_if(owner.begin(), owner.end(), [](int p) { return p != 0; }),
                 long(52 * 43 * 64));
        // Pixel (100, 10) lies in column 0 of the first row, and (500, 383) below lies in column 9
        // of the last.
        QCOMPARE(owner[static_cast<size_t>(10 * 621 + 100)], 0);
        QCOMPARE(owner[static_cast<size_t>(383 * 621 + 500)], 0);
    }

    void locatesThePositionUnderAPoint_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("card"); // 0: none
        QTest::newRow("last pixel of 1") << 180.f << 63.f << true << 1;
        QTest::newRow("first pixel of 2") << 181.f << 63.f << true << 2;
        QTest::newRow("last pixel of 52") << 481.f << 383.f << true << 52;
        QTest::newRow("past 52") << 482.f << 383.f << false << 0;
        QTest::newRow("empty corner cell") << 100.f << 10.f << false << 0;
        // Rounding 137.5 to the even 138 would hit position 1, so this row requires the fraction
        // to be compared as it is.
        QTest::newRow("half a pixel left of 1") << 137.5f << 10.f << false << 0;
        QTest::newRow("row 2, column 0") << 95.f << 128.f << true << 17;
    }
    void locatesThePositionUnderAPoint() {
        QFETCH(float, x);
        QFETCH(float, y);
        CardTable cards;
        applyLayout(cards, ComputeLayout(621, 405, 20, 1.5f));
        const std::optional<int> card = LocateCard(cards, x, y);
        QTEST(card.has_value(), "found");
        // Reading an empty optional is undefined, so the number is compared only when a card was
        // found. The 0 in the other rows is never checked.
        if (card)
            QTEST(*card, "card");
    }

    void locateSkipsCardsTakenOffAndEmptyTables() {
        CardTable cards;
        applyLayout(cards, ComputeLayout(621, 405, 20, 1.5f));
        // The point (150, 10) is inside position 1, so only the removed flag can make the lookup
        // miss.
        cards(1, CardRemoved) = 1;
        QVERIFY(!LocateCard(cards, 150, 10).has_value());

        applyLayout(cards, ComputeLayout(0, 0, 20, 1.5f));
        // With inclusive edges a width of zero puts right one below left, so no x can lie between
        // them.
        QCOMPARE(cards(1, CardRight), cards(1, CardLeft) - 1);
        QVERIFY(!LocateCard(cards, 0, 0).has_value());
    }

    void onlyClearClearsTheTable_data() {
        QTest::addColumn<TableDraw>("function");
        QTest::addColumn<int>("clears");
        QTest::newRow("Clear") << TableDraw::Clear << 1;
        QTest::newRow("NoClear") << TableDraw::NoClear << 0;
    }
    void onlyClearClearsTheTable() {
        QFETCH(TableDraw, function);
        CommonVariables common;
        CardTable cards;
        // The reset leaves no position taken off, which is why 52 cards are expected whichever
        // function is drawn.
        cards.ResetCardStates();
        RecordingTable table(cards, common);
        table.DrawPlayTable(function);
        QTEST(table.clears, "clears");
        QCOMPARE(table.cardsDrawn, 52);
        // The test sets no size itself, so these values show that DrawPlayTable stores the
        // computed card size in the shared variables.
        QCOMPARE(common.CardWidth, 43);
        QCOMPARE(common.CardHeight, 64);
    }

    void cardOperationsChangeOnlyTheirFlags() {
        CommonVariables common;
        CardTable cards;
        cards.ResetCardStates();
        RecordingTable table(cards, common);
        table.DrawPlayTable(TableDraw::Clear);

        // Showing clears both flags, while hiding restores only the face-down one, so the unseen
        // flag records whether the card was ever shown.
        table.ShowCard(5);
        QCOMPARE(cards(5, CardFaceDown), 0);
        QCOMPARE(cards(5, CardUnseen), 0);
        table.HideCard(5);
        QCOMPARE(cards(5, CardFaceDown), 1);
        QCOMPARE(cards(5, CardUnseen), 0); // stays seen

        // The card is turned up first, because on a face-down card the later check could not tell
        // whether removal leaves that flag alone.
        table.ShowCard(9);
        table.RemoveCard(9);
        QCOMPARE(cards(9, CardRemoved), 1);
        QCOMPARE(cards(9, CardFaceDown), 0); // taken off face up
        QCOMPARE(table.erased, 1);

        // Taken-off positions are neither drawn nor found.
        table.cardsDrawn = 0;
        // The count was zeroed because the first draw already added 52. With position 9 gone, 51
        // remain.
        table.DrawPlayTable(TableDraw::NoClear);
        QCOMPARE(table.cardsDrawn, 51);
    }
};

QTEST_GUILESS_MAIN(LayoutTest)
#include "test_layout.moc"
