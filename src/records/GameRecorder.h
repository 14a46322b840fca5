// Follows the turn engine's games and hands each finished one to the records: it counts
// the pairs each player takes in one turn as the engine judges them, and when the last pair
// is taken it puts the players as the game's seats show them (their shown names, a
// computer's skill) beside the scores, marked as played over the network when a seat was on
// another machine. A game played alone goes in as that player's game alone, with the turns
// it took (a turn is two cards judged). A game dealt over before its end leaves no trace, and so
// does a game abandoned (a network game whose connection is lost, or whose other side broke the
// rules).
#pragma once

#include "RecordBook.h"
#include "TurnObserver.h"

#include <array>
#include <functional>
#include <optional>

#include "Seats.h"

struct CommonVariables;

class RecordStore;

// A seat's player as the records know it.
PlayerIdentity identityOf(const SeatPlayer& seat);
// Player i (1 or 2) of a game at one table, as the options and the names PlayerNames
// holds make it.
PlayerIdentity identityOf(const OptionValues& options, const CommonVariables& common, int i);

class GameRecorder : public TurnObserver {
public:
    // `seats` gives the game's seats as they are now; `now` the moment a game ends.
    GameRecorder(std::function<const Seats&()> seats, RecordStore& store,
                 std::function<QDateTime()> now);

    // Called after a finished game went into the records.
    std::function<void()> recorded;

    // The players as a finished game would be recorded now, the engine's Player One first.
    std::array<PlayerIdentity, 2> players() const;
    // The game on the table is played across two machines.
    bool isNetwork() const { return m_seats().acrossMachines(); }

    // The game in progress ends without a result: nothing of it is recorded, and the next
    // deal begins a new one. For a game ended by a broken rule or a lost connection.
    void abandon();
    // The deal in progress ends unfinished, left by `player` (1 or 2): it goes into the
    // records as a deal that player left, with the pairs each had taken, and the next deal
    // begins a new game. For a network game whose other side left in the middle of a deal
    // or broke it off; call it before the network's players are taken back.
    // `pairs`, when given, are each player's pairs as the deal's own record counts them (the
    // network's), in place of those this table has shown.
    void leftUnfinished(int player, std::optional<std::array<int, 2>> pairs = std::nullopt);

    void dealt() override;
    void judged(int player, bool matched) override;
    void gameOver(int score1, int score2) override;

private:
    std::function<const Seats&()> m_seats;
    RecordStore& m_store;
    std::function<QDateTime()> m_now;
    bool m_inGame = false;
    int m_runPlayer = 0;
    int m_run = 0;
    std::array<int, 2> m_longestRun{};
    std::array<int, 2> m_pairs{}; // taken so far in this deal
    int m_turns = 0;              // judged so far in this deal
};
