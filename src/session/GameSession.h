// One game without a window: the values every part shares, the options, the cards and the
// generator, the turn engine with the computer opponent, and the records of play that follow
// its games. What the engine shows goes to a GameHost, its time comes from an EventClock and
// its drawing goes to a TableSurface; the main window, the tests' headless games and the
// network game each hand in their own and build the rest here. QtCore only.
#pragma once

#include "CardTable.h"
#include "CommonVariables.h"
#include "GameRecorder.h"
#include "OptionValues.h"
#include "Random.h"
#include "RecordStore.h"
#include "TableSurface.h"
#include "TurnEngine.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>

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
    CardTable& cards() { return m_cards; }
    TurnEngine& engine() { return m_engine; }
    RecordStore& records() { return m_records; }
    GameRecorder& recorder() { return m_recorder; }

    // The two players (1 and 2) as the records see them now: the options' own, or those of
    // the game across two machines.
    std::array<PlayerIdentity, 2> players() const;

private:
    EventClock& m_clock;
    GameSessionServices m_services;
    CommonVariables m_common;
    OptionValues m_options;
    CardTable m_cards;
    Random m_random;
    std::unique_ptr<TableSurface> m_table;
    TurnEngine m_engine;
    RecordStore m_records;
    GameRecorder m_recorder;
};
