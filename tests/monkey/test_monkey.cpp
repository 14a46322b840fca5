// A seeded stream of random events against the real main window on a virtual clock, and a
// fixed matrix of commands sent inside each kind of pause. After every event the rules of
// the game must still hold. A failure names the seed and event that replay it:
//   PAIRLORE_MONKEY_SEED=<seed> PAIRLORE_MONKEY_EVENTS=<n> test_monkey randomEvents
#include "MonkeyWindow.h"

#include "frmOptions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <optional>
#include <random>

namespace {

// An unset variable reads as an empty text, which fails to parse just as "5k" does, so both give
// the fallback.
qint64 envNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// One seed's run: a stream of events, each scheduled before it acts so that the stream
// goes on inside the pauses its own event starts.
class Monkey {
public:
    Monkey(uint64_t seed, qint64 events)
        : m_seed(seed)
        , m_limit(events)
        , m_rng(seed)
        , m_game(seed) {
        // The seed's three lowest bits choose the setup: bit 0 the first player, bit 1 the second,
        // bit 2 the animation. Seed 6 gives a person against a computer with cards turning over,
        // and eight seeds in a row cover all eight combinations.
        const PlayerKind kinds[2] = {PlayerKind::Person, PlayerKind::Computer};
        QStringList delays;
        for (int slot = 0; slot < 4; ++slot)
            delays << QString::number(pick(0, 2));
        m_game.startGame(kinds[seed % 2], kinds[(seed / 2) % 2], delays);
        // Every other pairing of kinds plays with cards turning over.
        m_game.window->setAnimateCards((seed / 4) % 2 == 1);
    }

    // Runs the stream; returns the first failure, with what replays it.
    QString run() {
        // This queues the first event; after that each step queues its successor. The clock also
        // runs the game's own timers, so the loop counts events and not calls of runNext.
        scheduleNext();
        while (m_events < m_limit && m_failure.isEmpty())
            m_game.clock->runNext();
        return m_failure;
    }

    qint64 events() const { return m_events; }

private:
    // Both ends are included. Every draw advances the one generator, so adding, removing or
    // reordering draws changes what a given seed replays.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    double pickTime(double high) { return std::uniform_real_distribution<double>(0, high)(m_rng); }

    void scheduleNext() {
        // Counting queued steps as well as started ones keeps the total within the limit: with
        // 4999 started, one queued and a limit of 5000, nothing more is added.
        if (m_events + m_scheduled < m_limit) {
            ++m_scheduled;
            // The gap is under 0.7 s, about 0.35 on average, so a pause of 2 s takes in several
            // events.
            m_game.clock->at(m_game.clock->t + pickTime(0.7), [this] { step(); });
        }
    }

    void step() {
        --m_scheduled;
        // After a failure no successor is queued, so steps still waiting on the clock run out
        // without touching the game.
        if (!m_failure.isEmpty())
            return;
        // The number is kept because act() can run further steps inside a pause, which raise
        // m_events before this one gets to report.
        const qint64 number = ++m_events;
        scheduleNext();
        // Read before acting: the strict rules apply only if no pause was running when the event
        // came and none is running after it.
        const bool topLevel = m_game.clock->depth == 0;
        checkPendingDelays(); // a deal put off may have started since the last event
        const QString what = act();
        checkPendingDelays();
        if (m_failure.isEmpty()) {
            const QString broken = m_game.brokenRule(m_game.clock->depth == 0 && topLevel);
            if (!broken.isEmpty())
                fail(number, what, broken);
        }
        // Inside a pause, code further down the stack may still use an object marked for deletion,
        // so the flush waits for the top level.
        if (topLevel)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fail(qint64 number, const QString& what, const QString& broken) {
        // A non-empty text here is what stops run(). The last arg call fills both places in one
        // pass, so a percent sign in the event's text is not taken for a place marker.
        m_failure =
            QStringLiteral("seed %1, event %2 (%3): %4").arg(m_seed).arg(number).arg(what, broken);
    }

    // One random event; returns what it was.
    QString act() {
        // The limits add up, so a branch's share is the gap between two of them: below 450 is 45
        // percent card presses, 580 to 609 is 3 percent options. From 690 on, 31 percent, the
        // event does nothing and just lets time pass.
        const int roll = pick(0, 999);
        if (roll < 450) {
            // The position may be empty or already face up; such a press must leave the rules
            // intact too.
            const int position = pick(1, kPositions);
            const Qt::MouseButton buttons[3] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            m_game.press(position, buttons[pick(0, 2)]);
            return QStringLiteral("press on %1").arg(position);
        }
        if (roll < 520) {
            QWidget* table = m_game.window->tableWidget();
            // Reaches five pixels past the edges, so some presses fall outside the widget.
            const QPoint point(pick(-5, table->width() + 5), pick(-5, table->height() + 5));
            QTest::mousePress(table, Qt::LeftButton, {}, point);
            return QStringLiteral("press at %1,%2").arg(point.x()).arg(point.y());
        }
        if (roll < 580) {
            // Two in a row let the second F2 arrive while a deal from the first may still be put
            // off.
            const int times = pick(1, 2);
            for (int n = 0; n < times; ++n)
                deal();
            return QStringLiteral("F2 x%1").arg(times);
        }
        if (roll < 610) {
            const QString how = QStringList{"ok", "cancel", "close"}.at(pick(0, 2));
            // The number of edits is drawn when the dialog runs this function, so those draws
            // follow the ones made here.
            m_game.pressF4([this, how](frmOptions& dialog) {
                const int edits = pick(0, 6);
                for (int n = 0; n < edits; ++n)
                    editOptions(dialog);
                closeOptions(dialog, how);
                // What the player leaves in the dialog is what a deal put off must keep.
                if (m_delaysBeforePendingDeal)
                    m_delaysBeforePendingDeal = m_game.delays();
            });
            return QStringLiteral("F4, %1").arg(how);
        }
        if (roll < 620) {
            m_game.pressF1AndClose();
            return QStringLiteral("F1");
        }
        if (roll < 630) {
            m_game.openAboutAndClose();
            return QStringLiteral("About");
        }
        if (roll < 636) {
            const QSize sizes[] = {{0, 0},     {1, 1},       {200, 120},  {621, 424},
                                   {900, 700}, {1920, 1080}, {3840, 2160}};
            // Seven times in ten one of the first five sizes is taken, 14 percent each; otherwise
            // one of the two largest, 15 percent each.
            const QSize size = pick(0, 9) < 7 ? sizes[pick(0, 4)] : sizes[pick(5, 6)];
            m_game.window->resize(size);
            QCoreApplication::sendPostedEvents();
            return QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height());
        }
        if (roll < 680) {
            // repaint draws at once, unlike update, so the painting happens at this very moment of
            // the turn.
            m_game.window->tableWidget()->repaint();
            return QStringLiteral("paint");
        }
        if (roll < 690) {
            QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(m_game.window->tableWidget(), &focus);
            return QStringLiteral("focus");
        }
        return QStringLiteral("idle");
    }

    // F2, watching that a deal put off leaves the delays as they were, or as the player set
    // them meanwhile.
    void deal() {
        TurnEngine& engine = m_game.window->engine();
        // The delays are noted at the first F2 of a busy turn. Once a deal is pending they may no
        // longer be the player's own, so a second F2 must not note them again.
        if (engine.busy() && !engine.newGamePending())
            m_delaysBeforePendingDeal = m_game.delays();
        m_game.pressF2();
    }

    void checkPendingDelays() {
        // There is nothing to compare until the deal put off has started. Then the note is checked
        // once and dropped, ready for the next one.
        if (!m_delaysBeforePendingDeal || m_game.window->engine().newGamePending())
            return;
        if (m_game.delays() != *m_delaysBeforePendingDeal)
            fail(m_events, QStringLiteral("deal"),
                 QStringLiteral("delays %1 after a pending deal, were %2")
                     .arg(m_game.delays().join(QLatin1Char(',')),
                          m_delaysBeforePendingDeal->join(QLatin1Char(','))));
        m_delaysBeforePendingDeal.reset();
    }

    void editOptions(frmOptions& dialog) {
        // Chooses the player whose controls are edited, or goes unused where the control belongs
        // to neither. Controls are found by object name, so a renamed one gives a null pointer
        // here.
        const int i = pick(1, 2);
        switch (pick(0, 6)) {
        case 0:
            dialog.findChild<QRadioButton*>(QStringLiteral("PlayerComputer(%1)").arg(i))->click();
            break;
        case 1:
            dialog.findChild<QRadioButton*>(QStringLiteral("PlayerPerson(%1)").arg(i))->click();
            break;
        case 2:
            dialog.findChild<QSlider*>(QStringLiteral("Slider(%1)").arg(i))->setValue(pick(0, 10));
            break;
        case 3: {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("PlayerName(%1)").arg(i));
            QTest::keyClicks(name, QStringList{" ", "Chip", "Meg", "Ann"}.at(pick(0, 3)));
            break;
        }
        case 4: {
            const QStringList arrows{"SpinMatch", "SpinNoMatch(0)", "SpinNoMatch(1)",
                                     "SpinNoMatch(2)"};
            QWidget* spin = dialog.findChild<QWidget*>(arrows.at(pick(0, 3)));
            QTest::keyClick(spin, pick(0, 1) ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 5:
            // The page is switched first, so the press lands on whatever that page shows at the
            // point.
            dialog.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(pick(0, 3));
            QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(pick(0, 464), pick(0, 282)));
            break;
        default:
            dialog.findChild<QCheckBox*>(QStringLiteral("SaveOptionsOnExitCheck"))->click();
            break;
        }
    }

    uint64_t m_seed;
    qint64 m_limit;
    // Steps started so far, including those run inside another step's pause; m_scheduled counts
    // those still waiting on the clock.
    qint64 m_events = 0;
    qint64 m_scheduled = 0;
    std::mt19937_64 m_rng;
    MonkeyWindow m_game;
    QString m_failure;
    // Holds the delays expected after a deal put off, from deal() until checkPendingDelays() has
    // compared them; empty while no deal is being watched.
    std::optional<QStringList> m_delaysBeforePendingDeal;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomEvents() {
        const qint64 total = envNumber("PAIRLORE_MONKEY_EVENTS", 200000);
        const qint64 onlySeed = envNumber("PAIRLORE_MONKEY_SEED", -1);
        // Without a chosen seed the total is split over seeds from 1 upwards, 5000 events each:
        // the default 200000 makes 40 seeds. A chosen seed gets the whole total, and a negative
        // one counts as none.
        const qint64 perSeed = onlySeed >= 0 ? total : 5000;
        qint64 ran = 0;
        for (uint64_t seed = onlySeed >= 0 ? uint64_t(onlySeed) : 1; ran < total; ++seed) {
            // The last seed may run short: a total of 12000 gives 5000, 5000 and 2000.
            Monkey monkey(seed, std::min(perSeed, total - ran));
            const QString failure = monkey.run();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            ran += monkey.events();
            if (onlySeed >= 0)
                break;
        }
        qInfo("%lld events", ran);
    }

    // Each command inside each kind of pause: nothing breaks, no turn stalls, and no delay
    // is left at zero.
    void commandsInsideEveryPause_data() {
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("command");
        // Five pauses by seven commands make 35 rows.
        const QStringList pauses{"match", "no match", "between selections", "computer evaluation",
                                 "between games"};
        const QStringList commands{"F2", "F2 twice", "F4 ok", "F4 cancel", "About", "F1", "press"};
        for (const QString& pause : pauses)
            for (const QString& command : commands)
                QTest::addRow("%s, %s", qPrintable(pause), qPrintable(command)) << pause << command;
    }
    void commandsInsideEveryPause() {
        QFETCH(QString, pause);
        QFETCH(QString, command);
        MonkeyWindow game(7);
        int runs = 0;
        // A failed QVERIFY2 leaves just this lambda, and the game plays on. Counting the run
        // before the checks keeps a failed check from looking like a command that never came.
        const auto send = [&] {
            ++runs;
            QVERIFY2(game.clock->depth > 0, "the command must arrive inside a pause");
            if (command == QLatin1String("F2"))
                game.pressF2();
            else if (command == QLatin1String("F2 twice"))
                game.pressF2(), game.pressF2();
            else if (command == QLatin1String("F4 ok"))
                game.pressF4([](frmOptions& d) { closeOptions(d, QStringLiteral("ok")); });
            else if (command == QLatin1String("F4 cancel"))
                game.pressF4([](frmOptions& d) { closeOptions(d, QStringLiteral("cancel")); });
            else if (command == QLatin1String("About"))
                game.openAboutAndClose();
            else if (command == QLatin1String("F1"))
                game.pressF1AndClose();
            else
                game.press(game.aMiss().first);
            // The pause is still running here, so the rules for a game at rest are left out.
            const QString broken = game.brokenRule(false);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        };

        game.sendInsidePause(pause, send);
        // Zero would mean the twelve seconds went by without reaching the command.
        QCOMPARE(runs, 1);

        const QString broken = game.brokenRule(true);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // By now a deal put off must have started and given back the delays the game began with,
        // and no command may have written the settings.
        QVERIFY(!game.window->engine().newGamePending());
        QCOMPARE(game.delays(), MonkeyWindow::delaysFor(pause));
        QVERIFY(game.settingsWrites.isEmpty());
    }

    // The exit inside each kind of pause ends the program there and then, writing the
    // settings once, with the real delays even when a deal was put off.
    void exitInsideEveryPause_data() {
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("how");
        for (const char* pause :
             {"match", "no match", "between selections", "computer evaluation", "between games"})
            for (const char* how : {"f3", "close", "f2-f3"})
                QTest::addRow("%s, %s", pause, how) << pause << how;
    }
    void exitInsideEveryPause() {
        QFETCH(QString, pause);
        QFETCH(QString, how);
        // The exit really ends its process, so it runs in a separate program and is judged by exit
        // code and output.
        QProcess probe;
        probe.start(QStringLiteral(EXIT_PROBE), {pause, how});
        QVERIFY(probe.waitForFinished(30000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        // 42 comes only from the probe's end-of-process function; it returns 1 if the turn went on
        // and 2 if arguments are missing.
        QCOMPARE(probe.exitCode(), 42);
        QVERIFY2(!out.contains(QStringLiteral("turn continued")), qPrintable(out));
        const QStringList writes = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The probe prints one line per write, so one line means one write. For "match" it must
        // end in 2,2,2,2, for "between games" in 1,1,1,3.
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0], QStringLiteral("settings Write Position Only:") +
                                MonkeyWindow::delaysFor(pause).join(QLatin1Char(',')));
    }
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
