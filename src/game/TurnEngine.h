// The turn engine: deals, a person's pick, judging two face-up cards after a delay,
// scoring, the status panels, the end of a game, and the two timers that start the turn of a
// seat that plays by itself and the next game between two computers. Who sits where comes
// from the Seats value it is handed: each seat makes its own moves, and the dealer lays each
// deal and shows each face; the engine asks them without asking what kind they are. In a
// game alone a miss leaves the turn where it is, the status bar shows the turns taken and
// the player's best, and the end says how the count compares with that best. Every
// wait is a Pause that keeps serving window events, so commands can arrive in the middle of
// a turn; Busy and NewGamePending keep a deal asked for then from breaking into the turn.
#pragma once

#include "Seat.h"
#include "Seats.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class EventClock;
class GameHost;
class TableSurface;
class Random;
class TurnObserver;
struct TurnEngineTestAccess;

class TurnEngine : private SeatTurn {
    Q_DECLARE_TR_FUNCTIONS(TurnEngine)

public:
    // The seats of the game on the table, read each time the engine needs them, so a change
    // (the options dialog, a network game beginning or ending) counts at once.
    using SeatsSource = std::function<const Seats&()>;
    // The fewest turns in which player 1 has cleared the table alone before; 0 for none.
    using BestSource = std::function<int()>;

    TurnEngine(GameHost& host, EventClock& clock, TableSurface& table, SeatsSource seats,
               Random& random);

    // Clears the flags before the first deal.
    void resetTurnFlags();

    // Starts a deal, or puts it off to the end of the running turn while Busy is set; the
    // rest of that turn then waits no time. A deal the dealer cannot lay at once (one asked
    // of the other machine) comes with a later call.
    void NewGame();
    // The deal on the table is no longer this table's game: the seats changed under it (a
    // network game ended). A turn running now ends without judging, scoring or announcing
    // anything, and a new deal follows at once.
    void abandonDeal();
    // Waits `seconds` on the host's clock while serving events; 0 serves none.
    void Pause(double seconds) override;
    // A person's pick: a button went down at (X, Y) on the table.
    void MouseDown(float X, float Y);
    // A person's pick of position 1..52, by mouse or keyboard: counts only for a seat that
    // takes picks, on the move, with no evaluation or other turn running, fewer than two
    // cards up and the position still on the table. A card already face up is drawn again. A
    // pick made while the first card of the turn is still turning over is taken the moment
    // it is up.
    void PickCard(int position);
    // Judges the two face-up cards after the match or no-match delay.
    void EvalutePlayTable();
    void UpdateScore();
    void UpdateStatusBar();
    bool TheGameIsOver();
    void Timer1Tick();
    void Timer2Tick();
    // The seat to move has a move ready (the other machine's card came): it plays now when
    // nothing runs, or at the next Timer1 tick after what runs.
    void moveReady();

    // Turn state.
    int currentPlayer() const { return CurrentPlayer; }
    int score(int player) const { return Score[static_cast<size_t>(player)]; }
    // The turns taken in this deal (a turn is two cards judged).
    int turns() const { return Turns; }
    bool lastTurnMatched() const { return LastTurnMatched; }
    bool busy() const { return Busy; }
    bool newGamePending() const { return NewGamePending; }

    // Who is told of each deal, judgement and game's end; none when null.
    void setObserver(TurnObserver* observer) { m_observer = observer; }
    // Where a game alone finds the player's best; none known when unset.
    void setBestAlone(BestSource best) { m_bestAlone = std::move(best); }

    const Seats& seats() const { return m_seats(); }

private:
    friend struct TurnEngineTestAccess;

    // SeatTurn: what the seat to move may see and do.
    const CardTable& cards() const override;
    Random& random() override { return m_random; }
    int skill() const override { return seats()[CurrentPlayer].skill; }
    // The seconds to wait for a delay slot: none while a deal is put off.
    double delayOf(int slot) const override;
    bool mayTurn() const override;
    void turnCard(int position) override;

    Seat& seatToMove() const;
    // The seat to move plays, with Busy set for its whole turn.
    void playSeat();
    void turnUpFaceUpCards(bool matched);
    // Turns a card up and says so once it has turned over; true when that took time. The
    // dealer shows the face first; false, and nothing shown, when it does not come.
    bool showCard(int position);
    // Waits while a card just turned up turns over on the table (no time while a deal is
    // put off); meanwhile a deal and a seat's turn are put off and a pick is kept. True when
    // it waited.
    bool waitForTurnOver();
    // A player's display name as set into a sentence (isolated when it needs to be).
    QString nameOf(int player) const;
    QString currentName() const;
    QString scoreText(int player) const;
    static QString winsText(const QString& name);
    QString winnerCaption() const;
    QString resultText() const;
    bool alone() const { return seats().alone; }
    int bestAlone() const { return m_bestAlone ? m_bestAlone() : 0; }
    QString bestText() const;
    QString aloneCaption() const;
    QString aloneResultText() const;

    // The turn state, by the names the game's rules give it.
    int16_t CurrentPlayer = 1;
    std::array<int16_t, 3> Score{}; // indexed by player 1 and 2
    int16_t Turns = 0;
    bool LastTurnMatched = false;
    bool Busy = false;
    bool NewGamePending = false;

    GameHost& m_host;
    EventClock& m_clock;
    TableSurface& m_table;
    SeatsSource m_seats;
    Random& m_random;
    TurnObserver* m_observer = nullptr;
    BestSource m_bestAlone;
    int m_bestBefore = 0; // the best as it stood when the game alone just over began its end
    bool m_inTimer1 = false;
    bool m_inTimer2 = false;
    bool m_turningOver = false;   // a card is turning over, or its face is on its way
    bool m_dealAbandoned = false; // the deal on the table is a game that is gone
    int m_pickAfterTurn = 0;      // a pick made meanwhile, taken once the card is up
};
