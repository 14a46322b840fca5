// Follows the turn engine's games and hands each finished one to the records: it counts
// the pairs each player takes in one turn as the engine judges them, and when the last pair
// is taken it puts the players as the game saw them (their shown names, a computer's skill)
// beside the scores. A game dealt over before its end leaves no trace, and so does a game
// abandoned (a network game whose connection is lost, or whose other side broke the rules).
// Over the network, the players are those the network game names, marked as such.
#pragma once

#include "RecordBook.h"
#include "TurnObserver.h"

#include <array>
#include <functional>
#include <optional>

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

    // The players as a finished game would be recorded now, the engine's Player One first:
    // the network game's players while there is one, otherwise those of the options.
    std::array<PlayerIdentity, 2> players() const;

    // The games from now on are played over the network between `players`, in the engine's
    // seat order, as the network game shows them (the other machine's player by the name,
    // kind and skill it sent). Each such game is recorded under them, marked as played over
    // the network. std::nullopt goes back to games at this keyboard between the players of
    // the options. A change while a game is in progress leaves that game no trace (a game
    // is played wholly at one keyboard or wholly over one connection): give the players
    // before the network game's first deal.
    void setNetworkPlayers(std::optional<std::array<PlayerIdentity, 2>> players);
    bool isNetwork() const { return m_network.has_value(); }

    // The game in progress ends without a result: nothing of it is recorded, and the next
    // deal begins a new one. For a game ended by a broken rule or a lost connection.
    void abandon();
    // The deal in progress ends unfinished, left by `player` (1 or 2): it goes into the
    // records as a deal that player left, with the pairs each had taken, and the next deal
    // begins a new game. For a network game whose other side left in the middle of a deal
    // or broke it off; call it before the network's players are taken back.
    void leftUnfinished(int player);

    void dealt() override;
    void judged(int player, bool matched) override;
    void gameOver(int score1, int score2) override;

private:
    const OptionValues& m_options;
    const CommonVariables& m_common;
    RecordStore& m_store;
    std::function<QDateTime()> m_now;
    std::optional<std::array<PlayerIdentity, 2>> m_network;
    bool m_inGame = false;
    int m_runPlayer = 0;
    int m_run = 0;
    std::array<int, 2> m_longestRun{};
    std::array<int, 2> m_pairs{}; // taken so far in this deal
};
