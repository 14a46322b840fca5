// The records of play kept across games: for each pairing of two players, as the game saw
// them, how their finished games went, the deals one of them left unfinished, and the latest
// of both one by one; for a person playing alone, the turns each game took. Plain rules that
// a test calls without a window: a finished game goes in, the updated records come out.
// RecordsFile stores them, RecordStore keeps the file, GameRecorder follows the turn engine
// and RecordsWindow shows them.
#pragma once

#include "OptionValues.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

// The pairs of one deal: a deck of 52 cards.
inline constexpr int kPairsInADeal = 26;
// How many entries a record's history keeps: the latest games and deals left unfinished.
inline constexpr int kHistoryLimit = 200;
// The longest name the records keep: the longest a name box takes, and room for the " (1)"
// the game puts after one of two equal names. A longer name (from a file written elsewhere)
// is cut to it, so no name costs more to show than one the game itself shows.
inline constexpr int kMaxRecordedNameLength = kMaxNameLength + 4;

// The name cut to kMaxRecordedNameLength, never between the two halves of a surrogate pair.
QString recordedName(const QString& name);

// A player as the game saw it: a person by the name shown, a computer by its name and skill.
// A person renamed, or a computer given another skill, is someone else to the records.
struct PlayerIdentity {
    bool computer = false;
    QString name;
    int skill = 0; // a computer's skill 0..10; not part of a person

    static PlayerIdentity person(const QString& name) { return {false, name, 0}; }
    static PlayerIdentity machine(const QString& name, int skill) { return {true, name, skill}; }

    // The same player with the name the records keep (see recordedName).
    PlayerIdentity recorded() const { return {computer, recordedName(name), skill}; }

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

// A deal one player left before its end: they left the network game, or broke off the deal
// (an offer of a new deal in the middle of it). Index 0 is player 1, index 1 player 2.
struct UnfinishedDeal {
    std::array<PlayerIdentity, 2> players;
    std::array<int, 2> pairs{}; // pairs each had taken when the deal was left
    int leaver = 0;             // the player who left it: 0 or 1
    bool network = true;        // played over the network, each player at a machine
};

// A game a person played alone to the end: the turns it took (a turn is two cards).
struct SoloGame {
    PlayerIdentity player;
    int turns = 0;
};

// Whether a finished game goes into the records: at least one person played, and the two
// players can be told apart (the game's names always differ; a record needs two sides).
bool isRecordable(const GameResult& result);
// Whether a deal left unfinished goes into the records: as for a game, and the one who left
// is one of its two players.
bool isRecordable(const UnfinishedDeal& deal);
// Whether a game alone goes into the records: a person played it, in at least one turn.
bool isRecordable(const SoloGame& game);

// One entry of a record's history: a game played to the end, a deal left unfinished, or a
// game alone. The numbers of two sides follow the record's side order.
struct HistoryEntry {
    enum class Kind { Game, LeftUnfinished, Solo };
    Kind kind = Kind::Game;
    QDateTime ended;            // when the game ended or was left, UTC
    std::array<int, 2> pairs{}; // each side's pairs at the end, or when the deal was left
    bool network = false;       // played over the network
    int leaver = 0;             // LeftUnfinished: the side that left, 0 or 1
    int turns = 0;              // Solo: the turns the game took

    static HistoryEntry game(const QDateTime& ended, std::array<int, 2> pairs, bool network) {
        return {Kind::Game, ended, pairs, network, 0, 0};
    }
    static HistoryEntry left(const QDateTime& ended, std::array<int, 2> pairs, bool network,
                             int leaver) {
        return {Kind::LeftUnfinished, ended, pairs, network, leaver, 0};
    }
    static HistoryEntry solo(const QDateTime& ended, int turns) {
        return {Kind::Solo, ended, {}, false, 0, turns};
    }

    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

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
    std::array<int, 2> pairs{};          // pairs taken over all games
    std::array<int, 2> bestGame{};       // most pairs taken in one game
    std::array<int, 2> longestRun{};     // most pairs taken in one turn
    std::array<int, 2> streak{};         // games won in a row, up to the latest game
    std::array<int, 2> longestStreak{};  // the most games ever won in a row
    std::array<int, 2> leftUnfinished{}; // deals each side left unfinished; not among games
    QDateTime lastPlayed;                // when the latest game ended (or was left), UTC
    // The latest games and deals left unfinished, oldest first, at most kHistoryLimit.
    std::vector<HistoryEntry> history;

    // The side `who` plays in this pairing, 0 or 1; -1 when not in it.
    int sideOf(const PlayerIdentity& who) const;
    // Whether a and b, in either order, are this pairing's two players.
    bool isPairing(const PlayerIdentity& a, const PlayerIdentity& b) const;

    friend bool operator==(const PairingRecord&, const PairingRecord&) = default;
};

// Everything kept about one person's games alone.
struct SoloRecord {
    PlayerIdentity player;
    int games = 0;
    int bestTurns = 0;    // the fewest turns a game took; 0 before the first game
    QDateTime lastPlayed; // when the latest game ended, UTC
    // The latest games, oldest first, at most kHistoryLimit.
    std::vector<HistoryEntry> history;

    friend bool operator==(const SoloRecord&, const SoloRecord&) = default;
};

class RecordBook {
public:
    RecordBook() = default;
    // Records as read back from a file, each list most recent first.
    explicit RecordBook(std::vector<PairingRecord> pairings, std::vector<SoloRecord> solos = {})
        : m_pairings(std::move(pairings))
        , m_solos(std::move(solos)) {}

    // Adds a finished game, ended at `when`, to its pairing's record (a new record for a
    // new pairing) and makes that record the most recent. A game that is not recordable
    // changes nothing. Returns whether the game was recorded.
    bool add(const GameResult& result, const QDateTime& when);
    // Adds a deal left unfinished at `when` to its pairing's record: counted for the side
    // that left, whose streak it ends, and kept in the history beside the games; it is no
    // game, so wins, ties and the other counts stay. Returns whether it was recorded.
    bool add(const UnfinishedDeal& deal, const QDateTime& when);
    // Adds a game alone to its player's record. Returns whether it was recorded.
    bool add(const SoloGame& game, const QDateTime& when);

    // Most recent first.
    const std::vector<PairingRecord>& pairings() const { return m_pairings; }
    const std::vector<SoloRecord>& solos() const { return m_solos; }
    // The record of a and b in either order; null when they have none.
    const PairingRecord* find(const PlayerIdentity& a, const PlayerIdentity& b) const;
    const SoloRecord* findSolo(const PlayerIdentity& player) const;
    bool isEmpty() const { return m_pairings.empty() && m_solos.empty(); }
    void clear() {
        m_pairings.clear();
        m_solos.clear();
    }

    friend bool operator==(const RecordBook&, const RecordBook&) = default;

private:
    // The pairing of `players` (seat order) moved to the front, made when new; seatOf[s]
    // tells the seat side s took.
    PairingRecord& takeToFront(const std::array<PlayerIdentity, 2>& players,
                               std::array<size_t, 2>& seatOf);

    std::vector<PairingRecord> m_pairings;
    std::vector<SoloRecord> m_solos;
};
