// One game without a window: the values every part shares, the options, the cards and the
// generator, the seats and who sits in them, the turn engine, and the records of play that
// follow its games. What the engine shows goes to a GameHost, its time comes from an
// EventClock and its drawing goes to a TableSurface; the main window, the tests' headless
// games and the network game each hand in their own and build the rest here. QtCore only.
#pragma once

#include "CardTable.h"
#include "CommonVariables.h"
#include "GameRecorder.h"
#include "LocalSeats.h"
#include "OptionValues.h"
#include "Random.h"
#include "RecordStore.h"
#include "Seats.h"
#include "TableSurface.h"
#include "TurnEngine.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class EventClock;
class GameHost;

// What a session is handed from outside, so tests can replace each part.
struct GameSessionServices {
    Random::SeedSource seeds = Random::clockSeeds();
    // The folder of the records of play; empty keeps them for the session only.
    QString recordsFolder;
    // The moment a finished game ends, as the records keep it.
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTimeUtc();
    };
};

class GameSession {
public:
    // Makes the surface the engine draws on, over the session's cards and shared values.
    using TableMaker = std::function<std::unique_ptr<TableSurface>(CardTable&, CommonVariables&)>;

    // The engine shows the game through `host` and runs on `clock`, whose two timers' ticks
    // the session hands to it; both outlive the session. The records follow every game.
    GameSession(GameHost& host, EventClock& clock, const TableMaker& makeTable,
                GameSessionServices services = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The start, once the options are loaded: the turn flags cleared, then the first deal.
    void start();

    CommonVariables& common() { return m_common; }
    OptionValues& options() { return m_options; }
    // The folder of the records of play, as handed in (empty: kept for the session only).
    const QString& recordsFolder() const { return m_services.recordsFolder; }
    CardTable& cards() { return m_cards; }
    TurnEngine& engine() { return m_engine; }
    RecordStore& records() { return m_records; }
    GameRecorder& recorder() { return m_recorder; }
    EventClock& clock() { return m_clock; }
    // The seat that moves for a player of this kind at this table.
    Seat& seatFor(PlayerKind kind);
    const ComputerSeat& computer() const { return m_computer; }

    // Who sits where in the game on the table: those of a game across two machines while
    // one runs, otherwise those of the options (their kinds and skills, the names
    // PlayerNames holds, their delays), as they are at this moment.
    const Seats& seats();
    // The game on the table is played across two machines with `seats` from now on; the
    // caller deals next. std::nullopt goes back to a game at this table, dealt at once. The
    // game that was running leaves no record either way.
    void playAcrossMachines(std::optional<Seats> seats);
    bool acrossMachines() const { return m_acrossMachines.has_value(); }
    // Player One plays the game at this table alone (Game menu, Play Alone); off, the two
    // players of the options play. A change deals at once (once started), unless a game
    // across two machines is on the table: that game goes on, and the next game here is as
    // the switch says. The game that was running leaves no record.
    void setPlayAlone(bool alone);
    bool playAlone() const { return m_playAlone; }
    // The fewest turns in which Player One of this table has cleared it alone, as the
    // records keep it; 0 when none.
    int bestAlone();

    // The two players (1 and 2) as the records see them now.
    std::array<PlayerIdentity, 2> players() const { return m_recorder.players(); }

private:
    EventClock& m_clock;
    GameSessionServices m_services;
    CommonVariables m_common;
    OptionValues m_options;
    CardTable m_cards;
    Random m_random;
    PersonSeat m_person;
    ComputerSeat m_computer;
    ShuffledDealer m_shuffled{m_random};
    std::optional<Seats> m_acrossMachines;
    Seats m_atOneTable; // made afresh from the options at each reading
    bool m_playAlone = false;
    bool m_started = false;
    std::unique_ptr<TableSurface> m_table;
    TurnEngine m_engine;
    RecordStore m_records;
    GameRecorder m_recorder;
};
