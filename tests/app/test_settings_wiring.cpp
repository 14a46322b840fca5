// The settings file as the main window uses it: created at the first start, read into the
// options and the window's place before it shows, written at exit by F3 and by the close
// button alike.
#include "DefaultSettingsLines.h"
#include "PlayTable.h"
#include "TestFiles.h"
#include "TurnEngineTestAccess.h"
#include "UpDownArrows.h"
#include "frmOptions.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The 23 lines as the game writes them, with the window's frame in twips.
QByteArray fileFor(const QStringList& options, const WindowPlacement& frame) {
    // The argument order matters to callers: `WindowPlacement` is filled as height, width, top,
    // left, the same order as the lines added here. `options` must hold the 19 lines that come
    // before them.
    QStringList lines = options;
    // Fixed notation with no decimals keeps large values as plain digits: 150000 stays "150000"
    // and does not turn into an exponent.
    const auto number = [](float v) {
        return QString::number(double(v), 'f', 0);
    };
    lines << QStringLiteral("Height = ") + number(frame.height)
          << QStringLiteral("Width  = ") + number(frame.width)
          << QStringLiteral("Top    = ") + number(frame.top)
          << QStringLiteral("Left   = ") + number(frame.left);
    // Every line ends in CR LF, the last one too, so the join needs one more pair at the end.
    // Tests compare whole files byte for byte and would fail without it.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The file's last four lines, the window's frame.
QList<QByteArray> frameLines(const QByteArray& file) {
    return file.split('\n').mid(19, 4);
}

// One run of the program on the settings file at `path`. Ending the process is replaced by a
// counter, so the window outlives its own exit and a test can still ask it for its frame and read
// the file afterwards.
struct Game {
    // Passing `false` plays a windowing system that does not know window places; left out, the
    // service stays unset.
    explicit Game(const QString& path, std::optional<bool> placesKnown = std::nullopt) {
        PlayTableServices services;
        services.seeds = Random::fixedSeeds(3);
        services.settingsPath = path;
        services.windowPlacesKnown = placesKnown;
        // The callback keeps the address of this `Game`, so a `Game` has to stay where it was
        // built.
        services.endProcess = [this] {
            ++ends;
        };
        window = std::make_unique<PlayTable>(std::move(services));
    }
    // Only "close" takes the path of the close button; any other text triggers the menu's exit
    // action, which stands for F3 without a key being pressed.
    void exitBy(const QString& how) {
        if (how == QLatin1String("close"))
            window->close();
        else
            window->findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger();
    }
    // Declared before `window`, so it is set before the window is built and still exists while the
    // window is destroyed; the callback may count at either time.
    int ends = 0;
    std::unique_ptr<PlayTable> window;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in `_data` supplies the rows for its
// namesake, which runs once per row. Each test has a temporary folder of its own, declared before
// the `Game`, so no settings carry over and the folder outlasts the window.
class SettingsWiringTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstStartWritesTheDefaultsAtOnce() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        Game game(path);
        // Nothing is shown or closed before this read, so the file can only come from building the
        // window.
        QCOMPARE(fileContents(path),
                 fileFor(kDefaultOptionLines, game.window->frame().outerPlacement()));
        // The design size: a client area of 621 x 405 below the menu bar.
        QCOMPARE(game.window->width(), PlayTable::kDesignClientWidth);
    }

    void theWindowTakesItsStoredPlaceBeforeItShows() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        // One pixel is 15 twips: height 7500 is 500, width 9000 is 600, top 1500 is 100 and left
        // 3000 is 200, which gives the rectangle 200,100 600x500 below.
        QVERIFY(writeFile(path, fileFor(kDefaultOptionLines, {7500, 9000, 1500, 3000})));
        Game game(path);
        QVERIFY(!game.window->isVisible());
        QCOMPARE(game.window->geometry(), QRect(200, 100, 600, 500));
    }

    void aPlaceOutOfReachComesBackOnScreen() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        // Top -60000 is pixel -4000 and left 150000 is pixel 10000, while the 6000 twip sides are
        // an ordinary 400 pixels. Only the place needs correcting, so the size must survive.
        QVERIFY(writeFile(path, fileFor(kDefaultOptionLines, {6000, 6000, -60000, 150000})));
        Game game(path);
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        const QRect screen = game.window->screen()->availableGeometry();
        QVERIFY2(screen.intersects(game.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(game.window->frameGeometry().x())
                                .arg(game.window->frameGeometry().y())));
        QCOMPARE(game.window->frameGeometry().size(), QSize(400, 400));
    }

    // Sizes no screen can show are neither applied nor stored back: the window opens
    // within the screen, with room for its menu bar, a table and its status bar.
    void anUnshowableStoredSizeIsFittedToTheScreen_data() {
        QTest::addColumn<float>("twips");
        // 14999985 twips are 999999 pixels, and still small enough for a float to hold exactly.
        // The negative row is -300 pixels.
        QTest::newRow("larger than any screen") << 14999985.f;
        QTest::newRow("none") << 0.f;
        QTest::newRow("negative") << -4500.f;
    }
    void anUnshowableStoredSizeIsFittedToTheScreen() {
        QFETCH(float, twips);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        QVERIFY(writeFile(path, fileFor(kDefaultOptionLines, {twips, twips, 600, 900})));
        Game game(path);
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        const QRect screen = game.window->screen()->availableGeometry();
        const QRect frame = game.window->frameGeometry();
        // Stricter than for a misplaced window: the whole frame has to lie within the available
        // area, not just touch it.
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        QVERIFY(game.window->tableWidget()->width() >= PlayTable::kMinimumTableWidth);
        QVERIFY(game.window->tableWidget()->height() >= PlayTable::kMinimumTableHeight);

        game.exitBy(QStringLiteral("f3"));
        // The exit only counted, so the window can still be asked. Its placement must be the
        // fitted size in twips, not the number read from the file.
        const WindowPlacement stored = game.window->frame().outerPlacement();
        QCOMPARE(stored.width, float(frame.width()) * 15);
        QCOMPARE(stored.height, float(frame.height()) * 15);
        QVERIFY(fileContents(path).contains(
            QStringLiteral("Height = %1\r\n").arg(frame.height() * 15).toUtf8()));
    }

    // Where the windowing system neither reports nor takes the window's place (Wayland),
    // the place read at start goes back as it was, wherever it lies, and the size as the
    // window has it.
    void anUnknownPlaceIsStoredBackAsItWasRead_data() {
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("left");
        QTest::newRow("on the screen") << 1500.f << 3000.f;
        QTest::newRow("off every screen") << -60000.f << 150000.f;
        // 1507 / 15 is about 100.47 and 3001 / 15 about 200.07. A trip through whole pixels would
        // give 1500 and 3000, so this row shows that the numbers read are kept themselves.
        QTest::newRow("between pixels") << 1507.f << 3001.f;
    }
    void anUnknownPlaceIsStoredBackAsItWasRead() {
        QFETCH(float, top);
        QFETCH(float, left);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        QVERIFY(writeFile(path, fileFor(kDefaultOptionLines, {7500, 9000, top, left})));
        Game game(path, false);
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        QCOMPARE(game.window->frameGeometry().size(), QSize(600, 500));
        // The move must leave no trace in the file, but the resize must: 600 + 15 = 615 pixels are
        // 9225 twips wide, and 500 + 10 = 510 pixels are 7650 high.
        game.window->move(40, 30);
        game.window->resize(game.window->size() + QSize(15, 10));
        game.exitBy(QStringLiteral("f3"));
        QCOMPARE(frameLines(fileContents(path)),
                 frameLines(fileFor(kDefaultOptionLines, {7650, 9225, top, left})));
    }

    void anUnknownPlaceIsTheDesignPlaceAtTheFirstStart() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        Game game(path, false);
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        // Had this move been taken as the place, the file would not hold the design place expected
        // below.
        game.window->move(300, 200);
        game.exitBy(QStringLiteral("f3"));
        // The frame's corner that puts the area below the menu bar at 7,67.
        const QRect frame = game.window->frameGeometry();
        // `geometry()` leaves out the window's frame and `frameGeometry()` includes it, so the
        // differences of their corners are the title bar's height and the left border's width.
        const QRect inner = game.window->geometry();
        const int menuHeight = game.window->menuBar()->sizeHint().height();
        // With a menu bar 22 high and no frame, for example, top is (67 - 22 - 0) * 15 = 675 and
        // left is (7 - 0) * 15 = 105. The size is the window's present one.
        const WindowPlacement design{float(frame.height()) * 15, float(frame.width()) * 15,
                                     float(67 - menuHeight - (inner.top() - frame.top())) * 15,
                                     float(7 - (inner.left() - frame.left())) * 15};
        QCOMPARE(frameLines(fileContents(path)), frameLines(fileFor(kDefaultOptionLines, design)));
    }

    void aMaximisedWindowStoresItsNormalPlace() {
        QTemporaryDir folder;
        Game game(folder.filePath(QStringLiteral("Pairlore.ini")));
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        // Taken once the window is exposed, when its frame is settled, and before it is maximised.
        const WindowPlacement normal = game.window->frame().outerPlacement();
        game.window->showMaximized();
        QTRY_VERIFY(game.window->isMaximized());
        // The state can change before the size does. Without this wait the comparisons could pass
        // on a window that still has its normal size.
        QTRY_VERIFY(game.window->width() > PlayTable::kDesignClientWidth);
        const WindowPlacement stored = game.window->frame().outerPlacement();
        QCOMPARE(stored.width, normal.width);
        QCOMPARE(stored.height, normal.height);
        QCOMPARE(stored.left, normal.left);
        QCOMPARE(stored.top, normal.top);
    }

    void theExitWritesWhatItShould_data() {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("how");
        QTest::newRow("F3") << false << "f3";
        QTest::newRow("close button") << false << "close";
        QTest::newRow("F3, remembering") << true << "f3";
        QTest::newRow("close button, remembering") << true << "close";
    }
    void theExitWritesWhatItShould() {
        QFETCH(bool, remember);
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        Game game(path);
        // A reference to the window's own options, so the changes below are what the exit finds.
        OptionValues& options = game.window->options();
        options.SaveOptionsOnExitCheck = remember;
        options.player[2].kind = PlayerKind::Computer;
        options.player[1].typedName = QStringLiteral("Ann");
        options.delayText(TimeBetweenComputerMatches) = QStringLiteral("40");
        options.backName = QStringLiteral("Castle");
        game.window->move(30, 40);
        game.exitBy(how);
        // Either way out must end the process exactly once.
        QCOMPARE(game.ends, 1);

        // Starts from the defaults and replaces lines by their position in the file, so a change
        // in the order of `kDefaultOptionLines` has to be followed here. When remembering, the
        // spacer lines keep their single space.
        QStringList expected = kDefaultOptionLines;
        if (remember) {
            expected[3] = QStringLiteral("Player 1 Person Name = Ann");
            expected[6] = QStringLiteral("Player 2 = Computer");
            expected[13] = QStringLiteral("Time Between Computer Matches = 40");
            expected[15] = QStringLiteral("Card Back = Castle");
            expected[17] = QStringLiteral("Save Options on Exit = Yes");
        } else {
            // Only the place changes; the spacer lines come back empty.
            for (QString& line : expected)
                if (line == QLatin1String(" "))
                    line.clear();
        }
        QCOMPARE(fileContents(path), fileFor(expected, game.window->frame().outerPlacement()));
        // The comparison above takes its place from the window itself; this one ties it to the
        // move, 30 pixels being 450 twips.
        QCOMPARE(game.window->frame().outerPlacement().left, 30.f * 15);
    }

    void anExitWhileADealIsPendingWritesTheRealDelays() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        Game game(path);
        // Without this the exit would leave the option lines as they were and the delays would not
        // be written from the options at all.
        game.window->options().SaveOptionsOnExitCheck = true;
        // A set busy flag makes `NewGame` put the deal off instead of dealing, without a real turn
        // having to run.
        TurnEngineTestAccess::busy(game.window->engine()) = true;
        game.window->engine().NewGame();
        QVERIFY(game.window->engine().newGamePending());
        game.exitBy(QStringLiteral("f3"));
        const QByteArray written = fileContents(path);
        // The four lines are sought as one unbroken run, so their order counts too, and "Match
        // Flip Time" cannot be met merely as the tail of "No Match Flip Time".
        QVERIFY(written.contains("Match Flip Time = 2\r\nNo Match Flip Time = 3\r\n"
                                 "Time Between Computer Selections = 3\r\n"
                                 "Time Between Computer Matches = 15\r\n"));
    }

    // Deal (F2) inside a turn's pause, then the options dialog: it shows the real delays, a
    // delay changed there is in force once the put-off deal has come, and the exit stores it.
    void aDelayChangedWhileADealIsPutOffIsKept() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
        Game game(path);
        game.window->options().SaveOptionsOnExitCheck = true;
        TurnEngine& engine = game.window->engine();
        TurnEngineTestAccess::busy(engine) = true; // a turn is running
        engine.NewGame();
        QVERIFY(engine.newGamePending());

        frmOptions* dialog = &game.window->optionsDialog();
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Reads a label afresh at each call, so the same helper serves before and after the
        // clicks.
        const auto shown = [dialog](const char* name) {
            return dialog->findChild<QLabel*>(QLatin1String(name))->text();
        };
        QCOMPARE(shown("FlipTimeOnMatch"), QStringLiteral("2"));
        QCOMPARE(shown("FlipTimeOnNoMatch"), QStringLiteral("3"));
        QCOMPARE(shown("FlipTimeBetweenComputerSelections"), QStringLiteral("3"));
        QCOMPARE(shown("TimeBetweenComputerMatches"), QStringLiteral("15"));
        auto* arrows = dialog->findChild<UpDownArrows*>(QStringLiteral("SpinNoMatch(0)"));
        // Each click adds one, so two take the delay from 3 to 5, a value that cannot be mistaken
        // for the default.
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
        QCOMPARE(shown("FlipTimeOnNoMatch"), QStringLiteral("5"));
        dialog->accept();

        // The turn ends and the deal that was put off comes.
        TurnEngineTestAccess::busy(engine) = false;
        // No turn really ran, so the test clears the flag and asks for the deal again itself.
        engine.NewGame();
        QVERIFY(!engine.newGamePending());
        // Putting back the delay from before the dialog would give 3 here.
        QCOMPARE(game.window->options().delayText(FlipTimeOnNoMatch), QStringLiteral("5"));
        game.exitBy(QStringLiteral("f3"));
        QVERIFY(fileContents(path).contains("No Match Flip Time = 5\r\n"));
    }
};

// Supplies a `main` that creates the application object before any test runs; no widget may be
// built without one.
QTEST_MAIN(SettingsWiringTest)
#include "test_settings_wiring.moc"
