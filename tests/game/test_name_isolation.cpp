// Player names inside the game's sentences: a name may hold bidirectional controls or be
// written right to left, and must not reorder the text around it (the score, "'s Turn",
// "Wins!"), nor move it to the other side of its panel. Each name is set off as an isolate
// in the panels, the winner's caption and the announcements; the names themselves stay as
// typed.
#include "GameFixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopIsolate(0x2069);

// Where, from the left, each character of `text` is drawn in a left-aligned line of a
// paragraph whose direction is found from the text itself, as a label does.
struct Drawn {
    bool rightToLeft = false;
    QList<qreal> x; // by logical position
};

Drawn draw(const QString& text) {
    QTextLayout layout(text, QGuiApplication::font());
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    Drawn drawn;
    drawn.rightToLeft = text.isRightToLeft();
    for (int i = 0; i < text.size(); ++i)
        drawn.x << line.cursorToX(i);
    return drawn;
}

} // namespace

class NameIsolationTest : public QObject {
    Q_OBJECT

private slots:
    void namesDoNotDisturbTheTextAroundThem_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202EnnA"); // shows as "Ann" on its own
        QTest::newRow("override and embedding left open") << QStringLiteral("\u202B\u202EZed");
        QTest::newRow("a stray pop of an isolate, then an override")
            << QStringLiteral("Bo\u2069\u202Ex");
        QTest::newRow("an isolate left open") << QStringLiteral("\u2067Dan");
        QTest::newRow("Hebrew") << QStringLiteral("\u05D3\u05E0\u05D4");
        QTest::newRow("Arabic") << QStringLiteral("\u0633\u0627\u0631\u0629");
    }

    void namesDoNotDisturbTheTextAroundThem() {
        QFETCH(QString, name);
        GameFixture game;
        game.options.player[1].typedName = name;
        game.start();
        QCOMPARE(game.options.player[1].typedName, name);
        QCOMPARE(game.common.PlayerNames[1], name);

        // The name stands whole, set off as an isolate, with the score after it.
        const QString panel = game.host.panels[1];
        QVERIFY2(panel.startsWith(kFirstStrongIsolate) && panel.endsWith(QStringLiteral(" : 0")),
                 qPrintable(panel));
        QVERIFY(panel.startsWith(isolatedName(name)));
        QVERIFY(game.host.panels[2].endsWith(QStringLiteral("\u2069's Turn")));

        // Drawn: a left-to-right line with the score at its right end, after every
        // character of the name.
        const Drawn drawn = draw(panel);
        QVERIFY2(!drawn.rightToLeft, qPrintable(panel));
        const qsizetype digit = panel.size() - 1;
        for (qsizetype i = 0; i < digit; ++i)
            QVERIFY2(drawn.x[i] < drawn.x[digit], qPrintable(QString::number(i)));

        const Drawn turn = draw(game.host.panels[2]);
        QVERIFY(!turn.rightToLeft);

        // The announcements carry the isolated name too.
        QVERIFY(!game.host.announcements.isEmpty());
        QVERIFY2(game.host.announcements.last().contains(isolatedName(name)),
                 qPrintable(game.host.announcements.last()));
    }

    // A name that cannot reorder anything is shown as it is.
    void aLeftToRightNameIsShownAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("letters") << QStringLiteral("Ann Lee");
        QTest::newRow("digits and marks") << QStringLiteral("R2-D2 (#1)!");
        QTest::newRow("accents and other scripts") << QStringLiteral("Zoë 山田");
    }
    void aLeftToRightNameIsShownAsItIs() {
        QFETCH(QString, name);
        QCOMPARE(isolatedName(name), name);
        GameFixture game;
        game.options.player[2].typedName = name;
        game.start();
        QCOMPARE(game.host.panels[3], name + QStringLiteral(" : 0"));
    }

    void theWinnersNameIsIsolated() {
        GameFixture game;
        game.options.player[1].typedName = QStringLiteral("\u202EnnA");
        game.start();
        game.clearAllBut(0);
        const std::vector<int> last = game.positionsOfRank(0);
        game.press(last[0]);
        game.press(last[1]);
        game.press(last[2]);
        game.press(last[3]);
        QVERIFY(game.host.winnerShown);
        QCOMPARE(game.host.winner, QStringLiteral("Congratulations\r\u2068\u202EnnA\u2069 Wins!"));
        QVERIFY(game.host.announcements.last().startsWith(
            QStringLiteral("Congratulations, \u2068\u202EnnA\u2069 Wins!")));
    }

    // A pop that would close the isolate early is left out of the shown text, and isolates
    // the name leaves open are closed inside it, so the text after it is never inside.
    void strayIsolateControlsStayInsideTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("stray pop")
            << QStringLiteral("a\u2069b") << QStringLiteral("\u2068ab\u2069");
        QTest::newRow("open isolate")
            << QStringLiteral("\u2067a") << QStringLiteral("\u2068\u2067a\u2069\u2069");
        QTest::newRow("matched pair kept")
            << QStringLiteral("\u2066a\u2069") << QStringLiteral("\u2068\u2066a\u2069\u2069");
    }
    void strayIsolateControlsStayInsideTheName() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(isolatedName(name), shown);
    }
};

QTEST_MAIN(NameIsolationTest)
#include "test_name_isolation.moc"
