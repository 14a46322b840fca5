#include "GameSession.h"

#include "EventClock.h"

GameSession::GameSession(GameHost& host, EventClock& clock, const TableMaker& makeTable,
                         GameSessionServices services)
    : m_clock(clock)
    , m_services(std::move(services))
    , m_random(m_services.seeds)
    , m_table(makeTable(m_cards, m_common))
    , m_engine(
          host, m_clock, *m_table, [this]() -> const Seats& { return seats(); }, m_random)
    , m_records(m_services.recordsFolder)
    , m_recorder([this]() -> const Seats& { return seats(); }, m_records, m_services.now) {
    m_clock.onTick = [this](GameTimer timer) {
        if (timer == GameTimer::Timer1)
            m_engine.Timer1Tick();
        else
            m_engine.Timer2Tick();
    };
    // Finished games go into the records of play; a game alone is measured against them.
    m_engine.setObserver(&m_recorder);
    m_engine.setBestAlone([this] { return bestAlone(); });
}

GameSession::~GameSession() {
    m_clock.onTick = nullptr;
}

void GameSession::start() {
    m_started = true;
    m_engine.resetTurnFlags();
    m_engine.NewGame();
}

const Seats& GameSession::seats() {
    if (m_acrossMachines)
        return *m_acrossMachines;
    // Made again at each reading, so whatever the options dialog changes counts at once;
    // a handful of values, and the names are shared, not copied.
    m_atOneTable =
        seatsAtOneTable(m_options, m_common.PlayerNames, m_person, m_computer, m_shuffled);
    m_atOneTable.alone = m_playAlone;
    return m_atOneTable;
}

void GameSession::setPlayAlone(bool alone) {
    if (alone == m_playAlone)
        return;
    m_playAlone = alone;
    if (!m_started || m_acrossMachines)
        return;
    m_recorder.abandon();
    m_engine.NewGame();
}

int GameSession::bestAlone() {
    const SoloRecord* record = m_records.book().findSolo(identityOf(seats()[1]));
    return record ? record->bestTurns : 0;
}

Seat& GameSession::seatFor(PlayerKind kind) {
    if (kind == PlayerKind::Computer)
        return m_computer;
    return m_person;
}

void GameSession::playAcrossMachines(std::optional<Seats> seats) {
    // A game is played wholly at one table or wholly across the machines.
    m_recorder.abandon();
    const bool backHome = m_acrossMachines && !seats;
    m_acrossMachines = std::move(seats);
    // The deal on the table was the other game's: a turn still running ends without a word
    // under the seats that come back.
    if (backHome)
        m_engine.abandonDeal();
}
