/*
 * Puts a real PlayTable on a virtual clock, plays commands into it through its own menu actions
 * and mouse presses, and judges the state they leave. The constructor hands the window its seeds,
 * clock, settings hook and process end; startGame then sets the options and deals. sendInsidePause
 * builds on startGame, press and the clock to land a command in the middle of a chosen pause.
 * brokenRule compares cards, scores, panels and timers with one another and changes nothing, so it
 * can be asked inside a pause as well as between turns.
 */
#include "MonkeyWindow.h"

#include "HelpViewer.h"
#include "PlayerNames.h"
#include "SettingsModeName.h"
#include "frmAbout.h"
#include "frmOptions.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

MonkeyWindow::MonkeyWindow(uint64_t seed, std::function<void()> endProcess)
    : clock(std::make_shared<VirtualClock>()) {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(seed);
    services.clock = clock;
    // The hook can run while PlayTable is still being constructed, when `window` is null because
    // the assignment comes after the constructor returns. delays() would then read through the
    // null pointer, hence the early return.
    services.processSettings = [this](SettingsMode mode) {
        if (!window)
            return; // the start's read
        settingsWrites << settingsModeName(mode) + QLatin1Char(':') +
                              delays().join(QLatin1Char(','));
    };
    // Calling an empty std::function throws, so a missing `endProcess` becomes a function that
    // does nothing.
    services.endProcess = endProcess ? std::move(endProcess) : [] {
    };
    window = new PlayTable(std::move(services));
    window->show();
    window->resize(PlayTable::kDesignClientWidth, 424);
    QCoreApplication::sendPostedEvents();
    settingsWrites.clear(); // the start reads; only writes count from here
}

MonkeyWindow::~MonkeyWindow() {
    // The window goes first, while the clock and settingsWrites its services refer to still exist;
    // members are destroyed after this body. The flush then carries out deletions that were put
    // off with deleteLater.
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MonkeyWindow::startGame(PlayerKind one, PlayerKind two, const QStringList& delayTexts) {
    OptionValues& options = window->options();
    options.player[1].kind = one;
    options.player[2].kind = two;
    // Slots count from 1 and the list from 0, so slot 1 takes item 0. A list that is too short
    // fills the remaining slots with "0".
    for (int slot = 1; slot <= 4; ++slot)
        options.delayText(slot) = delayTexts.value(slot - 1, QStringLiteral("0"));
    SetPlayerNames(options, window->common());
    window->engine().NewGame();
}

// Both the game and the tests' expected values come from here. No delay is zero, so one left at
// zero shows up in a comparison.
QStringList MonkeyWindow::delaysFor(const QString& pause) {
    return pause == QLatin1String("between games") ? QStringList{"1", "1", "1", "3"}
                                                   : QStringList{"2", "2", "2", "2"};
}

void MonkeyWindow::sendInsidePause(const QString& pause, const std::function<void()>& command) {
    const QStringList delays = delaysFor(pause);
    if (pause == QLatin1String("match") || pause == QLatin1String("no match")) {
        startGame(PlayerKind::Person, PlayerKind::Person, delays);
        const auto [a, b] = pause == QLatin1String("match") ? aPair() : aMiss();
        // The command is put on the clock before the presses, because the second press may run the
        // pause before it returns. With delays of 2, one second falls inside it.
        clock->at(clock->t + 1, command);
        press(a);
        press(b);
    } else if (pause == QLatin1String("between games")) {
        startGame(PlayerKind::Computer, PlayerKind::Computer, delays);
        // Plays the computers' game event by event until the table is empty; it relies on both
        // seats being computers, as nobody presses a card here.
        while (window->cards().onTableCount() > 0)
            clock->runNext();
        clock->at(clock->t + 1, command); // the countdown began 0.1 s after the end
    } else {
        startGame(PlayerKind::Computer, PlayerKind::Person, delays);
        // The turn starts at 0.5 s; its second card comes at 2.5 s, its judgement at 4.5 s.
        clock->at(clock->t + (pause == QLatin1String("between selections") ? 1.5 : 3.5), command);
    }
    clock->runUntil(clock->t + 12);
}

void MonkeyWindow::pressF2() {
    window->findChild<QAction*>(QStringLiteral("MenuGameDeal"))->trigger();
}

void MonkeyWindow::pressF1AndClose() {
    window->findChild<QAction*>(QStringLiteral("MenuHelpHelpTopics"))->trigger();
    // topLevelWidgets returns a list by value, so closing viewers does not disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<HelpViewer*>(w))
            viewer->close();
}

void MonkeyWindow::openAboutAndClose() {
    window->findChild<QAction*>(QStringLiteral("MenuHelpAbout"))->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<frmAbout*>(w))
            QTest::keyClick(about, Qt::Key_Escape);
}

void MonkeyWindow::pressF4(const std::function<void(frmOptions&)>& edit) {
    // The dialog runs its own event loop; the edit comes as its first event there.
    QTimer::singleShot(0, window, [this, edit] {
        frmOptions& dialog = window->optionsDialog();
        // If the dialog did not open, the edit is skipped instead of acting on a hidden dialog.
        if (dialog.isVisible())
            edit(dialog);
    });
    window->findChild<QAction*>(QStringLiteral("MenuGameOptions"))->trigger();
}

void MonkeyWindow::press(int position, Qt::MouseButton button) {
    const CardTable& cards = window->cards();
    // Aims one pixel inside the card's top left corner. The position is not checked for still
    // holding a card.
    QTest::mousePress(window->tableWidget(), button, {},
                      QPoint(cards(position, CardLeft) + 1, cards(position, CardTop) + 1));
}

std::pair<int, int> MonkeyWindow::aPair() const {
    const CardTable& cards = window->cards();
    // Starting b after a tries each pair once and never matches a card with itself. Positions
    // start at 1, so {0, 0} cannot be mistaken for a find.
    for (int a = 1; a <= kPositions; ++a)
        for (int b = a + 1; b <= kPositions; ++b)
            if (cards.isOnTable(a) && cards.isOnTable(b) &&
                cards(a, CardRank) == cards(b, CardRank))
                return {a, b};
    return {0, 0};
}

std::pair<int, int> MonkeyWindow::aMiss() const {
    const CardTable& cards = window->cards();
    for (int a = 1; a <= kPositions; ++a)
        for (int b = a + 1; b <= kPositions; ++b)
            if (cards.isOnTable(a) && cards.isOnTable(b) &&
                cards(a, CardRank) != cards(b, CardRank))
                return {a, b};
    return {0, 0};
}

QStringList MonkeyWindow::delays() const {
    const OptionValues& o = window->options();
    return {o.delayText(1), o.delayText(2), o.delayText(3), o.delayText(4)};
}

// The checks run in order and the first failure is returned, so later rules may be broken too
// without being named.
QString MonkeyWindow::brokenRule(bool topLevel) const {
    const CardTable& cards = window->cards();
    const TurnEngine& engine = window->engine();
    const int faceUp = cards.faceUpCount();
    const int onTable = cards.onTableCount();
    if (faceUp > 2)
        return QStringLiteral("%1 cards face up").arg(faceUp);
    // A card taken off is worth one point: after the first pair the two scores must add up to 2.
    if (engine.score(1) + engine.score(2) != kPositions - onTable)
        return QStringLiteral("scores %1 + %2 but %3 cards taken off")
            .arg(engine.score(1))
            .arg(engine.score(2))
            .arg(kPositions - onTable);
    // Cards leave in pairs of equal rank, so a rank's count on the table drops by two, say from 4
    // to 2, and stays even. Ranks index the array directly and must lie in 0 to 12.
    if (faceUp == 0) {
        std::array<int, 13> perRank{};
        for (int p = 1; p <= kPositions; ++p)
            if (cards.isOnTable(p))
                ++perRank[static_cast<size_t>(cards(p, CardRank))];
        for (int r = 0; r < 13; ++r)
            if (perRank[static_cast<size_t>(r)] % 2 != 0)
                return QStringLiteral("rank %1 has an odd count on the table").arg(r);
    }
    const auto& names = window->common().PlayerNames;
    // Names and scores are indexed from 1. Panel 1 belongs to player 1 and panel 3 to player 2,
    // for example "Ann : 4"; panel 2 between them tells whose turn it is.
    if (window->panelText(1) != names[1] + QStringLiteral(" : ") + QString::number(engine.score(1)))
        return QStringLiteral("panel 1 reads '%1'").arg(window->panelText(1));
    if (window->panelText(3) != names[2] + QStringLiteral(" : ") + QString::number(engine.score(2)))
        return QStringLiteral("panel 3 reads '%1'").arg(window->panelText(3));
    const QString turn =
        names[static_cast<size_t>(engine.currentPlayer())] + QStringLiteral("'s Turn");
    const QString prompt =
        QStringLiteral("Please press [F2] if you would like to play another game.");
    // The prompt for another game is accepted only on an empty table, where the turn text is
    // accepted as well.
    if (window->panelText(2) != turn && !(onTable == 0 && window->panelText(2) == prompt))
        return QStringLiteral("panel 2 reads '%1'").arg(window->panelText(2));
    // The remaining rules describe a game at rest. Inside a pause the engine may rightly be busy,
    // so they would report false failures there.
    if (!topLevel)
        return {};
    if (engine.busy())
        return QStringLiteral("Busy with no turn running");
    // A computer's move is expected from timer 1; with it off, nobody would play and the game
    // would stand still.
    if (onTable > 0 && faceUp <= 1 && engine.seats().isComputer(engine.currentPlayer()) &&
        !window->timer1Enabled())
        return QStringLiteral("a computer is to move and no turn is coming");
    if (onTable == 0 && engine.seats().onlyComputers() && !window->timer2Enabled())
        return QStringLiteral("two computers and no next game coming");
    return {};
}

// Any text but "ok" and "cancel" closes the window itself. An edit given to pressF4 has to end
// this way, since the menu trigger there waits for the dialog.
void closeOptions(frmOptions& dialog, const QString& how) {
    if (how == QLatin1String("ok"))
        dialog.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
    else if (how == QLatin1String("cancel"))
        dialog.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
    else
        dialog.close();
}
