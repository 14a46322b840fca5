// The turn engine: deals, a person's pick, judging two face-up cards after a delay,
// scoring, the status panels, the end of a game, and the two timers that start a computer
// turn and the next game between two computers. Every wait is a Pause that keeps serving
// window events, so commands can arrive in the middle of a turn; Busy and NewGamePending
// keep a deal asked for then from breaking into the turn.
#pragma once

#include "ComputerOpponent.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>

class EventClock;
class GameHost;
class RemoteSeat;
class TableSurface;
class Random;
class TurnObserver;
struct OptionValues;
struct CommonVariables;

class TurnEngine {
    Q_DECLARE_TR_FUNCTIONS(TurnEngine)

public:
    TurnEngine(GameHost& host, EventClock& clock, TableSurface& table, OptionValues& options,
               CommonVariables& common, Random& random);

    // Turn state.
    int16_t CurrentPlayer = 1;
    std::array<int16_t, 3> Score{}; // indexed by player 1 and 2
    bool LastTurnMatched = false;
    bool Busy = false;
    bool NewGamePending = false;

    // Clears the flags before the first deal.
    void resetTurnFlags();

    // Starts a deal, or puts it off to the end of the running turn while Busy is set; the
    // rest of that turn then waits no time.
    void NewGame();
    // Waits `seconds` on the host's clock while serving events; 0 serves none.
    void Pause(double seconds);
    // A person's pick: a button went down at (X, Y) on the table.
    void MouseDown(float X, float Y);
    // A person's pick of position 1..52, by mouse or keyboard: counts only for a person on
    // the move, with no evaluation or computer turn running, fewer than two cards up and the
    // position still on the table. A card already face up is drawn again. A pick made while
    // the first card of the turn is still turning over is taken the moment it is up.
    void PickCard(int position);
    // Judges the two face-up cards after the match or no-match delay.
    void EvalutePlayTable();
    void UpdateScore();
    void UpdateStatusBar();
    bool TheGameIsOver();
    void Timer1Tick();
    void Timer2Tick();
    // Plays one whole turn for the computer whose turn it is.
    void ComputerPlay();

    // The first and second position the computer picked in its latest turn.
    const std::array<int16_t, 2>& computerPick() const { return m_computerPick; }

    // Who is told of each deal, judgement and game's end; none when null.
    void setObserver(TurnObserver* observer) { m_observer = observer; }

    // The player i is a computer of this machine / the player to move is one.
    bool isComputer(int i) const;
    bool computerToMove() const { return isComputer(CurrentPlayer); }

    // Plays the game with the other seat on another machine, or (null) at this one again. The
    // caller deals next: a deal across the machines starts with no face known here.
    void setRemoteSeat(RemoteSeat* seat);
    RemoteSeat* remoteSeat() const { return m_remote; }
    // The player to move plays on the other machine.
    bool remoteToMove() const;
    // Shows the other player's cards that are open here and not shown yet, one by one, each
    // judged as a person's would be; waits for the table while a turn is running (their turn
    // starts after the two cards shown now are judged), and is called again then.
    void playRemoteCards();

private:
    // The seconds to wait for a delay slot: none while a deal is put off.
    double delayOf(int slot) const;
    void turnUpFaceUpCards(bool matched);
    // The seats and delays in force: the options, or the network game's.
    const OptionValues& rules() const;
    // Turns a card up and says so once it has turned over; true when that took time. A card
    // whose face is not known here is asked of the other machine first; false, and nothing
    // shown, when it does not come.
    bool showCard(int position);
    // Makes the face at position known on the table, asking the other machine and serving
    // events until it is open there; false when the game across the machines ended meanwhile
    // or a deal is put off.
    bool revealFace(int position);
    // Waits while a card just turned up turns over on the table (no time while a deal is
    // put off); meanwhile a deal and a computer turn are put off and a pick is kept. True
    // when it waited.
    bool waitForTurnOver();
    // A player's display name as set into a sentence (isolated when it needs to be).
    QString nameOf(int player) const;
    QString currentName() const;
    QString scoreText(int player) const;
    static QString winsText(const QString& name);
    QString winnerCaption() const;
    QString resultText() const;

    GameHost& m_host;
    EventClock& m_clock;
    TableSurface& m_table;
    OptionValues& m_options;
    CommonVariables& m_common;
    Random& m_random;
    TurnObserver* m_observer = nullptr;
    RemoteSeat* m_remote = nullptr;
    bool m_inRemote = false; // inside playRemoteCards
    bool m_inTimer1 = false;
    bool m_inTimer2 = false;
    bool m_turningOver = false; // inside waitForTurnOver
    int m_pickAfterTurn = 0;    // a pick made meanwhile, taken once the card is up
    std::array<int16_t, 2> m_computerPick{};
};
