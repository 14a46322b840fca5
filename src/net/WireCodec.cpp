// The wire format of the network game: messages to CBOR maps and back, within bounds.
#include "WireCodec.h"

#include "Invitation.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QSet>
#include <QtEndian>

#include <array>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace net {

namespace {

// Code points that break a line where they stand.
bool breaksLine(char32_t c) {
    const QChar::Category category = QChar::category(c);
    // Other_Control holds the tab and the other control codes as well as the line feed, so
    // isPlainLine() refuses a tab and plainLine() turns it into a space.
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// Code points that show nothing, or nothing a reader can tell apart: format characters (the
// bidirectional controls among them), surrogates, private use, unassigned, and the default-
// ignorable code points of other categories (the combining grapheme joiner, the Hangul fillers,
// the Khmer inherent vowels, the Mongolian and other variation selectors).
bool isInvisible(char32_t c) {
    // Other_NotAssigned follows the Unicode tables of the Qt in use: a character newer than those
    // tables counts as invisible here.
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        break;
    }
    // The switch lets these through because their categories are ordinary ones: U+3164, for
    // example, is a letter by category though it draws nothing. Hence the list by number.
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

// White space, and the Braille pattern with no dots, which looks like it.
bool isBlank(char32_t c) {
    // Blanks are allowed within a line, but isPlainLine() does not count them as something to see,
    // so a name made only of them fails.
    return QChar::isSpace(c) || c == 0x2800;
}

// The code point at `at` (a lone surrogate stands for itself) and how many code units it takes.
std::pair<char32_t, qsizetype> pointAt(const QString& text, qsizetype at) {
    // Needs at < text.size(). The count is 1 or 2, never 0, so loops that add it always move on.
    // The units D83D DE00 give {0x1F600, 2}; D83D alone gives {0xD83D, 1}, which isInvisible()
    // then catches as a surrogate.
    const QChar first = text.at(at);
    if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text.at(at + 1)), 2};
    return {first.unicode(), 1};
}

} // namespace

// Judges without changing anything. The limit counts UTF-16 code units, so a character outside the
// basic plane uses up two. Blanks at either end are accepted as long as one visible character
// stands somewhere; empty text is refused.
bool isPlainLine(const QString& text, int limit) {
    if (text.isEmpty() || text.size() > limit)
        return false;
    bool visible = false;
    for (qsizetype at = 0; at < text.size();) {
        const auto [point, units] = pointAt(text, at);
        if (breaksLine(point) || isInvisible(point))
            return false;
        visible = visible || !isBlank(point);
        at += units;
    }
    return visible;
}

// Repairs what isPlainLine() would refuse: each line-breaking code point becomes a space and
// invisible ones vanish. "Ann", carriage return, line feed, "Lee" thus comes out with two spaces
// in the middle. The result is empty when nothing visible remains. The limit must be at least 1.
QString plainLine(const QString& text, int limit) {
    QString plain;
    for (qsizetype at = 0; at < text.size();) {
        const auto [point, units] = pointAt(text, at);
        if (breaksLine(point))
            plain += u' ';
        else if (!isInvisible(point))
            plain += text.mid(at, units);
        at += units;
    }
    // Trimmed before the cut, so that spaces at the front do not use up the limit.
    plain = plain.trimmed();
    // Never cuts a surrogate pair in half. With limit 32, a high surrogate at index 31 has its
    // partner at index 32, so the text is cut to 31 units instead. Lone surrogates are already
    // gone from the loop above.
    if (plain.size() > limit)
        plain.truncate(plain.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
    // The cut may have landed just after a space, which would now stand at the end.
    plain = plain.trimmed();
    // Text of nothing but dotless Braille patterns survives trimmed(), as Qt does not count them
    // as space; this last check turns it into the empty string.
    return isPlainLine(plain, limit) ? plain : QString();
}

// The name we send must pass the other side's line() check in readMessage(), which refuses an
// empty one, so a name with nothing visible left is replaced by a fixed one.
QString wireName(const QString& name) {
    const QString plain = plainLine(name, kNameLimit);
    return plain.isEmpty() ? QStringLiteral("Pairlore") : plain;
}

namespace {

// A refused message, thrown inside the decoder and caught where it starts.
struct Refusal {
    WireFault fault;
    QString reason;
};

// Being noreturn, it lets functions with a result, such as choice() and readMessage(), end in a
// refusal without a return statement.
[[noreturn]] void refuse(WireFault fault, const QString& reason) {
    throw Refusal{fault, reason};
}

const QString kTypeKey = QStringLiteral("t");

// The order is part of the mapping: nameOf() uses the enum's value as the index, and readMessage()
// casts the index from choice() back to the enum. A text moved or inserted here without the same
// change in the enum would give the wrong meaning.
constexpr std::array kRefuseReasons = {"refused", "busy", "version", "ticket"};
constexpr std::array kByeReasons = {"exit", "windowClosed", "sessionEnded", "ruleBroken"};
constexpr std::array kKinds = {"person", "computer"};
// Side's values are the letters' codes, not indexes, so Commit maps by hand in both directions: 0
// is Host, 1 is Guest.
constexpr std::array kSides = {"H", "G"};

// The fields of one decoded map, each read with its type and range checked.
class Fields {
public:
    // keys must all be there; optional ones may be.
    Fields(const QCborMap& map, std::initializer_list<const char*> keys,
           std::initializer_list<const char*> optional = {})
        : m_map(map) {
        // All keys are checked before any value is read, so the getters can count on each required
        // key being there. A repeated key is refused rather than one of its values being picked.
        QSet<QString> seen;
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (!it.key().isString())
                refuse(WireFault::WrongType, QStringLiteral("a key that is not text"));
            const QString key = it.key().toString();
            if (seen.contains(key))
                refuse(WireFault::ExtraKey, QStringLiteral("key \"%1\" twice").arg(key));
            seen.insert(key);
            // The message name's key is accepted without being listed, since decodeOrThrow() has
            // already read it to choose the message.
            bool known = key == kTypeKey;
            for (const char* allowed : keys)
                known = known || key == QLatin1StringView(allowed);
            for (const char* allowed : optional)
                known = known || key == QLatin1StringView(allowed);
            if (!known)
                refuse(WireFault::ExtraKey, QStringLiteral("unknown key \"%1\"").arg(key));
        }
        // Missing keys are looked for last, so an unknown key is reported first: a bye with "x" in
        // place of "reason" fails as ExtraKey, not MissingKey.
        for (const char* key : keys) {
            if (!seen.contains(QLatin1StringView(key)))
                refuse(WireFault::MissingKey,
                       QStringLiteral("no \"%1\"").arg(QLatin1StringView(key)));
        }
    }

    // Both bounds are included. Another CBOR type is WrongType, while an integer outside the
    // bounds is OutOfRange; the number is never clamped.
    qint64 integer(const char* key, qint64 lowest, qint64 highest) const {
        const QCborValue value = field(key);
        if (!value.isInteger())
            wrongType(key, "an integer");
        const qint64 n = value.toInteger();
        if (n < lowest || n > highest)
            outOfRange(key);
        return n;
    }

    int smallInt(const char* key, int lowest, int highest) const {
        // The cast loses nothing, because the value already lies between two ints.
        return int(integer(key, lowest, highest));
    }

    bool boolean(const char* key) const {
        const QCborValue value = field(key);
        if (!value.isBool())
            wrongType(key, "true or false");
        return value.toBool();
    }

    QByteArray bytes(const char* key, qsizetype size) const {
        return checkedBytes(field(key), key, size);
    }

    // An optional key's bytes, empty when the key is not there.
    QByteArray optionalBytes(const char* key, qsizetype size) const {
        // Only an absent key gives the empty result. A key that is there must hold exactly size
        // bytes, or the whole message is refused.
        return m_map.contains(QLatin1StringView(key)) ? bytes(key, size) : QByteArray();
    }

    QString line(const char* key, int limit) const {
        const QCborValue value = field(key);
        if (!value.isString())
            wrongType(key, "text");
        const QString text = value.toString();
        // The other side's text is refused when it is not plain, not repaired as plainLine() would
        // do, so what is returned is exactly what was sent.
        if (!isPlainLine(text, limit))
            outOfRange(key);
        return text;
    }

    // The index of the text among names.
    template <size_t N> int choice(const char* key, const std::array<const char*, N>& names) const {
        const QCborValue value = field(key);
        if (!value.isString())
            wrongType(key, "text");
        const QString text = value.toString();
        // The match is exact, case included. Text not in the list throws, so the index is always
        // below N and can be cast to the enum the list stands for.
        for (size_t i = 0; i < N; ++i) {
            if (text == QLatin1StringView(names[i]))
                return int(i);
        }
        outOfRange(key);
    }

    QList<QByteArray> hashes(const char* key) const {
        const QCborValue value = field(key);
        if (!value.isArray())
            wrongType(key, "an array");
        const QCborArray array = value.toArray();
        // The count is checked before the items are copied: there must be exactly 52 entries, each
        // of kHashSize bytes. A bad entry is reported under the array's key, without its position.
        if (array.size() != kCardCount)
            outOfRange(key);
        QList<QByteArray> list;
        for (const QCborValue& item : array)
            list.append(checkedBytes(item, key, kHashSize));
        return list;
    }

private:
    QCborValue field(const char* key) const { return m_map.value(QLatin1StringView(key)); }

    static QByteArray checkedBytes(const QCborValue& value, const char* key, qsizetype size) {
        if (!value.isByteArray())
            wrongType(key, "bytes");
        QByteArray bytes = value.toByteArray();
        if (bytes.size() != size)
            outOfRange(key);
        return bytes;
    }

    [[noreturn]] static void wrongType(const char* key, const char* expected) {
        refuse(WireFault::WrongType, QStringLiteral("\"%1\" is not %2")
                                         .arg(QLatin1StringView(key), QLatin1StringView(expected)));
    }

    [[noreturn]] static void outOfRange(const char* key) {
        refuse(WireFault::OutOfRange,
               QStringLiteral("\"%1\" out of range").arg(QLatin1StringView(key)));
    }

    // A reference, not a copy: the map must outlive this object, as readMessage()'s parameter
    // does.
    const QCborMap& m_map;
};

template <size_t N, typename Enum>
QString nameOf(const std::array<const char*, N>& names, Enum value) {
    // There is no bounds check, so the enum's value, cast to size_t, must be below N.
    return QLatin1StringView(names[size_t(value)]);
}

QCborArray hashArray(const QList<QByteArray>& hashes) {
    QCborArray array;
    for (const QByteArray& hash : hashes)
        array.append(hash);
    return array;
}

// Each message's name and fields, written.
QCborMap fieldsOf(const Hello& m) {
    QCborMap map{
        {kTypeKey, QStringLiteral("hello")}, {QStringLiteral("major"), m.major},
        {QStringLiteral("minor"), m.minor},  {QStringLiteral("program"), m.program},
        {QStringLiteral("name"), m.name},    {QStringLiteral("kind"), nameOf(kKinds, m.kind)},
        {QStringLiteral("skill"), m.skill}};
    // An empty ticket is left out altogether: optionalBytes() reads an absent key as empty, but
    // wants a key that is there to hold kTicketBytes.
    if (!m.ticket.isEmpty())
        map.insert(QStringLiteral("ticket"), m.ticket);
    return map;
}
QCborMap fieldsOf(const Welcome& m) {
    return {{kTypeKey, QStringLiteral("welcome")},
            {QStringLiteral("matchDelay"), m.matchDelay},
            {QStringLiteral("noMatchDelay"), m.noMatchDelay},
            {QStringLiteral("selectionDelay"), m.selectionDelay},
            {QStringLiteral("gamesDelay"), m.gamesDelay}};
}
QCborMap fieldsOf(const Refuse& m) {
    return {{kTypeKey, QStringLiteral("refuse")},
            {QStringLiteral("reason"), nameOf(kRefuseReasons, m.reason)}};
}
QCborMap fieldsOf(const DealStart& m) {
    return {{kTypeKey, QStringLiteral("dealStart")},
            {QStringLiteral("deal"), m.deal},
            {QStringLiteral("nonce"), m.nonce}};
}
QCborMap fieldsOf(const DealAccept& m) {
    return {{kTypeKey, QStringLiteral("dealAccept")},
            {QStringLiteral("deal"), m.deal},
            {QStringLiteral("nonce"), m.nonce}};
}
QCborMap fieldsOf(const Commit& m) {
    return {{kTypeKey, QStringLiteral("commit")},
            {QStringLiteral("deal"), m.deal},
            {QStringLiteral("side"), nameOf(kSides, m.side == Side::Host ? 0 : 1)},
            {QStringLiteral("hashes"), hashArray(m.hashes)}};
}
QCborMap fieldsOf(const Turn& m) {
    return {{kTypeKey, QStringLiteral("turn")},
            {QStringLiteral("deal"), m.deal},
            {QStringLiteral("seq"), m.seq},
            {QStringLiteral("place"), m.place}};
}
QCborMap fieldsOf(const OpenPlace& m) {
    return {{kTypeKey, QStringLiteral("openPlace")}, {QStringLiteral("deal"), m.deal},
            {QStringLiteral("seq"), m.seq},          {QStringLiteral("place"), m.place},
            {QStringLiteral("slot"), m.slot},        {QStringLiteral("salt"), m.salt}};
}
QCborMap fieldsOf(const OpenSlot& m) {
    return {{kTypeKey, QStringLiteral("openSlot")}, {QStringLiteral("deal"), m.deal},
            {QStringLiteral("seq"), m.seq},         {QStringLiteral("slot"), m.slot},
            {QStringLiteral("card"), m.card},       {QStringLiteral("salt"), m.salt}};
}
QCborMap fieldsOf(const Heartbeat&) {
    return {{kTypeKey, QStringLiteral("heartbeat")}};
}
QCborMap fieldsOf(const DealOffer&) {
    return {{kTypeKey, QStringLiteral("dealOffer")}};
}
QCborMap fieldsOf(const DealAnswer& m) {
    return {{kTypeKey, QStringLiteral("dealAnswer")}, {QStringLiteral("accept"), m.accept}};
}
QCborMap fieldsOf(const Bye& m) {
    return {{kTypeKey, QStringLiteral("bye")},
            {QStringLiteral("reason"), nameOf(kByeReasons, m.reason)}};
}

// Each message's fields, read.
Message readMessage(const QString& type, const QCborMap& map) {
    if (type == QLatin1StringView("hello")) {
        // Building f checks the keys, then the braces read the values in the order written, so the
        // first bad field is the one reported. Any major up to 0xffff decodes: comparing versions
        // is not the codec's work.
        const Fields f(map, {"major", "minor", "program", "name", "kind", "skill"}, {"ticket"});
        return Hello{f.smallInt("major", 0, 0xffff),         f.smallInt("minor", 0, 0xffff),
                     f.line("program", kProgramLimit),       f.line("name", kNameLimit),
                     PeerKind(f.choice("kind", kKinds)),     f.smallInt("skill", 0, 10),
                     f.optionalBytes("ticket", kTicketBytes)};
    }
    if (type == QLatin1StringView("welcome")) {
        const Fields f(map, {"matchDelay", "noMatchDelay", "selectionDelay", "gamesDelay"});
        return Welcome{f.smallInt("matchDelay", 0, 10), f.smallInt("noMatchDelay", 0, 10),
                       f.smallInt("selectionDelay", 0, 10), f.smallInt("gamesDelay", 0, 60)};
    }
    if (type == QLatin1StringView("refuse")) {
        const Fields f(map, {"reason"});
        return Refuse{RefuseReason(f.choice("reason", kRefuseReasons))};
    }
    if (type == QLatin1StringView("dealStart")) {
        const Fields f(map, {"deal", "nonce"});
        return DealStart{f.integer("deal", 0, kMaxCounter), f.bytes("nonce", kNonceSize)};
    }
    if (type == QLatin1StringView("dealAccept")) {
        const Fields f(map, {"deal", "nonce"});
        return DealAccept{f.integer("deal", 0, kMaxCounter), f.bytes("nonce", kNonceSize)};
    }
    if (type == QLatin1StringView("commit")) {
        const Fields f(map, {"deal", "side", "hashes"});
        // choice() can only return 0 or 1 here, as other text throws, so the second branch means
        // "G" and nothing else.
        return Commit{f.integer("deal", 0, kMaxCounter),
                      f.choice("side", kSides) == 0 ? Side::Host : Side::Guest, f.hashes("hashes")};
    }
    if (type == QLatin1StringView("turn")) {
        const Fields f(map, {"deal", "seq", "place"});
        return Turn{f.integer("deal", 0, kMaxCounter), f.integer("seq", 0, kMaxCounter),
                    f.smallInt("place", 1, kCardCount)};
    }
    if (type == QLatin1StringView("openPlace")) {
        const Fields f(map, {"deal", "seq", "place", "slot", "salt"});
        return OpenPlace{f.integer("deal", 0, kMaxCounter), f.integer("seq", 0, kMaxCounter),
                         f.smallInt("place", 1, kCardCount), f.smallInt("slot", 1, kCardCount),
                         f.bytes("salt", kSaltSize)};
    }
    if (type == QLatin1StringView("openSlot")) {
        const Fields f(map, {"deal", "seq", "slot", "card", "salt"});
        return OpenSlot{f.integer("deal", 0, kMaxCounter), f.integer("seq", 0, kMaxCounter),
                        f.smallInt("slot", 1, kCardCount), f.smallInt("card", 0, kCardCount - 1),
                        f.bytes("salt", kSaltSize)};
    }
    if (type == QLatin1StringView("heartbeat")) {
        // Never read, but needed: its constructor refuses a heartbeat that carries any key besides
        // the message name.
        const Fields f(map, {});
        return Heartbeat{};
    }
    if (type == QLatin1StringView("dealOffer")) {
        const Fields f(map, {});
        return DealOffer{};
    }
    if (type == QLatin1StringView("dealAnswer")) {
        const Fields f(map, {"accept"});
        return DealAnswer{f.boolean("accept")};
    }
    if (type == QLatin1StringView("bye")) {
        const Fields f(map, {"reason"});
        return Bye{ByeReason(f.choice("reason", kByeReasons))};
    }
    // The name comes from the other side and may fill nearly the whole body, so the reason quotes
    // at most 40 characters of it.
    refuse(WireFault::UnknownMessage, QStringLiteral("unknown message \"%1\"").arg(type.left(40)));
}

Message decodeOrThrow(QByteArrayView body) {
    // Checked before parsing, so an oversized body costs no decoding work.
    if (body.size() > kMaxMessage)
        refuse(WireFault::Oversized, QStringLiteral("a message over %1 bytes").arg(kMaxMessage));
    QCborStreamReader reader(body.data(), body.size());
    const QCborValue value = QCborValue::fromCbor(reader);
    const QCborError error = reader.lastError();
    // Tested apart from other errors, so a body cut short is reported as Truncated and not as
    // Malformed.
    if (error.c == QCborError::EndOfFile)
        refuse(WireFault::Truncated, QStringLiteral("the message ends early"));
    if (error.c != QCborError::NoError)
        refuse(WireFault::Malformed, QStringLiteral("not CBOR: %1").arg(error.toString()));
    // fromCbor() reads one item and stops, so leftovers must be looked for. A heartbeat takes 13
    // bytes; with one byte added the offset is 13, the size 14, and the message is refused.
    if (reader.currentOffset() != body.size())
        refuse(WireFault::TrailingBytes, QStringLiteral("bytes after the message"));
    if (!value.isMap())
        refuse(WireFault::NotAMap, QStringLiteral("not a map"));
    const QCborMap map = value.toMap();
    const QCborValue type = map.value(kTypeKey);
    // An absent name reads as undefined, which is no string, so it ends here too; that is why
    // Fields need not ask for this key.
    if (!type.isString())
        refuse(WireFault::UnknownMessage, QStringLiteral("no message name"));
    return readMessage(type.toString(), map);
}

} // namespace

QByteArray encodeBody(const Message& message) {
    // The overload is picked by the type the variant holds, so a new message type does not compile
    // until it has its fieldsOf(). readMessage() gives no such help: its branch must be added by
    // hand.
    const QCborMap map = std::visit([](const auto& m) { return fieldsOf(m); }, message);
    return QCborValue(map).toCbor();
}

// The prefix counts the body alone. A heartbeat's 13 bytes go out as 00 00 00 0D and the body, 17
// bytes in all. For bodies up to kMaxMessage (00 00 40 00) the first byte is 0, which NetHost
// relies on to tell a plain connection from TLS.
QByteArray encodeFrame(const Message& message) {
    const QByteArray body = encodeBody(message);
    // May start uninitialized because the quint32 written next fills all four bytes; kLengthPrefix
    // must stay equal to that type's size.
    QByteArray frame(kLengthPrefix, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

// Takes one body without its length prefix. Only a Refusal becomes a fault; any other exception
// passes through to the caller.
DecodeResult decodeBody(QByteArrayView body) {
    try {
        return {decodeOrThrow(body), WireFault::None, {}};
    } catch (const Refusal& refusal) {
        // The Heartbeat only fills the message's place. Callers must look at the fault first, or a
        // refused message would pass for a real heartbeat.
        return {Heartbeat{}, refusal.fault, refusal.reason};
    }
}

} // namespace net
