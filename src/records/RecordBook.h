// The records of play kept across games: for each pairing of two players, as the game saw
// them, how their finished games went. Plain rules that a test calls without a window: a
// finished game goes in, the updated records come out. RecordsFile stores them, RecordStore
// keeps the file, GameRecorder follows the turn engine and RecordsWindow shows them.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

// A player as the game saw it: a person by the name shown, a computer by its name and skill.
// A person renamed, or a computer given another skill, is someone else to the records.
struct PlayerIdentity {
    bool computer = false;
    QString name;
    int skill = 0; // a computer's skill 0..10; not part of a person

    static PlayerIdentity person(const QString& name) { return {false, name, 0}; }
    static PlayerIdentity machine(const QString& name, int skill) { return {true, name, skill}; }

    friend bool operator==(const PlayerIdentity& a, const PlayerIdentity& b) {
        return a.computer == b.computer && a.name == b.name && (!a.computer || a.skill == b.skill);
    }
};

// One finished game: index 0 is player 1, index 1 player 2.
struct GameResult {
    std::array<PlayerIdentity, 2> players;
    std::array<int, 2> pairs{};      // pairs each took
    std::array<int, 2> longestRun{}; // most pairs each took in one turn
    bool network = false;            // played over the network, each player at a machine
};

// Whether a finished game goes into the records: at least one person played, and the two
// players can be told apart (the game's names always differ; a record needs two sides).
bool isRecordable(const GameResult& result);

// Everything kept about one pairing. Index 0 of every pair of numbers is `players[0]`, the
// side listed first: a person before a computer, otherwise whoever sat first in the
// pairing's first game. Which seat a player takes later does not matter, nor whether they
// play at one keyboard or over the network: the same two players keep one record.
struct PairingRecord {
    std::array<PlayerIdentity, 2> players;
    int games = 0;
    int networkGames = 0; // of the games, those played over the network: 0..games
    std::array<int, 2> wins{};
    int ties = 0;
    std::array<int, 2> pairs{};         // pairs taken over all games
    std::array<int, 2> bestGame{};      // most pairs taken in one game
    std::array<int, 2> longestRun{};    // most pairs taken in one turn
    std::array<int, 2> streak{};        // games won in a row, up to the latest game
    std::array<int, 2> longestStreak{}; // the most games ever won in a row
    QDateTime lastPlayed;               // when the latest game ended, UTC

    // The side `who` plays in this pairing, 0 or 1; -1 when not in it.
    int sideOf(const PlayerIdentity& who) const;
    // Whether a and b, in either order, are this pairing's two players.
    bool isPairing(const PlayerIdentity& a, const PlayerIdentity& b) const;

    friend bool operator==(const PairingRecord&, const PairingRecord&) = default;
};

class RecordBook {
public:
    RecordBook() = default;
    // Records as read back from a file, most recent first.
    explicit RecordBook(std::vector<PairingRecord> pairings)
        : m_pairings(std::move(pairings)) {}

    // Adds a finished game, ended at `when`, to its pairing's record (a new record for a
    // new pairing) and makes that record the most recent. A game that is not recordable
    // changes nothing. Returns whether the game was recorded.
    bool add(const GameResult& result, const QDateTime& when);

    // Most recent first.
    const std::vector<PairingRecord>& pairings() const { return m_pairings; }
    // The record of a and b in either order; null when they have none.
    const PairingRecord* find(const PlayerIdentity& a, const PlayerIdentity& b) const;
    bool isEmpty() const { return m_pairings.empty(); }
    void clear() { m_pairings.clear(); }

    friend bool operator==(const RecordBook&, const RecordBook&) = default;

private:
    std::vector<PairingRecord> m_pairings;
};
