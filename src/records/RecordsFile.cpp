#include "RecordsFile.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace RecordsFile {

namespace {

// Longer than any date and time the program writes ("2024-05-01T20:15:00.000Z" and an
// offset): a longer text is no date, and is not handed to the parser.
constexpr qsizetype kMaxDateLength = 40;

QJsonArray pairOf(const std::array<int, 2>& values) {
    return QJsonArray{values[0], values[1]};
}

QString dateText(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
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

QJsonArray historyArray(const std::vector<HistoryEntry>& history) {
    QJsonArray list;
    for (const HistoryEntry& e : history) {
        QJsonObject o;
        o.insert(QStringLiteral("ended"), dateText(e.ended));
        if (e.kind == HistoryEntry::Kind::Solo) {
            o.insert(QStringLiteral("turns"), e.turns);
        } else {
            o.insert(QStringLiteral("pairs"), pairOf(e.pairs));
            if (e.network)
                o.insert(QStringLiteral("network"), true);
            if (e.kind == HistoryEntry::Kind::LeftUnfinished)
                o.insert(QStringLiteral("leftBy"), e.leaver);
        }
        list.append(o);
    }
    return list;
}

QByteArray pairingText(const PairingRecord& r) {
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
    // The same for what came with the history: a record read from an older file is written
    // back byte for byte as it was read.
    if (r.leftUnfinished[0] > 0 || r.leftUnfinished[1] > 0)
        o.insert(QStringLiteral("leftUnfinished"), pairOf(r.leftUnfinished));
    if (!r.history.empty())
        o.insert(QStringLiteral("history"), historyArray(r.history));
    o.insert(QStringLiteral("lastPlayed"), dateText(r.lastPlayed));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray soloText(const SoloRecord& r) {
    QJsonObject o;
    o.insert(QStringLiteral("player"), playerObject(r.player));
    o.insert(QStringLiteral("games"), r.games);
    o.insert(QStringLiteral("bestTurns"), r.bestTurns);
    if (!r.history.empty())
        o.insert(QStringLiteral("history"), historyArray(r.history));
    o.insert(QStringLiteral("lastPlayed"), dateText(r.lastPlayed));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Reading stops at the first fault; `problem` names it. A record that cutting its names
// made the same as another, or made its two players one, is passed over: `passedOver` says
// so, without a problem.
class Reader {
public:
    QString problem;
    bool passedOver = false;
    // Whether a name of the latest record read was cut.
    bool cut = false;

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

    std::optional<QDateTime> date(const QJsonValue& v, const QString& what) {
        const QString text = v.toString();
        QDateTime when;
        if (text.size() <= kMaxDateLength)
            when = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!when.isValid())
            return fail<QDateTime>(what + QStringLiteral(" is not a date and time"));
        return when.toUTC();
    }

    std::optional<PlayerIdentity> player(const QJsonValue& v) {
        const QJsonObject o = v.toObject();
        const QString kind = o.value(QStringLiteral("kind")).toString();
        const QJsonValue name = o.value(QStringLiteral("name"));
        if (!v.isObject() || !name.isString() || name.toString().isEmpty())
            return fail<PlayerIdentity>(QStringLiteral("a player has no name"));
        // A name of megabytes (a file written elsewhere) costs no more to show or compare
        // than a name the game itself gives.
        const QString whole = name.toString();
        const QString kept = recordedName(whole);
        cut = cut || kept.size() < whole.size();
        if (kind == QLatin1String("person"))
            return PlayerIdentity::person(kept);
        if (kind != QLatin1String("computer"))
            return fail<PlayerIdentity>(QStringLiteral("a player is neither person nor computer"));
        const auto skill = count(o.value(QStringLiteral("skill")), QStringLiteral("skill"));
        if (!skill)
            return std::nullopt;
        if (*skill > 10)
            return fail<PlayerIdentity>(QStringLiteral("a skill is above 10"));
        return PlayerIdentity::machine(kept, *skill);
    }

    std::optional<HistoryEntry> entry(const QJsonValue& v, bool solo) {
        if (!v.isObject())
            return fail<HistoryEntry>(QStringLiteral("a history entry is not an object"));
        const QJsonObject o = v.toObject();
        const auto ended = date(o.value(QStringLiteral("ended")), QStringLiteral("ended"));
        if (!ended)
            return std::nullopt;
        if (solo) {
            const auto turns = count(o.value(QStringLiteral("turns")), QStringLiteral("turns"));
            if (!turns)
                return std::nullopt;
            if (*turns == 0)
                return fail<HistoryEntry>(QStringLiteral("a game alone took no turn"));
            return HistoryEntry::solo(*ended, *turns);
        }
        const auto pairs = countPair(o, QStringLiteral("pairs"));
        if (!pairs)
            return std::nullopt;
        if (static_cast<qint64>((*pairs)[0]) + (*pairs)[1] > kPairsInADeal)
            return fail<HistoryEntry>(QStringLiteral("an entry holds more pairs than a deal"));
        const QJsonValue network = o.value(QStringLiteral("network"));
        if (!network.isUndefined() && !network.isBool())
            return fail<HistoryEntry>(QStringLiteral("network is not true or false"));
        const QJsonValue leftBy = o.value(QStringLiteral("leftBy"));
        if (leftBy.isUndefined())
            return HistoryEntry::game(*ended, *pairs, network.toBool());
        const auto side = count(leftBy, QStringLiteral("leftBy"));
        if (!side)
            return std::nullopt;
        if (*side > 1)
            return fail<HistoryEntry>(QStringLiteral("leftBy is not a side"));
        return HistoryEntry::left(*ended, *pairs, network.toBool(), *side);
    }

    std::optional<std::vector<HistoryEntry>> history(const QJsonObject& o, bool solo) {
        const QJsonValue v = o.value(QStringLiteral("history"));
        std::vector<HistoryEntry> entries;
        if (v.isUndefined())
            return entries;
        if (!v.isArray())
            return fail<std::vector<HistoryEntry>>(QStringLiteral("history is not a list"));
        // Only the latest are kept, and only they are read: a file may hold more (a newer
        // program may keep more) without costing more to read.
        const QJsonArray list = v.toArray();
        const qsizetype first = std::max<qsizetype>(0, list.size() - kHistoryLimit);
        entries.reserve(static_cast<size_t>(list.size() - first));
        for (qsizetype i = first; i < list.size(); ++i) {
            auto e = entry(list.at(i), solo);
            if (!e)
                return std::nullopt;
            entries.push_back(*e);
        }
        return entries;
    }

    std::optional<PairingRecord> pairing(const QJsonValue& v) {
        cut = false;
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
        if (!isRecordable(GameResult{.players = r.players})) {
            if (cut && (!r.players[0].computer || !r.players[1].computer))
                return passOver<PairingRecord>();
            return fail<PairingRecord>(
                QStringLiteral("a pairing has no person or one player twice"));
        }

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
        // Written only by programs that keep a history, each only when there is something.
        if (o.contains(QStringLiteral("leftUnfinished"))) {
            const auto left = countPair(o, QStringLiteral("leftUnfinished"));
            if (!left)
                return std::nullopt;
            r.leftUnfinished = *left;
        }
        auto history = this->history(o, false);
        if (!history)
            return std::nullopt;
        r.history = std::move(*history);

        const auto lastPlayed =
            date(o.value(QStringLiteral("lastPlayed")), QStringLiteral("lastPlayed"));
        if (!lastPlayed)
            return std::nullopt;
        r.lastPlayed = *lastPlayed;
        return r;
    }

    std::optional<SoloRecord> solo(const QJsonValue& v) {
        cut = false;
        if (!v.isObject())
            return fail<SoloRecord>(QStringLiteral("a record alone is not an object"));
        const QJsonObject o = v.toObject();
        SoloRecord r;
        const auto who = player(o.value(QStringLiteral("player")));
        if (!who)
            return std::nullopt;
        if (who->computer)
            return fail<SoloRecord>(QStringLiteral("a computer alone"));
        r.player = *who;
        const auto games = count(o.value(QStringLiteral("games")), QStringLiteral("games"));
        const auto best =
            games ? count(o.value(QStringLiteral("bestTurns")), QStringLiteral("bestTurns"))
                  : std::nullopt;
        if (!best)
            return std::nullopt;
        if ((*games == 0) != (*best == 0))
            return fail<SoloRecord>(QStringLiteral("bestTurns does not go with games"));
        r.games = *games;
        r.bestTurns = *best;
        auto history = this->history(o, true);
        if (!history)
            return std::nullopt;
        r.history = std::move(*history);
        const auto lastPlayed =
            date(o.value(QStringLiteral("lastPlayed")), QStringLiteral("lastPlayed"));
        if (!lastPlayed)
            return std::nullopt;
        r.lastPlayed = *lastPlayed;
        return r;
    }

private:
    template <typename T> std::optional<T> fail(const QString& why) {
        if (problem.isEmpty())
            problem = why;
        return std::nullopt;
    }
    template <typename T> std::optional<T> passOver() {
        passedOver = true;
        return std::nullopt;
    }
};

// Who a player is, as text that only the same player has.
QString playerKey(const PlayerIdentity& who) {
    return who.computer ? QStringLiteral("c%1:").arg(who.skill) + who.name
                        : QStringLiteral("p:") + who.name;
}

// The same text for a pairing in either order of its players.
QString recordKey(const PairingRecord& r) {
    QString one = playerKey(r.players[0]);
    QString two = playerKey(r.players[1]);
    if (two < one)
        std::swap(one, two);
    // The first's length in front, so no two pairings of names make the same text.
    return QString::number(one.size()) + u':' + one + two;
}

QString recordKey(const SoloRecord& r) {
    return playerKey(r.player);
}

// The records of one list read in order. A record of the same players as an earlier one is a
// fault, unless cutting a name made it so: then the earlier (more recent) is kept. Each is
// looked up once, so a file of many thousand records takes no longer than its size.
template <typename Record, typename ReadOne>
std::optional<std::vector<Record>> readList(const QJsonArray& list, Reader& reader,
                                            ReadOne readOne) {
    std::vector<Record> records;
    QHash<QString, bool> seen; // whether the record of these players had a name cut
    for (const QJsonValue& v : list) {
        auto r = readOne(v);
        if (!r) {
            if (!reader.passedOver)
                return std::nullopt;
            reader.passedOver = false;
            continue;
        }
        const QString key = recordKey(*r);
        const auto earlier = seen.constFind(key);
        if (earlier != seen.cend()) {
            if (!*earlier && !reader.cut) {
                reader.problem = QStringLiteral("a record appears twice");
                return std::nullopt;
            }
            continue;
        }
        seen.insert(key, reader.cut);
        records.push_back(std::move(*r));
    }
    return records;
}

} // namespace

QByteArray encode(const RecordBook& book, qsizetype cap, Kept& kept) {
    // The frame around the lists, then each record on its own, so the file can stop at the
    // last record that fits. The list of games alone is there only when there are some, so
    // a book without them is written as before they existed.
    const bool withSolos = !book.solos().empty();
    QJsonObject root;
    root.insert(QStringLiteral("format"), QString::fromLatin1(kFormat));
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("pairings"), QJsonArray());
    if (withSolos)
        root.insert(QStringLiteral("solo"), QJsonArray());
    const QByteArray frame = QJsonDocument(root).toJson(QJsonDocument::Compact);
    const QByteArray emptyPairings = QByteArrayLiteral("\"pairings\":[]");
    const QByteArray emptySolos = QByteArrayLiteral("\"solo\":[]");
    const qsizetype pairingsAt = frame.indexOf(emptyPairings) + emptyPairings.size() - 1;
    const qsizetype solosAt = withSolos ? frame.indexOf(emptySolos) + emptySolos.size() - 1 : 0;

    // The two lists together, the most recently played first (of equal times a pairing),
    // until one does not fit: what is dropped is what was played longest ago.
    const auto& pairings = book.pairings();
    const auto& solos = book.solos();
    QByteArray pairingList;
    QByteArray soloList;
    kept = {};
    qsizetype size = frame.size();
    while (kept.pairings < pairings.size() || kept.solos < solos.size()) {
        const bool solo = kept.pairings == pairings.size() ||
                          (kept.solos < solos.size() &&
                           solos[kept.solos].lastPlayed > pairings[kept.pairings].lastPlayed);
        const QByteArray one =
            solo ? soloText(solos[kept.solos]) : pairingText(pairings[kept.pairings]);
        QByteArray& list = solo ? soloList : pairingList;
        const qsizetype comma = list.isEmpty() ? 0 : 1;
        if (size + comma + one.size() > cap)
            break;
        if (comma)
            list += ',';
        list += one;
        size += comma + one.size();
        ++(solo ? kept.solos : kept.pairings);
    }
    QByteArray bytes = frame;
    // The later place first, so the earlier stays where it was.
    if (withSolos)
        bytes.insert(solosAt, soloList);
    bytes.insert(pairingsAt, pairingList);
    return bytes;
}

QByteArray encode(const RecordBook& book) {
    Kept kept;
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
    const QJsonValue soloList = root.value(QStringLiteral("solo"));
    if (!soloList.isUndefined() && !soloList.isArray()) {
        out.problem = QStringLiteral("solo is not a list");
        return out;
    }
    Reader reader;
    auto pairings = readList<PairingRecord>(list.toArray(), reader,
                                            [&](const QJsonValue& v) { return reader.pairing(v); });
    if (!pairings) {
        out.problem = reader.problem;
        return out;
    }
    auto solos = readList<SoloRecord>(soloList.toArray(), reader,
                                      [&](const QJsonValue& v) { return reader.solo(v); });
    if (!solos) {
        out.problem = reader.problem;
        return out;
    }
    out.status = Status::Read;
    out.book = RecordBook(std::move(*pairings), std::move(*solos));
    return out;
}

} // namespace RecordsFile
