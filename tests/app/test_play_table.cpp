// The main window offscreen: its menus, the table as drawn at the design size, a whole game
// played with presses, and the orderly exit.
#include "PlayTable.h"
#include "TablePlay.h"
#include "TurnEngineTestAccess.h"

#include <QAction>
#include <QDialog>
#include <QFocusEvent>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

struct ExitLog {
    QList<SettingsMode> settingsModes;
    QStringList delaysAtWrite;
    int ends = 0;
};

PlayTableServices servicesFor(ExitLog& log, PlayTable** window) {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(42);
    services.processSettings = [&log, window](SettingsMode mode) {
        log.settingsModes << mode;
        if (*window) {
            OptionValues& o = (*window)->options();
            log.delaysAtWrite
                << QStringList{o.delayText(1), o.delayText(2), o.delayText(3), o.delayText(4)}.join(
                       QLatin1Char(','));
        }
    };
    services.endProcess = [&log] {
        ++log.ends;
    };
    return services;
}

// A window at the design size, shown and laid out.
struct WindowFixture {
    WindowFixture() {
        window = new PlayTable(servicesFor(log, &window));
        QVERIFY(tableplay::showAtDesignSize(window));
    }
    ~WindowFixture() { delete window; }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    void pressOn(int position) { tableplay::pressOn(window, position); }

    // Two people play the deal to its end with no delays, player two taking every pair.
    void playToTheEnd() {
        window->options().delayText(FlipTimeOnMatch) = QStringLiteral("0");
        window->options().delayText(FlipTimeOnNoMatch) = QStringLiteral("0");
        tableplay::playToTheEnd(window);
    }

    ExitLog log;
    PlayTable* window = nullptr;
};

} // namespace

class PlayTableTest : public QObject {
    Q_OBJECT

private slots:
    void menusCarryTheirCommandsAndKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("deal") << "MenuGameDeal"
                              << "&Deal" << QKeySequence(Qt::Key_F2);
        QTest::newRow("options") << "MenuGameOptions"
                                 << "&Options" << QKeySequence(Qt::Key_F4);
        QTest::newRow("exit") << "MenuGameExit"
                              << "&Exit" << QKeySequence(Qt::Key_F3);
        QTest::newRow("help") << "MenuHelpHelpTopics"
                              << "Help &Topics" << QKeySequence(Qt::Key_F1);
        QTest::newRow("about") << "MenuHelpAbout"
                               << "&About Pairlore" << QKeySequence();
    }
    void menusCarryTheirCommandsAndKeys() {
        QFETCH(QString, name);
        WindowFixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Pairlore"));
        auto* action = f.window->findChild<QAction*>(name);
        QVERIFY(action);
        QTEST(action->text(), "caption");
        QTEST(action->shortcut(), "key");
    }

    // Every pixel outside the 52 position rectangles is table green, and every rectangle
    // holds a card.
    void theTableIsDrawnInItsGrid() {
        WindowFixture f;
        QCOMPARE(f.window->common().CardWidth, 43);
        QCOMPARE(f.window->common().CardHeight, 64);
        QCOMPARE(f.window->cards()(1, CardLeft), 138);
        const QImage shot =
            f.window->tableWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), tableplay::designTableSize());
        const QRgb green = qRgb(0, 128, 0);
        QVector<int> owner(shot.width() * shot.height(), 0);
        for (int p = 1; p <= kPositions; ++p)
            for (int y = f.window->cards()(p, CardTop); y <= f.window->cards()(p, CardBottom); ++y)
                for (int x = f.window->cards()(p, CardLeft); x <= f.window->cards()(p, CardRight);
                     ++x)
                    owner[y * shot.width() + x] = p;
        QVector<int> cardPixels(kPositions + 1, 0);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const int p = owner[y * shot.width() + x];
                const bool isGreen = shot.pixel(x, y) == green;
                if (p == 0)
                    QVERIFY2(isGreen,
                             qPrintable(QStringLiteral("stray pixel at %1,%2").arg(x).arg(y)));
                else if (!isGreen)
                    ++cardPixels[p];
            }
        }
        for (int p = 1; p <= kPositions; ++p)
            QVERIFY2(cardPixels[p] > 43 * 64 / 2, qPrintable(QString::number(p)));
    }

    void twoPeoplePlayAWholeGameWithPresses() {
        WindowFixture f;
        f.window->options().delayText(FlipTimeOnMatch) = QStringLiteral("0");
        f.window->options().delayText(FlipTimeOnNoMatch) = QStringLiteral("0");
        CardTable& cards = f.window->cards();

        // A miss passes the turn.
        int other = 2;
        while (cards(other, CardRank) == cards(1, CardRank))
            ++other;
        f.pressOn(1);
        f.pressOn(other);
        QCOMPARE(cards.faceUpCount(), 0);
        QCOMPARE(f.window->panelText(2), QStringLiteral("Player Two's Turn"));

        // Player two takes every pair.
        for (int rank = 0; rank <= 12; ++rank) {
            QList<int> positions;
            for (int p = 1; p <= kPositions; ++p)
                if (cards(p, CardRank) == rank)
                    positions << p;
            f.pressOn(positions[0]);
            f.pressOn(positions[1]);
            f.pressOn(positions[2]);
            f.pressOn(positions[3]);
        }
        QCOMPARE(cards.onTableCount(), 0);
        QCOMPARE(f.window->panelText(1), QStringLiteral("Player One : 0"));
        QCOMPARE(f.window->panelText(3), QStringLiteral("Player Two : 52"));
        QCOMPARE(f.window->panelText(2),
                 QStringLiteral("Please press [F2] if you would like to play another game."));
        QVERIFY(f.window->winnerVisible());
        QCOMPARE(f.window->winnerText(), QStringLiteral("Congratulations\nPlayer Two Wins!"));

        // F2 deals again.
        f.window->findChild<QAction*>(QStringLiteral("MenuGameDeal"))->trigger();
        QCOMPARE(cards.onTableCount(), 52);
        QVERIFY(!f.window->winnerVisible());
        QCOMPARE(f.window->panelText(2), QStringLiteral("Player One's Turn"));
    }

    // GotFocus is the window receiving the keyboard focus. A menu or popup that closes, or
    // the menu bar that lets go of the keyboard, hands the focus back to the table without
    // it ever leaving the window: the end-of-game prompt stays and Timer1 stays off.
    void onlyTheWindowsFocusRunsGotFocus_data() {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("gotFocus");
        QTest::newRow("a menu or popup closed") << Qt::PopupFocusReason << false;
        QTest::newRow("the menu bar let go") << Qt::MenuBarFocusReason << false;
        QTest::newRow("the window activated") << Qt::ActiveWindowFocusReason << true;
        QTest::newRow("a click") << Qt::MouseFocusReason << true;
    }
    void onlyTheWindowsFocusRunsGotFocus() {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, gotFocus);
        WindowFixture f;
        f.playToTheEnd();
        const QString prompt =
            QStringLiteral("Please press [F2] if you would like to play another game.");
        QCOMPARE(f.window->panelText(2), prompt);
        f.window->setTimer1Enabled(false);

        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(f.window->tableWidget(), &focusIn);
        QCOMPARE(f.window->panelText(2), gotFocus ? QStringLiteral("Player Two's Turn") : prompt);
        QCOMPARE(f.window->timer1Enabled(), gotFocus);
        QVERIFY(f.window->winnerVisible());
    }

    // The options made the player to move a computer: it starts its turn once the dialog
    // has closed, at the next Timer1 tick.
    void aComputerMadeByTheOptionsStartsItsTurn() {
        WindowFixture f;
        QTimer::singleShot(0, f.window, [&f] {
            QDialog* dialog = f.window->findChild<QDialog*>(QStringLiteral("frmOptions"));
            QVERIFY(dialog && dialog->isVisible());
            dialog->findChild<QRadioButton*>(QStringLiteral("PlayerComputer(1)"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
        });
        f.window->findChild<QAction*>(QStringLiteral("MenuGameOptions"))->trigger();
        QVERIFY(f.window->options().isComputer(1));
        QCOMPARE(f.window->panelText(2), QStringLiteral("Chip's Turn"));
        QVERIFY(f.window->timer1Enabled());
        // The turn runs inside the pause of its own tick: look from inside it, 1.5 s later,
        // between the computer's two cards.
        int upDuringTheTurn = -1;
        QTimer::singleShot(1500, f.window,
                           [&] { upDuringTheTurn = f.window->cards().faceUpCount(); });
        QTRY_COMPARE_WITH_TIMEOUT(upDuringTheTurn, 1, 10000);
    }

    void theExitWritesTheSettingsOnce_data() {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("viaClose");
        QTest::addColumn<SettingsMode>("mode");
        QTest::newRow("F3") << false << false << SettingsMode::WritePositionOnly;
        QTest::newRow("close button") << false << true << SettingsMode::WritePositionOnly;
        QTest::newRow("F3, remembering") << true << false << SettingsMode::WriteEverything;
        QTest::newRow("close button, remembering") << true << true << SettingsMode::WriteEverything;
    }
    void theExitWritesTheSettingsOnce() {
        QFETCH(bool, remember);
        QFETCH(bool, viaClose);
        WindowFixture f;
        f.window->options().SaveOptionsOnExitCheck = remember;
        f.log.settingsModes.clear();
        if (viaClose)
            f.window->close();
        else
            f.window->findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger();
        f.window->close(); // a second way out changes nothing
        QTEST(f.log.settingsModes.value(0), "mode");
        QCOMPARE(f.log.settingsModes.size(), 1);
        QCOMPARE(f.log.ends, 1);
    }

    void anExitWhileADealIsPendingWritesTheRealDelays() {
        WindowFixture f;
        TurnEngineTestAccess::busy(f.window->engine()) = true; // as inside a turn
        f.window->engine().NewGame();
        QVERIFY(f.window->engine().newGamePending());
        QCOMPARE(f.window->options().delayText(1), QStringLiteral("2")); // never hidden
        f.log.delaysAtWrite.clear();
        f.window->AllDone();
        QCOMPARE(f.log.delaysAtWrite, QStringList{QStringLiteral("2,3,3,15")});
    }

    // The program ends inside the pause of a turn: nothing of that turn runs afterwards.
    void anExitInsideAPauseEndsTheProgramAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("F3") << "f3";
        QTest::newRow("close button") << "close";
        // The session's end: logging off, a closed terminal, Ctrl+C.
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("SIGHUP") << "SIGHUP";
        QTest::newRow("SIGINT") << "SIGINT";
    }
    void anExitInsideAPauseEndsTheProgramAtOnce() {
        QFETCH(QString, how);
        QProcess probe;
        probe.start(QStringLiteral(APP_PROBE), {QStringLiteral("exit-in-pause"), how});
        // The pause would last a minute; the exit inside it must end the program long before.
        QVERIFY(probe.waitForFinished(30000));
        const QByteArray out = probe.readAllStandardOutput();
        QCOMPARE(probe.exitCode(), 42);
        QVERIFY2(!out.contains("turn continued"), out.constData());
        QCOMPARE(out.count("settings Write Position Only"), 1);
    }

    // Between turns the signals of the session's end run the exit from the event loop, once;
    // a signal ignored from the start (nohup) stays ignored and the game goes on.
    void theSessionsEndRunsTheExitWhileWaiting_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("writes");
        QTest::newRow("SIGTERM") << QStringList{"SIGTERM"} << 42 << 1;
        QTest::newRow("SIGHUP") << QStringList{"SIGHUP"} << 42 << 1;
        QTest::newRow("SIGINT") << QStringList{"SIGINT"} << 42 << 1;
        QTest::newRow("SIGHUP under nohup") << QStringList{"SIGHUP", "ignored"} << 43 << 0;
    }
    void theSessionsEndRunsTheExitWhileWaiting() {
        QFETCH(QStringList, args);
        QProcess probe;
        probe.start(QStringLiteral(APP_PROBE), QStringList{"exit-while-waiting"} + args);
        QVERIFY(probe.waitForFinished(30000));
        const QByteArray out = probe.readAllStandardOutput();
        QVERIFY2(!out.contains("event loop returned"), out.constData());
        QTEST(probe.exitCode(), "exitCode");
        QTEST(int(out.count("settings Write Position Only")), "writes");
    }
};

QTEST_MAIN(PlayTableTest)
#include "test_play_table.moc"
