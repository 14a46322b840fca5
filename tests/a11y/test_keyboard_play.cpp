// The main window played from the keyboard and read by a screen reader: key events on the
// real table, the focus frame as drawn, the table's accessible places and the announcements.
#include "CardNames.h"
#include "HelpViewer.h"
#include "KeyboardFocus.h"
#include "PlayTable.h"
#include "TablePlay.h"
#include "TableWidget.h"
#include "TurnEngineTestAccess.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

const QRgb kBand = qRgb(255, 221, 0);

struct KeyWindow {
    KeyWindow() {
        PlayTableServices services;
        services.seeds = Random::fixedSeeds(7);
        services.processSettings = [](SettingsMode) {
        };
        services.endProcess = [this] {
            ++ends;
        };
        window = new PlayTable(std::move(services));
        window->options().delayText(FlipTimeOnMatch) = QStringLiteral("0");
        window->options().delayText(FlipTimeOnNoMatch) = QStringLiteral("0");
        QVERIFY(tableplay::showAtDesignSize(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        table = static_cast<TableWidget*>(window->tableWidget());
        QTRY_VERIFY(table->hasFocus());
    }
    ~KeyWindow() { delete window; }
    KeyWindow(const KeyWindow&) = delete;
    KeyWindow& operator=(const KeyWindow&) = delete;

    void key(Qt::Key k) { QTest::keyClick(table, k); }

    // Walks the frame to `position` with the Right key only.
    bool walkTo(int position) {
        for (int k = 0; k <= kPositions && table->focusPosition() != position; ++k)
            key(Qt::Key_Right);
        return table->focusPosition() == position && table->focusFrameShown();
    }

    QRect rectOf(int position) const {
        const CardTable& cards = window->cards();
        return QRect(QPoint(cards(position, CardLeft), cards(position, CardTop)),
                     QPoint(cards(position, CardRight), cards(position, CardBottom)));
    }

    // The frame's yellow band runs down the middle of the card's left edge, just outside it.
    bool bandShownOn(int position) const {
        const QImage shot = table->grab().toImage();
        const QRect r = rectOf(position);
        return shot.pixel(r.left() - 2, r.center().y()) == kBand;
    }

    QAccessibleInterface* place(int position) const {
        return QAccessible::queryAccessibleInterface(table)->child(position - 1);
    }

    PlayTable* window = nullptr;
    TableWidget* table = nullptr;
    int ends = 0;
};

QList<int> positionsOfRank(const CardTable& cards, int rank) {
    QList<int> found;
    for (int p = 1; p <= kPositions; ++p)
        if (cards(p, CardRank) == rank)
            found << p;
    return found;
}

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void twoPeoplePlayAWholeGameWithKeys() {
        KeyWindow w;
        QSignalSpy said(w.window, &PlayTable::announced);
        CardTable& cards = w.window->cards();

        QVERIFY(!w.table->focusFrameShown());
        w.key(Qt::Key_Right);
        QVERIFY(w.table->focusFrameShown());
        QCOMPARE(w.table->focusPosition(), 1);

        // A miss passes the turn.
        int other = 2;
        while (cards(other, CardRank) == cards(1, CardRank))
            ++other;
        w.key(Qt::Key_Space);
        QVERIFY(w.walkTo(other));
        w.key(Qt::Key_Return);
        QCOMPARE(cards.faceUpCount(), 0);
        QCOMPARE(w.window->panelText(2), QStringLiteral("Player Two's Turn"));

        // Player two takes every pair; after each, the frame is on a card still there.
        for (int rank = 0; rank <= 12; ++rank) {
            for (int p : positionsOfRank(cards, rank)) {
                QVERIFY(w.walkTo(p));
                w.key(Qt::Key_Enter);
            }
            if (cards.onTableCount() > 0)
                QVERIFY(cards.isOnTable(w.table->focusPosition()));
        }
        QCOMPARE(cards.onTableCount(), 0);
        QCOMPARE(w.window->panelText(1), QStringLiteral("Player One : 0"));
        QCOMPARE(w.window->panelText(3), QStringLiteral("Player Two : 52"));
        QCOMPARE(w.window->winnerText(), QStringLiteral("Congratulations\nPlayer Two Wins!"));
        QCOMPARE(
            said.last().at(0).toString(),
            QStringLiteral("Congratulations, Player Two Wins! Player One : 0, Player Two : 52"));
        // The window hands each announcement to screen readers as a notification of its
        // own; only the newest are kept for a screen reader that reads them late.
        const std::deque<QWidget*>& notes = w.window->announcer().notes();
        QCOMPARE(notes.size(), std::min<size_t>(said.size(), Announcer::kKeptNotes));
        QAccessibleInterface* newest = QAccessible::queryAccessibleInterface(notes.back());
        QCOMPARE(newest->role(), QAccessible::Notification);
        QCOMPARE(newest->text(QAccessible::Name), said.last().at(0).toString());
        QVERIFY(notes.back()->isVisible());
        QCOMPARE(notes.back()->size(), QSize(0, 0));

        // F2 with the focus on the table deals again, and the frame comes back with the cards.
        w.key(Qt::Key_F2);
        QCOMPARE(cards.onTableCount(), 52);
        QCOMPARE(w.window->panelText(2), QStringLiteral("Player One's Turn"));
        QVERIFY(w.bandShownOn(w.table->focusPosition()));
    }

    // A screen reader speaks a notification when it is shown, and reads its name only then,
    // perhaps late: each sentence is a notification of its own, in order, also when two
    // come at once.
    void everyAnnouncementIsANotificationOfItsOwn() {
        KeyWindow w;
        CardTable& cards = w.window->cards();
        QSignalSpy said(w.window, &PlayTable::announced);

        // A pair, then a miss, then a new deal.
        w.key(Qt::Key_Right);
        w.key(Qt::Key_Space);
        const QList<int> pair = positionsOfRank(cards, cards(1, CardRank));
        QVERIFY(w.walkTo(pair[1]));
        w.key(Qt::Key_Space);
        QCOMPARE(cards.onTableCount(), 50);
        const int first = w.table->focusPosition();
        QVERIFY(cards.isOnTable(first));
        int other = 0;
        for (int p = 1; p <= kPositions && other == 0; ++p) {
            if (cards.isOnTable(p) && cards(p, CardRank) != cards(first, CardRank))
                other = p;
        }
        w.key(Qt::Key_Space);
        QVERIFY(w.walkTo(other));
        w.key(Qt::Key_Space);
        QCOMPARE(w.window->panelText(2), QStringLiteral("Player Two's Turn"));
        w.key(Qt::Key_F2);

        QStringList sentences;
        for (const QList<QVariant>& args : said)
            sentences << args.at(0).toString();
        QCOMPARE(sentences.size(), 7);
        QVERIFY(sentences[2].startsWith(QStringLiteral("Pair of ")));
        QVERIFY(sentences[5].startsWith(QStringLiteral("No match. ")));
        QCOMPARE(sentences[6], QStringLiteral("New deal. Player One's Turn"));

        QStringList noted;
        for (QWidget* note : w.window->announcer().notes()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(note);
            QCOMPARE(iface->role(), QAccessible::Notification);
            QVERIFY(note->isVisible());
            QVERIFY(!iface->state().invisible);
            // Nothing a sighted player would see or click.
            QCOMPARE(note->size(), QSize(0, 0));
            QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(note->focusPolicy(), Qt::NoFocus);
            noted << iface->text(QAccessible::Name);
        }
        QCOMPARE(noted, sentences);
    }

    // Before the window is on screen nobody can hear it: the first deal leaves no note.
    void nothingIsNotedBeforeTheWindowShows() {
        PlayTableServices services;
        services.seeds = Random::fixedSeeds(3);
        services.processSettings = [](SettingsMode) {
        };
        services.endProcess = [] {
        };
        PlayTable hidden(std::move(services));
        QSignalSpy said(&hidden, &PlayTable::announced);
        hidden.engine().NewGame();
        QCOMPARE(said.count(), 1);
        QVERIFY(hidden.announcer().notes().empty());
    }

    void keysTurnNothingWhenTheRulesSayNo_data() {
        QTest::addColumn<QString>("situation");
        QTest::newRow("a computer to move") << "computer";
        QTest::newRow("busy judging a turn") << "busy";
        QTest::newRow("two cards up") << "two up";
    }
    void keysTurnNothingWhenTheRulesSayNo() {
        QFETCH(QString, situation);
        KeyWindow w;
        CardTable& cards = w.window->cards();
        if (situation == "computer") {
            w.window->setTimer1Enabled(false);
            w.window->options().player[1].kind = PlayerKind::Computer;
        } else if (situation == "busy") {
            TurnEngineTestAccess::busy(w.window->engine()) = true;
        } else {
            cards(1, CardFaceDown) = 0;
            cards(2, CardFaceDown) = 0;
        }
        QSignalSpy said(w.window, &PlayTable::announced);
        QVERIFY(w.walkTo(3));
        w.key(Qt::Key_Space);
        w.key(Qt::Key_Return);
        QCOMPARE(cards(3, CardFaceDown), 1);
        QCOMPARE(said.count(), 0);
        TurnEngineTestAccess::busy(w.window->engine()) = false;
    }

    void theFrameShowsAfterAnArrowKeyAndGoesWithTheMouse() {
        KeyWindow w;
        QVERIFY(!w.bandShownOn(1));
        w.key(Qt::Key_Down);
        QVERIFY(w.bandShownOn(1));
        w.key(Qt::Key_Down);
        QVERIFY(w.bandShownOn(9));
        QVERIFY(!w.bandShownOn(1));
        // On a face too.
        w.key(Qt::Key_Space);
        QCOMPARE(w.window->cards()(9, CardFaceDown), 0);
        QVERIFY(w.bandShownOn(9));
        // A press on an empty corner turns nothing and takes the frame away.
        QTest::mousePress(w.table, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!w.table->focusFrameShown());
        QVERIFY(!w.bandShownOn(9));
        // The next arrow key brings it back where it was.
        w.key(Qt::Key_Left);
        QVERIFY(w.bandShownOn(9));
        // The frame follows the cards when the window changes size.
        w.window->resize(900, 700);
        QTRY_COMPARE(w.window->common().CardWidth, w.rectOf(9).width());
        QTRY_VERIFY(w.bandShownOn(9));
    }

    void theTableReadsAsAListOfPlaces() {
        KeyWindow w;
        CardTable& cards = w.window->cards();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.table);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 52);
        QAccessibleInterface* place = w.place(13);
        QCOMPARE(place->role(), QAccessible::ListItem);
        QCOMPARE(place->text(QAccessible::Name), QStringLiteral("row 2, place 5, face down"));
        QCOMPARE(place->rect(),
                 QRect(w.table->mapToGlobal(w.rectOf(13).topLeft()), w.rectOf(13).size()));
        QCOMPARE(list->indexOfChild(place), 12);
        QCOMPARE(list->childAt(place->rect().center().x(), place->rect().center().y()), place);

        // A screen reader's press turns the card like a click.
        place->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(cards(13, CardFaceDown), 0);
        QCOMPARE(place->text(QAccessible::Name),
                 "row 2, place 5, " + faceName(cards(13, CardValue)));

        // The pair of that card taken: both places say so.
        const QList<int> pair = positionsOfRank(cards, cards(13, CardRank));
        const int mate = pair[0] == 13 ? pair[1] : pair[0];
        w.place(mate)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(place->text(QAccessible::Name), QStringLiteral("row 2, place 5, taken"));
        QVERIFY(place->state().disabled);
    }

    void theFramedPlaceIsTheFocusedChild() {
        KeyWindow w;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.table);
        QCOMPARE(list->focusChild(), nullptr);
        w.key(Qt::Key_Right);
        w.key(Qt::Key_Right);
        QCOMPARE(list->focusChild(), w.place(2));
        QVERIFY(w.place(2)->state().focused);
        QVERIFY(!w.place(1)->state().focused);
        // Away from the table, no place has the focus.
        w.window->menuBar()->setFocus();
        QTRY_VERIFY(!w.table->hasFocus());
        QCOMPARE(list->focusChild(), nullptr);
    }

    // A screen reader reads a status bar by its panels' names: they are what the panels show.
    void theStatusPanelsAreNamedByWhatTheyShow_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownAfterAMiss");
        QTest::newRow("1") << 1 << "Player one score"
                           << "Player One : 0"
                           << "Player One : 0";
        QTest::newRow("2") << 2 << "Turn"
                           << "Player One's Turn"
                           << "Player Two's Turn";
        QTest::newRow("3") << 3 << "Player two score"
                           << "Player Two : 0"
                           << "Player Two : 0";
    }
    void theStatusPanelsAreNamedByWhatTheyShow() {
        QFETCH(int, panel);
        KeyWindow w;
        auto* label = w.window->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        QTEST(iface->text(QAccessible::Name), "shown");
        QTEST(iface->text(QAccessible::Description), "purpose");

        CardTable& cards = w.window->cards();
        int other = 2;
        while (cards(other, CardRank) == cards(1, CardRank))
            ++other;
        w.key(Qt::Key_Right);
        w.key(Qt::Key_Space);
        QVERIFY(w.walkTo(other));
        w.key(Qt::Key_Space);
        QTEST(iface->text(QAccessible::Name), "shownAfterAMiss");
    }

    // The function keys of the menus still work while the table has the keyboard.
    void menuKeysReachTheMenusFromTheTable() {
        KeyWindow w;
        w.key(Qt::Key_Right);
        w.key(Qt::Key_F1);
        QTRY_VERIFY(w.window->findChild<HelpViewer*>() != nullptr);
        w.window->findChild<HelpViewer*>()->close();
        w.table->setFocus();
        QTRY_VERIFY(w.table->hasFocus());
        w.key(Qt::Key_F3);
        QCOMPARE(w.ends, 1);
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "test_keyboard_play.moc"
