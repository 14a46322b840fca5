// The keyboard focus over the card table and the names of cards and places, without a window.
#include "CardNames.h"
#include "CardTable.h"
#include "KeyboardFocus.h"

#include <QRegularExpression>
#include <QTest>

// Lets a FocusMove travel through the test data, which keeps its values in QVariants. The macro
// has to stand at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(FocusMove)

namespace {

// A dealt table where face id = position - 1, with `taken` off the table.
CardTable tableWithout(const QList<int>& taken) {
    // The states are reset first and the faces and taken places written over them, so cards not in
    // the list are left face down and on the table. A taken place keeps its face; only its removed
    // flag is set.
    CardTable cards;
    cards.ResetCardStates();
    for (int p = 1; p <= kPositions; ++p)
        cards(p, CardValue) = p - 1;
    for (int p : taken)
        cards(p, CardRemoved) = 1;
    return cards;
}

// The positions to take so that only those in `kept` remain: allBut({5}) leaves one card, and
// allBut({}) clears the table.
QList<int> allBut(const QList<int>& kept) {
    QList<int> taken;
    for (int p = 1; p <= kPositions; ++p)
        if (!kept.contains(p))
            taken << p;
    return taken;
}

// Both ends are included, so range(9, 16) is the whole second row.
QList<int> range(int first, int last) {
    QList<int> r;
    for (int p = first; p <= last; ++p)
        r << p;
    return r;
}

} // namespace

// Checks the focus and naming functions on tables built by hand: nextFocus for the arrow keys,
// nearestOnTable for a focus whose card has gone, and the texts for places and faces. Position 0
// stands for no focus.
class KeyboardFocusTest : public QObject {
    Q_OBJECT

private slots:
    // Rows 1, 2, 5, 6 hold positions in columns 1..8, rows 3 and 4 in columns 0..9:
    // 1-8, 9-16, 17-26, 27-36, 37-44, 45-52.
    void arrowKeysMoveOverTheCardsOnTheTable_data() {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("from");
        QTest::addColumn<FocusMove>("move");
        QTest::addColumn<int>("to");
        const QList<int> none;
        QTest::newRow("right along a row") << none << 1 << FocusMove::Right << 2;
        QTest::newRow("right from a row's end to the next row")
            << none << 8 << FocusMove::Right << 9;
        QTest::newRow("right from the last card wraps") << none << 52 << FocusMove::Right << 1;
        QTest::newRow("left from the first card wraps") << none << 1 << FocusMove::Left << 52;
        QTest::newRow("right skips taken places") << QList<int>{2, 3} << 1 << FocusMove::Right << 4;
        QTest::newRow("left skips taken places across rows")
            << QList<int>{8, 7} << 9 << FocusMove::Left << 6;
        // 52, 1 and 2 are all skipped, so the search goes on past the wrap and stops at 3.
        QTest::newRow("right wraps past taken places")
            << QList<int>{52, 1, 2} << 51 << FocusMove::Right << 3;
        QTest::newRow("down keeps the column") << none << 1 << FocusMove::Down << 9;
        // 27 lies in column 0, which row 5 lacks; its nearest column is 1, position 37.
        QTest::newRow("down from a wide row's edge to the nearest column")
            << none << 27 << FocusMove::Down << 37;
        QTest::newRow("down from the bottom row wraps") << none << 45 << FocusMove::Down << 1;
        QTest::newRow("up from the top row wraps") << none << 1 << FocusMove::Up << 45;
        // 18 is in column 1 of row 3. Row 2 is empty, so the focus goes on to column 1 of row 1.
        QTest::newRow("up skips a row with nothing left")
            << range(9, 16) << 18 << FocusMove::Up << 1;
        // A row with cards left is not skipped because the wanted column is empty: 10, one column
        // aside, comes before 18 straight below in row 3.
        QTest::newRow("down to the nearest column when the column is taken")
            << QList<int>{9} << 1 << FocusMove::Down << 10;
        // From column 2, positions 9 and 11 are both one column away.
        QTest::newRow("of two equally near columns the left one")
            << QList<int>{10} << 2 << FocusMove::Down << 9;
        QTest::newRow("the only card left keeps the focus")
            << allBut({5}) << 5 << FocusMove::Right << 5;
        QTest::newRow("the only card left in its column keeps it")
            << allBut({5}) << 5 << FocusMove::Down << 5;
        // The starting place need not hold a card, so the focus can move on after its card was
        // taken.
        QTest::newRow("from a taken place") << QList<int>{5} << 5 << FocusMove::Right << 6;
        QTest::newRow("an empty table has no focus") << allBut({}) << 5 << FocusMove::Left << 0;
    }
    void arrowKeysMoveOverTheCardsOnTheTable() {
        QFETCH(QList<int>, taken);
        QFETCH(int, from);
        QFETCH(FocusMove, move);
        QTEST(nextFocus(tableWithout(taken), from, move), "to");
    }

    // A whole walk with Right visits every card on the table once before coming back.
    void rightVisitsEveryCardOnTheTable() {
        // The gaps include the first and last positions and both ends of row 3, and leave 52 - 5 =
        // 47 cards.
        const CardTable cards = tableWithout({1, 17, 26, 30, 52});
        QList<int> seen;
        // Left from 2 passes the taken 1 and 52 and lands on 51, so the first step Right wraps to
        // 2 and the 47th returns to 51. One more step must then give 2 again, the first card seen.
        int p = nextFocus(cards, 2, FocusMove::Left);
        for (int k = 0; k < 47; ++k) {
            p = nextFocus(cards, p, FocusMove::Right);
            QVERIFY(cards.isOnTable(p));
            QVERIFY2(!seen.contains(p), qPrintable(QString::number(p)));
            seen << p;
        }
        QCOMPARE(nextFocus(cards, p, FocusMove::Right), seen.first());
    }

    void theFocusOfATakenCardLandsOnTheNearestCard_data() {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("still on the table") << QList<int>{4} << 5 << 5;
        // 4, 6 and 13 are each one step away. Equals are settled by going forward from the place,
        // so 6 comes first.
        QTest::newRow("next in the row first of equals") << QList<int>{5} << 5 << 6;
        QTest::newRow("the row below") << QList<int>{4, 5, 6} << 5 << 13;
        // 52 is at row 6, column 8, and 43 lies diagonally next to it. If rows and columns were
        // simply added, 35, two rows up, would tie with 43 and be met first going forward from the
        // top.
        QTest::newRow("diagonal before two steps") << QList<int>{51, 52, 44} << 52 << 43;
        // 44 and 51 are equally near. Going forward from 52 starts over at 1 and so meets 44
        // first.
        QTest::newRow("ties after the place wrap to the top") << QList<int>{52} << 52 << 44;
        QTest::newRow("far across the table") << allBut({1}) << 52 << 1;
        QTest::newRow("an empty table") << allBut({}) << 30 << 0;
    }
    void theFocusOfATakenCardLandsOnTheNearestCard() {
        QFETCH(QList<int>, taken);
        QFETCH(int, from);
        QTEST(nearestOnTable(tableWithout(taken), from), "to");
    }

    // Places count from 1 in every row, also in the wide rows whose columns start at 0: 30 is 30 -
    // 27 + 1, place 4 of row 4.
    void placesAreNamedByRowAndPlaceInTheRow_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << "row 1, place 1";
        QTest::newRow("second row") << 13 << "row 2, place 5";
        QTest::newRow("wide row's first") << 17 << "row 3, place 1";
        QTest::newRow("wide row's last") << 26 << "row 3, place 10";
        QTest::newRow("fourth row") << 30 << "row 4, place 4";
        QTest::newRow("last") << 52 << "row 6, place 8";
    }
    void placesAreNamedByRowAndPlaceInTheRow() {
        QFETCH(int, position);
        QTEST(placeName(position), "name");
    }

    // The face divided by four gives the rank and the remainder the suit: 38 is 9 * 4 + 2, the Ten
    // of Hearts. "Sixes" covers a plural that is not made with a plain s.
    void facesAreNamedByRankAndSuit_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pair");
        QTest::newRow("0") << 0 << "Ace of Clubs"
                           << "Aces";
        QTest::newRow("21") << 21 << "Six of Diamonds"
                            << "Sixes";
        QTest::newRow("38") << 38 << "Ten of Hearts"
                            << "Tens";
        QTest::newRow("46") << 46 << "Queen of Hearts"
                            << "Queens";
        QTest::newRow("51") << 51 << "King of Spades"
                            << "Kings";
    }
    void facesAreNamedByRankAndSuit() {
        QFETCH(int, face);
        QTEST(faceName(face), "name");
        // In English the turned form equals the plain name; other languages may inflect it.
        QTEST(faceName(face, CardForm::Turned), "name");
        QTEST(pairName(rankOf(face)), "pair");
    }

    void aPlaceSaysWhatLiesThere() {
        CardTable cards = tableWithout({});
        cards(13, CardValue) = 46;
        QCOMPARE(placeDescription(cards, 13), QStringLiteral("row 2, place 5, face down"));
        cards(13, CardFaceDown) = 0;
        QCOMPARE(placeDescription(cards, 13), QStringLiteral("row 2, place 5, Queen of Hearts"));
        // The card is still face up with its value in place, so being taken has to outrank the
        // face.
        cards(13, CardRemoved) = 1;
        QCOMPARE(placeDescription(cards, 13), QStringLiteral("row 2, place 5, taken"));
    }

    // Whatever lies face down, its place's name gives away neither rank nor suit.
    void aFaceDownCardIsNeverNamed() {
        CardTable cards = tableWithout({});
        QStringList words;
        // Splitting at " of " gives the rank and the suit as separate words, so either one alone
        // counts as giving the card away.
        for (int face = 0; face < kFaces; ++face)
            words << faceName(face).split(QLatin1String(" of "));
        words.removeDuplicates();
        for (int face = 0; face < kFaces; ++face) {
            cards(20, CardValue) = face;
            const QString name = placeDescription(cards, 20);
            // Whole words are compared, since "ace" is contained in both "place" and "face" and a
            // search for substrings would fail on every place. Digits and punctuation act as
            // separators.
            const QStringList said =
                name.toLower().split(QRegularExpression(QStringLiteral("[^a-z]+")));
            for (const QString& word : words)
                QVERIFY2(!said.contains(word.toLower()), qPrintable(name));
        }
    }
};

// No application object is created: the functions work on plain tables, and without a translator
// the names stay English.
QTEST_APPLESS_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
