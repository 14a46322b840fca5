#include "RecordsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

namespace RecordsFile {

namespace {

QJsonArray pairOf(const std::array<int, 2>& values) {
    return QJsonArray{values[0], values[1]};
}

QJsonObject playerObject(const PlayerIdentity& who) {
    QJsonObject o;
    o.insert(QStringLiteral("kind"),
             who.computer ? QStringLiteral("computer") : QStringLiteral("person"));
    o.insert(QStringLiteral("name"), who.name);
    if (who.computer)
        o.insert(QStringLiteral("skill"), who.skill);
    return o;
}

// Reading stops at the first fault; `problem` names it.
class Reader {
public:
    QString problem;

    std::optional<int> count(const QJsonValue& v, const QString& what) {
        const double d = v.toDouble(-1.0);
        if (!v.isDouble() || d < 0 || d > std::numeric_limits<int>::max() || std::floor(d) != d)
            return fail<int>(what + QStringLiteral(" is not a whole number from 0"));
        return static_cast<int>(d);
    }

    std::optional<std::array<int, 2>> countPair(const QJsonObject& o, const QString& key) {
        const QJsonValue v = o.value(key);
        if (!v.isArray() || v.toArray().size() != 2)
            return fail<std::array<int, 2>>(key + QStringLiteral(" is not a pair of numbers"));
        const auto a = count(v.toArray().at(0), key);
        const auto b = a ? count(v.toArray().at(1), key) : std::nullopt;
        if (!b)
            return std::nullopt;
        return std::array<int, 2>{*a, *b};
    }

    std::optional<PlayerIdentity> player(const QJsonValue& v) {
        const QJsonObject o = v.toObject();
        const QString kind = o.value(QStringLiteral("kind")).toString();
        const QJsonValue name = o.value(QStringLiteral("name"));
        if (!v.isObject() || !name.isString() || name.toString().isEmpty())
            return fail<PlayerIdentity>(QStringLiteral("a player has no name"));
        if (kind == QLatin1String("person"))
            return PlayerIdentity::person(name.toString());
        if (kind != QLatin1String("computer"))
            return fail<PlayerIdentity>(QStringLiteral("a player is neither person nor computer"));
        const auto skill = count(o.value(QStringLiteral("skill")), QStringLiteral("skill"));
        if (!skill)
            return std::nullopt;
        if (*skill > 10)
            return fail<PlayerIdentity>(QStringLiteral("a skill is above 10"));
        return PlayerIdentity::machine(name.toString(), *skill);
    }

    std::optional<PairingRecord> pairing(const QJsonValue& v) {
        if (!v.isObject())
            return fail<PairingRecord>(QStringLiteral("a pairing is not an object"));
        const QJsonObject o = v.toObject();
        PairingRecord r;
        const QJsonArray players = o.value(QStringLiteral("players")).toArray();
        if (players.size() != 2)
            return fail<PairingRecord>(QStringLiteral("a pairing has not two players"));
        for (int i = 0; i < 2; ++i) {
            const auto who = player(players.at(i));
            if (!who)
                return std::nullopt;
            r.players[static_cast<size_t>(i)] = *who;
        }
        if (!isRecordable(GameResult{.players = r.players}))
            return fail<PairingRecord>(
                QStringLiteral("a pairing has no person or one player twice"));

        const auto games = count(o.value(QStringLiteral("games")), QStringLiteral("games"));
        const auto ties =
            games ? count(o.value(QStringLiteral("ties")), QStringLiteral("ties")) : std::nullopt;
        if (!ties)
            return std::nullopt;
        r.games = *games;
        r.ties = *ties;
        const std::array<std::pair<QString, std::array<int, 2>*>, 6> pairs{{
            {QStringLiteral("wins"), &r.wins},
            {QStringLiteral("pairs"), &r.pairs},
            {QStringLiteral("bestGame"), &r.bestGame},
            {QStringLiteral("longestRun"), &r.longestRun},
            {QStringLiteral("streak"), &r.streak},
            {QStringLiteral("longestStreak"), &r.longestStreak},
        }};
        for (const auto& [key, target] : pairs) {
            const auto values = countPair(o, key);
            if (!values)
                return std::nullopt;
            *target = *values;
        }
        if (static_cast<qint64>(r.wins[0]) + r.wins[1] + r.ties != r.games)
            return fail<PairingRecord>(QStringLiteral("wins and ties do not add up to games"));
        // Written only by programs that play over the network, and only when above 0.
        const QJsonValue network = o.value(QStringLiteral("networkGames"));
        if (!network.isUndefined()) {
            const auto overNetwork = count(network, QStringLiteral("networkGames"));
            if (!overNetwork)
                return std::nullopt;
            if (*overNetwork > r.games)
                return fail<PairingRecord>(QStringLiteral("networkGames is above games"));
            r.networkGames = *overNetwork;
        }

        r.lastPlayed = QDateTime::fromString(o.value(QStringLiteral("lastPlayed")).toString(),
                                             Qt::ISODateWithMs);
        if (!r.lastPlayed.isValid())
            return fail<PairingRecord>(QStringLiteral("lastPlayed is not a date and time"));
        r.lastPlayed = r.lastPlayed.toUTC();
        return r;
    }

private:
    template <typename T> std::optional<T> fail(const QString& why) {
        if (problem.isEmpty())
            problem = why;
        return std::nullopt;
    }
};

} // namespace

QByteArray encode(const RecordBook& book, qsizetype cap, size_t& kept) {
    // The frame around the list, then each pairing on its own, so the file can stop at the
    // last pairing that fits.
    QJsonObject root;
    root.insert(QStringLiteral("format"), QString::fromLatin1(kFormat));
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("pairings"), QJsonArray());
    const QByteArray frame = QJsonDocument(root).toJson(QJsonDocument::Compact);
    const QByteArray emptyList = QByteArrayLiteral("\"pairings\":[]");
    const qsizetype listAt = frame.indexOf(emptyList) + emptyList.size() - 1;

    QByteArray list;
    kept = 0;
    for (const PairingRecord& r : book.pairings()) {
        QJsonObject o;
        o.insert(QStringLiteral("players"),
                 QJsonArray{playerObject(r.players[0]), playerObject(r.players[1])});
        o.insert(QStringLiteral("games"), r.games);
        // Left out at 0, so the records of games at one keyboard are written as they always
        // were; older copies of the program pass over the member.
        if (r.networkGames > 0)
            o.insert(QStringLiteral("networkGames"), r.networkGames);
        o.insert(QStringLiteral("ties"), r.ties);
        o.insert(QStringLiteral("wins"), pairOf(r.wins));
        o.insert(QStringLiteral("pairs"), pairOf(r.pairs));
        o.insert(QStringLiteral("bestGame"), pairOf(r.bestGame));
        o.insert(QStringLiteral("longestRun"), pairOf(r.longestRun));
        o.insert(QStringLiteral("streak"), pairOf(r.streak));
        o.insert(QStringLiteral("longestStreak"), pairOf(r.longestStreak));
        o.insert(QStringLiteral("lastPlayed"), r.lastPlayed.toUTC().toString(Qt::ISODateWithMs));
        const QByteArray one = QJsonDocument(o).toJson(QJsonDocument::Compact);
        const qsizetype comma = kept > 0 ? 1 : 0;
        if (frame.size() + list.size() + comma + one.size() > cap)
            break;
        if (comma)
            list += ',';
        list += one;
        ++kept;
    }
    QByteArray bytes = frame;
    bytes.insert(listAt, list);
    return bytes;
}

QByteArray encode(const RecordBook& book) {
    size_t kept = 0;
    return encode(book, std::numeric_limits<qsizetype>::max(), kept);
}

Decoded decode(const QByteArray& bytes) {
    Decoded out;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        out.problem = QStringLiteral("not a JSON object: ") + error.errorString();
        return out;
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat)) {
        out.problem = QStringLiteral("not a records file");
        return out;
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble()) {
        out.problem = QStringLiteral("no version number");
        return out;
    }
    if (version.toDouble() != kVersion) {
        out.status = Status::UnknownVersion;
        out.problem = QStringLiteral("version %1").arg(version.toDouble());
        return out;
    }
    const QJsonValue list = root.value(QStringLiteral("pairings"));
    if (!list.isArray()) {
        out.problem = QStringLiteral("no list of pairings");
        return out;
    }
    Reader reader;
    std::vector<PairingRecord> pairings;
    for (const QJsonValue& v : list.toArray()) {
        auto r = reader.pairing(v);
        if (!r) {
            out.problem = reader.problem;
            return out;
        }
        for (const PairingRecord& seen : pairings) {
            if (seen.isPairing(r->players[0], r->players[1])) {
                out.problem = QStringLiteral("a pairing appears twice");
                return out;
            }
        }
        pairings.push_back(std::move(*r));
    }
    out.status = Status::Read;
    out.book = RecordBook(std::move(pairings));
    return out;
}

} // namespace RecordsFile
