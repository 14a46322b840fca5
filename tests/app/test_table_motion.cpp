// The main window with moving cards on a virtual clock: a card drawn turning over, the
// commands of the game and a resize in the middle of a turn leaving the table as it would
// be without the motion, the keyboard's frame over a turning card, and the switches for
// motion and sounds with the desktop's wish for less motion.
#include "DesktopMotion.h"
#include "PlayTable.h"
#include "TablePlay.h"
#include "TestFiles.h"
#include "VirtualClock.h"
#include "frmOptions.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct MotionWindow {
    explicit MotionWindow(bool animate, PlayTableServices services = {}) {
        services.seeds = Random::fixedSeeds(42);
        services.clock = clock;
        if (!services.processSettings && services.settingsPath.isEmpty())
            services.processSettings = [](SettingsMode) {
            };
        services.endProcess = [this] {
            ++ends;
        };
        window = new PlayTable(std::move(services));
        QObject::connect(window, &PlayTable::announced,
                         [this](const QString& text) { said << text; });
        window->setAnimateCards(animate);
        shown = tableplay::showAtDesignSize(window);
        for (int slot = 1; slot <= 4; ++slot)
            window->options().delayText(slot) = QStringLiteral("1");
        said.clear();
    }
    ~MotionWindow() { delete window; }
    MotionWindow(const MotionWindow&) = delete;
    MotionWindow& operator=(const MotionWindow&) = delete;

    void trigger(const char* name) { window->findChild<QAction*>(QLatin1String(name))->trigger(); }

    // What the table holds: each position's state, the scores and who is to move.
    QList<int> tableState() const {
        QList<int> state;
        const CardTable& cards = window->cards();
        for (int p = 1; p <= kPositions; ++p)
            state << (cards.isOnTable(p) ? (cards(p, CardFaceDown) ? 1 : 2) : 3);
        state << window->engine().score(1) << window->engine().score(2)
              << window->engine().currentPlayer();
        return state;
    }

    QImage shot() const {
        return window->tableWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    PlayTable* window = nullptr;
    QStringList said;
    int ends = 0;
    bool shown = false;
};

QRect cellOf(const PlayTable* window, int position) {
    const CardTable& cards = const_cast<PlayTable*>(window)->cards();
    return QRect(QPoint(cards(position, CardLeft), cards(position, CardTop)),
                 QPoint(cards(position, CardRight), cards(position, CardBottom)));
}

QList<QRgb> column(const QImage& image, int x, int top, int bottom) {
    QList<QRgb> pixels;
    for (int y = top; y <= bottom; ++y)
        pixels << image.pixel(x, y);
    return pixels;
}

// Plays one turn of a person with a command 0.1 s after the first pick, inside that card's
// turn when cards move; returns nothing, the window keeps what happened.
void turnWithCommand(MotionWindow& w, const QString& command) {
    const double t0 = w.clock->t + 1;
    w.clock->at(t0, [&w] { tableplay::pressOn(w.window, 1); });
    w.clock->at(t0 + 0.1, [&w, command] {
        if (command == QLatin1String("deal")) {
            w.trigger("MenuGameDeal");
        } else if (command == QLatin1String("exit")) {
            w.trigger("MenuGameExit");
        } else if (command == QLatin1String("close")) {
            w.window->close();
        } else if (command == QLatin1String("options")) {
            QTimer::singleShot(0, w.window, [&w] { w.window->optionsDialog().reject(); });
            w.trigger("MenuGameOptions");
        } else if (command == QLatin1String("resize")) {
            w.window->resize(900, 700);
            QCoreApplication::sendPostedEvents();
        } else if (command == QLatin1String("motion off")) {
            w.window->setAnimateCards(false);
        }
    });
    // A new layout or the motion switched off puts the turning card at rest at once.
    if (command == QLatin1String("resize") || command == QLatin1String("motion off")) {
        w.clock->at(t0 + 0.12, [&w] {
            QVERIFY(!w.window->canvas().moving());
            QCOMPARE(w.shot(), w.window->canvas().image());
        });
    }
    w.clock->at(t0 + 0.5, [&w] { tableplay::pressOn(w.window, 2); });
    w.clock->runUntil(t0 + 6);
}

std::function<void(QObject*, std::function<void(bool)>)> desktopSays(bool lessMotion) {
    return [lessMotion](QObject*, std::function<void(bool)> answer) {
        answer(lessMotion);
    };
}

} // namespace

class TableMotionTest : public QObject {
    Q_OBJECT

private slots:
    // A quarter into the turn the back shows, narrowed about the card's middle; three
    // quarters in, the face; at the end the card at rest, exactly as without motion.
    void aCardTurnsOverAboutItsMiddle() {
        MotionWindow w(true);
        QVERIFY(w.shown);
        const QRect cell = cellOf(w.window, 1);
        const int mid = cell.center().x();
        const int edge = cell.left() + 3;
        const QImage back = w.shot();
        QImage quarter;
        QImage threeQuarters;
        const double t0 = w.clock->t + 1;
        w.clock->at(t0, [&] { tableplay::pressOn(w.window, 1); });
        w.clock->at(t0 + 0.05, [&] { quarter = w.shot(); });
        w.clock->at(t0 + 0.15, [&] { threeQuarters = w.shot(); });
        w.clock->runUntil(t0 + 1);
        w.window->canvas().advanceMotion();
        QVERIFY(!w.window->canvas().moving());
        const QImage face = w.shot();
        QCOMPARE(face, w.window->canvas().image());
        const QRgb green = qRgb(0, 128, 0);
        const int y = cell.center().y();
        QVERIFY(back.pixel(edge, y) != green);
        QCOMPARE(quarter.pixel(edge, y), green);
        QCOMPARE(threeQuarters.pixel(edge, y), green);
        QCOMPARE(column(quarter, mid, cell.top(), cell.bottom()),
                 column(back, mid, cell.top(), cell.bottom()));
        QCOMPARE(column(threeQuarters, mid, cell.top(), cell.bottom()),
                 column(face, mid, cell.top(), cell.bottom()));
        QVERIFY(column(face, mid, cell.top(), cell.bottom()) !=
                column(back, mid, cell.top(), cell.bottom()));
        QCOMPARE(w.said.size(), 1);
    }

    // Deal, Exit, the options dialog, closing the window, a resize and switching the motion
    // off, each inside a card's turn: the same sentences, the same table and the same exits
    // as without motion, and afterwards nothing moving and nothing painted over the table.
    void commandsDuringATurnLeaveTheTableRight_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"deal", "exit", "options", "close", "resize", "motion off"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void commandsDuringATurnLeaveTheTableRight() {
        QFETCH(QString, command);
        MotionWindow still(false);
        MotionWindow moving(true);
        QVERIFY(still.shown && moving.shown);
        turnWithCommand(still, command);
        turnWithCommand(moving, command);
        QCOMPARE(moving.said, still.said);
        QCOMPARE(moving.tableState(), still.tableState());
        QCOMPARE(moving.ends, still.ends);
        moving.window->canvas().advanceMotion();
        QVERIFY(!moving.window->canvas().moving());
        // A resize drew drafts; they give way to crisp cards once the size keeps still.
        QTRY_VERIFY_WITH_TIMEOUT(!moving.window->canvas().showsDrafts(), 2000);
        QCOMPARE(moving.shot(), moving.window->canvas().image());
    }

    // The keyboard's frame stays around a card while it turns, and the card is said once up.
    void theFocusFrameStaysAroundATurningCard() {
        MotionWindow w(true);
        QVERIFY(w.shown);
        QWidget* table = w.window->tableWidget();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Right); // shows the frame on the first card
        QImage during;
        double saidAt = -1;
        QObject::connect(w.window, &PlayTable::announced, [&] { saidAt = w.clock->t; });
        const double t0 = w.clock->t + 1;
        w.clock->at(t0, [&] { QTest::keyClick(table, Qt::Key_Space); });
        w.clock->at(t0 + 0.1, [&] { during = w.shot(); });
        w.clock->runUntil(t0 + 1);
        const int position = 1;
        const QRect cell = cellOf(w.window, position);
        QCOMPARE(w.window->cards()(position, CardFaceDown), 0);
        QCOMPARE(saidAt, t0 + CardMotion::kTurnSeconds);
        QCOMPARE(during.pixel(cell.left() - 2, cell.center().y()), qRgb(255, 221, 0));
    }

    // The switches are kept in their own file and read back by the next start; the settings
    // file is byte for byte what it is without them.
    void switchesAreStoredAndReadBack() {
        QTemporaryDir plain;
        QTemporaryDir switched;
        {
            PlayTableServices services;
            services.settingsPath = plain.filePath(QStringLiteral("Pairlore.ini"));
            services.switchesPath = plain.filePath(QStringLiteral("Switches.ini"));
            MotionWindow w(false, services);
            w.window->AllDone();
        }
        {
            PlayTableServices services;
            services.settingsPath = switched.filePath(QStringLiteral("Pairlore.ini"));
            services.switchesPath = switched.filePath(QStringLiteral("cfg/Switches.ini"));
            MotionWindow w(false, services);
            w.trigger("MenuGameAnimate");
            w.trigger("MenuGameSounds");
            QVERIFY(w.window->animateCards());
            QVERIFY(!w.window->soundsOn());
            w.window->AllDone();
        }
        const QByteArray ini = fileContents(plain.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(ini.count("\r\n"), 23);
        QCOMPARE(fileContents(switched.filePath(QStringLiteral("Pairlore.ini"))), ini);
        QCOMPARE(fileContents(switched.filePath(QStringLiteral("cfg/Switches.ini"))),
                 QByteArray("[Table]\r\nAnimateCards=On\r\nSounds=Off\r\n"));

        PlayTableServices services;
        services.switchesPath = switched.filePath(QStringLiteral("cfg/Switches.ini"));
        services.askDesktopMotion = desktopSays(true); // the player's choice wins
        PlayTable again(std::move(services));
        QVERIFY(again.animateCards());
        QVERIFY(!again.soundsOn());
        QVERIFY(again.findChild<QAction*>(QStringLiteral("MenuGameAnimate"))->isChecked());
        QVERIFY(!again.findChild<QAction*>(QStringLiteral("MenuGameSounds"))->isChecked());
    }

    // Without a choice of the player's, cards move unless the desktop asks for less motion,
    // also when it says so later; a window that does not ask keeps still.
    void motionFollowsTheDesktopUnlessChosen() {
        {
            PlayTableServices services;
            services.askDesktopMotion = desktopSays(false);
            PlayTable window(std::move(services));
            QVERIFY(window.animateCards());
            QCOMPARE(window.cardTurnSeconds(), CardMotion::kTurnSeconds);
        }
        {
            PlayTableServices services;
            services.askDesktopMotion = desktopSays(true);
            PlayTable window(std::move(services));
            QVERIFY(!window.animateCards());
            QCOMPARE(window.cardTurnSeconds(), 0.0);
        }
        std::function<void(bool)> later;
        PlayTableServices services;
        services.askDesktopMotion = [&later](QObject*, std::function<void(bool)> answer) {
            answer(false);
            later = answer;
        };
        PlayTable window(std::move(services));
        QVERIFY(window.animateCards());
        later(true);
        QVERIFY(!window.animateCards());
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("MenuGameAnimate"))->isChecked());
        PlayTable unasked(PlayTableServices{});
        QVERIFY(!unasked.animateCards());
        QVERIFY(unasked.soundsOn());
    }

    void kdeglobalsSayWhetherLessMotionIsWanted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wanted"); // -1: says nothing
        QTest::newRow("instant") << "[KDE]\nAnimationDurationFactor=0\n" << 1;
        QTest::newRow("slow") << "[General]\nx=1\n[KDE]\nAnimationDurationFactor=2\n" << 0;
        QTest::newRow("other group") << "[General]\nAnimationDurationFactor=0\n" << -1;
        QTest::newRow("spaces") << "[KDE]\nAnimationDurationFactor = 0.0\n" << 1;
        QTest::newRow("not a number") << "[KDE]\nAnimationDurationFactor=none\n" << -1;
        QTest::newRow("longer key") << "[KDE]\nAnimationDurationFactorX=0\n" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void kdeglobalsSayWhetherLessMotionIsWanted() {
        QFETCH(QString, text);
        QFETCH(int, wanted);
        const std::optional<bool> says = kdeAsksLessMotion(text.split(QLatin1Char('\n')));
        QCOMPARE(says ? int(*says) : -1, wanted);
    }

    void gsettingsSaysWhetherLessMotionIsWanted() {
        QCOMPARE(gnomeAsksLessMotion("false\n"), std::optional<bool>(true));
        QCOMPARE(gnomeAsksLessMotion("true\n"), std::optional<bool>(false));
        QCOMPARE(gnomeAsksLessMotion("No such schema\n"), std::nullopt);
        QCOMPARE(gnomeAsksLessMotion(""), std::nullopt);
    }
};

QTEST_MAIN(TableMotionTest)
#include "test_table_motion.moc"
