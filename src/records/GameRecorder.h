// Follows the turn engine's games and hands each finished one to the records: it counts
// the pairs each player takes in one turn as the engine judges them, and when the last pair
// is taken it puts the players as the game saw them (their shown names, a computer's skill)
// beside the scores. A game dealt over before its end leaves no trace.
#pragma once

#include "RecordBook.h"
#include "TurnObserver.h"

#include <array>
#include <functional>

struct OptionValues;
struct CommonVariables;
class RecordStore;

// Player i (1 or 2) as the game sees it now.
PlayerIdentity identityOf(const OptionValues& options, const CommonVariables& common, int i);

class GameRecorder : public TurnObserver {
public:
    // `now` gives the moment a game ends.
    GameRecorder(const OptionValues& options, const CommonVariables& common, RecordStore& store,
                 std::function<QDateTime()> now);

    // Called after a finished game went into the records.
    std::function<void()> recorded;

    void dealt() override;
    void judged(int player, bool matched) override;
    void gameOver(int score1, int score2) override;

private:
    const OptionValues& m_options;
    const CommonVariables& m_common;
    RecordStore& m_store;
    std::function<QDateTime()> m_now;
    bool m_inGame = false;
    int m_runPlayer = 0;
    int m_run = 0;
    std::array<int, 2> m_longestRun{};
};
