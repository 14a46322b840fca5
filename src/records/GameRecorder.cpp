/*
 * Follows one game at a time and hands its outcome to the record store. dealt() opens a game and
 * clears the tallies, judged() counts each turn, and gameOver(), leftUnfinished() or abandon()
 * closes it, the last without a record. The in-game flag guards this order: turns and endings
 * outside a game are ignored, so a game is recorded at most once. The recorded callback, if set,
 * runs only when the store reports success.
 */
#include "GameRecorder.h"

#include "CommonVariables.h"
#include "RecordStore.h"

#include <algorithm>

PlayerIdentity identityOf(const SeatPlayer& seat) {
    if (seat.kind == PlayerKind::Computer)
        return PlayerIdentity::machine(seat.name, seat.skill);
    return PlayerIdentity::person(seat.name);
}

// The index is not checked, so i must be valid in both the options and the names.
PlayerIdentity identityOf(const OptionValues& options, const CommonVariables& common, int i) {
    SeatPlayer seat;
    seat.kind = options.player[static_cast<size_t>(i)].kind;
    seat.name = common.PlayerNames[static_cast<size_t>(i)];
    seat.skill = options.player[static_cast<size_t>(i)].skill;
    return identityOf(seat);
}

GameRecorder::GameRecorder(std::function<const Seats&()> seats, RecordStore& store,
                           std::function<QDateTime()> now)
    : m_seats(std::move(seats))
    , m_store(store)
    , m_now(std::move(now)) {
}

// Seats count from 1, the result from 0. They are fetched anew at each call, so a record carries
// the players as they are when it is written.
std::array<PlayerIdentity, 2> GameRecorder::players() const {
    const Seats& seats = m_seats();
    return {identityOf(seats[1]), identityOf(seats[2])};
}

void GameRecorder::abandon() {
    m_inGame = false;
}

void GameRecorder::leftUnfinished(int player, std::optional<std::array<int, 2>> pairs) {
    if (!m_inGame || (player != 1 && player != 2))
        return;
    m_inGame = false;
    const UnfinishedDeal deal{players(), pairs.value_or(m_pairs), player - 1, isNetwork()};
    if (m_store.record(deal, m_now()) && recorded)
        recorded();
}

void GameRecorder::dealt() {
    m_inGame = true;
    m_runPlayer = 0;
    m_run = 0;
    m_longestRun = {0, 0};
    m_pairs = {0, 0};
    m_turns = 0;
}

void GameRecorder::judged(int player, bool matched) {
    if (!m_inGame || (player != 1 && player != 2))
        return;
    ++m_turns;
    // A miss or a change of player ends the run. Two matches, a miss and one match by player 1
    // give runs of 2 and 1, so the longest stays 2.
    if (!matched || player != m_runPlayer) {
        m_runPlayer = player;
        m_run = 0;
    }
    if (matched) {
        ++m_pairs[static_cast<size_t>(player - 1)];
        ++m_run;
        auto& longest = m_longestRun[static_cast<size_t>(player - 1)];
        longest = std::max(longest, m_run);
    }
}

void GameRecorder::gameOver(int score1, int score2) {
    if (!m_inGame)
        return;
    m_inGame = false;
    if (m_seats().alone) {
        const SoloGame game{identityOf(m_seats()[1]), m_turns};
        if (m_store.record(game, m_now()) && recorded)
            recorded();
        return;
    }
    // Each pair counts two in the score, so 14 is stored as 7 pairs.
    const GameResult result{players(), {score1 / 2, score2 / 2}, m_longestRun, isNetwork()};
    if (m_store.record(result, m_now()) && recorded)
        recorded();
}
