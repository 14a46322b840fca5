#include "PlayTable.h"

#include "CardLib.h"
#include "ElidedLabel.h"
#include "HelpViewer.h"
#include "PlayerNames.h"
#include "ProgramIcon.h"
#include "QtEventClock.h"
#include "RecordsWindow.h"
#include "TableWidget.h"
#include "WindowReach.h"
#include "frmAbout.h"
#include "frmOptions.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Frames of moving cards, about 60 a second.
constexpr int kFrameIntervalMs = 16;
// How long the size must keep still before the table is drawn crisply at it.
constexpr int kSettleMs = 90;

// The winner label's design place and size over the table.
constexpr QRect kWinnersBoxRect(32, 22, 631, 153);

// How much of the frame's top must lie on a screen for the title bar to be in reach.
constexpr int kTitleBarReach = 30;

// The available areas of the screens: where a window may be placed.
QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    return screens;
}

} // namespace

PlayTable::PlayTable(PlayTableServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_random(m_services.seeds)
    , m_canvas(m_cards, m_common)
    , m_engine(*this, m_canvas, m_options, m_common, m_random)
    , m_records(m_services.recordsFolder)
    , m_recorder(m_options, m_common, m_records, [] { return QDateTime::currentDateTimeUtc(); }) {
    m_placesKnown = m_services.windowPlacesKnown.value_or(windowPlacesKnown());
    m_clock = m_services.clock ? m_services.clock : std::make_shared<QtEventClock>();
    m_clock->onTick = [this](int timer) {
        if (timer == 1)
            m_engine.Timer1Tick();
        else
            m_engine.Timer2Tick();
    };
    setWindowTitle(QStringLiteral("Pairlore"));
    setWindowIcon(programIcon());

    m_table = new TableWidget(*this);
    setCentralWidget(m_table);
    m_winnersBox = new QLabel(QStringLiteral(" "), m_table);
    m_winnersBox->setObjectName(QStringLiteral("winnersBox"));
    m_winnersBox->setGeometry(kWinnersBoxRect);
    m_winnersBox->setAutoFillBackground(true);
    QPalette winnerPalette = m_winnersBox->palette();
    winnerPalette.setColor(QPalette::Window, kTableGreen);
    winnerPalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    m_winnersBox->setPalette(winnerPalette);
    QFont winnerFont = font();
    winnerFont.setPointSize(24);
    winnerFont.setBold(true);
    m_winnersBox->setFont(winnerFont);
    m_winnersBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_winnersBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The players' names are shown as typed: nothing in them is ever taken as markup.
    m_winnersBox->setTextFormat(Qt::PlainText);
    m_winnersBox->hide();

    createMenus();
    createStatusBar();

    m_canvas.changed = [this](const QRect& rect) {
        m_table->update(rect);
        m_table->cardsChanged();
    };
    // Moving cards are painted frame by frame until all are at rest.
    m_frames.setInterval(kFrameIntervalMs);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        m_table->update(m_canvas.advanceMotion());
        if (!m_canvas.moving())
            m_frames.stop();
    });
    m_canvas.motionStarted = [this] {
        if (!m_frames.isActive())
            m_frames.start();
    };
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        const bool drafts = m_canvas.showsDrafts();
        m_canvas.setQuickDrawing(false);
        if (drafts)
            m_canvas.DrawPlayTable(QStringLiteral("NoClear"));
    });
    if (!m_services.switchesPath.isEmpty())
        readTableSwitches(m_services.switchesPath, m_switches);
    if (m_services.askDesktopMotion) {
        m_services.askDesktopMotion(this, [this](bool lessMotion) {
            m_desktopLessMotion = lessMotion;
            applyMotion();
        });
    }
    applyMotion();

    // The start, in order: the turn flags, the card renderer, the options with the
    // settings file, the first deal.
    m_engine.resetTurnFlags();
    cardsInit(m_common.CardWidth, m_common.CardHeight);
    if (m_common.CardWidth > 0)
        m_common.CardAspect = static_cast<float>(static_cast<double>(m_common.CardHeight) /
                                                 static_cast<double>(m_common.CardWidth));

    // The design place is that of the area below the menu bar, whatever frame the window
    // manager puts around the window: a position given with the size is the inside's.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(kDesignClientLeft, kDesignClientTop - menuHeight, kDesignClientWidth,
                menuHeight + kDesignClientHeight);
    // The options dialog loads hidden: the values at load, the settings file (which may
    // also place this window), the players' names and its first snapshot.
    MainWindowGeometry geometry;
    geometry.get = [this] {
        const WindowPlacement p = outerPlacement();
        return WindowGeometry{p.height, p.width, p.top, p.left};
    };
    geometry.set = [this](const WindowGeometry& g) {
        setOuterHeight(g.height);
        setOuterWidth(g.width);
        setOuterTop(g.top);
        setOuterLeft(g.left);
    };
    m_optionsDialog = new frmOptions(
        m_options, m_common, std::move(geometry), [this] { processSettings(SettingsMode::Read); },
        this);
    m_optionsDialog->setWindowIcon(programIcon());

    m_canvas.setGeometry(kDesignClientWidth, kDesignClientHeight, kStatusBarHeight,
                         devicePixelRatioF());
    // Finished games go into the records of play; an open Records window shows them.
    m_engine.setObserver(&m_recorder);
    m_recorder.recorded = [this] {
        if (m_recordsWindow)
            m_recordsWindow->refresh();
    };
    m_engine.NewGame();
    m_table->setFocus();
}

PlayTable::~PlayTable() = default;

void PlayTable::createMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("MenuGame"));
    QAction* deal = game->addAction(tr("&Deal"));
    deal->setObjectName(QStringLiteral("MenuGameDeal"));
    deal->setShortcut(Qt::Key_F2);
    connect(deal, &QAction::triggered, this, [this] { m_engine.NewGame(); });
    QAction* options = game->addAction(tr("&Options"));
    options->setObjectName(QStringLiteral("MenuGameOptions"));
    options->setShortcut(Qt::Key_F4);
    connect(options, &QAction::triggered, this, &PlayTable::showOptions);
    QAction* records = game->addAction(tr("&Records..."));
    records->setObjectName(QStringLiteral("MenuGameRecords"));
    connect(records, &QAction::triggered, this, &PlayTable::showRecords);
    game->addSeparator();
    m_animateAction = game->addAction(tr("&Animate Cards"));
    m_animateAction->setObjectName(QStringLiteral("MenuGameAnimate"));
    m_animateAction->setCheckable(true);
    connect(m_animateAction, &QAction::triggered, this, &PlayTable::setAnimateCards);
    m_soundsAction = game->addAction(tr("&Sounds"));
    m_soundsAction->setObjectName(QStringLiteral("MenuGameSounds"));
    m_soundsAction->setCheckable(true);
    m_soundsAction->setChecked(m_switches.sounds);
    connect(m_soundsAction, &QAction::triggered, this, &PlayTable::setSounds);
    game->addSeparator();
    QAction* exit = game->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("MenuGameExit"));
    exit->setShortcut(Qt::Key_F3);
    connect(exit, &QAction::triggered, this, &PlayTable::AllDone);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    QAction* topics = help->addAction(tr("Help &Topics"));
    topics->setObjectName(QStringLiteral("MenuHelpHelpTopics"));
    topics->setShortcut(Qt::Key_F1);
    connect(topics, &QAction::triggered, this, [this] {
        showHelp(this, m_placesKnown ? HelpPlace::BesideMainWindow : HelpPlace::Compositor);
    });
    QAction* about = help->addAction(tr("&About Pairlore"));
    about->setObjectName(QStringLiteral("MenuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { showAboutBox(this); });
}

void PlayTable::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    // A panel's accessible name is its whole text, so a screen reader's "read the status
    // bar" gives the scores and the turn; its description says what it is. A text too wide
    // for its panel (a long name) is cut in the middle, never widening the window.
    const std::array<QString, 4> purposes{QString(), tr("Player one score"), tr("Turn"),
                                          tr("Player two score")};
    for (int panel = 1; panel <= 3; ++panel) {
        auto* label = new ElidedLabel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(panel));
        label->setAccessibleDescription(purposes[static_cast<size_t>(panel)]);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(100);
        bar->addWidget(label, panel == 2 ? 1 : 0);
        m_panels[static_cast<size_t>(panel)] = label;
    }
}

QString PlayTable::panelText(int panel) const {
    return m_panels[static_cast<size_t>(panel)]->fullText();
}

QString PlayTable::winnerText() const {
    return m_winnersBox->text();
}

bool PlayTable::winnerVisible() const {
    return !m_winnersBox->isHidden();
}

QWidget* PlayTable::tableWidget() const {
    return m_table;
}

double PlayTable::monotonicSeconds() const {
    return m_clock->now();
}

void PlayTable::serveEvents(double deadline) {
    m_clock->waitAndServe(deadline);
}

void PlayTable::setTimer1Enabled(bool enabled) {
    m_clock->setTimerActive(1, enabled);
}

void PlayTable::setTimer2Enabled(bool enabled) {
    m_clock->setTimerActive(2, enabled);
}

void PlayTable::setPanelText(int panel, const QString& text) {
    m_panels[static_cast<size_t>(panel)]->setFullText(text);
}

void PlayTable::announce(const QString& text) {
    m_announcer.say(text);
    emit announced(text);
}

double PlayTable::cardTurnSeconds() const {
    return m_canvas.motionOn() ? CardMotion::kTurnSeconds : 0.0;
}

void PlayTable::playSound(TableSound sound) {
    if (m_switches.sounds && m_services.sounds)
        m_services.sounds->play(sound);
}

void PlayTable::applyMotion() {
    // The player's own choice holds; without one, cards move unless the desktop asks for
    // less motion (or was not asked).
    const bool on = m_switches.animateCards.value_or(m_desktopLessMotion == false);
    if (on != m_canvas.motionOn()) {
        // Turned off mid-movement: the cards are shown at rest.
        m_table->update(m_canvas.advanceMotion());
        m_canvas.setMotion(on, [this] { return m_clock->now(); });
        if (!on)
            m_frames.stop();
    }
    if (m_animateAction)
        m_animateAction->setChecked(on);
    if (m_soundsAction)
        m_soundsAction->setChecked(m_switches.sounds);
}

void PlayTable::setAnimateCards(bool on) {
    m_switches.animateCards = on;
    applyMotion();
    storeSwitches();
}

void PlayTable::setSounds(bool on) {
    m_switches.sounds = on;
    applyMotion();
    storeSwitches();
}

void PlayTable::storeSwitches() {
    if (!m_services.switchesPath.isEmpty())
        writeTableSwitches(m_services.switchesPath, m_switches);
}

void PlayTable::showWinner(const QString& caption) {
    // The caption breaks its line at a carriage return; Qt breaks at a line feed.
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_winnersBox->setText(shown);
    m_winnersBox->show();
}

void PlayTable::hideWinner() {
    m_winnersBox->hide();
}

void PlayTable::tableResized() {
    // While the size keeps changing (a corner dragged), a new card size is scaled from the
    // pictures at hand; once it has kept still a moment, the table is drawn crisply.
    m_canvas.setQuickDrawing(isVisible());
    m_settle.start();
    m_canvas.setGeometry(m_table->width(), m_table->height() + kStatusBarHeight, kStatusBarHeight,
                         m_table->devicePixelRatioF());
    m_canvas.DrawPlayTable(QStringLiteral("Clear"));
}

void PlayTable::tablePainted() {
    // The paint itself shows the image; redrawing here must not ask for another paint.
    auto changed = std::exchange(m_canvas.changed, nullptr);
    m_canvas.DrawPlayTable(QStringLiteral("NoClear"));
    m_canvas.changed = std::move(changed);
}

void PlayTable::tableActivated() {
    m_canvas.DrawPlayTable(QStringLiteral("NoClear"));
    setTimer1Enabled(true);
}

void PlayTable::tableGotFocus() {
    m_engine.UpdateStatusBar();
    setTimer1Enabled(true);
}

void PlayTable::tablePressed(const QPointF& point) {
    m_engine.MouseDown(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

void PlayTable::tablePicked(int position) {
    m_engine.PickCard(position);
}

void PlayTable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tableActivated();
}

void PlayTable::showOptions() {
    // No computer turn may start while the dialog is open; activation enables Timer1 again.
    setTimer1Enabled(false);
    m_optionsDialog->exec();
    // The table shows the chosen back and the panels the new names; a computer that is now
    // to move starts at the next Timer1 tick.
    m_canvas.DrawPlayTable(QStringLiteral("NoClear"));
    m_engine.UpdateStatusBar();
    if (m_recordsWindow)
        m_recordsWindow->refresh();
    setTimer1Enabled(true);
}

void PlayTable::showRecords() {
    if (!m_recordsWindow) {
        m_recordsWindow = new RecordsWindow(
            m_records,
            [this] {
                return std::array{identityOf(m_options, m_common, 1),
                                  identityOf(m_options, m_common, 2)};
            },
            this);
    }
    m_recordsWindow->show();
    m_recordsWindow->raise();
    m_recordsWindow->activateWindow();
}

RecordsWindow* PlayTable::recordsWindow() const {
    return m_recordsWindow;
}

void PlayTable::processSettings(SettingsMode mode) {
    if (m_services.processSettings)
        m_services.processSettings(mode);
    else if (!m_services.settingsPath.isEmpty())
        ProcessINIFile(mode, m_options, *this, m_services.settingsPath);
}

QMargins PlayTable::frameMargins() const {
    // Qt knows the frame only once the window is shown; before that the frame is the window.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect PlayTable::outerRect() const {
    if (m_pendingOuter)
        return *m_pendingOuter;
    const bool normal = !(isMaximized() || isMinimized() || isFullScreen());
    return (normal ? geometry() : normalGeometry()).marginsAdded(frameMargins());
}

WindowPlacement PlayTable::outerPlacement() const {
    const QRect r = outerRect();
    WindowPlacement placement{
        static_cast<float>(r.height()) * 15.0f, static_cast<float>(r.width()) * 15.0f,
        static_cast<float>(r.top()) * 15.0f, static_cast<float>(r.left()) * 15.0f};
    if (!m_placesKnown) {
        // The size is the window's own; the place, which nothing here can know, is the one
        // read at start, unchanged, or the design place.
        const QPoint design = designOuterPlace();
        placement.top = m_keptTop.value_or(static_cast<float>(design.y()) * 15.0f);
        placement.left = m_keptLeft.value_or(static_cast<float>(design.x()) * 15.0f);
    }
    return placement;
}

QPoint PlayTable::designOuterPlace() const {
    const QMargins margins = frameMargins();
    return {kDesignClientLeft - margins.left(),
            kDesignClientTop - menuBar()->sizeHint().height() - margins.top()};
}

QRect PlayTable::fittedOuter(const QRect& outer, const QSize& minimum) const {
    if (m_placesKnown)
        return fitStoredFrame(outer, availableScreens(), minimum, kTitleBarReach);
    // Only the compositor places the window, always in reach: the size is fitted to the
    // screen it shows on, and the place is left as it was.
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return outer;
    return {outer.topLeft(), fitStoredSize(outer.size(), shownOn->availableSize(), minimum)};
}

bool PlayTable::setOuterRect(const QRect& outer) {
    m_pendingOuter = outer;
    if (windowHandle() && windowHandle()->isExposed()) {
        applyPendingOuter();
        return true;
    }
    // Not on the screen yet, so its frame is not known: the window manager is asked to put
    // the frame's corner at the stored place (a position given alone is the frame's), and
    // the size is made right when the window first appears.
    const QRect fitted = fittedOuter(outer, minimumInnerSize());
    resize(fitted.size());
    if (m_placesKnown)
        move(fitted.topLeft());
    return true;
}

QSize PlayTable::minimumInnerSize() const {
    // The menu bar, a usable table and the status bar with its three panels side by side,
    // each at least its least width (a long name in one is cut to fit).
    const int width = std::max({kMinimumTableWidth, menuBar()->sizeHint().width(),
                                statusBar()->minimumSizeHint().width(), minimumSizeHint().width()});
    return {width, menuBar()->sizeHint().height() + kMinimumTableHeight + kStatusBarHeight};
}

void PlayTable::applyPendingOuter() {
    // The frame is known once the window is on the screen; none (offscreen, or a window
    // manager that draws none) leaves the inside as the frame.
    const QMargins margins = frameMargins();
    const QRect fitted = fittedOuter(*m_pendingOuter, minimumInnerSize().grownBy(margins));
    m_pendingOuter.reset();
    if (m_placesKnown)
        setGeometry(fitted.marginsRemoved(margins));
    else
        resize(fitted.marginsRemoved(margins).size());
}

bool PlayTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_pendingOuter &&
        windowHandle()->isExposed())
        applyPendingOuter();
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// Twips to pixels for a stored size or place; values no screen could hold are refused.
bool twipsToPixels(float twips, int& pixels) {
    constexpr float kLimit = 1'000'000.0f * 15.0f;
    if (!(twips > -kLimit && twips < kLimit))
        return false;
    pixels = static_cast<int>(std::lround(twips / 15.0f));
    return true;
}

} // namespace

bool PlayTable::changeOuter(float twips, void (*change)(QRect&, int)) {
    int px = 0;
    if (!twipsToPixels(twips, px))
        return false;
    QRect r = outerRect();
    change(r, px);
    return setOuterRect(r);
}

bool PlayTable::keepPlace(float twips, std::optional<float>& kept) {
    int pixels = 0;
    if (!twipsToPixels(twips, pixels))
        return false;
    kept = twips;
    return true;
}

bool PlayTable::setOuterHeight(float twips) {
    return changeOuter(twips, [](QRect& r, int px) { r.setHeight(px); });
}

bool PlayTable::setOuterWidth(float twips) {
    return changeOuter(twips, [](QRect& r, int px) { r.setWidth(px); });
}

bool PlayTable::setOuterTop(float twips) {
    if (!m_placesKnown)
        return keepPlace(twips, m_keptTop);
    return changeOuter(twips, [](QRect& r, int px) { r.moveTop(px); });
}

bool PlayTable::setOuterLeft(float twips) {
    if (!m_placesKnown)
        return keepPlace(twips, m_keptLeft);
    return changeOuter(twips, [](QRect& r, int px) { r.moveLeft(px); });
}

void PlayTable::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // A stored frame waits for the window's first appearance, when its frame is known.
    windowHandle()->installEventFilter(this);
    if (m_pendingOuter || !m_placesKnown)
        return;
    // A stored place may lie on a screen that is gone: bring the title bar back in reach.
    const QRect outer = outerRect();
    const QRect reachable = keepWithinReach(outer, availableScreens(), kTitleBarReach);
    if (reachable != outer)
        setOuterRect(reachable);
}

void PlayTable::closeEvent(QCloseEvent* event) {
    AllDone();
    // Reached only where the exit is observed rather than performed (tests).
    event->accept();
}

void PlayTable::AllDone() {
    if (m_ending)
        return;
    m_ending = true;
    // A deal put off leaves the options' delays as they are, so they are the real ones here.
    processSettings(m_options.SaveOptionsOnExitCheck ? SettingsMode::WriteEverything
                                                     : SettingsMode::WritePositionOnly);
    cardsTerm();
    if (m_services.endProcess)
        m_services.endProcess();
}
