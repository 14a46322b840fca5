// The invitation link: the form the maker writes, good links read to what they hold, malformed
// and hostile texts refused with the right fault, and invitations surviving a round trip.
#include "Invitation.h"

#include <QTest>

using namespace net;

// Checks the invitation text in both directions: what invitationLink writes, what readInvitation
// accepts or refuses, and that the two agree. The helpers build address bytes and link text around
// one fixed fingerprint and ticket, so a row can vary a single part and leave the rest good. Each
// *_data slot fills a table, and Qt Test runs the slot of the same name once per row, fetching the
// columns by name. The refused rows also pin down which fault is reported when a text has more
// than one thing wrong.
Q_DECLARE_METATYPE(net::Invitation)
Q_DECLARE_METATYPE(net::InvitationFault)

namespace {

// Byte i is start + i * step, cut to its low eight bits: the ticket begins 0x11, 0x2e, 0x4b.
// Values past 255 simply wrap, which gives varied bytes that are the same on every run.
QByteArray counting(int size, int start, int step) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(start + i * step));
    return bytes;
}

// Bytes whose base64url uses '-' and '_' (0xfb 0xff: 111110 111111) as well as letters and
// digits.
QByteArray fingerprint() {
    // The two fixed bytes count towards the size, so the filler is two shorter and the total stays
    // kFingerprintBytes.
    return QByteArray("\xfb\xff") + counting(kFingerprintBytes - 2, 0xf8, 37);
}

QByteArray ticket() {
    return counting(kTicketBytes, 0x11, 29);
}

// Trailing '=' is left out because the link form has none; the row "fingerprint padded" expects a
// padded key to be refused.
QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// These globals are initialised in the order they are written. linkWith() reads both, so kGood,
// which calls it, has to stay below them.
const QString kFingerprint = base64Url(fingerprint());
const QString kTicket = base64Url(ticket());

QByteArray ipv4(int a, int b, int c, int d) {
    const char bytes[] = {char(a), char(b), char(c), char(d)};
    return QByteArray(bytes, 4);
}

// An IPv6 address from its eight groups.
QByteArray ipv6(std::initializer_list<int> groups) {
    QByteArray ip;
    for (const int group : groups) {
        // High byte first, the network order: group 0x2001 becomes 0x20, 0x01. Nothing checks the
        // number of groups, so the caller must pass all eight to get 16 bytes.
        ip.append(char(group >> 8));
        ip.append(char(group & 0xff));
    }
    return ip;
}

// Both addresses come from blocks reserved for documentation, so they belong to no real host.
const QByteArray kDocV4 = ipv4(203, 0, 113, 7);
const QByteArray kDocV6 = ipv6({0x2001, 0xdb8, 0, 0, 0, 0, 0, 7});

// Nothing is validated here, so the same helper also builds the bad invitations that the maker
// must turn down.
Invitation invitation(const QList<InviteAddress>& addresses) {
    return Invitation{addresses, fingerprint(), ticket()};
}

// A link of the given addresses ("a=" parts) with the fingerprint and the ticket.
QString linkWith(const QString& addresses) {
    // The text goes in unchecked, so malformed addresses can be passed too. The '&' before it is
    // already here: several addresses are joined as "a=...&a=...", with no leading '&'.
    return QStringLiteral("pairlore://join?v=1&") + addresses + QStringLiteral("&k=") +
           kFingerprint + QStringLiteral("&t=") + kTicket;
}

const QString kGood = linkWith(QStringLiteral("a=203.0.113.7:52052"));

} // namespace

class TestInvitation : public QObject {
    Q_OBJECT

private slots:
    void writesItsDocumentedForm() {
        // Three addresses of both families show that they are written in the order of the list,
        // not sorted or grouped.
        const Invitation sample =
            invitation({{kDocV4, 52052}, {kDocV6, 52052}, {ipv4(192, 168, 1, 20), 4100}});
        QCOMPARE(invitationLink(sample),
                 QStringLiteral("pairlore://join?v=1&a=203.0.113.7:52052&a=[2001:db8::7]:52052"
                                "&a=192.168.1.20:4100&k=") +
                     kFingerprint + QStringLiteral("&t=") + kTicket);
        // 32 bytes are 256 bits, and at six bits a character that takes 43 characters without
        // padding.
        QCOMPARE(kFingerprint.size(), 43);
        // Guards the test data itself: without both characters in the fingerprint, the rows would
        // not show that the URL alphabet is used, and the standard base64 row below would have no
        // '_' to replace.
        QVERIFY(kFingerprint.contains(QLatin1Char('-')) && kFingerprint.contains(QLatin1Char('_')));
    }

    // IPv6 in its shortest form (the longest run of zero groups, the first of equal ones, and
    // never a single group, is "::"), read back to the same bytes.
    void writesIpv6Shortest_data() {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QString>("text");
        QTest::newRow("loopback") << ipv6({0, 0, 0, 0, 0, 0, 0, 1}) << "[::1]:9";
        // Groups 3 and 4 are a run of two zeros, groups 6 to 8 a run of three. Only the longer
        // becomes "::", and the shorter is written out as 0:0.
        QTest::newRow("longest run wins")
            << ipv6({0x2001, 0xdb8, 0, 0, 1, 0, 0, 0}) << "[2001:db8:0:0:1::]:9";
        // Two runs of two zeros: the first becomes "::" and the second stays 0:0, since a second
        // "::" would leave the lengths of both unknown.
        QTest::newRow("first of equal runs")
            << ipv6({0x2001, 0, 0, 1, 0, 0, 0xab, 1}) << "[2001::1:0:0:ab:1]:9";
        QTest::newRow("single zero kept")
            << ipv6({1, 0, 2, 3, 4, 5, 6, 7}) << "[1:0:2:3:4:5:6:7]:9";
        // Groups are in lower case without leading zeros: 0x12 is written 12, not 0012.
        QTest::newRow("no zeros") << ipv6({0xfe80, 0xabcd, 0x12, 3, 4, 5, 6, 0xffff})
                                  << "[fe80:abcd:12:3:4:5:6:ffff]:9";
    }
    void writesIpv6Shortest() {
        QFETCH(QByteArray, ip);
        QFETCH(QString, text);
        const InviteAddress address{ip, 9};
        QCOMPARE(inviteAddressText(address), text);
        // The expected text is read, not the maker's output, so the reader is checked against the
        // table on its own.
        const InvitationResult read = readInvitation(linkWith(QStringLiteral("a=") + text));
        QCOMPARE(read.fault, InvitationFault::None);
        QCOMPARE(read.invitation.addresses, QList<InviteAddress>{address});
    }

    void readsGoodLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Invitation>("expected");
        QTest::newRow("one IPv4") << kGood << invitation({{kDocV4, 52052}});
        // 1 and 65535 are the lowest and highest ports allowed; 0 and 65536 are among the refused
        // rows.
        QTest::newRow("IPv4 and IPv6, other ports")
            << linkWith(QStringLiteral("a=203.0.113.7:1&a=[2001:db8::7]:65535"))
            << invitation({{kDocV4, 1}, {kDocV6, 65535}});
        // The reader is wider than the writer: capitals and leading zeros up to four digits are
        // accepted, though the maker would write this address as 2001:db8::7.
        QTest::newRow("IPv6 in capitals, every group written")
            << linkWith(QStringLiteral("a=[2001:0DB8:0000:0:0:0:0:0007]:52052"))
            << invitation({{kDocV6, 52052}});
        // An address counts as repeated only when the port is the same as well.
        QTest::newRow("same address, two ports")
            << linkWith(QStringLiteral("a=203.0.113.7:1&a=203.0.113.7:2"))
            << invitation({{kDocV4, 1}, {kDocV4, 2}});
        // Only v has a fixed place, the first; here t and k come before a.
        QTest::newRow("keys after the version in any order")
            << QStringLiteral("pairlore://join?v=1&t=") + kTicket + QStringLiteral("&k=") +
                   kFingerprint + QStringLiteral("&a=203.0.113.7:52052")
            << invitation({{kDocV4, 52052}});
        // Whitespace is dropped at the two ends only. Inside the text it is a bad character, as
        // the row "followed by a sentence" shows.
        QTest::newRow("pasted with whitespace around")
            << QStringLiteral(" \t\n") + kGood + QStringLiteral("\r\n ")
            << invitation({{kDocV4, 52052}});
        QList<InviteAddress> eight;
        QString eightParts;
        for (int i = 1; i <= kMaxInvitationAddresses; ++i) {
            eight.append({ipv4(10, 0, 0, i), quint16(4000 + i)});
            eightParts += QStringLiteral("&a=10.0.0.%1:%2").arg(i).arg(4000 + i);
        }
        // mid(1) drops the first '&', which linkWith() already supplies. With it the query would
        // hold "&&", an empty part, and be refused as BadForm.
        QTest::newRow("eight addresses") << linkWith(eightParts.mid(1)) << invitation(eight);
    }
    void readsGoodLinks() {
        QFETCH(QString, text);
        QFETCH(Invitation, expected);
        const InvitationResult result = readInvitation(text);
        // The fault is compared first: a failed QCOMPARE leaves the function, so the log names the
        // fault instead of showing two invitations that differ.
        QCOMPARE(result.fault, InvitationFault::None);
        QVERIFY(result.ok());
        QCOMPARE(result.invitation, expected);
    }

    void refusesBadText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<InvitationFault>("fault");
        using F = InvitationFault;
        const QString a = QStringLiteral("a=203.0.113.7:52052");
        // The good fingerprint and ticket, added to rows about something else so that a missing
        // key cannot be the reason for the refusal.
        const QString kt = QStringLiteral("&k=") + kFingerprint + QStringLiteral("&t=") + kTicket;
        // Takes the whole query, for rows where the version or the set of keys is under test;
        // linkWith() always writes v=1, k and t.
        const auto link = [&](const QString& query) {
            return QStringLiteral("pairlore://join?") + query;
        };

        // Not a link of ours at all.
        QTest::newRow("empty") << QString() << F::NotALink;
        QTest::newRow("only whitespace") << QStringLiteral(" \n\t") << F::NotALink;
        QTest::newRow("other scheme")
            << QStringLiteral("https://join?v=1&") + a + kt << F::NotALink;
        // The scheme has to open the text; finding it further in does not make the text a link.
        QTest::newRow("javascript")
            << QStringLiteral("javascript:alert(1)//pairlore://join?v=1") << F::NotALink;
        // The scheme is compared with case, so capitals are not taken for it.
        QTest::newRow("scheme in capitals") << kGood.toUpper() << F::NotALink;
        QTest::newRow("in markup")
            << QStringLiteral("<b>") + kGood + QStringLiteral("</b>") << F::NotALink;
        // Words before the link make it no link at all, while words after it, in the next group,
        // give BadCharacter.
        QTest::newRow("inside a sentence")
            << QStringLiteral("join me: ") + kGood + QStringLiteral(" thanks") << F::NotALink;
        QTest::newRow("huge") << kGood + QStringLiteral("&a=") + QString(2000, QLatin1Char('1'))
                              << F::TooLong;
        // The text opens with the scheme and is full of spaces, yet the fault is TooLong, not
        // BadCharacter: the length is judged before the characters.
        QTest::newRow("huge whitespace inside")
            << QStringLiteral("pairlore:") + QString(kMaxInvitationLength, QLatin1Char(' ')) + kGood
            << F::TooLong;

        // Characters a link never holds, wherever they are.
        QTest::newRow("followed by a sentence")
            << kGood + QStringLiteral(" thanks") << F::BadCharacter;
        QTest::newRow("markup inside")
            << linkWith(QStringLiteral("a=<b>1.2.3.4</b>:5")) << F::BadCharacter;
        // '%' itself is refused, so nothing is ever percent-decoded: %5B does not become '[', nor
        // %61 the key a in the next row.
        QTest::newRow("percent-encoded bracket")
            << linkWith(QStringLiteral("a=%5B2001:db8::7%5D:52052")) << F::BadCharacter;
        QTest::newRow("percent-encoded key")
            << link(QStringLiteral("v=1&%61=1.2.3.4:5") + kt) << F::BadCharacter;
        QTest::newRow("control character")
            << linkWith(a + QChar(0x1b) + QStringLiteral("[2J")) << F::BadCharacter;
        // The nul is added as a QChar so that it really sits inside the string, where C-style
        // handling would cut the text short.
        QTest::newRow("nul inside")
            << linkWith(QStringLiteral("a=1.2.3.4") + QChar(0) + ":5") << F::BadCharacter;
        // U+FF14 is a digit to Unicode, and QChar::isDigit() accepts it, so a reader must test for
        // the ASCII digits themselves.
        QTest::newRow("fullwidth digit")
            << linkWith(QStringLiteral("a=1.2.3.\uFF14:5")) << F::BadCharacter;
        QTest::newRow("right-to-left override")
            << linkWith(QStringLiteral("a=1.2.3.4:5\u202E")) << F::BadCharacter;
        QTest::newRow("fragment") << kGood + QStringLiteral("#x") << F::BadCharacter;
        QTest::newRow("zone in an IPv6 address")
            << linkWith(QStringLiteral("a=[fe80::1%eth0]:5")) << F::BadCharacter;
        QTest::newRow("plus for a space")
            << linkWith(QStringLiteral("a=1.2.3.4:+5")) << F::BadCharacter;

        // The frame around the keys.
        QTest::newRow("no slashes") << QStringLiteral("pairlore:join?v=1&") + a + kt << F::BadForm;
        QTest::newRow("other action")
            << QStringLiteral("pairlore://host?v=1&") + a + kt << F::BadForm;
        QTest::newRow("empty part") << link(QStringLiteral("v=1&&") + a + kt) << F::BadForm;
        QTest::newRow("trailing ampersand") << kGood + QStringLiteral("&") << F::BadForm;
        QTest::newRow("part without value sign")
            << link(QStringLiteral("v=1&") + a + kt + "&x") << F::BadForm;

        // The version.
        QTest::newRow("no query") << QStringLiteral("pairlore://join?") << F::BadVersion;
        // The version has to be the first part. Without one, or with v=1 after an address as in
        // the next row, the fault is BadVersion.
        QTest::newRow("no version") << link(a + kt) << F::BadVersion;
        QTest::newRow("version not first")
            << link(a + QStringLiteral("&v=1") + kt) << F::BadVersion;
        QTest::newRow("version with a leading zero")
            << link(QStringLiteral("v=01&") + a + kt) << F::BadVersion;
        QTest::newRow("version not a number")
            << link(QStringLiteral("v=one&") + a + kt) << F::BadVersion;
        // Twenty nines do not fit in 64 bits. An overflow has to count as a malformed number, not
        // wrap round to some other version.
        QTest::newRow("version huge")
            << link(QStringLiteral("v=99999999999999999999&") + a + kt) << F::BadVersion;
        // The key p is unknown here, yet the fault is OtherVersion: the version is settled before
        // the other keys, so a newer link is told apart from a broken one.
        QTest::newRow("newer version")
            << link(QStringLiteral("v=2&") + a + kt + "&p=whatever") << F::OtherVersion;
        // Zero is a well-formed number, so this is another version and not a malformed one.
        QTest::newRow("version zero") << link(QStringLiteral("v=0&") + a + kt) << F::OtherVersion;

        // Keys.
        QTest::newRow("unknown key") << kGood + QStringLiteral("&name=Eve") << F::UnknownKey;
        QTest::newRow("key in capitals")
            << link(QStringLiteral("v=1&A=1.2.3.4:5") + kt) << F::UnknownKey;
        QTest::newRow("empty key") << kGood + QStringLiteral("&=x") << F::BadForm;
        // v is a known key, so a second one is a duplicate, not an unknown key.
        QTest::newRow("version twice") << kGood + QStringLiteral("&v=1") << F::Duplicate;
        QTest::newRow("fingerprint twice")
            << kGood + QStringLiteral("&k=") + kFingerprint << F::Duplicate;
        QTest::newRow("ticket twice") << kGood + QStringLiteral("&t=") + kTicket << F::Duplicate;
        QTest::newRow("same address twice")
            << linkWith(a + QStringLiteral("&") + a) << F::Duplicate;
        // Duplicates are found by the address bytes, not by the spelling: both parts are
        // 2001:db8::7 with port 5.
        QTest::newRow("same IPv6 written two ways")
            << linkWith(QStringLiteral("a=[2001:db8::7]:5&a=[2001:DB8:0:0:0:0:0:7]:5"))
            << F::Duplicate;

        // Addresses: literal, one can connect to, and a port.
        const auto address = [&](const char* text) {
            return linkWith(QStringLiteral("a=") + QLatin1StringView(text));
        };
        // Names are refused outright, even localhost, so reading a link never needs a lookup.
        QTest::newRow("host name") << address("example.org:52052") << F::BadAddress;
        QTest::newRow("localhost") << address("localhost:52052") << F::BadAddress;
        QTest::newRow("IPv6 host name in brackets")
            << address("[example.org]:52052") << F::BadAddress;
        QTest::newRow("empty address") << linkWith(QStringLiteral("a=")) << F::BadAddress;
        QTest::newRow("three parts") << address("1.2.3:5") << F::BadAddress;
        QTest::newRow("five parts") << address("1.2.3.4.5:5") << F::BadAddress;
        QTest::newRow("part over 255") << address("1.2.3.256:5") << F::BadAddress;
        // Some parsers read 010 as octal, which is 8, and others as 10. Refusing the leading zero
        // leaves a single meaning.
        QTest::newRow("leading zero (octal elsewhere)") << address("010.0.0.1:5") << F::BadAddress;
        QTest::newRow("one number") << address("3405803783:5") << F::BadAddress;
        QTest::newRow("hex part") << address("0x7f.0.0.1:5") << F::BadAddress;
        QTest::newRow("IPv4 in brackets") << address("[203.0.113.7]:5") << F::BadAddress;
        // Without brackets the last colon could belong to the address or to the port.
        QTest::newRow("IPv6 without brackets") << address("2001:db8::7:52052") << F::BadAddress;
        QTest::newRow("IPv6 unclosed bracket") << address("[2001:db8::7:52052") << F::BadAddress;
        QTest::newRow("IPv6 two gaps") << address("[2001::db8::7]:5") << F::BadAddress;
        // Without "::" there must be exactly eight groups, so nine and seven are both refused.
        QTest::newRow("IPv6 nine groups") << address("[1:2:3:4:5:6:7:8:9]:5") << F::BadAddress;
        QTest::newRow("IPv6 seven groups") << address("[1:2:3:4:5:6:7]:5") << F::BadAddress;
        // Four groups on each side already make eight, which leaves nothing for "::" to stand for.
        QTest::newRow("IPv6 gap with eight groups")
            << address("[1:2:3:4::5:6:7:8]:5") << F::BadAddress;
        QTest::newRow("IPv6 five hex digits") << address("[2001:db8::12345]:5") << F::BadAddress;
        QTest::newRow("IPv6 three colons") << address("[2001:::7]:5") << F::BadAddress;
        QTest::newRow("IPv6 single leading colon") << address("[:1::7]:5") << F::BadAddress;
        QTest::newRow("IPv6 with dotted IPv4") << address("[::ffff:1.2.3.4]:5") << F::BadAddress;
        // From here to the mapped address the literals are well formed but name nothing a player
        // could connect to as a single host, or hide another family.
        QTest::newRow("IPv4 unspecified") << address("0.0.0.0:5") << F::BadAddress;
        QTest::newRow("IPv4 this network") << address("0.1.2.3:5") << F::BadAddress;
        QTest::newRow("IPv4 multicast") << address("224.0.0.251:5") << F::BadAddress;
        QTest::newRow("IPv4 broadcast") << address("255.255.255.255:5") << F::BadAddress;
        QTest::newRow("IPv6 unspecified") << address("[::]:5") << F::BadAddress;
        QTest::newRow("IPv6 multicast") << address("[ff02::fb]:5") << F::BadAddress;
        QTest::newRow("IPv6 mapped IPv4") << address("[::ffff:cb00:7107]:5") << F::BadAddress;
        QTest::newRow("port 0") << address("203.0.113.7:0") << F::BadPort;
        // One past the largest port; cut to 16 bits it would become 0, so the range has to be
        // checked before narrowing.
        QTest::newRow("port 65536") << address("203.0.113.7:65536") << F::BadPort;
        QTest::newRow("port with a leading zero") << address("203.0.113.7:080") << F::BadPort;
        QTest::newRow("port huge") << address("203.0.113.7:99999999999") << F::BadPort;
        // A good address with its port missing is a fault of the port, not of the address.
        QTest::newRow("no port") << address("203.0.113.7") << F::BadPort;
        QTest::newRow("empty port") << address("203.0.113.7:") << F::BadPort;
        QTest::newRow("IPv6 no port") << address("[2001:db8::7]") << F::BadPort;
        QTest::newRow("IPv6 port without colon") << address("[2001:db8::7]52052") << F::BadPort;
        QTest::newRow("two ports") << address("203.0.113.7:5:6") << F::BadPort;
        QTest::newRow("negative port") << address("203.0.113.7:-5") << F::BadPort;
        // One address over the limit, all of them different, so that the count is at fault and not
        // a duplicate.
        QString nine;
        for (int i = 1; i <= kMaxInvitationAddresses + 1; ++i)
            nine += QStringLiteral("&a=10.0.0.%1:5").arg(i);
        QTest::newRow("nine addresses") << linkWith(nine.mid(1)) << F::TooManyAddresses;
        QTest::newRow("no address") << link(QStringLiteral("v=1") + kt) << F::NoAddress;

        // The fingerprint and the ticket.
        const QString at = QStringLiteral("&t=") + kTicket;
        const QString ak = a + QStringLiteral("&k=") + kFingerprint;
        // A missing key gets the same fault as a malformed one; the ticket below works the same
        // way.
        QTest::newRow("no fingerprint")
            << link(QStringLiteral("v=1&") + a + at) << F::BadFingerprint;
        // 31 bytes give 42 characters and the 33 of the next row give 44, so both sides of the
        // right size are tried.
        QTest::newRow("fingerprint a byte short")
            << link(QStringLiteral("v=1&") + a + "&k=" + base64Url(fingerprint().chopped(1)) + at)
            << F::BadFingerprint;
        QTest::newRow("fingerprint a byte long")
            << link(QStringLiteral("v=1&") + a + "&k=" + base64Url(fingerprint() + 'x') + at)
            << F::BadFingerprint;
        // The added '=' belongs to the value of k, so the fault is the fingerprint's and not the
        // form's.
        QTest::newRow("fingerprint padded")
            << link(QStringLiteral("v=1&") + a + "&k=" + kFingerprint + "=" + at)
            << F::BadFingerprint;
        // Every hex digit is also a base64url letter or digit, so the alphabet cannot catch this:
        // the 64 characters would decode to 48 bytes, and the size gives it away.
        QTest::newRow("fingerprint in hex")
            << link(QStringLiteral("v=1&") + a +
                    "&k=" + QString::fromLatin1(fingerprint().toHex()) + at)
            << F::BadFingerprint;
        QString otherSpelling = kFingerprint; // the same bytes with unused low bits set
        // 43 characters carry 258 bits for 256 bits of data, so the last two must be zero. Here
        // the last character is 'k' (36, binary 100100) and becomes 'l' (37, 100101). A lenient
        // decoder would return the same bytes, giving one fingerprint several spellings.
        otherSpelling.back() = QChar(char16_t(otherSpelling.back().unicode() + 1));
        QTest::newRow("fingerprint with stray low bits")
            << link(QStringLiteral("v=1&") + a + "&k=" + otherSpelling + at) << F::BadFingerprint;
        QString standardBase64 = kFingerprint; // '/' and '+' in place of '_' and '-'
        // Only '_' is replaced. '/' may appear in a link, so the text gets as far as the
        // fingerprint check, whereas a '+' would already stop it as BadCharacter.
        standardBase64.replace(QLatin1Char('_'), QLatin1Char('/'));
        QTest::newRow("fingerprint in standard base64")
            << link(QStringLiteral("v=1&") + a + "&k=" + standardBase64 + at) << F::BadFingerprint;
        // The last character is swapped for the dot, so the length stays 43 and only the alphabet
        // is wrong.
        QTest::newRow("fingerprint with a dot")
            << link(QStringLiteral("v=1&") + a + "&k=" + kFingerprint.chopped(1) + "." + at)
            << F::BadFingerprint;
        QTest::newRow("no ticket") << link(QStringLiteral("v=1&") + ak) << F::BadTicket;
        QTest::newRow("empty ticket") << link(QStringLiteral("v=1&") + ak + "&t=") << F::BadTicket;
        // Valid base64url, but of the wrong length for a ticket: the two values cannot stand in
        // for each other.
        QTest::newRow("ticket the fingerprint's size")
            << link(QStringLiteral("v=1&") + ak + "&t=" + kFingerprint) << F::BadTicket;
    }
    void refusesBadText() {
        QFETCH(QString, text);
        QFETCH(InvitationFault, fault);
        const InvitationResult result = readInvitation(text);
        // Only the fault and ok() are checked; what the result's invitation holds after a refusal
        // is not fixed by this test.
        QCOMPARE(result.fault, fault);
        QVERIFY(!result.ok());
    }

    void roundTrip_data() {
        QTest::addColumn<Invitation>("original");
        QTest::newRow("one IPv4") << invitation({{kDocV4, 52052}});
        QTest::newRow("one IPv6 loopback") << invitation({{ipv6({0, 0, 0, 0, 0, 0, 0, 1}), 1}});
        // IPv6 comes first and the families are mixed, so a maker or reader that sorted or grouped
        // the addresses would fail the comparison.
        QTest::newRow("IPv6 before IPv4") << invitation(
            {{kDocV6, 65535}, {kDocV4, 52052}, {ipv6({0xfe80, 0, 0, 0, 1, 2, 3, 4}), 4100}});
        QList<InviteAddress> eight;
        // Every group has four digits and none is zero, so "::" shortens nothing, and every port
        // has five digits. This makes the addresses as long as they can be written.
        for (int i = 0; i < kMaxInvitationAddresses; ++i)
            eight.append(
                {ipv6({0xfd00 + i, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff}),
                 quint16(65535 - i)});
        QTest::newRow("eight longest addresses") << Invitation{
            eight, QByteArray(kFingerprintBytes, '\xff'), QByteArray(kTicketBytes, '\0')};
    }
    void roundTrip() {
        QFETCH(Invitation, original);
        const QString link = invitationLink(original);
        // The maker answers an invitation it will not write with an empty string, so this catches
        // a refusal before the reader is blamed for it.
        QVERIFY(!link.isEmpty());
        // Matters most for the row of longest addresses: if that link went over the limit, the
        // reader would refuse a valid invitation as TooLong.
        QVERIFY(link.size() <= kMaxInvitationLength);
        const InvitationResult back = readInvitation(link);
        QCOMPARE(back.fault, InvitationFault::None);
        QCOMPARE(back.invitation, original);
    }

    // The maker writes no link a reader would refuse.
    void makesNoLinkOfABadInvitation_data() {
        QTest::addColumn<Invitation>("bad");
        QTest::newRow("no address") << invitation({});
        QList<InviteAddress> nine;
        for (int i = 1; i <= kMaxInvitationAddresses + 1; ++i)
            nine.append({ipv4(10, 0, 0, i), 5});
        QTest::newRow("nine addresses") << invitation(nine);
        QTest::newRow("port 0") << invitation({{kDocV4, 0}});
        // Five bytes are neither the 4 of IPv4 nor the 16 of IPv6.
        QTest::newRow("five-byte address") << invitation({{kDocV4 + 'x', 5}});
        // 239 is the last first byte of the IPv4 multicast range, 224 to 239; the reader's row
        // uses 224.
        QTest::newRow("multicast") << invitation({{ipv4(239, 1, 2, 3), 5}});
        QTest::newRow("same address twice") << invitation({{kDocV4, 5}, {kDocV4, 5}});
        QTest::newRow("short fingerprint")
            << Invitation{{{kDocV4, 5}}, fingerprint().chopped(1), ticket()};
        QTest::newRow("no ticket") << Invitation{{{kDocV4, 5}}, fingerprint(), QByteArray()};
    }
    void makesNoLinkOfABadInvitation() {
        QFETCH(Invitation, bad);
        // Checks the predicate and the maker separately, so that they cannot come to disagree
        // about what is valid.
        QVERIFY(!isValidInvitation(bad));
        // QString compares null and empty as equal, so either one passes here.
        QCOMPARE(invitationLink(bad), QString());
    }
};

// Supplies a main() with a QCoreApplication and no GUI, so the test runs without a display. The
// moc file is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestInvitation)
#include "test_net_invitation.moc"
