// The options dialog's window-free rules: kind enabling, delay steps, the back thumbnails'
// grid and hit test, the back name lookup and the snapshot.
#include "CardBackChoice.h"
#include "CommonVariables.h"
#include "OptionRules.h"
#include "OptionValues.h"
#include "OptionsSnapshot.h"

#include <QTest>

#include <vector>

// Checks the options rules as plain values, with no window created. Qt Test runs each function
// whose name ends in _data first, to fill a table, and then runs its partner once per row, where
// QFETCH or QTEST reads the columns by name. The grid tests build on one another: one fixes the
// cell size and offset, the next places cells from them, and the last maps points back to rows.
// The snapshot tests save, and one of them then overwrites the live state and restores it. Each
// test builds its own values, so none depends on another having run.
class TestOptionRules : public QObject {
    Q_OBJECT
private slots:
    void kindEnabling_data();
    void kindEnabling();
    void delayStep_data();
    void delayStep();
    void cellGrid_data();
    void cellGrid();
    void cellPlaces_data();
    void cellPlaces();
    void hitTest_data();
    void hitTest();
    void nameLookup_data();
    void nameLookup();
    void restorePutsBackEverySlot();
    void saveMakesCardBackFollowTheName_data();
    void saveMakesCardBackFollowTheName();
};

void TestOptionRules::kindEnabling_data() {
    QTest::addColumn<PlayerKind>("kind");
    QTest::addColumn<bool>("person");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("skill");
    // The name goes with a person and the skill with a computer. Both rows are needed, since a
    // constant answer would pass one alone.
    QTest::newRow("person") << PlayerKind::Person << true << false << true << false;
    QTest::newRow("computer") << PlayerKind::Computer << false << true << false << true;
}

void TestOptionRules::kindEnabling() {
    QFETCH(PlayerKind, kind);
    const KindEnabling e = enablingFor(kind);
    QTEST(e.personSelected, "person");
    QTEST(e.computerSelected, "computer");
    QTEST(e.nameEnabled, "name");
    QTEST(e.skillEnabled, "skill");
}

void TestOptionRules::delayStep_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");
    // Literals are stored as QString by the row's stream operator, so they match the column type.
    QTest::newRow("up") << "2" << 1 << 10 << "3";
    QTest::newRow("down") << "2" << -1 << 10 << "1";
    QTest::newRow("stops at the top") << "10" << 1 << 10 << "10";
    QTest::newRow("stops at zero") << "0" << -1 << 10 << "0";
    QTest::newRow("matches delay reaches 60") << "59" << 1 << 60 << "60";
    QTest::newRow("matches delay stops at 60") << "60" << 1 << 60 << "60";
    QTest::newRow("not a number counts as 0, up") << "abc" << 1 << 10 << "1";
    // Here 0 - 1 gives -1, which is held at 0, so unreadable text never leads to a negative delay.
    QTest::newRow("not a number counts as 0, down") << "abc" << -1 << 10 << "0";
    QTest::newRow("empty counts as 0") << "" << 1 << 60 << "1";
    // The limit applies to the result whatever the direction: 25 - 1 is 24, still above 10, so one
    // step down lands on 10.
    QTest::newRow("above the range comes back into it") << "25" << -1 << 10 << "10";
}

void TestOptionRules::delayStep() {
    QFETCH(QString, current);
    QFETCH(int, delta);
    QFETCH(int, max);
    QTEST(steppedDelay(current, delta, max), "expected");
}

void TestOptionRules::cellGrid_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("cellW");
    QTest::addColumn<int>("cellH");
    QTest::addColumn<int>("top");
    // The expected sizes fit seven columns and three cell heights: 465 / 7 gives 66 and 283 / 3
    // gives 94, fractions dropped. The top offset is a quarter of the cell height, 94 / 4 = 23.5.
    QTest::newRow("dialog client area, 23.5 rounds to 24") << 465 << 283 << 66 << 94 << 24;
    // With the row above, this pins rounding of halves to the even neighbour: 90 / 4 = 22.5 goes
    // down to 22, while 23.5 goes up to 24. Ordinary half-up rounding would give 23 here.
    QTest::newRow("22.5 rounds to 22") << 465 << 270 << 66 << 90 << 22;
    QTest::newRow("wider and taller") << 700 << 600 << 100 << 200 << 50;
}

void TestOptionRules::cellGrid() {
    QFETCH(int, w);
    QFETCH(int, h);
    const CardBackCells cells = cardBackCellsFor(w, h);
    QTEST(cells.cellWidth, "cellW");
    QTEST(cells.cellHeight, "cellH");
    QTEST(cells.topOffset, "top");
}

void TestOptionRules::cellPlaces_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("cell");
    QTest::newRow("1, top left") << 1 << QRect(1, 24, 65, 93);
    QTest::newRow("2") << 2 << QRect(67, 24, 65, 93);
    // Rows count from 1, left to right. Columns are 66 apart, so the seventh starts at 1 + 6 * 66
    // = 397.
    QTest::newRow("7, top right") << 7 << QRect(397, 24, 65, 93);
    // The eighth wraps to the second line, one cell height lower: 24 + 94 = 118.
    QTest::newRow("8, bottom left") << 8 << QRect(1, 118, 65, 93);
    QTest::newRow("14, bottom right") << 14 << QRect(397, 118, 65, 93);
}

void TestOptionRules::cellPlaces() {
    QFETCH(int, row);
    QTEST(cardBackCellsFor(465, 283).cell(row), "cell");
}

void TestOptionRules::hitTest_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("row"); // 0: no thumbnail
    // QRect(1, 24, 65, 93) ends at x = 65 by QRect's own count, yet 66 still hits. The hit area
    // reaches one pixel further, so neighbouring cells meet without a gap; QRect::contains would
    // miss this point.
    QTest::newRow("right edge of the first is inclusive") << QPoint(66, 24) << 1;
    QTest::newRow("next column") << QPoint(67, 24) << 2;
    QTest::newRow("left of the grid") << QPoint(0, 50) << 0;
    QTest::newRow("above the grid") << QPoint(50, 23) << 0;
    QTest::newRow("below the grid") << QPoint(50, 212) << 0;
    // The last point that hits: 397 + 65 = 462 and 118 + 93 = 211, both edges included. One pixel
    // lower, at 212, is already outside.
    QTest::newRow("bottom right corner") << QPoint(462, 211) << 14;
    QTest::newRow("top of the bottom row") << QPoint(1, 118) << 8;
}

void TestOptionRules::hitTest() {
    QFETCH(QPoint, point);
    QFETCH(int, row);
    const auto hit = cardBackRowAt(cardBackCellsFor(465, 283), point.x(), point.y());
    // Rows start at 1, so 0 is free to stand for an empty result.
    QCOMPARE(hit.value_or(0), row);
}

void TestOptionRules::nameLookup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id"); // 0: no back of that name
    QTest::newRow("Castle") << "Castle" << 63;
    QTest::newRow("first row") << "Cross Hatch" << 53;
    // Ids can't be computed from the row: the first is 53, but the fourteenth is 68, not 66.
    QTest::newRow("last row") << "The 'O'" << 68;
    QTest::newRow("case matters") << "castle" << 0;
    QTest::newRow("spaces matter") << "Island " << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestOptionRules::nameLookup() {
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(cardBackIdForName(name).value_or(0), id);
}

void TestOptionRules::restorePutsBackEverySlot() {
    OptionValues values;
    CommonVariables common;
    // Players sit in slots 1 and 2, and the delays below in 1 to 4; slot 0 is left unfilled.
    values.player[1] = {PlayerKind::Computer, QStringLiteral("Ann"), 2};
    values.player[2] = {PlayerKind::Person, QStringLiteral("Bo"), 9};
    values.delay = {QString(), "1", "0", "10", "60"};
    values.backName = QStringLiteral("Rose");
    values.SaveOptionsOnExitCheck = true;
    WindowPlacement window{4000, 6000, 300, 450};
    std::vector<WindowPlacement> moves;
    const MainWindowGeometry geometry{[&] { return window; },
                                      [&](const WindowPlacement& g) {
                                          // Records the move without changing window, so the test
                                          // can count calls and see the exact placement asked for.
                                          moves.push_back(g);
                                      }};

    const SavedOptions saved = saveSnapshot(values, common, geometry);
    // Kept as the expected state, because values itself is overwritten next.
    const OptionValues before = values;
    values.player[1] = {PlayerKind::Person, QStringLiteral("Zed"), 7};
    values.player[2] = {PlayerKind::Computer, QString(), 0};
    values.delay = {QString(), "9", "9", "9", "9"};
    values.backName = QStringLiteral("Shell");
    values.SaveOptionsOnExitCheck = false;
    common.CardBack = 62;
    // The getter captures window by reference, so a restore that read the present placement
    // instead of the saved one would report 1, 2, 3, 4.
    window = {1, 2, 3, 4};

    restoreSnapshot(saved, values, common, geometry);

    for (size_t i = 1; i <= 2; ++i) {
        QCOMPARE(values.player[i].kind, before.player[i].kind);
        QCOMPARE(values.player[i].typedName, before.player[i].typedName);
        QCOMPARE(values.player[i].skill, before.player[i].skill);
    }
    QCOMPARE(values.delay, before.delay);
    QCOMPARE(values.backName, QStringLiteral("Rose"));
    // 57 is Rose's id. CardBack was never set to it here: it comes from the saved name, and 62
    // must not survive.
    QCOMPARE(common.CardBack, 57);
    QCOMPARE(values.SaveOptionsOnExitCheck, true);
    // Must come before front(), which is undefined on an empty vector; a failed QCOMPARE leaves
    // the function.
    QCOMPARE(moves.size(), size_t(1));
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(moves.front(), (WindowPlacement{4000, 6000, 300, 450}));
}

void TestOptionRules::saveMakesCardBackFollowTheName_data() {
    QTest::addColumn<QString>("backName");
    QTest::addColumn<int>("cardBack");
    QTest::newRow("a back's name") << "Castle" << 63;
    QTest::newRow("no back's name keeps CardBack") << "castle" << 56;
}

void TestOptionRules::saveMakesCardBackFollowTheName() {
    QFETCH(QString, backName);
    OptionValues values;
    CommonVariables common;
    // Differs from Castle's 63, so the first row proves a change and the second proves that an
    // unknown name leaves the number alone.
    common.CardBack = 56;
    values.backName = backName;
    const SavedOptions saved = saveSnapshot(values, common, {});
    // The name is saved exactly as given, even when it matches no back.
    QCOMPARE(saved.backName, backName);
    // QTEST expects the value's type to be the column's, hence the cast to int.
    QTEST(int(common.CardBack), "cardBack");
}

// Starts only a core application, so the tests need no display; a test that creates a widget can't
// be added here.
QTEST_GUILESS_MAIN(TestOptionRules)
#include "test_option_rules.moc"
