// The options dialog on the offscreen platform: it edits the option values directly, Ok
// keeps the edits, Cancel (Esc, the close button) brings back what was there at opening.
#include "CommonVariables.h"
#include "OptionValues.h"
#include "OptionsLoad.h"
#include "UpDownArrows.h"
#include "frmOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// The values are used as tab indexes by showTab(), so their order has to be that of the tabs in
// the dialog.
enum Tab { Players, Deck, DelayTimes, OnExit };

// One dialog with its values, a fake main window and a settings reader.
struct Harness {
    // The dialog edits these objects in place, so they are declared before it and, as members are
    // destroyed in reverse order, outlive it.
    OptionValues values;
    CommonVariables common;
    WindowPlacement window{5000, 7000, 600, 900};
    std::vector<WindowPlacement> windowMoves;
    int settingsReads = 0;
    // Plays the part of the settings file: it may overwrite whatever it likes in the values. Left
    // empty, the defaults stay.
    std::function<void(OptionValues&)> settings;
    std::unique_ptr<frmOptions> dialog;

    explicit Harness(std::function<void(OptionValues&)> readSettings = {})
        : settings(std::move(readSettings)) {
        // The dialog reads and moves the main window only through these two functions. They hold
        // the address of this Harness, which therefore must stay where it was built.
        MainWindowGeometry geometry{[this] { return window; },
                                    [this](const WindowPlacement& g) {
                                        windowMoves.push_back(g);
                                        window = g;
                                    }};
        // The values are loaded before the dialog is built, so its controls have something to show
        // from the start. The count lets a test see that the settings are read just once.
        loadOptions(values, common, [this] {
            ++settingsReads;
            // Calling an empty std::function throws, and most tests pass none.
            if (settings)
                settings(values);
        });
        dialog = std::make_unique<frmOptions>(values, common, geometry);
    }

    // A missing control ends the whole run with its name, so callers use the pointer without a
    // check. The names, including a number in brackets such as "Slider(1)", are plain object names
    // and must match the dialog's exactly.
    template <typename T> T* get(const QString& name) const {
        T* w = dialog->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Players are numbered 1 and 2 here and in values.player, so no index is shifted between a
    // control and its value.
    QRadioButton* person(int i) const {
        return get<QRadioButton>(QStringLiteral("PlayerPerson(%1)").arg(i));
    }
    QRadioButton* computer(int i) const {
        return get<QRadioButton>(QStringLiteral("PlayerComputer(%1)").arg(i));
    }
    QLineEdit* name(int i) const { return get<QLineEdit>(QStringLiteral("PlayerName(%1)").arg(i)); }
    QSlider* slider(int i) const { return get<QSlider>(QStringLiteral("Slider(%1)").arg(i)); }
    QLabel* lblS1(int i) const { return get<QLabel>(QStringLiteral("lblS1(%1)").arg(i)); }
    QLabel* lblS2(int i) const { return get<QLabel>(QStringLiteral("lblS2(%1)").arg(i)); }
    QTabBar* tabs() const { return get<QTabBar>(QStringLiteral("TabStrip1")); }
    QLabel* backName() const { return get<QLabel>(QStringLiteral("lblBackOfCardName")); }
    QCheckBox* check() const { return get<QCheckBox>(QStringLiteral("SaveOptionsOnExitCheck")); }
    QLabel* delayLabel(int slot) const {
        // Delay slots run from 1 to 4. The empty name at 0 only keeps the slot usable as an index,
        // and asking for slot 0 finds no control worth having.
        static const char* names[] = {"", "FlipTimeOnMatch", "FlipTimeOnNoMatch",
                                      "FlipTimeBetweenComputerSelections",
                                      "TimeBetweenComputerMatches"};
        return get<QLabel>(QLatin1String(names[slot]));
    }
    UpDownArrows* arrows(int slot) const {
        // Same slots as the labels above, but the arrows' own numbers lag behind by two: slot 2 is
        // SpinNoMatch(0) and slot 4 is SpinNoMatch(2).
        static const char* names[] = {"", "SpinMatch", "SpinNoMatch(0)", "SpinNoMatch(1)",
                                      "SpinNoMatch(2)"};
        return get<UpDownArrows>(QLatin1String(names[slot]));
    }

    // Showing the dialog saves the snapshot that Cancel returns to. Values changed before this
    // call are therefore the starting point, and those changed after it are edits.
    void open() {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void showTab(Tab tab) { tabs()->setCurrentIndex(tab); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Only the sign of delta matters, to pick the button; times is the number of clicks. A change
    // of five down is step(slot, -1, 5), not a delta of -5.
    void step(int slot, int delta, int times = 1) {
        QToolButton* b = delta > 0 ? arrows(slot)->upButton() : arrows(slot)->downButton();
        for (int k = 0; k < times; ++k)
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // The point is in the dialog's coordinates. QTest takes a point of (0, 0) to mean the middle
    // of the widget, so the top left corner cannot be pressed this way.
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(dialog.get(), button, {}, p);
        QTest::mouseRelease(dialog.get(), button, {}, p);
    }

    // The controls of player i match its kind in the values.
    void verifyKindControls(int i) const {
        // A person has a name to type, a computer a skill to set, so exactly one of the two groups
        // is enabled. The expectation comes from the values themselves, so a test must check
        // separately that the kind is the one it wants.
        const bool isPerson = values.isPerson(i);
        QCOMPARE(person(i)->isChecked(), isPerson);
        QCOMPARE(computer(i)->isChecked(), !isPerson);
        QCOMPARE(name(i)->isEnabled(), isPerson);
        QCOMPARE(slider(i)->isEnabled(), !isPerson);
        QCOMPARE(lblS1(i)->isEnabled(), !isPerson);
        QCOMPARE(lblS2(i)->isEnabled(), !isPerson);
    }
};

// Everything the dialog can change, as one comparable value.
struct State {
    // An option missing here escapes the tests that compare a whole state before and after. The
    // default comparison covers each field by itself, so a new one needs adding only here and
    // where a State is filled.
    PlayerKind kind1, kind2;
    QString name1, name2;
    int skill1, skill2;
    std::array<QString, 5> delay;
    QString back;
    int32_t cardBack;
    bool check;
    friend bool operator==(const State&, const State&) = default;
};

// The fields are filled by position, so the order here must follow State, as must the similar list
// in the settings test below.
State stateOf(const Harness& h) {
    const OptionValues& v = h.values;
    return {v.player[1].kind,
            v.player[2].kind,
            v.player[1].typedName,
            v.player[2].typedName,
            v.player[1].skill,
            v.player[2].skill,
            v.delay,
            v.backName,
            h.common.CardBack,
            v.SaveOptionsOnExitCheck};
}

// Changes every value through the controls: kinds, names, skills, delays, back, check box.
void changeEverything(Harness& h) {
    h.showTab(Players);
    // Making player one a computer enables the slider set next. Player two stays a person, so its
    // name box accepts the typing.
    h.click(h.computer(1));
    h.slider(1)->setValue(9);
    h.name(2)->clear();
    QTest::keyClicks(h.name(2), "Dora");
    h.showTab(DelayTimes);
    // The slots get different directions and counts, so a pair of arrows wired to the wrong slot
    // would show in the result.
    h.step(1, +1);
    h.step(2, -1);
    h.step(3, +1, 2);
    h.step(4, -1, 5);
    h.showTab(Deck);
    h.press(QPoint(200, 150)); // "Castle"
    h.showTab(OnExit);
    h.click(h.check());
}

} // namespace

// QTest can carry Tab in a data column only when it is a known metatype. The macro has to stand
// outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Tab)

class TestFrmOptions : public QObject {
    Q_OBJECT
private slots:
    void windowIsAFixedModalDialog();
    void loadReadsSettingsOnceAndShowsThem();
    void kindClickSetsOnlyThatPlayer_data();
    void kindClickSetsOnlyThatPlayer();
    void editsActOnTheValuesAtOnce();
    void cancelBringsEverythingBack();
    void okKeepsValuesForTheNextCancel();
    void enterIsOkAndEscIsCancel_data();
    void enterIsOkAndEscIsCancel();
    void closeButtonIsCancel();
    void tabShowsOnlyItsControls_data();
    void tabShowsOnlyItsControls();
    void reopensOnTheLastTab();
    void thumbnailsAreDrawnOnlyOnTheDeckTab();
    void pressChoosesABack_data();
    void pressChoosesABack();
    void backNameLookup();
    void delayStepsStopAtTheEnds_data();
    void delayStepsStopAtTheEnds();
    void delayStepsFromTheShownNumber();
    void openingShowsTheDelaysAsTheyStand();
    void focusOrder();
    void okAndCancelStayInViewOnASmallScreen_data();
    void okAndCancelStayInViewOnASmallScreen();
    void theNameBoxesTakeANameAtMost();
};

void TestFrmOptions::windowIsAFixedModalDialog() {
    Harness h;
    frmOptions& d = *h.dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("Pairlore - Options"));
    QCOMPARE(d.size(), QSize(465, 283));
    // Equal minimum and maximum sizes are what makes the window fixed.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(d.isModal());
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
    // Building the dialog must not show it; a test that wants it on screen calls open().
    QVERIFY(!d.isVisible());
    QCOMPARE(h.tabs()->count(), 4);
    QCOMPARE(h.tabs()->tabText(0), QStringLiteral("Players"));
    QCOMPARE(h.tabs()->tabText(1), QStringLiteral("Deck"));
    QCOMPARE(h.tabs()->tabText(2), QStringLiteral("Delay Times"));
    QCOMPARE(h.tabs()->tabText(3), QStringLiteral("On Exit"));
    // As the default button, Ok is pressed by Enter from the other controls too.
    QVERIFY(h.get<QPushButton>(QStringLiteral("CmdOK"))->isDefault());
}

void TestFrmOptions::loadReadsSettingsOnceAndShowsThem() {
    State atRead{};
    // This runs inside the constructor of Harness, before h can be used. It notes the values as
    // the reader finds them and then changes them, so the test sees both the defaults and what
    // became of the settings. The 0 fills the card back's place, as that number is not among the
    // option values.
    Harness h([&atRead](OptionValues& v) {
        atRead = {v.player[1].kind,
                  v.player[2].kind,
                  v.player[1].typedName,
                  v.player[2].typedName,
                  v.player[1].skill,
                  v.player[2].skill,
                  v.delay,
                  v.backName,
                  0,
                  v.SaveOptionsOnExitCheck};
        v.player[2].kind = PlayerKind::Computer;
        // The spaces around the name are trimmed on loading: "  Zed " is shown and used as "Zed".
        v.player[1].typedName = QStringLiteral("  Zed ");
        v.player[2].skill = 8;
        v.delay[FlipTimeOnMatch] = QStringLiteral("7");
        // Only the name of the back is set. The number 63 checked below has to be looked up from
        // it.
        v.backName = QStringLiteral("Castle");
        v.SaveOptionsOnExitCheck = true;
    });

    QCOMPARE(h.settingsReads, 1);
    // The values at load, before the settings file.
    QCOMPARE(atRead.kind1, PlayerKind::Person);
    QCOMPARE(atRead.kind2, PlayerKind::Person);
    QCOMPARE(atRead.skill1, 5);
    // The first entry belongs to no delay, so slot 1 is "2" and slot 4 is "15".
    QCOMPARE(atRead.delay, (std::array<QString, 5>{QString(), "2", "3", "3", "15"}));
    QCOMPARE(atRead.back, QStringLiteral("Island"));
    // The settings' values, shown; the names set; CardBack following the back's name.
    h.verifyKindControls(1);
    h.verifyKindControls(2);
    QVERIFY(h.computer(2)->isChecked());
    QCOMPARE(h.name(1)->text(), QStringLiteral("Zed"));
    QCOMPARE(h.common.PlayerNames[1], QStringLiteral("Zed"));
    // A computer plays under the name Chip, whatever name was typed for that player.
    QCOMPARE(h.common.PlayerNames[2], QStringLiteral("Chip"));
    QCOMPARE(h.slider(2)->value(), 8);
    QCOMPARE(h.slider(1)->value(), 5);
    QCOMPARE(h.delayLabel(FlipTimeOnMatch)->text(), QStringLiteral("7"));
    QCOMPARE(h.delayLabel(TimeBetweenComputerMatches)->text(), QStringLiteral("15"));
    QCOMPARE(h.backName()->text(), QStringLiteral("Castle"));
    QCOMPARE(h.common.CardBack, 63);
    QVERIFY(h.check()->isChecked());
}

void TestFrmOptions::kindClickSetsOnlyThatPlayer_data() {
    QTest::addColumn<int>("player");
    QTest::newRow("player one") << 1;
    QTest::newRow("player two") << 2;
}

void TestFrmOptions::kindClickSetsOnlyThatPlayer() {
    QFETCH(int, player);
    // Gives the other of two players: 3 - 1 is 2 and 3 - 2 is 1.
    const int other = 3 - player;
    Harness h;
    h.open();
    h.values.player[static_cast<size_t>(player)].typedName = QStringLiteral("Kept");
    h.name(player)->setText(QStringLiteral("Kept"));
    // The player is still a person, so the slider is disabled here, yet setValue() works and the
    // skill must be stored all the same.
    h.slider(player)->setValue(3);

    h.click(h.computer(player));
    QCOMPARE(h.values.player[static_cast<size_t>(player)].kind, PlayerKind::Computer);
    h.verifyKindControls(player);
    QVERIFY(h.slider(player)->isEnabled());
    // The two pairs of radio buttons must be exclusive each within its own pair, or a click for
    // one player would uncheck a button of the other.
    QCOMPARE(h.values.player[static_cast<size_t>(other)].kind, PlayerKind::Person);
    h.verifyKindControls(other);

    h.click(h.person(player));
    QCOMPARE(h.values.player[static_cast<size_t>(player)].kind, PlayerKind::Person);
    h.verifyKindControls(player);
    QVERIFY(!h.slider(player)->isEnabled());
    // Disabled controls keep their values.
    QCOMPARE(h.name(player)->text(), QStringLiteral("Kept"));
    QCOMPARE(h.values.player[static_cast<size_t>(player)].skill, 3);
    QCOMPARE(h.slider(player)->value(), 3);
}

void TestFrmOptions::editsActOnTheValuesAtOnce() {
    Harness h;
    h.open();
    changeEverything(h);
    // Ok has not been pressed, so what follows shows the edits themselves reaching the values.
    QVERIFY(h.dialog->isVisible());
    QCOMPARE(h.values.player[1].kind, PlayerKind::Computer);
    QCOMPARE(h.values.player[1].skill, 9);
    QCOMPARE(h.values.player[2].typedName, QStringLiteral("Dora"));
    // From the defaults 2, 3, 3 and 15 the clicks lead to 2 + 1 = 3, 3 - 1 = 2, 3 + 2 = 5 and 15 -
    // 5 = 10.
    QCOMPARE(h.values.delay, (std::array<QString, 5>{QString(), "3", "2", "5", "10"}));
    QCOMPARE(h.values.backName, QStringLiteral("Castle"));
    QCOMPARE(h.common.CardBack, 63);
    QVERIFY(h.values.SaveOptionsOnExitCheck);
}

void TestFrmOptions::cancelBringsEverythingBack() {
    Harness h;
    h.open();
    // Taken after opening, so it holds the same values as the dialog's own snapshot.
    const State before = stateOf(h);
    const WindowPlacement windowBefore = h.window;
    changeEverything(h);
    h.window = {1, 2, 3, 4}; // the main window moved meanwhile
    // Makes sure the edits did something; without a difference the comparison after Cancel would
    // pass for no reason.
    QVERIFY(!(stateOf(h) == before));

    h.click(h.get<QPushButton>(QStringLiteral("CmdCancel")));

    QVERIFY(!h.dialog->isVisible());
    QVERIFY(stateOf(h) == before);
    // The values being back is not enough: the controls have to follow them, or the dialog would
    // show the dropped edits when opened again.
    for (int i = 1; i <= 2; ++i) {
        h.verifyKindControls(i);
        QCOMPARE(h.name(i)->text(), h.values.player[static_cast<size_t>(i)].typedName);
        QCOMPARE(h.slider(i)->value(), h.values.player[static_cast<size_t>(i)].skill);
    }
    for (int slot = 1; slot <= 4; ++slot)
        QCOMPARE(h.delayLabel(slot)->text(), h.values.delayText(slot));
    QCOMPARE(h.backName()->text(), QStringLiteral("Island"));
    QVERIFY(!h.check()->isChecked());
    // Cancel also puts the main window back where it stood when the dialog opened, through the
    // setter given in Harness.
    QCOMPARE(h.window, windowBefore);
    // Player one had become a computer, so the name in use has to return along with the kind.
    QCOMPARE(h.common.PlayerNames[1], QStringLiteral("Player One"));
}

void TestFrmOptions::okKeepsValuesForTheNextCancel() {
    Harness h;
    h.open();
    changeEverything(h);
    h.click(h.get<QPushButton>(QStringLiteral("CmdOK")));
    QVERIFY(!h.dialog->isVisible());
    // The state that the second opening should save, and the second Cancel bring back, in place of
    // the one from the first opening.
    const State afterOk = stateOf(h);
    QCOMPARE(h.common.PlayerNames[1], QStringLiteral("Chip"));
    QCOMPARE(h.common.PlayerNames[2], QStringLiteral("Dora"));

    h.open();
    h.showTab(Players);
    // These edits differ from the accepted state: player one was left a computer, and the last
    // delay goes from 10 to 11. Cancel must undo both and nothing older.
    h.click(h.person(1));
    h.showTab(DelayTimes);
    h.step(4, +1);
    h.click(h.get<QPushButton>(QStringLiteral("CmdCancel")));

    QVERIFY(stateOf(h) == afterOk);
    h.verifyKindControls(1);
}

void TestFrmOptions::enterIsOkAndEscIsCancel_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    // Qt has separate codes for the main Enter key and the one on the keypad, so each gets a row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
}

void TestFrmOptions::enterIsOkAndEscIsCancel() {
    QFETCH(int, key);
    QFETCH(bool, kept);
    Harness h;
    h.open();
    // Focus set from code leaves the cursor at the end and selects nothing, so the typed letter is
    // added to the name and does not replace it.
    h.name(1)->setFocus();
    QTest::keyClicks(h.name(1), "x");
    QCOMPARE(h.values.player[1].typedName, QStringLiteral("Player Onex"));

    // The key is sent to the name box, not to the dialog, so the box has to let it through for the
    // dialog to close.
    QTest::keyClick(h.name(1), Qt::Key(key));

    QVERIFY(!h.dialog->isVisible());
    QCOMPARE(h.dialog->result(), kept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(h.values.player[1].typedName,
             kept ? QStringLiteral("Player Onex") : QStringLiteral("Player One"));
    // The name in use follows the typed one on both ways out.
    QCOMPARE(h.common.PlayerNames[1], h.values.player[1].typedName);
}

void TestFrmOptions::closeButtonIsCancel() {
    Harness h;
    h.open();
    h.showTab(DelayTimes);
    h.step(1, +1);
    // Shows that there is an edit to undo before the window is closed.
    QCOMPARE(h.values.delay[FlipTimeOnMatch], QStringLiteral("3"));

    QVERIFY(h.dialog->close());

    QVERIFY(!h.dialog->isVisible());
    QCOMPARE(h.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(h.values.delay[FlipTimeOnMatch], QStringLiteral("2"));
    QCOMPARE(h.delayLabel(FlipTimeOnMatch)->text(), QStringLiteral("2"));
}

void TestFrmOptions::tabShowsOnlyItsControls_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Players") << Players << QStringList{"Player1Frame", "Player2Frame"};
    // The card backs are painted on the dialog and are not widgets, so the label with the back's
    // name is the only thing to look for on this tab.
    QTest::newRow("Deck") << Deck << QStringList{"lblBackOfCardName"};
    QTest::newRow("Delay Times") << DelayTimes << QStringList{"FlipTimeFrame"};
    QTest::newRow("On Exit") << OnExit << QStringList{"OnExitFrame"};
}

void TestFrmOptions::tabShowsOnlyItsControls() {
    QFETCH(Tab, tab);
    QFETCH(QStringList, shown);
    Harness h;
    h.open();
    // Arrive from every other tab, so nothing is left over from the one before.
    for (int from = 0; from < 4; ++from) {
        // Choosing the current tab again changes nothing and so would test nothing. Three starting
        // tabs remain for each of the four rows.
        if (from == tab)
            continue;
        h.showTab(Tab(from));
        h.showTab(tab);
        for (const char* name : {"Player1Frame", "Player2Frame", "lblBackOfCardName",
                                 "FlipTimeFrame", "OnExitFrame"}) {
            const QString n = QLatin1String(name);
            QCOMPARE(h.get<QWidget>(n)->isVisible(), shown.contains(n));
        }
    }
    // Ok lies outside the tabs' pages and stays visible whichever is chosen.
    QVERIFY(h.get<QPushButton>(QStringLiteral("CmdOK"))->isVisible());
}

void TestFrmOptions::reopensOnTheLastTab() {
    Harness h;
    h.open();
    QCOMPARE(h.tabs()->currentIndex(), int(Players));
    QVERIFY(h.get<QWidget>(QStringLiteral("Player1Frame"))->isVisible());

    h.showTab(DelayTimes);
    h.click(h.get<QPushButton>(QStringLiteral("CmdOK")));
    h.open();
    QCOMPARE(h.tabs()->currentIndex(), int(DelayTimes));
    QVERIFY(h.get<QWidget>(QStringLiteral("FlipTimeFrame"))->isVisible());
    QVERIFY(!h.get<QWidget>(QStringLiteral("Player1Frame"))->isVisible());

    // The tab is remembered after Esc as well as after Ok: Cancel undoes the options, not the
    // choice of tab.
    h.showTab(Deck);
    QTest::keyClick(h.dialog.get(), Qt::Key_Escape);
    h.open();
    QVERIFY(h.backName()->isVisible());
    // The tab is not changed after this opening, so the dialog must already accept presses on the
    // backs when it comes up on Deck.
    h.press(QPoint(30, 60));
    QCOMPARE(h.values.backName, QStringLiteral("Cross Hatch"));
}

void TestFrmOptions::thumbnailsAreDrawnOnlyOnTheDeckTab() {
    Harness h;
    h.open();
    // The rectangle holds just the thumbnails: 462 pixels are seven columns of 66, and 188 are two
    // rows of 94.
    const QRect grid(1, 24, 462, 188);
    // Grabbed before the Deck tab was ever shown, so it serves as the picture without thumbnails
    // that the last check returns to.
    const QImage players = h.dialog->grab(grid).toImage();
    h.showTab(Deck);
    const QImage deck = h.dialog->grab(grid).toImage();
    QVERIFY(deck != players);
    // A repaint (as after being covered) draws them again.
    h.dialog->repaint();
    QCOMPARE(h.dialog->grab(grid).toImage(), deck);
    // Goes back by way of a third tab, so thumbnails left behind on either change would show in
    // the final picture.
    h.showTab(OnExit);
    h.showTab(Players);
    QCOMPARE(h.dialog->grab(grid).toImage(), players);
}

void TestFrmOptions::pressChoosesABack_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::MouseButton>("button");
    // A row with an empty name expects Island and its number 64 to stay, as that is the back
    // chosen by default.
    QTest::addColumn<QString>("name"); // empty: nothing chosen
    QTest::addColumn<int>("id");
    const auto L = Qt::LeftButton;
    // The first column covers x from 1 to 66 and the second begins at 67, so this row and the next
    // stand on both sides of the border.
    QTest::newRow("first, right edge") << Deck << QPoint(66, 24) << L << "Cross Hatch" << 53;
    QTest::newRow("second, left edge") << Deck << QPoint(67, 24) << L << "Weave" << 54;
    QTest::newRow("left of the grid") << Deck << QPoint(0, 50) << L << "" << 64;
    QTest::newRow("above the grid") << Deck << QPoint(50, 23) << L << "" << 64;
    QTest::newRow("below the grid") << Deck << QPoint(50, 212) << L << "" << 64;
    // The grid's last pixel; one lower, at y = 212, is already outside. Here (462 - 1) / 66 is
    // column 6 and (211 - 24) / 94 row 1, cell 13 counted from 0. Its number is 68, not 53 + 13,
    // so the numbers cannot simply be counted on from the first.
    QTest::newRow("last, bottom right") << Deck << QPoint(462, 211) << L << "The 'O'" << 68;
    QTest::newRow("right button") << Deck << QPoint(100, 100) << Qt::RightButton << "Weave" << 54;
    QTest::newRow("middle button")
        << Deck << QPoint(350, 150) << Qt::MiddleButton << "Handfull of Cards" << 65;
    // The same point picks Cross Hatch on the Deck tab, so this shows that the backs react only
    // while that tab is open.
    QTest::newRow("Players tab") << Players << QPoint(66, 24) << L << "" << 64;
    QTest::newRow("Delay Times tab") << DelayTimes << QPoint(66, 24) << L << "" << 64;
    QTest::newRow("On Exit tab") << OnExit << QPoint(200, 40) << L << "" << 64;
}

void TestFrmOptions::pressChoosesABack() {
    QFETCH(Tab, tab);
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, name);
    Harness h;
    h.open();
    h.showTab(tab);

    h.press(point, button);

    const QString expected = name.isEmpty() ? QStringLiteral("Island") : name;
    QCOMPARE(h.values.backName, expected);
    QCOMPARE(h.backName()->text(), expected);
    // QTEST compares with the column of the given name in the current row, so the number needs no
    // QFETCH.
    QTEST(int(h.common.CardBack), "id");
}

void TestFrmOptions::backNameLookup() {
    Harness h;
    h.open();
    h.values.backName = QStringLiteral("Castle");
    // Saving the snapshot also sets CardBack from the back's name, so a name changed from code
    // takes effect without a press.
    h.dialog->SnapshotOptions(SnapshotMode::Save);
    QCOMPARE(h.common.CardBack, 63);

    h.click(h.get<QPushButton>(QStringLiteral("CmdOK")));
    // The lookup minds upper and lower case, so "castle" matches no back. CardBack is set to 64 by
    // hand, a number that is not Castle's, so that a wrong match would be noticed.
    h.values.backName = QStringLiteral("castle");
    h.common.CardBack = 64;
    h.open(); // opening saves the snapshot
    h.showTab(Deck);
    QCOMPARE(h.backName()->text(), QStringLiteral("castle"));
    QCOMPARE(h.common.CardBack, 64);

    h.press(QPoint(300, 60)); // "Rose"
    QCOMPARE(h.backName()->text(), QStringLiteral("Rose"));
    QCOMPARE(h.common.CardBack, 57);
    QTest::keyClick(h.dialog.get(), Qt::Key_Escape);

    QCOMPARE(h.backName()->text(), QStringLiteral("castle"));
    QCOMPARE(h.values.backName, QStringLiteral("castle"));
    // Cancel brings back the unknown name, but no number belongs to it, so CardBack keeps the 57
    // of the back pressed last.
    QCOMPARE(h.common.CardBack, 57);
}

void TestFrmOptions::delayStepsStopAtTheEnds_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("max");
    QTest::newRow("on match") << int(FlipTimeOnMatch) << 10;
    QTest::newRow("on no match") << int(FlipTimeOnNoMatch) << 10;
    QTest::newRow("between selections") << int(FlipTimeBetweenComputerSelections) << 10;
    QTest::newRow("between matches") << int(TimeBetweenComputerMatches) << 60;
}

void TestFrmOptions::delayStepsStopAtTheEnds() {
    QFETCH(int, slot);
    QFETCH(int, max);
    Harness h;
    h.open();
    h.showTab(DelayTimes);
    // The four slots start from different numbers, so the steps are measured from what the value
    // holds now.
    const int start = delaySeconds(h.values.delayText(slot));

    h.step(slot, +1);
    QCOMPARE(h.values.delayText(slot), QString::number(start + 1));
    h.step(slot, -1);
    QCOMPARE(h.values.delayText(slot), QString::number(start));

    // More clicks than the whole range, so the end is reached from any start: from 2 with a
    // maximum of 10, thirteen clicks would lead to 15 without the stop. The maximum itself is
    // still allowed.
    h.step(slot, +1, max + 3);
    QCOMPARE(h.values.delayText(slot), QString::number(max));
    QCOMPARE(h.delayLabel(slot)->text(), QString::number(max));
    // Three of these clicks fall on 0, which must hold and not go below.
    h.step(slot, -1, max + 3);
    QCOMPARE(h.values.delayText(slot), QStringLiteral("0"));
    QCOMPARE(h.delayLabel(slot)->text(), QStringLiteral("0"));

    // The keyboard steps too when the arrows have focus.
    h.arrows(slot)->setFocus();
    // One step from 0, so a key that stepped twice or not at all would be seen.
    QTest::keyClick(h.arrows(slot), Qt::Key_Up);
    QCOMPARE(h.values.delayText(slot), QStringLiteral("1"));
}

void TestFrmOptions::delayStepsFromTheShownNumber() {
    // A settings file can hold a text that is no number. It is shown as it stands and counts as 0
    // when stepped, so one step up gives 1.
    Harness h([](OptionValues& v) { v.delay[FlipTimeOnNoMatch] = QStringLiteral("soon"); });
    h.open();
    h.showTab(DelayTimes);
    QCOMPARE(h.delayLabel(FlipTimeOnNoMatch)->text(), QStringLiteral("soon"));
    h.step(FlipTimeOnNoMatch, +1);
    QCOMPARE(h.values.delay[FlipTimeOnNoMatch], QStringLiteral("1"));
    QCOMPARE(h.delayLabel(FlipTimeOnNoMatch)->text(), QStringLiteral("1"));
}

void TestFrmOptions::openingShowsTheDelaysAsTheyStand() {
    // The game never hides the delays from the dialog (not even while a deal is put off):
    // whatever the values hold when it opens is what it shows and steps from.
    Harness h;
    // Set after the dialog was built and before it opens, so labels filled only on construction
    // would still show the defaults.
    h.values.delay = {QString(), "7", "8", "9", "42"};
    h.open();
    h.showTab(DelayTimes);
    QCOMPARE(h.delayLabel(1)->text(), QStringLiteral("7"));
    QCOMPARE(h.delayLabel(2)->text(), QStringLiteral("8"));
    QCOMPARE(h.delayLabel(3)->text(), QStringLiteral("9"));
    QCOMPARE(h.delayLabel(4)->text(), QStringLiteral("42"));
    h.step(TimeBetweenComputerMatches, +1);
    QCOMPARE(h.values.delay[TimeBetweenComputerMatches], QStringLiteral("43"));
}

void TestFrmOptions::focusOrder() {
    Harness h;
    // The order is checked as it stands, with its turns: player two's name comes before the radio
    // buttons, and the last arrows come after the check box that belongs to another tab.
    const QStringList expected{"CmdOK",
                               "TabStrip1",
                               "CmdCancel",
                               "PlayerComputer(1)",
                               "PlayerPerson(1)",
                               "PlayerName(1)",
                               "Slider(1)",
                               "PlayerName(2)",
                               "PlayerPerson(2)",
                               "PlayerComputer(2)",
                               "Slider(2)",
                               "SpinMatch",
                               "SpinNoMatch(0)",
                               "SpinNoMatch(1)",
                               "SaveOptionsOnExitCheck",
                               "SpinNoMatch(2)"};
    QStringList chain;
    QWidget* w = h.get<QWidget>(QStringLiteral("CmdOK"));
    // The focus chain is a ring, so the walk ends when it is back at Ok. The test of the name
    // comes last because the walk also starts there.
    do {
        // The chain holds other widgets too, such as frames and labels. They are passed over, so
        // only the order of the listed controls matters.
        if (expected.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w->objectName() != QLatin1String("CmdOK"));
    QCOMPARE(chain, expected);
}

// A screen too small for the dialog at its design size (a large scale on a small screen):
// the dialog fits the room, Ok and Cancel whole within it, the rest scrolls to every control.
// A screen with room keeps the design layout.
void TestFrmOptions::okAndCancelStayInViewOnASmallScreen_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("scrolls");
    // At scale 2 the screen measures 320 by 240. With 16 and 48 taken off, 304 by 192 are left,
    // too little both ways for a dialog of 465 by 283.
    QTest::newRow("640x480 at scale 2") << QSize(320 - 16, 240 - 48) << true;
    // One direction being short is enough to need scrolling: here 200 is less than 283, in the
    // next row 400 less than 465.
    QTest::newRow("too low only") << QSize(800, 200) << true;
    QTest::newRow("too narrow only") << QSize(400, 600) << true;
    // The border case: room of just the design size still counts as enough.
    QTest::newRow("exactly the design size") << QSize(465, 283) << false;
    QTest::newRow("a usual screen") << QSize(1280, 900) << false;
}

void TestFrmOptions::okAndCancelStayInViewOnASmallScreen() {
    QFETCH(QSize, room);
    QFETCH(bool, scrolls);
    Harness h;
    frmOptions& d = *h.dialog;
    // The room is handed in directly, so the test does not depend on the size of the screen it
    // runs on, and the dialog need not be shown.
    d.fitToRoom(room);
    auto* ok = h.get<QPushButton>(QStringLiteral("CmdOK"));
    auto* cancel = h.get<QPushButton>(QStringLiteral("CmdCancel"));
    QVERIFY(d.width() <= room.width() && d.height() <= room.height());
    QCOMPARE(d.minimumSize(), d.maximumSize());
    for (const QPushButton* button : {ok, cancel}) {
        QVERIFY(d.rect().contains(button->geometry()));
        // A button squeezed narrower than its caption would cut the text off.
        QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()));
    }
    QVERIFY(!ok->geometry().intersects(cancel->geometry()));
    auto* scroll = d.findChild<QScrollArea*>();
    // The scroll area is created only when it is needed, so its mere presence tells which layout
    // was chosen.
    QCOMPARE(scroll != nullptr, scrolls);
    if (!scrolls) {
        QCOMPARE(d.size(), QSize(465, 283));
        QCOMPARE(ok->geometry(), QRect(7, 243, 225, 33));
        // The checks below use the scroll area, which does not exist in the design layout.
        return;
    }
    QVERIFY(!scroll->geometry().intersects(ok->geometry()));
    // Every control can be scrolled to: the page of the design size is in the scroll area.
    QCOMPARE(scroll->widget()->size(), QSize(465, 283));
    // The tabs have moved onto the scrolled page, while the buttons stay outside it and so remain
    // in view.
    QVERIFY(scroll->widget()->isAncestorOf(h.tabs()));
}

// A name box takes no more than a name may hold, also when a longer text is pasted.
void TestFrmOptions::theNameBoxesTakeANameAtMost() {
    Harness h;
    auto* box = h.get<QLineEdit>(QStringLiteral("PlayerName(1)"));
    QCOMPARE(box->maxLength(), kMaxNameLength);
    box->setFocus();
    // With all of the old name selected, the first letter typed replaces it, so the box ends up
    // holding only the typed letters.
    box->selectAll();
    // Ten letters more than fit. The box drops the surplus, and the value must hold the shortened
    // text as well.
    QTest::keyClicks(box, QString(kMaxNameLength + 10, QLatin1Char('x')));
    QCOMPARE(box->text().size(), kMaxNameLength);
    QCOMPARE(h.values.player[1].typedName, QString(kMaxNameLength, QLatin1Char('x')));
}

QTEST_MAIN(TestFrmOptions)
#include "test_frm_options.moc"
