#include "PlayTable.h"

#include "CardLib.h"
#include "ElidedLabel.h"
#include "HelpViewer.h"
#include "ManageINIFile.h"
#include "OptionsLoad.h"
#include "PlayerNames.h"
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
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

namespace {

// Frames of moving cards, about 60 a second.
constexpr int kFrameIntervalMs = 16;
// How long the size must keep still before the table is drawn crisply at it.
constexpr int kSettleMs = 90;

// The winner label's design place and size over the table.
constexpr QRect kWinnersBoxRect(32, 22, 631, 153);

// Stands in for a network game that could not be made: nothing hosts, joins or runs, and the
// Game menu offers neither.
class NoNetwork : public NetworkMenu {
public:
    using NetworkMenu::NetworkMenu;
    bool host(quint16) override { return false; }
    void join(const QString&, quint16) override {}
    void askToHost() override {}
    void askToJoin(const QString&) override {}
    bool hosting() const override { return false; }
    quint16 hostingPort() const override { return 0; }
    bool joining() const override { return false; }
    bool playing() const override { return false; }
    bool offerDeal() override { return false; }
    void leave(net::ByeReason) override {}
    void optionsChanged() override {}
};

GameSessionServices sessionServices(const PlayTableServices& services) {
    GameSessionServices session;
    session.seeds = services.seeds;
    session.recordsFolder = services.recordsFolder;
    return session;
}

} // namespace

PlayTable::PlayTable(PlayTableServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_clock(m_services.clock ? m_services.clock : std::make_shared<QtEventClock>())
    , m_session(
          *this, *m_clock,
          [this](CardTable& cards, CommonVariables& common) {
              auto canvas = std::make_unique<TableCanvas>(cards, common);
              m_canvas = canvas.get();
              return canvas;
          },
          sessionServices(m_services))
    , m_frame(*this,
              {QPoint(kDesignClientLeft, kDesignClientTop),
               QSize(kDesignClientWidth, kDesignClientHeight),
               QSize(kMinimumTableWidth, kMinimumTableHeight), kStatusBarHeight},
              m_services.windowPlacesKnown.value_or(windowPlacesKnown())) {
    setWindowTitle(QStringLiteral("Pairlore"));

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

    m_canvas->changed = [this](const QRect& rect) {
        m_table->update(rect);
        m_table->cardsChanged();
    };
    // Moving cards are painted frame by frame until all are at rest.
    m_frames.setInterval(kFrameIntervalMs);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        m_table->update(m_canvas->advanceMotion());
        if (!m_canvas->moving())
            m_frames.stop();
    });
    m_canvas->motionStarted = [this] {
        if (!m_frames.isActive())
            m_frames.start();
    };
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        const bool drafts = m_canvas->showsDrafts();
        m_canvas->setQuickDrawing(false);
        if (drafts)
            m_canvas->DrawPlayTable(TableDraw::NoClear);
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

    // The start, in order: the card renderer, the options with the settings file (which may
    // also place this window), the turn flags and the first deal.
    CommonVariables& shared = common();
    cardsInit(shared.CardWidth, shared.CardHeight);
    if (shared.CardWidth > 0)
        shared.CardAspect = static_cast<float>(static_cast<double>(shared.CardHeight) /
                                               static_cast<double>(shared.CardWidth));

    m_frame.placeAtDesign();
    loadOptions(options(), shared, [this] { processSettings(SettingsMode::Read); });

    m_canvas->setGeometry(kDesignClientWidth, kDesignClientHeight, kStatusBarHeight,
                          devicePixelRatioF());
    // An open Records window shows each game as it goes into the records.
    m_session.recorder().recorded = [this] {
        if (m_recordsWindow)
            m_recordsWindow->refresh();
    };
    m_session.setPlayAlone(m_switches.playAlone);
    m_playAloneAction->setChecked(m_switches.playAlone);
    m_session.start();
    m_table->setFocus();
}

PlayTable::~PlayTable() {
    // The network game goes first: its seat hands the table back to the session, which is
    // still here.
    delete m_network;
}

void PlayTable::createMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("MenuGame"));
    QAction* deal = game->addAction(tr("&Deal"));
    deal->setObjectName(QStringLiteral("MenuGameDeal"));
    deal->setShortcut(Qt::Key_F2);
    // In a network game the other side is asked first.
    connect(deal, &QAction::triggered, this, [this] {
        if (!m_network || !m_network->offerDeal())
            engine().NewGame();
    });
    QAction* options = game->addAction(tr("&Options"));
    options->setObjectName(QStringLiteral("MenuGameOptions"));
    options->setShortcut(Qt::Key_F4);
    connect(options, &QAction::triggered, this, &PlayTable::showOptions);
    QAction* records = game->addAction(tr("&Records..."));
    records->setObjectName(QStringLiteral("MenuGameRecords"));
    connect(records, &QAction::triggered, this, &PlayTable::showRecords);
    game->addSeparator();
    // The network game is made (its module loaded) when the player first hosts or joins.
    m_hostAction = game->addAction(tr("&Host a Network Game..."));
    m_hostAction->setObjectName(QStringLiteral("MenuGameHost"));
    connect(m_hostAction, &QAction::triggered, this, [this] { network().askToHost(); });
    m_joinAction = game->addAction(tr("&Join a Network Game..."));
    m_joinAction->setObjectName(QStringLiteral("MenuGameJoin"));
    connect(m_joinAction, &QAction::triggered, this, [this] { network().askToJoin({}); });
    m_leaveNetworkAction = game->addAction(tr("&Leave the Network Game"));
    m_leaveNetworkAction->setObjectName(QStringLiteral("MenuGameLeave"));
    m_leaveNetworkAction->setEnabled(false);
    connect(m_leaveNetworkAction, &QAction::triggered, this, [this] {
        if (m_network)
            m_network->leave(net::ByeReason::Exit);
    });
    game->addSeparator();
    m_playAloneAction = game->addAction(tr("&Play Alone"));
    m_playAloneAction->setObjectName(QStringLiteral("MenuGamePlayAlone"));
    m_playAloneAction->setCheckable(true);
    connect(m_playAloneAction, &QAction::triggered, this, &PlayTable::setPlayAlone);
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
        showHelp(this, m_frame.placesKnown() ? HelpPlace::BesideMainWindow : HelpPlace::Compositor);
    });
    QAction* about = help->addAction(tr("&About Pairlore"));
    about->setObjectName(QStringLiteral("MenuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { showAboutBox(this); });
}

NetworkMenu& PlayTable::network() {
    if (m_network)
        return *m_network;
    if (m_services.network)
        m_network =
            m_services.network(this, m_session, [this](const QString& text) { announce(text); });
    if (!m_network) {
        m_network = new NoNetwork(this);
        m_hostAction->setEnabled(false);
        m_joinAction->setEnabled(false);
        return *m_network;
    }
    connect(m_network, &NetworkMenu::stateChanged, this, [this] {
        const bool busy = m_network->hosting() || m_network->playing() || m_network->joining();
        m_hostAction->setEnabled(!busy);
        m_joinAction->setEnabled(!busy);
        m_leaveNetworkAction->setEnabled(busy);
        // A network game takes the table over; playing alone comes back after it.
        m_playAloneAction->setEnabled(!m_network->playing());
    });
    return *m_network;
}

bool PlayTable::startNetworkGame(const StartRequest& request) {
    QString refusal;
    if (m_network && (m_network->hosting() || m_network->joining() || m_network->playing()))
        refusal = tr("Pairlore is in a network game already. Leave it first, then host or join "
                     "again.");
    else if (QApplication::activeModalWidget())
        refusal = tr("Pairlore is waiting for an answer in a dialog. Close it first, then host or "
                     "join again.");
    if (!refusal.isEmpty()) {
        // Over the dialog that waits, if any, so the player sees both.
        QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                          : static_cast<QWidget*>(this);
        auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), refusal,
                                    QMessageBox::Ok, over);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("NetworkRefusal"));
        box->open();
        announce(refusal);
        return false;
    }
    if (request.kind == StartRequest::Kind::Host) {
        network().host(request.port);
    } else if (request.kind == StartRequest::Kind::Join && !request.invitation.isEmpty()) {
        // A link comes from whoever sent it: the player sees where it leads and joins with the
        // dialog's button. The dialog waits for its answer; the hand-off that brought the link
        // does not.
        QTimer::singleShot(0, this,
                           [this, link = request.invitation] { network().askToJoin(link); });
    } else if (request.kind == StartRequest::Kind::Join) {
        network().join(request.host, request.port);
    }
    return true;
}

void PlayTable::comeToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void PlayTable::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    // A panel's accessible name is its whole text, so a screen reader's "read the status
    // bar" gives the scores and the turn; its description says what it is. A text too wide
    // for its panel (a long name) is cut in the middle, never widening the window.
    for (int panel = 1; panel <= 3; ++panel) {
        auto* label = new ElidedLabel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(100);
        bar->addWidget(label, panel == 2 ? 1 : 0);
        m_panels[static_cast<size_t>(panel)] = label;
    }
}

void PlayTable::describePanels() {
    const bool alone = m_session.seats().alone;
    const std::array<QString, 4> purposes{
        QString(), alone ? tr("Player one points") : tr("Player one score"),
        alone ? tr("Turns taken") : tr("Turn"),
        //: A status panel's description in a game alone: the fewest turns so far.
        alone ? tr("Player one best") : tr("Player two score")};
    // Set only when it changes: each setting is news to a screen reader.
    for (int panel = 1; panel <= 3; ++panel) {
        ElidedLabel* label = m_panels[static_cast<size_t>(panel)];
        if (label->accessibleDescription() != purposes[static_cast<size_t>(panel)])
            label->setAccessibleDescription(purposes[static_cast<size_t>(panel)]);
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

void PlayTable::setPanelText(int panel, const QString& text) {
    // The engine writes the panels from the first whenever the players may have changed (a
    // deal, Play Alone, a network game beginning or ending): what they show is said anew.
    if (panel == 1)
        describePanels();
    m_panels[static_cast<size_t>(panel)]->setFullText(text);
}

void PlayTable::announce(const QString& text) {
    m_announcer.say(text);
    emit announced(text);
}

double PlayTable::cardTurnSeconds() const {
    return m_canvas->motionOn() ? CardMotion::kTurnSeconds : 0.0;
}

void PlayTable::playSound(TableSound sound) {
    if (m_switches.sounds && m_services.sounds)
        m_services.sounds->play(sound);
}

void PlayTable::applyMotion() {
    // The player's own choice holds; without one, cards move unless the desktop asks for
    // less motion (or was not asked).
    const bool on = m_switches.animateCards.value_or(m_desktopLessMotion == false);
    if (on != m_canvas->motionOn()) {
        // Turned off mid-movement: the cards are shown at rest.
        m_table->update(m_canvas->advanceMotion());
        m_canvas->setMotion(on, [this] { return m_clock->now(); });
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

void PlayTable::setPlayAlone(bool on) {
    m_switches.playAlone = on;
    m_playAloneAction->setChecked(on);
    storeSwitches();
    m_session.setPlayAlone(on);
    engine().UpdateStatusBar();
    if (m_recordsWindow)
        m_recordsWindow->refresh();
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
    m_canvas->setQuickDrawing(isVisible());
    m_settle.start();
    m_canvas->setGeometry(m_table->width(), m_table->height() + kStatusBarHeight, kStatusBarHeight,
                          m_table->devicePixelRatioF());
    m_canvas->DrawPlayTable(TableDraw::Clear);
}

void PlayTable::tablePainted() {
    // The paint itself shows the image; redrawing here must not ask for another paint.
    auto changed = std::exchange(m_canvas->changed, nullptr);
    m_canvas->DrawPlayTable(TableDraw::NoClear);
    m_canvas->changed = std::move(changed);
}

void PlayTable::tableActivated() {
    m_canvas->DrawPlayTable(TableDraw::NoClear);
    setTimer1Enabled(true);
}

void PlayTable::tableGotFocus() {
    engine().UpdateStatusBar();
    setTimer1Enabled(true);
}

void PlayTable::tablePressed(const QPointF& point) {
    engine().MouseDown(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

void PlayTable::tablePicked(int position) {
    engine().PickCard(position);
}

void PlayTable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tableActivated();
}

void PlayTable::showOptions() {
    // No computer turn may start while the dialog is open; activation enables Timer1 again.
    setTimer1Enabled(false);
    optionsDialog().exec();
    // The table shows the chosen back and the panels the new names; a computer that is now
    // to move starts at the next Timer1 tick.
    m_canvas->DrawPlayTable(TableDraw::NoClear);
    engine().UpdateStatusBar();
    if (m_network)
        m_network->optionsChanged();
    if (m_recordsWindow)
        m_recordsWindow->refresh();
    setTimer1Enabled(true);
}

frmOptions& PlayTable::optionsDialog() {
    if (!m_optionsDialog) {
        // The dialog reads and moves the main window's outer frame, as the settings do.
        MainWindowGeometry geometry;
        geometry.get = [this] {
            return m_frame.outerPlacement();
        };
        geometry.set = [this](const WindowPlacement& placement) {
            m_frame.setOuterHeight(placement.height);
            m_frame.setOuterWidth(placement.width);
            m_frame.setOuterTop(placement.top);
            m_frame.setOuterLeft(placement.left);
        };
        m_optionsDialog = new frmOptions(options(), common(), std::move(geometry), this);
    }
    return *m_optionsDialog;
}

void PlayTable::showRecords() {
    if (!m_recordsWindow) {
        m_recordsWindow = new RecordsWindow(
            records(), [this] { return m_session.players(); }, this);
        m_recordsWindow->setAloneAtTable([this] { return m_session.seats().alone; });
        m_recordsWindow->refresh();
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
        ProcessINIFile(mode, options(), m_frame, m_services.settingsPath);
}

void PlayTable::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_frame.firstShown();
}

void PlayTable::closeEvent(QCloseEvent* event) {
    leaveAndExit(net::ByeReason::WindowClosed);
    // Reached only where the exit is observed rather than performed (tests).
    event->accept();
}

void PlayTable::leaveAndExit(net::ByeReason reason) {
    if (m_network)
        m_network->leave(reason);
    AllDone();
}

void PlayTable::AllDone() {
    if (m_ending)
        return;
    m_ending = true;
    // The other side of a network game hears of it before the process ends.
    if (m_network)
        m_network->leave(net::ByeReason::Exit);
    // A deal put off leaves the options' delays as they are, so they are the real ones here.
    processSettings(options().SaveOptionsOnExitCheck ? SettingsMode::WriteEverything
                                                     : SettingsMode::WritePositionOnly);
    cardsTerm();
    if (m_services.endProcess)
        m_services.endProcess();
}
