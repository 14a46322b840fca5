// Making and reading the invitation link. The reader takes nothing on trust: it bounds the
// text before looking inside, reads literal addresses itself (a link must never make the
// program look up a name a stranger chose), and sizes nothing by what the link says.
#include "Invitation.h"

#include <QStringList>

#include <array>
#include <optional>

namespace net {

namespace {

// The scheme is matched apart from the rest so that a text of another kind is NotALink, while
// "pairlore:" followed by anything but "//join?" is BadForm. Both matches are case-sensitive.
constexpr QLatin1StringView kPrefix("pairlore:");
constexpr QLatin1StringView kJoin("//join?");
constexpr int kIpv4Bytes = 4;
constexpr int kIpv6Bytes = 16;

// Shared by invitationLink and readBytes: the reader encodes what it decoded and compares the
// spellings, which works only while both use the same options.
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// ASCII digits only. QChar::isDigit also takes digits of other scripts, for which the subtraction
// of '0' in the callers would give a wrong value.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

int hexValue(QChar c) {
    if (isDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// The characters a link is made of: the ones the maker writes, no other.
bool isLinkCharacter(QChar c) {
    // Since only ASCII passes here, the later toLatin1 in readBytes loses nothing. With '%' left
    // out, there is no percent-encoding to undo and so no second way to spell a link.
    if (isDigit(c) || isLetter(c))
        return true;
    switch (c.unicode()) {
    case ':':
    case '/':
    case '?':
    case '=':
    case '&':
    case '[':
    case ']':
    case '.':
    case '-':
    case '_':
        return true;
    default:
        return false;
    }
}

// Plain decimal of 1..maxDigits digits, without a leading zero (so "010" is never read as
// ten here and eight elsewhere), at most maxValue.
std::optional<int> readDecimal(QStringView text, int maxDigits, int maxValue) {
    // The length bound also keeps the sum below from overflowing: the callers allow at most five
    // digits, so value never passes 99999 before it is compared with maxValue.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    // A single "0" passes, as an address part needs it; where zero is not allowed, as for a port,
    // the caller checks.
    if (text.size() > 1 && text.front() == QLatin1Char('0'))
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > maxValue)
        return std::nullopt;
    return value;
}

// Takes exactly four parts. "1.2.3" fails at the third part, where no dot follows, and "1.2.3.4.5"
// at the fourth, where one still does.
std::optional<QByteArray> readIpv4(QStringView text) {
    QByteArray ip;
    qsizetype start = 0;
    for (int part = 0; part < kIpv4Bytes; ++part) {
        // After a trailing dot, start equals the text's size. The slice is then empty, and
        // readDecimal refuses it.
        qsizetype end = text.indexOf(QLatin1Char('.'), start);
        if (part == kIpv4Bytes - 1) {
            if (end >= 0)
                return std::nullopt;
            end = text.size();
        } else if (end < 0) {
            return std::nullopt;
        }
        const auto value = readDecimal(text.sliced(start, end - start), 3, 255);
        if (!value)
            return std::nullopt;
        ip.append(char(*value));
        start = end + 1;
    }
    return ip;
}

// Groups of one to four hex digits separated by single colons; an empty text is no group.
std::optional<QList<quint16>> readGroups(QStringView text) {
    QList<quint16> groups;
    // split would give one empty part here, which the loop refuses; yet "::1" has an empty head
    // and "1::" an empty tail, and both are good addresses.
    if (text.isEmpty())
        return groups;
    for (const QStringView group : text.split(QLatin1Char(':'))) {
        // An empty group comes from a stray colon, as in "1:" or ":1". The count is checked before
        // appending, so a ninth group is refused.
        if (group.isEmpty() || group.size() > 4 || groups.size() == 8)
            return std::nullopt;
        int value = 0;
        for (const QChar c : group) {
            const int digit = hexValue(c);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        groups.append(quint16(value));
    }
    return groups;
}

// The hex form of RFC 4291 with at most one "::"; no embedded dotted IPv4, no zone.
std::optional<QByteArray> readIpv6(QStringView text) {
    // Only the first "::" is looked for. A second one lands in the tail and fails there as an
    // empty group: "1::2::3" leaves "2::3", which splits into "2", "" and "3".
    const qsizetype gap = text.indexOf(QLatin1StringView("::"));
    std::optional<QList<quint16>> head;
    std::optional<QList<quint16>> tail;
    if (gap < 0) {
        head = readGroups(text);
        tail = QList<quint16>();
        if (!head || head->size() != 8)
            return std::nullopt;
    } else {
        head = readGroups(text.first(gap));
        tail = readGroups(text.sliced(gap + 2));
        // At most seven written groups, so that "::" stands for at least one zero group.
        if (!head || !tail || head->size() + tail->size() > 7)
            return std::nullopt;
    }
    std::array<quint16, 8> groups{};
    for (qsizetype i = 0; i < head->size(); ++i)
        groups[size_t(i)] = head->at(i);
    // The tail is set against the end, and the groups between stay zero. For "2001:db8::7" the
    // head fills groups 0 and 1, and the one tail group goes to 8 - 1 + 0 = 7.
    for (qsizetype i = 0; i < tail->size(); ++i)
        groups[size_t(8 - tail->size() + i)] = tail->at(i);
    QByteArray ip;
    for (const quint16 group : groups) {
        ip.append(char(group >> 8));
        ip.append(char(group & 0xff));
    }
    return ip;
}

// An address no one can connect to, or one written in another family's form.
bool isUsable(const QByteArray& ip) {
    // char may be signed, so without the cast a byte such as 0xff would compare as -1 and slip
    // past the range checks.
    const auto byte = [&ip](int i) {
        return quint8(ip.at(i));
    };
    if (ip.size() == kIpv4Bytes) {
        // 0.0.0.0/8 is "this network"; 224/4 is multicast, 240/4 reserved and the broadcast.
        return byte(0) != 0 && byte(0) < 224;
    }
    if (ip.size() != kIpv6Bytes)
        return false;
    if (byte(0) == 0xff) // multicast
        return false;
    bool zeroFirst80 = true;
    for (int i = 0; i < 10; ++i)
        zeroFirst80 = zeroFirst80 && byte(i) == 0;
    if (!zeroFirst80)
        return true;
    // ::/96 holds the unspecified address and the deprecated IPv4-compatible form, except the
    // loopback ::1; ::ffff:0:0/96 is an IPv4 address, written as one.
    if (byte(10) == 0xff && byte(11) == 0xff)
        return false;
    if (byte(10) != 0 || byte(11) != 0)
        return true;
    return ip == QByteArray(15, '\0') + '\1';
}

// Needs exactly 16 bytes, which inviteAddressText checks before calling.
QString ipv6Text(const QByteArray& ip) {
    std::array<quint16, 8> groups{};
    for (int i = 0; i < 8; ++i)
        groups[size_t(i)] = quint16(quint8(ip.at(2 * i)) << 8 | quint8(ip.at(2 * i + 1)));
    // The longest run of two or more zero groups becomes "::", the first of equal runs.
    int bestStart = -1;
    // Starting at 1 with a strict comparison below leaves a lone zero group written as "0" and
    // keeps the earlier of two equal runs.
    int bestLength = 1;
    for (int i = 0; i < 8;) {
        if (groups[size_t(i)] != 0) {
            ++i;
            continue;
        }
        int end = i;
        while (end < 8 && groups[size_t(end)] == 0)
            ++end;
        if (end - i > bestLength) {
            bestStart = i;
            bestLength = end - i;
        }
        i = end;
    }
    QString text;
    for (int i = 0; i < 8; ++i) {
        if (i == bestStart) {
            text += QLatin1StringView("::");
            // Together with the loop's own step this lands on the first group after the run. For
            // 2001:db8::7 the run starts at 2 with length 5, so i goes to 6 and then to 7.
            i += bestLength - 1;
            continue;
        }
        // No colon is added right after "::", which already ends in one.
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(':')))
            text += QLatin1Char(':');
        text += QString::number(groups[size_t(i)], 16);
    }
    return text;
}

// The address means something only while fault is None.
struct ReadAddress {
    InviteAddress address;
    InvitationFault fault = InvitationFault::None;
};

// "1.2.3.4:port" or "[v6]:port".
ReadAddress readAddress(QStringView text) {
    ReadAddress result;
    std::optional<QByteArray> ip;
    QStringView rest;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0) {
            result.fault = InvitationFault::BadAddress;
            return result;
        }
        ip = readIpv6(text.sliced(1, close - 1));
        rest = text.sliced(close + 1);
    } else {
        // An IPv6 address without brackets is cut at its first colon, so readIpv4 gets only "2001"
        // of "2001:db8::7" and the result is BadAddress.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        ip = readIpv4(colon < 0 ? text : text.first(colon));
        rest = colon < 0 ? QStringView() : text.sliced(colon);
    }
    if (!ip || !isUsable(*ip)) {
        result.fault = InvitationFault::BadAddress;
        return result;
    }
    const auto port =
        rest.startsWith(QLatin1Char(':')) ? readDecimal(rest.sliced(1), 5, 65535) : std::nullopt;
    if (!port || *port == 0) {
        result.fault = InvitationFault::BadPort;
        return result;
    }
    result.address = {*ip, quint16(*port)};
    return result;
}

// Exactly the unpadded base64url of `bytes` bytes, in its one spelling (the unused bits of the
// last character zero): the length is checked before anything is decoded.
std::optional<QByteArray> readBytes(QStringView text, int bytes) {
    // The unpadded length, rounded up: 32 bytes give 130 / 3 = 43 characters, and 16 bytes give 66
    // / 3 = 22.
    if (text.size() != (bytes * 4 + 2) / 3)
        return std::nullopt;
    const QByteArray ascii = text.toLatin1();
    const auto decoded =
        QByteArray::fromBase64Encoding(ascii, kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
    // 22 characters carry 132 bits for a 128-bit ticket. Without encoding again and comparing, the
    // four spare bits would let 16 different texts read as the same ticket.
    if (!decoded || decoded.decoded.size() != bytes ||
        decoded.decoded.toBase64(kBase64Url) != ascii)
        return std::nullopt;
    return decoded.decoded;
}

// Starts from an empty result, so a refused link hands the caller none of the parts read before
// the fault.
InvitationResult refused(InvitationFault fault) {
    InvitationResult result;
    result.fault = fault;
    return result;
}

} // namespace

// Uses the same isUsable and the same limits as readInvitation, so a link is not made with an
// address the reader would refuse. Change the two together.
bool isValidInvitation(const Invitation& invitation) {
    if (invitation.addresses.isEmpty() || invitation.addresses.size() > kMaxInvitationAddresses ||
        invitation.fingerprint.size() != kFingerprintBytes ||
        invitation.ticket.size() != kTicketBytes)
        return false;
    for (qsizetype i = 0; i < invitation.addresses.size(); ++i) {
        const InviteAddress& address = invitation.addresses.at(i);
        // indexOf finds the first equal entry, so any other index means a repeat. Equality covers
        // ip and port: one ip with two ports is two addresses.
        if (!isUsable(address.ip) || address.port == 0 ||
            invitation.addresses.indexOf(address) != i)
            return false;
    }
    return true;
}

QString inviteAddressText(const InviteAddress& address) {
    const QString port = QString::number(address.port);
    if (address.ip.size() == kIpv4Bytes) {
        QStringList parts;
        // The cast keeps bytes above 127 from printing as negative numbers where char is signed.
        for (const char byte : address.ip)
            parts << QString::number(quint8(byte));
        return parts.join(QLatin1Char('.')) + QLatin1Char(':') + port;
    }
    if (address.ip.size() == kIpv6Bytes)
        return QLatin1Char('[') + ipv6Text(address.ip) + QLatin1StringView("]:") + port;
    return {};
}

QString fingerprintText(const QByteArray& fingerprint) {
    constexpr int kShownBytes = 8;
    if (fingerprint.size() < kShownBytes)
        return {};
    const QString hex = QString::fromLatin1(fingerprint.left(kShownBytes).toHex()).toUpper();
    QStringList groups;
    for (int i = 0; i < hex.size(); i += 4)
        groups << hex.mid(i, 4);
    return groups.join(QLatin1Char(' '));
}

QString invitationLink(const Invitation& invitation) {
    if (!isValidInvitation(invitation))
        return {};
    // The version has to be written first, since readInvitation refuses a link that starts with
    // any other key. Even eight of the longest IPv6 addresses give about 490 characters, well
    // under kMaxInvitationLength.
    QString link =
        QString(kPrefix) + kJoin + QLatin1StringView("v=") + QString::number(kInvitationVersion);
    for (const InviteAddress& address : invitation.addresses)
        link += QLatin1StringView("&a=") + inviteAddressText(address);
    link +=
        QLatin1StringView("&k=") + QString::fromLatin1(invitation.fingerprint.toBase64(kBase64Url));
    link += QLatin1StringView("&t=") + QString::fromLatin1(invitation.ticket.toBase64(kBase64Url));
    return link;
}

InvitationResult readInvitation(const QString& text) {
    // This view and the ones cut from it point into text, so they must not outlive the call; what
    // the result keeps is copied into byte arrays.
    const QStringView link = QStringView(text).trimmed();
    if (link.size() > kMaxInvitationLength)
        return refused(InvitationFault::TooLong);
    if (!link.startsWith(kPrefix))
        return refused(InvitationFault::NotALink);
    // Checked after the prefix, so that ordinary pasted prose is reported as NotALink and not as
    // BadCharacter.
    for (const QChar c : link)
        if (!isLinkCharacter(c))
            return refused(InvitationFault::BadCharacter);
    const QStringView afterScheme = link.sliced(kPrefix.size());
    if (!afterScheme.startsWith(kJoin))
        return refused(InvitationFault::BadForm);

    // split gives at least one part even when nothing follows the "?". That empty part has no '='
    // and is refused as BadVersion, so the loop cannot end without having seen a version.
    const QList<QStringView> parts = afterScheme.sliced(kJoin.size()).split(QLatin1Char('&'));
    // The version comes first and decides how the rest is read; another version's link is
    // refused as such, whatever else it holds.
    bool versionSeen = false;
    bool fingerprintSeen = false;
    bool ticketSeen = false;
    InvitationResult result;
    Invitation& invitation = result.invitation;
    for (const QStringView part : parts) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        // Covers both a missing '=' (-1) and an empty key (0). A trailing '&' leaves an empty part
        // and ends here too.
        if (equals <= 0)
            return refused(versionSeen ? InvitationFault::BadForm : InvitationFault::BadVersion);
        const QStringView key = part.first(equals);
        const QStringView value = part.sliced(equals + 1);
        if (!versionSeen) {
            if (key != QLatin1StringView("v"))
                return refused(InvitationFault::BadVersion);
            // "v=2" is a well-formed number and gives OtherVersion, while "v=01", "v=x" and
            // "v=65536" give BadVersion.
            const auto version = readDecimal(value, 5, 65535);
            if (!version)
                return refused(InvitationFault::BadVersion);
            if (*version != kInvitationVersion)
                return refused(InvitationFault::OtherVersion);
            versionSeen = true;
        } else if (key == QLatin1StringView("a")) {
            // Checked before the value is read, so a ninth address is TooManyAddresses even if it
            // is malformed or a repeat.
            if (invitation.addresses.size() == kMaxInvitationAddresses)
                return refused(InvitationFault::TooManyAddresses);
            const ReadAddress address = readAddress(value);
            if (address.fault != InvitationFault::None)
                return refused(address.fault);
            // Compares the bytes read, not the text: "[::1]:5" and "[0:0:0:0:0:0:0:1]:5" are the
            // same address.
            if (invitation.addresses.contains(address.address))
                return refused(InvitationFault::Duplicate);
            invitation.addresses.append(address.address);
        } else if (key == QLatin1StringView("k")) {
            if (fingerprintSeen)
                return refused(InvitationFault::Duplicate);
            const auto fingerprint = readBytes(value, kFingerprintBytes);
            if (!fingerprint)
                return refused(InvitationFault::BadFingerprint);
            invitation.fingerprint = *fingerprint;
            fingerprintSeen = true;
        } else if (key == QLatin1StringView("t")) {
            if (ticketSeen)
                return refused(InvitationFault::Duplicate);
            const auto ticket = readBytes(value, kTicketBytes);
            if (!ticket)
                return refused(InvitationFault::BadTicket);
            invitation.ticket = *ticket;
            ticketSeen = true;
        } else if (key == QLatin1StringView("v")) {
            return refused(InvitationFault::Duplicate);
        } else {
            return refused(InvitationFault::UnknownKey);
        }
    }
    // After "v" the keys may come in any order, so a missing one can be told only once all parts
    // are read.
    if (invitation.addresses.isEmpty())
        return refused(InvitationFault::NoAddress);
    if (!fingerprintSeen)
        return refused(InvitationFault::BadFingerprint);
    if (!ticketSeen)
        return refused(InvitationFault::BadTicket);
    return result;
}

} // namespace net
