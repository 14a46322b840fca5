// The wire format: every message survives a round trip, malformed bodies are refused with the
// right reason, names from the other side are plain text or refused (in a hello and in a found
// game's record alike) and our own are made plain, and the frame splitter copes with bytes as
// they arrive.
#include "DiscoveryTxt.h"
#include "FrameSplitter.h"
#include "Invitation.h"
#include "OptionValues.h"
#include "WireCodec.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QTest>
#include <QtEndian>

using namespace net;

// Qt Test keeps each table cell by its meta type, so both types need this before addColumn and
// QFETCH can carry them.
Q_DECLARE_METATYPE(net::Message)
Q_DECLARE_METATYPE(net::WireFault)

// A name from the wire is never longer than one a name box here takes.
static_assert(kNameLimit == kMaxNameLength);

namespace {

// The content is arbitrary: the rows that use this depend on the size and, in round trips, on
// getting the same bytes back.
QByteArray bytesOf(char fill, int size) {
    return QByteArray(size, fill);
}

// Entry i is filled with byte i, so the entries differ and a lost, repeated or swapped one shows
// up when messages are compared.
QList<QByteArray> hashes(int count, int size = kHashSize) {
    QList<QByteArray> list;
    for (int i = 0; i < count; ++i)
        list.append(bytesOf(char(i), size));
    return list;
}

// The base for most malformed rows, so it has to be valid itself. The name has a letter outside
// ASCII, which takes two bytes in UTF-8, and the ticket is left empty, so no key is written for
// it.
Hello sampleHello() {
    return Hello{1, 0, QStringLiteral("2.0.5"), QStringLiteral("Zoë"), PeerKind::Computer, 7, {}};
}

// The body of message with one field set to value (or removed, for an undefined value).
QByteArray withField(const Message& message, const QString& key, const QCborValue& value) {
    // Starting from a valid body and changing one key means the fault a row expects can come from
    // that key alone.
    QCborMap map = QCborValue::fromCbor(encodeBody(message)).toMap();
    // Inserting an undefined value would leave the key in the map, which is not the same thing as
    // a missing key.
    if (value.isUndefined())
        map.remove(key);
    else
        map.insert(key, value);
    return QCborValue(map).toCbor();
}

// Builds the frame by hand, without encodeFrame, so the two can be compared. The length counts the
// body alone and is big-endian: a body of 300 bytes gets 00 00 01 2c in front. The prefix starts
// uninitialized, which works because the four bytes of the quint32 fill it.
QByteArray framed(const QByteArray& body) {
    QByteArray prefix(kLengthPrefix, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), prefix.data());
    return prefix + body;
}

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once for
// each row it added. The column names given to addColumn must match the variable names in QFETCH.
class TestWireCodec : public QObject {
    Q_OBJECT

private slots:
    void everyMessageRoundTrips_data();
    void everyMessageRoundTrips();
    void malformedBodiesAreRefused_data();
    void malformedBodiesAreRefused();
    void namesFromTheWire_data();
    void namesFromTheWire();
    void ownNamesAreMadePlain_data();
    void ownNamesAreMadePlain();
    void framesAreCutAsBytesArrive();
    void anOversizedLengthBreaksTheStreamAtOnce();
};

void TestWireCodec::everyMessageRoundTrips_data() {
    QTest::addColumn<Message>("message");
    // Two UTF-16 code units for the card: 32 units in all.
    const QString longest = QString(kNameLimit - 2, QChar(u'x')) + QStringLiteral("\U0001F0A1");
    QTest::newRow("hello") << Message(sampleHello());
    QTest::newRow("hello, longest name")
        << Message(Hello{1, 65535, QStringLiteral("9"), longest, PeerKind::Person, 0, {}});
    // An invited guest's hello carries its ticket; a hello without one has no "ticket" key.
    QTest::newRow("hello with a ticket")
        << Message(Hello{2, 1, QStringLiteral("3.0"), QStringLiteral("Ana"), PeerKind::Person, 5,
                         bytesOf('k', kTicketBytes)});
    QTest::newRow("refuse: ticket") << Message(Refuse{RefuseReason::Ticket});
    QTest::newRow("welcome") << Message(Welcome{10, 0, 3, 60});
    QTest::newRow("refuse") << Message(Refuse{RefuseReason::Version});
    // The highest counter has to come through unchanged; a deal of 2^31 is refused in the
    // malformed table.
    QTest::newRow("dealStart") << Message(DealStart{kMaxCounter, bytesOf('h', kNonceSize)});
    QTest::newRow("dealAccept") << Message(DealAccept{0, bytesOf('g', kNonceSize)});
    // By far the largest body in this table: 52 hashes of 32 bytes, each with a two-byte CBOR
    // header, make 52 * 34 = 1768 bytes before the keys. It is the row that tests the size limit
    // in the round trip.
    QTest::newRow("commit") << Message(Commit{3, Side::Guest, hashes(kCardCount)});
    QTest::newRow("turn") << Message(Turn{3, 17, kCardCount});
    QTest::newRow("openPlace") << Message(OpenPlace{3, 17, 1, 52, bytesOf('s', kSaltSize)});
    QTest::newRow("openSlot") << Message(OpenSlot{3, 17, 52, 0, bytesOf('t', kSaltSize)});
    QTest::newRow("heartbeat") << Message(Heartbeat{});
    QTest::newRow("dealOffer") << Message(DealOffer{});
    QTest::newRow("dealAnswer") << Message(DealAnswer{true});
    QTest::newRow("bye") << Message(Bye{ByeReason::RuleBroken});
}

void TestWireCodec::everyMessageRoundTrips() {
    QFETCH(Message, message);
    const QByteArray body = encodeBody(message);
    // decodeBody refuses anything longer as Oversized, so the encoder must stay within the same
    // limit.
    QVERIFY(body.size() <= kMaxMessage);
    const DecodeResult result = decodeBody(body);
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QVERIFY(result.message == message);

    const QByteArray frame = encodeFrame(message);
    // A frame is the length and then exactly the bytes encodeBody gives, with nothing added or
    // encoded differently.
    QCOMPARE(frame, framed(body));
}

void TestWireCodec::malformedBodiesAreRefused_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<WireFault>("fault");
    const Message hello = sampleHello();
    const QByteArray good = encodeBody(hello);
    // Passed to withField, this value means that the key is to be removed.
    const QCborValue none(QCborValue::Undefined);
    const auto key = [](const char* name) {
        return QString::fromLatin1(name);
    };

    // No bytes at all count as a body cut short, not as something that is not a map.
    QTest::newRow("empty") << QByteArray() << WireFault::Truncated;
    QTest::newRow("truncated") << good.chopped(1) << WireFault::Truncated;
    // A zero byte is a complete CBOR integer, so a decoder that parsed first would report another
    // fault. Expecting Oversized pins down that the size is judged before the content.
    QTest::newRow("oversized") << QByteArray(kMaxMessage + 1, '\0') << WireFault::Oversized;
    // The added zero is itself a valid CBOR item, so the map before it is whole and the decoder
    // has to notice that input is left over.
    QTest::newRow("trailing bytes") << good + '\0' << WireFault::TrailingBytes;
    // 0xff is the CBOR break code, which means nothing outside an item of indefinite length.
    QTest::newRow("not CBOR") << QByteArray("\xff", 1) << WireFault::Malformed;
    // Arrays nested as deep as the size allows: refused without exhausting the stack.
    QTest::newRow("nested too deep") << QByteArray(kMaxMessage, '\x81') << WireFault::Malformed;
    // QCborValue writes text as valid UTF-8, so the bad text is patched in afterwards. The null
    // put in as the name is the byte f6 after the key; it is replaced by 62 c3 28, a text of two
    // bytes in which c3 opens a two-byte character and 28 cannot continue it.
    QTest::newRow("text not UTF-8") << withField(hello, key("name"), QCborValue(nullptr))
                                           .replace("\x64name\xf6", "\x64name\x62\xc3\x28")
                                    << WireFault::Malformed;
    // This is well-formed CBOR with nothing after it, so only the type of the outermost item is
    // wrong.
    QTest::newRow("not a map: array")
        << QCborValue(QCborArray{1, 2}).toCbor() << WireFault::NotAMap;
    QTest::newRow("not a map: text")
        << QCborValue(QStringLiteral("hello")).toCbor() << WireFault::NotAMap;
    // The message name is looked at before the fields, and a missing one is UnknownMessage, not
    // MissingKey. A number in its place, two rows down, is likewise not reported as WrongType.
    QTest::newRow("no message name")
        << withField(hello, key("t"), none) << WireFault::UnknownMessage;
    QTest::newRow("unknown message")
        << withField(hello, key("t"), QStringLiteral("shuffle")) << WireFault::UnknownMessage;
    QTest::newRow("message name a number")
        << withField(hello, key("t"), 1) << WireFault::UnknownMessage;
    // Unknown keys are refused and not skipped, so a field added to a message on one side only
    // makes the other side refuse it.
    QTest::newRow("extra key") << withField(hello, key("colour"), 1) << WireFault::ExtraKey;
    // A map of two entries, "t" twice (0xa2: map of 2; 0x61 't'; 0x69 "heartbeat").
    QTest::newRow("key twice") << QByteArray("\xa2\x61t\x69heartbeat\x61t\x69heartbeat")
                               << WireFault::ExtraKey;
    // The second key is the integer 1. It is reported by its type, not as an extra key.
    QTest::newRow("key not text")
        << QCborValue(QCborMap{{key("t"), key("heartbeat")}, {1, 1}}).toCbor()
        << WireFault::WrongType;
    QTest::newRow("missing key") << withField(hello, key("skill"), none) << WireFault::MissingKey;
    QTest::newRow("skill as text")
        << withField(hello, key("skill"), key("7")) << WireFault::WrongType;
    // The value equals a valid skill, but a CBOR float is not accepted where an integer belongs.
    QTest::newRow("skill as a float")
        << withField(hello, key("skill"), 7.0) << WireFault::WrongType;
    // CBOR keeps byte strings and text strings apart, and so does the decoder, even when the bytes
    // would be readable as text.
    QTest::newRow("name as bytes")
        << withField(hello, key("name"), QByteArray("Zoe")) << WireFault::WrongType;
    // Tag 32 marks a URI in CBOR. The tagged item is text inside, but the tag must not be ignored
    // to get at it.
    QTest::newRow("name tagged") << withField(hello, key("name"),
                                              QCborValue(QCborTag(32), key("http://x/")))
                                 << WireFault::WrongType;
    // A value of the right type outside its bounds is OutOfRange. The round trip accepts a skill
    // of 0, so -1 is the first value below the range.
    QTest::newRow("skill 11") << withField(hello, key("skill"), 11) << WireFault::OutOfRange;
    QTest::newRow("skill -1") << withField(hello, key("skill"), -1) << WireFault::OutOfRange;
    // Cut to 16 bits this would become 0 and pass, so the range has to be checked on the wide
    // integer.
    QTest::newRow("major 65536") << withField(hello, key("major"), 65536) << WireFault::OutOfRange;
    QTest::newRow("name empty") << withField(hello, key("name"), QString())
                                << WireFault::OutOfRange;
    QTest::newRow("name too long")
        << withField(hello, key("name"), QString(kNameLimit + 1, u'x')) << WireFault::OutOfRange;
    QTest::newRow("name with a line break")
        << withField(hello, key("name"), QStringLiteral("Zoë\nWins!")) << WireFault::OutOfRange;
    // Text of the right type with a word that is not in the list is OutOfRange, as with the
    // unknown side and bye reason below.
    QTest::newRow("kind unknown") << withField(hello, key("kind"), key("robot"))
                                  << WireFault::OutOfRange;

    const Message turn = Turn{1, 2, 3};
    QTest::newRow("place 0") << withField(turn, key("place"), 0) << WireFault::OutOfRange;
    // Places count from 1 to 52, and the round trip sends 52 itself. Cards count from 0, so there
    // 52 is already too high, as the card row below shows.
    QTest::newRow("place 53") << withField(turn, key("place"), 53) << WireFault::OutOfRange;
    // Narrowed to a signed 32-bit integer this would turn negative. The shift is done in qint64
    // because 2^31 does not fit an int.
    QTest::newRow("deal 2^31") << withField(turn, key("deal"), qint64(1) << 31)
                               << WireFault::OutOfRange;
    QTest::newRow("seq -1") << withField(turn, key("seq"), -1) << WireFault::OutOfRange;
    const Message slot = OpenSlot{1, 2, 3, 4, bytesOf('s', kSaltSize)};
    QTest::newRow("card 52") << withField(slot, key("card"), 52) << WireFault::OutOfRange;
    QTest::newRow("salt 31 bytes")
        << withField(slot, key("salt"), bytesOf('s', kSaltSize - 1)) << WireFault::OutOfRange;
    const Message start = DealStart{1, bytesOf('n', kNonceSize)};
    // The text is also far shorter than a nonce, yet the fault is WrongType: the type is judged
    // before the length.
    QTest::newRow("nonce as text")
        << withField(start, key("nonce"), key("n")) << WireFault::WrongType;
    const Message commit = Commit{1, Side::Host, hashes(kCardCount)};
    // The entries are text and not bytes, so two things are wrong. OutOfRange is expected, which
    // means the number of entries is checked before their types.
    QTest::newRow("51 hashes") << withField(commit, key("hashes"),
                                            QCborArray::fromStringList(QStringList(51, key("h"))))
                               << WireFault::OutOfRange;
    // The count is right and the first 51 hashes are sound; only the last is a byte short. A
    // decoder that checked just the first entry would let this through.
    QCborArray shortHash;
    for (const QByteArray& hash : hashes(kCardCount - 1))
        shortHash.append(hash);
    shortHash.append(bytesOf('h', kHashSize - 1));
    QTest::newRow("a hash of 31 bytes")
        << withField(commit, key("hashes"), shortHash) << WireFault::OutOfRange;
    // The value is as long as one hash, but a single byte string does not stand for a list.
    QTest::newRow("hashes not an array")
        << withField(commit, key("hashes"), bytesOf('h', 32)) << WireFault::WrongType;
    QTest::newRow("side unknown") << withField(commit, key("side"), key("X"))
                                  << WireFault::OutOfRange;
    QTest::newRow("gamesDelay 61")
        << withField(Welcome{}, key("gamesDelay"), 61) << WireFault::OutOfRange;
    QTest::newRow("matchDelay 11")
        << withField(Welcome{}, key("matchDelay"), 11) << WireFault::OutOfRange;
    // CBOR has its own true and false, and the integer 1 is not taken for true.
    QTest::newRow("accept as 1") << withField(DealAnswer{}, key("accept"), 1)
                                 << WireFault::WrongType;
    QTest::newRow("bye reason unknown")
        << withField(Bye{}, key("reason"), key("angry")) << WireFault::OutOfRange;
    QTest::newRow("heartbeat with a key")
        << withField(Heartbeat{}, key("at"), 1) << WireFault::ExtraKey;
    QTest::newRow("ticket too short")
        << withField(hello, key("ticket"), bytesOf('k', kTicketBytes - 1)) << WireFault::OutOfRange;
    // No ticket is written as no key at all. A key with empty bytes is refused, so there is only
    // one way to say that a hello has no ticket.
    QTest::newRow("ticket empty") << withField(hello, key("ticket"), QByteArray())
                                  << WireFault::OutOfRange;
    QTest::newRow("ticket as text")
        << withField(hello, key("ticket"), key("0123456789abcdef")) << WireFault::WrongType;
    // The ticket itself is well formed; it is the message that has no such key.
    QTest::newRow("ticket outside a hello")
        << withField(Welcome{}, key("ticket"), bytesOf('k', kTicketBytes)) << WireFault::ExtraKey;
}

void TestWireCodec::malformedBodiesAreRefused() {
    QFETCH(QByteArray, body);
    QFETCH(WireFault, fault);
    const DecodeResult result = decodeBody(body);
    QCOMPARE(result.fault, fault);
    // The reason is the text for people, and each refusal has to bring one along with its fault.
    QVERIFY(!result.reason.isEmpty());
}

void TestWireCodec::namesFromTheWire_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << QStringLiteral("Ann") << true;
    QTest::newRow("two words") << QStringLiteral("Ann Lee") << true;
    // The diaeresis is a separate combining mark here. It must be accepted and come back
    // uncomposed, since the name is compared with what was sent.
    QTest::newRow("accents, combined") << QStringLiteral("Zoe\u0308") << true;
    // Letters that run right to left are fine; it is the invisible characters which turn the
    // direction that are refused further down.
    QTest::newRow("Hebrew, right to left") << QStringLiteral("\u05D3\u05E0\u05D4") << true;
    QTest::newRow("Arabic, right to left") << QStringLiteral("\u0633\u0627\u0631\u0629") << true;
    QTest::newRow("Chinese") << QStringLiteral("\u674E\u534E") << true;
    // The limit counts UTF-16 code units, so the card takes two: 4 + 2 = 6 here.
    QTest::newRow("a card outside the BMP") << QStringLiteral("Ann \U0001F0A1") << true;
    QTest::newRow("32 characters") << QString(kNameLimit, u'x') << true;
    QTest::newRow("33 characters") << QString(kNameLimit + 1, u'x') << false;
    QTest::newRow("31 and one outside the BMP: 33 code units")
        << QString(kNameLimit - 1, u'x') + QStringLiteral("\U0001F0A1") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("three blanks") << QStringLiteral("   ") << false;
    QTest::newRow("ideographic spaces") << QStringLiteral("\u3000\u3000") << false;
    // Unicode classes the blank Braille pattern as a symbol, not a space, so a test for spaces
    // alone would miss a name that shows nothing.
    QTest::newRow("blank Braille patterns") << QStringLiteral("\u2800\u2800") << false;
    QTest::newRow("a line feed") << QStringLiteral("Ann\nWins!") << false;
    QTest::newRow("a line separator, U+2028") << QStringLiteral("Ann\u2028Wins!") << false;
    QTest::newRow("a paragraph separator, U+2029") << QStringLiteral("Ann\u2029Wins!") << false;
    // The override makes what follows it display backwards, so the digits and letters after Bob
    // would appear as the word "at" and a network address.
    QTest::newRow("a right-to-left override, U+202E")
        << QStringLiteral("Bob\u202E9.0.0.01 ta") << false;
    QTest::newRow("a right-to-left isolate, U+2067") << QStringLiteral("Bob\u2067x") << false;
    QTest::newRow("a left-to-right mark, U+200E") << QStringLiteral("Bob\u200E") << false;
    QTest::newRow("a zero-width space, U+200B") << QStringLiteral("Ann\u200B") << false;
    QTest::newRow("a zero-width joiner, U+200D") << QStringLiteral("A\u200Dnn") << false;
    // (A byte order mark at the start is dropped by the UTF-8 reader; inside, it is refused.)
    QTest::newRow("a zero-width no-break space, U+FEFF") << QStringLiteral("An\uFEFFn") << false;
    QTest::newRow("a soft hyphen, U+00AD") << QStringLiteral("An\u00ADn") << false;
    // Unicode counts this filler and the next one as letters although they show nothing, so they
    // cannot be refused by category alone.
    QTest::newRow("a Hangul filler, U+3164") << QStringLiteral("\u3164") << false;
    QTest::newRow("a Hangul choseong filler, U+115F") << QStringLiteral("Ann\u115F") << false;
    // Like the diaeresis accepted above, this is a nonspacing mark by category, so it too has to
    // be singled out. The same goes for the variation selector.
    QTest::newRow("a combining grapheme joiner, U+034F") << QStringLiteral("Ann\u034F") << false;
    QTest::newRow("a variation selector, U+FE0F") << QStringLiteral("Ann\uFE0F") << false;
    // This lies outside the BMP and is stored as two surrogates, so the check has to look at whole
    // code points.
    QTest::newRow("a tag character, U+E0041") << QStringLiteral("Ann\U000E0041") << false;
    QTest::newRow("private use, U+E000") << QStringLiteral("Ann\uE000") << false;
    QTest::newRow("unassigned, U+0378") << QStringLiteral("Ann\u0378") << false;
}

// A hello and a found game's record take a name by the same rule: plain text of at most the
// length a name box here holds, nothing invisible, nothing that breaks or turns the line.
void TestWireCodec::namesFromTheWire() {
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainLine(name, kNameLimit), plain);

    Hello hello = sampleHello();
    hello.name = name;
    // encodeBody has to pass the name on as it is. If it made names plain itself, the refused rows
    // would decode without a fault.
    const DecodeResult result = decodeBody(encodeBody(hello));
    QCOMPARE(result.ok(), plain);
    if (!plain)
        QCOMPARE(result.fault, WireFault::OutOfRange);

    // The record gives our own major version, so the name is the only thing in it that can be
    // refused.
    const TxtResult found =
        readGameTxt({QByteArrayLiteral("proto=") + QByteArray::number(kProtocolMajor) + ".0",
                     QByteArrayLiteral("name=") + name.toUtf8()});
    QCOMPARE(found.ok(), plain);
    if (!plain)
        QCOMPARE(found.fault, TxtFault::BadName);
    else
        QCOMPARE(found.game.playerName, name);
    // A plain name is left as it is when we send it ourselves.
    if (plain)
        QCOMPARE(wireName(name), name);
}

void TestWireCodec::ownNamesAreMadePlain_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plain") << QStringLiteral("Ann") << QStringLiteral("Ann");
    // Characters that separate become a space so that words do not run together, while invisible
    // ones are left out without a trace: the joiner row below gives "Ann", not "A nn".
    QTest::newRow("a line separator: a space")
        << QStringLiteral("Ann\u2028Lee") << QStringLiteral("Ann Lee");
    QTest::newRow("a tab: a space") << QStringLiteral("Ann\tLee") << QStringLiteral("Ann Lee");
    QTest::newRow("an override: left out")
        << QStringLiteral("\u202EBob\u202C") << QStringLiteral("Bob");
    QTest::newRow("a zero-width joiner: left out")
        << QStringLiteral("A\u200Dnn") << QStringLiteral("Ann");
    QTest::newRow("blanks at the ends: trimmed")
        << QStringLiteral("  Ann  ") << QStringLiteral("Ann");
    QTest::newRow("40 characters: 32") << QString(40, u'x') << QString(kNameLimit, u'x');
    // The 31 letters and the card make 33 code units. A cut at 32 would leave half a surrogate
    // pair, so the whole card goes and 31 units are sent.
    QTest::newRow("never cut inside a character")
        << QString(kNameLimit - 1, u'x') + QStringLiteral("\U0001F0A1")
        << QString(kNameLimit - 1, u'x');
    // The other side refuses an empty name, so when trimming leaves nothing a fixed name takes its
    // place.
    QTest::newRow("blanks only: the program's name")
        << QStringLiteral("   ") << QStringLiteral("Pairlore");
    // Here it is leaving characters out, not trimming, that empties the name, so emptiness must be
    // tested after both steps.
    QTest::newRow("invisible only: the program's name")
        << QStringLiteral("\u200B\u2060") << QStringLiteral("Pairlore");
}

// Our own hello and announcement carry a name the other side takes, whatever was typed here.
void TestWireCodec::ownNamesAreMadePlain() {
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QCOMPARE(wireName(typed), sent);
    // The same check the receiving side is held to in namesFromTheWire, applied to our own result.
    QVERIFY(isPlainLine(wireName(typed), kNameLimit));
    QCOMPARE(publishedName(typed), sent);
}

// Three frames arrive in one chunk, then a frame byte by byte, then a frame split inside its
// length: each body comes out whole, once, in order.
void TestWireCodec::framesAreCutAsBytesArrive() {
    const QList<Message> messages = {sampleHello(), Welcome{1, 2, 3, 4}, Heartbeat{},
                                     Commit{9, Side::Host, hashes(kCardCount)}, Bye{}};
    FrameSplitter splitter;
    QList<QByteArray> bodies;
    // One feed can complete several frames or none, so next() is called until it returns nothing.
    const auto drain = [&] {
        while (const std::optional<QByteArray> body = splitter.next())
            bodies.append(*body);
    };
    splitter.feed(encodeFrame(messages[0]) + encodeFrame(messages[1]) + encodeFrame(messages[2]));
    drain();
    QCOMPARE(bodies.size(), 3);
    // The view points at the loop variable, which holds another byte on the next pass, so this
    // works only if the splitter keeps its own copy of what it is fed.
    for (const char byte : encodeFrame(messages[3])) {
        splitter.feed(QByteArrayView(&byte, 1));
        drain();
    }
    const QByteArray last = encodeFrame(messages[4]);
    // Two bytes are half of the length prefix: no size can be read yet, and the count stays at 4.
    splitter.feed(last.first(2));
    drain();
    QCOMPARE(bodies.size(), 4);
    splitter.feed(last.sliced(2));
    drain();

    // The loop below indexes bodies by the size of messages, so this check has to come first; it
    // ends the test when a body is missing.
    QCOMPARE(bodies.size(), messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i)
        QVERIFY(decodeBody(bodies[i]).message == messages[i]);
    QCOMPARE(splitter.pending(), 0);
    QVERIFY(!splitter.broken());
}

// A length of kMaxMessage is waited for; one byte more breaks the stream as soon as the four
// length bytes are in, and nothing after it is kept.
void TestWireCodec::anOversizedLengthBreaksTheStreamAtOnce() {
    FrameSplitter largest;
    // The prefix announces the largest allowed body, but only ten bytes of it follow.
    largest.feed(framed(QByteArray(kMaxMessage, 'x')).first(kLengthPrefix + 10));
    QVERIFY(!largest.broken());
    QVERIFY(!largest.next());

    FrameSplitter oversized;
    QByteArray prefix(kLengthPrefix, Qt::Uninitialized);
    qToBigEndian(quint32(kMaxMessage + 1), prefix.data());
    // With three of the four length bytes the size is still unknown, so the stream must not be
    // judged yet.
    oversized.feed(prefix.first(3));
    QVERIFY(!oversized.broken());
    oversized.feed(prefix.sliced(3));
    // The feed of the fourth byte breaks the stream by itself, with no call to next().
    QVERIFY(oversized.broken());
    oversized.feed(QByteArray(100, 'x'));
    QCOMPARE(oversized.pending(), 0);
    QVERIFY(!oversized.next());

    // A good frame before it still comes out; the stream breaks when the length is reached.
    FrameSplitter afterGood;
    // At this point only the heartbeat's length is at the front of the buffer. The bad length
    // behind it is reached when next() takes the heartbeat out, and that same call marks the
    // stream as broken while still returning the good body.
    afterGood.feed(encodeFrame(Heartbeat{}) + prefix);
    QVERIFY(!afterGood.broken());
    QVERIFY(afterGood.next());
    QVERIFY(afterGood.broken());
    QVERIFY(!afterGood.next());
}

// The test needs an event loop at most, no display. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWireCodec)
#include "test_wire_codec.moc"
