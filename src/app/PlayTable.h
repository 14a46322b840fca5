// The main window: the green table with its menu bar, three-panel status bar and winner
// label, around a game session (the rules, the options and the records) that runs on the
// window's clock. It forwards presses, paints, resizes and activation to the table drawing
// and the turn engine, shows what the engine tells it, and owns the orderly exit.
#pragma once

#include "Announcer.h"
#include "CommandLine.h"
#include "EventClock.h"
#include "GameHost.h"
#include "GameSession.h"
#include "NetEnd.h"
#include "NetworkMenu.h"
#include "Random.h"
#include "SoundPlayer.h"
#include "TableCanvas.h"
#include "TableSwitches.h"
#include "WindowFrame.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ElidedLabel;
class QAction;
class QLabel;
class RecordsWindow;
class TableWidget;
class frmOptions;

// What the window is handed from outside, so tests can replace each part.
struct PlayTableServices {
    Random::SeedSource seeds = Random::clockSeeds();
    // Ends the process at once; never returns in the program.
    std::function<void()> endProcess;
    // The settings file; empty for none.
    QString settingsPath;
    // The game's time and its two timers; Qt's real ones when empty.
    std::shared_ptr<EventClock> clock;
    // Replaces the settings file's handling when set (tests watch the modes asked for).
    std::function<void(SettingsMode mode)> processSettings;
    // The folder of the records of play; empty keeps them for the session only.
    QString recordsFolder;
    // Whether the windowing system reports and honours the window's place; when empty, as
    // windowPlacesKnown() finds for the running platform.
    std::optional<bool> windowPlacesKnown;
    // The file of the switches for moving cards and sounds; empty keeps them for the session.
    QString switchesPath;
    // Asks whether the desktop wants less motion, calling `answer` now or later (again when
    // it learns more; the last answer holds). Not asking, the cards keep still unless the
    // player switches the motion on.
    std::function<void(QObject* context, std::function<void(bool lessMotion)> answer)>
        askDesktopMotion;
    // Plays the table's sounds; silent when empty.
    std::shared_ptr<SoundPlayer> sounds;
    // Makes the network game the first time the player hosts or joins; until then there is
    // none to ask or tell. Without it (or when it makes none), hosting and joining are off.
    NetworkMenuMaker network;
};

class PlayTable : public QMainWindow, public GameHost {
    Q_OBJECT

public:
    explicit PlayTable(PlayTableServices services, QWidget* parent = nullptr);
    ~PlayTable() override;

    // The design size of the client area below the menu bar, and of the status bar.
    static constexpr int kDesignClientWidth = 621;
    static constexpr int kDesignClientHeight = 405;
    static constexpr int kStatusBarHeight = 20;
    // Where the area below the menu bar starts at the first start, on the screen.
    static constexpr int kDesignClientLeft = 7;
    static constexpr int kDesignClientTop = 67;
    // The smallest table a stored size may leave: ten columns and six rows of cards 24 x 36.
    static constexpr int kMinimumTableWidth = 240;
    static constexpr int kMinimumTableHeight = 216;

    // The one orderly exit: tells the other side of a network game, writes the settings,
    // releases the card renderer and ends the process. Runs at most once.
    void AllDone();
    // The network game (hosting, joining, the game across the machines), made when first
    // asked for.
    NetworkMenu& network();
    // Leaves a network game saying why (the window closed, the desktop session ended), then
    // the orderly exit.
    void leaveAndExit(net::ByeReason reason);
    // Hosts or joins as a command line asks (`request` is a Host or a Join): this copy's own
    // at its start, or a second start's handed over. False, after saying why in a box and to
    // the screen reader, when a network game runs already or a dialog waits for an answer:
    // the player finishes that first.
    bool startNetworkGame(const StartRequest& request);
    // Shows the window, restored if minimized, in front and active.
    void comeToFront();

    TurnEngine& engine() { return m_session.engine(); }
    CardTable& cards() { return m_session.cards(); }
    TableCanvas& canvas() { return *m_canvas; }
    OptionValues& options() { return m_session.options(); }
    CommonVariables& common() { return m_session.common(); }
    // The whole text of a status bar panel (which may show it cut to fit).
    QString panelText(int panel) const;
    ElidedLabel* panel(int panel) const { return m_panels[static_cast<size_t>(panel)]; }
    QString winnerText() const;
    bool winnerVisible() const;
    QWidget* tableWidget() const;
    // The game clock's two timers: a computer turn, the next game of two computers.
    bool timer1Enabled() const { return m_clock->timerActive(GameTimer::Timer1); }
    bool timer2Enabled() const { return m_clock->timerActive(GameTimer::Timer2); }
    void setTimer1Enabled(bool enabled) { m_clock->setTimerActive(GameTimer::Timer1, enabled); }

    // GameHost
    void setPanelText(int panel, const QString& text) override;
    void showWinner(const QString& caption) override;
    void hideWinner() override;
    // Says `text` to screen readers as a notification of its own and emits announced().
    void announce(const QString& text) override;
    double cardTurnSeconds() const override;
    void playSound(TableSound sound) override;

    // The player's switches (Game menu): Player One alone, cards shown moving, and sounds.
    // Each is stored at once in the switches file. Playing alone deals again at once.
    bool animateCards() const { return m_canvas->motionOn(); }
    bool soundsOn() const { return m_switches.sounds; }
    void setAnimateCards(bool on);
    void setSounds(bool on);
    bool playAlone() const { return m_switches.playAlone; }
    void setPlayAlone(bool on);
    const TableSwitches& switches() const { return m_switches; }

    // The outer frame the settings file stores and places.
    WindowFrame& frame() { return m_frame; }

    // The options dialog, made the first time it is needed (the player opens Options).
    frmOptions& optionsDialog();
    RecordStore& records() { return m_session.records(); }
    RecordsWindow* recordsWindow() const;
    const Announcer& announcer() const { return m_announcer; }

signals:
    // Every sentence the game announces, as it happens.
    void announced(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TableWidget;

    void createMenus();
    void createStatusBar();
    void tableResized();
    void tablePainted();
    void tableActivated();
    void tableGotFocus();
    void tablePressed(const QPointF& point);
    void tablePicked(int position);
    void showOptions();
    void showRecords();
    void processSettings(SettingsMode mode);
    // Moving cards on or off as the switch and the desktop say.
    void applyMotion();
    void storeSwitches();
    // The status panels' descriptions for the game on the table: two players, or one alone.
    void describePanels();

    PlayTableServices m_services;
    std::shared_ptr<EventClock> m_clock;
    TableCanvas* m_canvas = nullptr; // the session's table, made with it (so declared before)
    GameSession m_session;
    WindowFrame m_frame;
    QPointer<RecordsWindow> m_recordsWindow;
    TableWidget* m_table = nullptr;
    QLabel* m_winnersBox = nullptr;
    std::array<ElidedLabel*, 4> m_panels{};
    Announcer m_announcer{this};
    frmOptions* m_optionsDialog = nullptr;
    bool m_ending = false;
    bool m_shownOnce = false;
    TableSwitches m_switches;
    std::optional<bool> m_desktopLessMotion; // unknown until the desktop answers
    NetworkMenu* m_network = nullptr;
    QAction* m_hostAction = nullptr;
    QAction* m_joinAction = nullptr;
    QAction* m_leaveNetworkAction = nullptr;
    QAction* m_playAloneAction = nullptr;
    QAction* m_animateAction = nullptr;
    QAction* m_soundsAction = nullptr;
    QTimer m_frames; // paints moving cards' frames
    QTimer m_settle; // the size has stopped changing: draw the table crisply
};
