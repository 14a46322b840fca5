#include "GameRecorder.h"

#include "CommonVariables.h"
#include "OptionValues.h"
#include "RecordStore.h"

#include <algorithm>

PlayerIdentity identityOf(const OptionValues& options, const CommonVariables& common, int i) {
    const QString& name = common.PlayerNames[static_cast<size_t>(i)];
    if (options.isComputer(i))
        return PlayerIdentity::machine(name, options.player[static_cast<size_t>(i)].skill);
    return PlayerIdentity::person(name);
}

GameRecorder::GameRecorder(const OptionValues& options, const CommonVariables& common,
                           RecordStore& store, std::function<QDateTime()> now)
    : m_options(options)
    , m_common(common)
    , m_store(store)
    , m_now(std::move(now)) {
}

std::array<PlayerIdentity, 2> GameRecorder::players() const {
    if (m_network)
        return *m_network;
    return {identityOf(m_options, m_common, 1), identityOf(m_options, m_common, 2)};
}

void GameRecorder::setNetworkPlayers(std::optional<std::array<PlayerIdentity, 2>> players) {
    // A game begun at this keyboard is not finished over the network, nor the other way
    // round, nor a network game by another player.
    if (players != m_network)
        abandon();
    m_network = std::move(players);
}

void GameRecorder::abandon() {
    m_inGame = false;
}

void GameRecorder::leftUnfinished(int player) {
    if (!m_inGame || (player != 1 && player != 2))
        return;
    m_inGame = false;
    const UnfinishedDeal deal{players(), m_pairs, player - 1, isNetwork()};
    if (m_store.record(deal, m_now()) && recorded)
        recorded();
}

void GameRecorder::dealt() {
    m_inGame = true;
    m_runPlayer = 0;
    m_run = 0;
    m_longestRun = {0, 0};
    m_pairs = {0, 0};
}

void GameRecorder::judged(int player, bool matched) {
    if (!m_inGame || (player != 1 && player != 2))
        return;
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
    const GameResult result{players(), {score1 / 2, score2 / 2}, m_longestRun, isNetwork()};
    if (m_store.record(result, m_now()) && recorded)
        recorded();
}
