#include "GameSession.h"

#include "EventClock.h"

GameSession::GameSession(GameHost& host, EventClock& clock, const TableMaker& makeTable,
                         GameSessionServices services)
    : m_clock(clock)
    , m_services(std::move(services))
    , m_random(m_services.seeds)
    , m_table(makeTable(m_cards, m_common))
    , m_engine(host, m_clock, *m_table, m_options, m_common, m_random)
    , m_records(m_services.recordsFolder)
    , m_recorder(m_options, m_common, m_records, m_services.now) {
    m_clock.onTick = [this](int timer) {
        if (timer == 1)
            m_engine.Timer1Tick();
        else
            m_engine.Timer2Tick();
    };
    // Finished games go into the records of play.
    m_engine.setObserver(&m_recorder);
}

GameSession::~GameSession() {
    m_clock.onTick = nullptr;
}

void GameSession::start() {
    m_engine.resetTurnFlags();
    m_engine.NewGame();
}

std::array<PlayerIdentity, 2> GameSession::players() const {
    return m_recorder.players();
}
