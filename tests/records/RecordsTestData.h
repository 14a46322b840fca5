// Games and records written short, so a table of cases reads like a score sheet.
//   player:  "Ann" is the person Ann; "Chip@5" the computer Chip at skill 5.
//   game:    "Ann 14/3, Chip@5 12/4": seat 1, then seat 2, each with the pairs taken and
//            the most pairs taken in one turn; games are separated by ";". "net " before a
//            game marks it as played over the network.
//   record:  "g3 w2-1 t0 p40-38 b16-14 r5-4 s2-0 l2-1": games, wins, ties, pairs, best game,
//            longest run, streak and longest streak, each side in the record's own order;
//            then " n2" when 2 of the games were played over the network.
#pragma once

#include "RecordBook.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

inline PlayerIdentity playerFrom(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('@'));
    return parts.size() == 2 ? PlayerIdentity::machine(parts[0], parts[1].toInt())
                             : PlayerIdentity::person(text);
}

inline QString playerText(const PlayerIdentity& who) {
    return who.computer ? who.name + QLatin1Char('@') + QString::number(who.skill) : who.name;
}

inline std::vector<GameResult> gamesFrom(const QString& text) {
    std::vector<GameResult> games;
    for (QString game : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        GameResult result;
        game = game.trimmed();
        if (game.startsWith(QLatin1String("net "))) {
            result.network = true;
            game = game.mid(4);
        }
        const QStringList seats = game.split(QLatin1Char(','));
        for (size_t i = 0; i < 2; ++i) {
            const QStringList words = seats.value(static_cast<int>(i)).simplified().split(' ');
            const QStringList numbers = words.value(1).split(QLatin1Char('/'));
            result.players[i] = playerFrom(words.value(0));
            result.pairs[i] = numbers.value(0).toInt();
            result.longestRun[i] = numbers.value(1).toInt();
        }
        games.push_back(result);
    }
    return games;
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
    return text;
}

// The games of `text` added to a fresh book, a minute apart.
inline RecordBook bookFrom(const QString& text, int* recorded = nullptr) {
    RecordBook book;
    QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
    int count = 0;
    for (const GameResult& game : gamesFrom(text)) {
        count += book.add(game, when) ? 1 : 0;
        when = when.addSecs(60);
    }
    if (recorded)
        *recorded = count;
    return book;
}
