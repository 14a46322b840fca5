#include "PlayTable.h"

#include "CardLib.h"
#include "PlayerNames.h"
#include "TableWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include <cmath>

namespace {

constexpr int kTimer1IntervalMs = 500;
constexpr int kTimer2IntervalMs = 100;

// The winner label's design place and size over the table.
constexpr QRect kWinnersBoxRect(32, 22, 631, 153);

} // namespace

PlayTable::PlayTable(PlayTableServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_random(m_services.seeds)
    , m_canvas(m_cards, m_common)
    , m_engine(*this, m_canvas, m_options, m_common, m_random) {
    m_clock.start();
    setWindowTitle(QStringLiteral("Pairlore"));

    m_timer1.setInterval(kTimer1IntervalMs);
    m_timer2.setInterval(kTimer2IntervalMs);
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_engine.Timer1Tick(); });
    connect(&m_timer2, &QTimer::timeout, this, [this] { m_engine.Timer2Tick(); });

    m_table = new TableWidget(*this);
    setCentralWidget(m_table);
    m_winnersBox = new QLabel(QStringLiteral(" "), m_table);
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
    m_winnersBox->hide();

    createMenus();
    createStatusBar();

    m_canvas.changed = [this](const QRect& rect) {
        m_table->update(rect);
    };

    // The start, in order: the turn flags, the card renderer, the options with the
    // settings file, the first deal.
    m_engine.resetTurnFlags();
    cardsInit(m_common.CardWidth, m_common.CardHeight);
    if (m_common.CardWidth > 0)
        m_common.CardAspect = static_cast<float>(static_cast<double>(m_common.CardHeight) /
                                                 static_cast<double>(m_common.CardWidth));

    resize(kDesignClientWidth, menuBar()->sizeHint().height() + kDesignClientHeight);
    move(7, 67 - menuBar()->sizeHint().height());
    m_options.setValuesAtLoad();
    if (m_services.processSettings)
        m_services.processSettings(QStringLiteral("Read"));
    SetPlayerNames(m_options, m_common);

    m_canvas.setGeometry(kDesignClientWidth, kDesignClientHeight, kStatusBarHeight,
                         devicePixelRatioF());
    m_engine.NewGame();
}

PlayTable::~PlayTable() = default;

void PlayTable::createMenus() {
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("MenuGame"));
    QAction* deal = game->addAction(QStringLiteral("&Deal"));
    deal->setObjectName(QStringLiteral("MenuGameDeal"));
    deal->setShortcut(Qt::Key_F2);
    connect(deal, &QAction::triggered, this, [this] { m_engine.NewGame(); });
    QAction* options = game->addAction(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MenuGameOptions"));
    options->setShortcut(Qt::Key_F4);
    connect(options, &QAction::triggered, this, &PlayTable::showOptions);
    QAction* exit = game->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("MenuGameExit"));
    exit->setShortcut(Qt::Key_F3);
    connect(exit, &QAction::triggered, this, &PlayTable::AllDone);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    QAction* topics = help->addAction(QStringLiteral("Help &Topics"));
    topics->setObjectName(QStringLiteral("MenuHelpHelpTopics"));
    topics->setShortcut(Qt::Key_F1);
    connect(topics, &QAction::triggered, this, &PlayTable::helpRequested);
    QAction* about = help->addAction(QStringLiteral("&About Pairlore"));
    about->setObjectName(QStringLiteral("MenuHelpAbout"));
    connect(about, &QAction::triggered, this, &PlayTable::aboutRequested);
}

void PlayTable::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    for (int panel = 1; panel <= 3; ++panel) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(100); // 1500 twips
        bar->addWidget(label, panel == 2 ? 1 : 0);
        m_panels[static_cast<size_t>(panel)] = label;
    }
}

QString PlayTable::panelText(int panel) const {
    return m_panels[static_cast<size_t>(panel)]->text();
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
    return static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}

void PlayTable::serveEvents(double deadline) {
    // Sleep in the event loop until something arrives or the deadline passes; a single-shot
    // timer makes sure the wait ends on time even when nothing else happens.
    const double remainingMs = std::ceil((deadline - monotonicSeconds()) * 1000.0);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(std::clamp(remainingMs, 0.0, 86'400'000.0)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void PlayTable::setTimer1Enabled(bool enabled) {
    if (enabled)
        m_timer1.start();
    else
        m_timer1.stop();
}

void PlayTable::setTimer2Enabled(bool enabled) {
    if (enabled)
        m_timer2.start();
    else
        m_timer2.stop();
}

void PlayTable::setPanelText(int panel, const QString& text) {
    m_panels[static_cast<size_t>(panel)]->setText(text);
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

void PlayTable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tableActivated();
}

void PlayTable::showOptions() {
    // No computer turn may start while the dialog is open; activation enables Timer1 again.
    setTimer1Enabled(false);
    emit optionsRequested();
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
    if (m_engine.NewGamePending) {
        // The settings file must get the real delays, not the zeros of a pending deal.
        for (int slot = FlipTimeOnMatch; slot <= TimeBetweenComputerMatches; ++slot)
            m_options.delayText(slot) =
                QString::number(m_engine.SavedDelays[static_cast<size_t>(slot)]);
    }
    if (m_services.processSettings)
        m_services.processSettings(m_options.SaveOptionsOnExitCheck
                                       ? QStringLiteral("Write Everything")
                                       : QStringLiteral("Write Position Only"));
    cardsTerm();
    if (m_services.endProcess)
        m_services.endProcess();
}
