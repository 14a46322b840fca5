// Games and records written short, so a table of cases reads like a score sheet.
//   player:  "Ann" is the person Ann; "Chip@5" the computer Chip at skill 5.
//   game:    "Ann 14/3, Chip@5 12/4": seat 1, then seat 2, each with the pairs taken and
//            the most pairs taken in one turn; games are separated by ";". "net " before a
//            game marks it as played over the network.
//            "left2 Ann 3/0, Bob 8/0" is a deal the player in seat 2 left unfinished, with the
//            pairs each had taken ("net " before it as before a game).
//   record:  "g3 w2-1 t0 p40-38 b16-14 r5-4 s2-0 l2-1": games, wins, ties, pairs, best game,
//            longest run, streak and longest streak, each side in the record's own order;
//            then " n2" when 2 of the games were played over the network, and " u0-1" when
//            sides left deals unfinished.
//   history: "15-11 net:16-10 left1:3-8 turns33": a record's history, oldest first: a game
//            with each side's pairs ("net:" over the network), a deal side 1 left with the
//            pairs then, a game alone of 33 turns.
#pragma once

#include "RecordBook.h"

#include <QDateTime>
#include <QStringList>

#include <variant>
#include <vector>

inline PlayerIdentity playerFrom(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('@'));
    return parts.size() == 2 ? PlayerIdentity::machine(parts[0], parts[1].toInt())
                             : PlayerIdentity::person(text);
}

inline QString playerText(const PlayerIdentity& who) {
    return who.computer ? who.name + QLatin1Char('@') + QString::number(who.skill) : who.name;
}

using RecordEvent = std::variant<GameResult, UnfinishedDeal>;

inline std::vector<RecordEvent> eventsFrom(const QString& text) {
    std::vector<RecordEvent> events;
    for (QString game : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        GameResult result;
        game = game.trimmed();
        if (game.startsWith(QLatin1String("net "))) {
            result.network = true;
            game = game.mid(4);
        }
        int leaver = -1;
        if (game.startsWith(QLatin1String("left"))) {
            leaver = game.mid(4, 1).toInt() - 1;
            game = game.mid(6);
        }
        const QStringList seats = game.split(QLatin1Char(','));
        for (size_t i = 0; i < 2; ++i) {
            const QStringList words = seats.value(static_cast<int>(i)).simplified().split(' ');
            const QStringList numbers = words.value(1).split(QLatin1Char('/'));
            result.players[i] = playerFrom(words.value(0));
            result.pairs[i] = numbers.value(0).toInt();
            result.longestRun[i] = numbers.value(1).toInt();
        }
        if (leaver >= 0)
            events.emplace_back(
                UnfinishedDeal{result.players, result.pairs, leaver, result.network});
        else
            events.emplace_back(result);
    }
    return events;
}

inline std::vector<GameResult> gamesFrom(const QString& text) {
    std::vector<GameResult> games;
    for (const RecordEvent& e : eventsFrom(text))
        if (const auto* game = std::get_if<GameResult>(&e))
            games.push_back(*game);
    return games;
}

inline std::vector<HistoryEntry> historyFrom(const QString& text) {
    std::vector<HistoryEntry> history;
    QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        when = when.addSecs(60);
        if (word.startsWith(QLatin1String("turns"))) {
            history.push_back(HistoryEntry::solo(when, word.mid(5).toInt()));
            continue;
        }
        const bool network = word.startsWith(QLatin1String("net:"));
        if (network)
            word = word.mid(4);
        int leaver = -1;
        if (word.startsWith(QLatin1String("left"))) {
            leaver = word.mid(4, 1).toInt();
            word = word.mid(6);
        }
        const std::array<int, 2> pairs{word.section('-', 0, 0).toInt(),
                                       word.section('-', 1, 1).toInt()};
        history.push_back(leaver >= 0 ? HistoryEntry::left(when, pairs, network, leaver)
                                      : HistoryEntry::game(when, pairs, network));
    }
    return history;
}

inline QString historyText(const std::vector<HistoryEntry>& history) {
    QStringList words;
    for (const HistoryEntry& e : history) {
        if (e.kind == HistoryEntry::Kind::Solo) {
            words << QStringLiteral("turns%1").arg(e.turns);
            continue;
        }
        QString word = QStringLiteral("%1-%2").arg(e.pairs[0]).arg(e.pairs[1]);
        if (e.kind == HistoryEntry::Kind::LeftUnfinished)
            word = QStringLiteral("left%1:").arg(e.leaver) + word;
        if (e.network)
            word = QStringLiteral("net:") + word;
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

inline QString recordText(const PairingRecord& r) {
    const auto two = [](const std::array<int, 2>& v) {
        return QStringLiteral("%1-%2").arg(v[0]).arg(v[1]);
    };
    QString text = QStringLiteral("g%1 w%2 t%3 p%4 b%5 r%6 s%7 l%8")
                       .arg(r.games)
                       .arg(two(r.wins))
                       .arg(r.ties)
                       .arg(two(r.pairs), two(r.bestGame), two(r.longestRun), two(r.streak),
                            two(r.longestStreak));
    if (r.networkGames != 0)
        text += QStringLiteral(" n%1").arg(r.networkGames);
    if (r.leftUnfinished != std::array<int, 2>{})
        text += QStringLiteral(" u") + two(r.leftUnfinished);
    return text;
}

// The games (and deals left unfinished) of `text` added to a fresh book, a minute apart.
inline RecordBook bookFrom(const QString& text, int* recorded = nullptr) {
    RecordBook book;
    QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
    int count = 0;
    for (const RecordEvent& event : eventsFrom(text)) {
        count += std::visit([&](const auto& e) { return book.add(e, when); }, event) ? 1 : 0;
        when = when.addSecs(60);
    }
    if (recorded)
        *recorded = count;
    return book;
}

// A records file as the program wrote it before it kept a history of games, byte for byte:
// compact, members in alphabetical order, a pairing of games at one keyboard and one with
// games over the network. A program that keeps a history reads it, and writes it back the
// same until a game is added.
inline constexpr char kFileBeforeHistory[] =
    R"({"format":"Pairlore records","pairings":[{"bestGame":[16,14],"games":3,)"
    R"("lastPlayed":"2024-05-01T20:15:00.000Z","longestRun":[5,4],"longestStreak":[1,1],)"
    R"("pairs":[40,38],"players":[{"kind":"person","name":"Ann"},)"
    R"({"kind":"computer","name":"Chip","skill":5}],"streak":[0,1],"ties":1,"wins":[1,1]},)"
    R"({"bestGame":[20,15],"games":4,"lastPlayed":"2024-04-28T18:02:31.250Z",)"
    R"("longestRun":[7,3],"longestStreak":[3,1],"networkGames":2,"pairs":[66,38],)"
    R"("players":[{"kind":"person","name":"Bob"},{"kind":"person","name":"Zoë \"Z\""}],)"
    R"("streak":[0,1],"ties":0,"wins":[3,1]}],"version":1})";
