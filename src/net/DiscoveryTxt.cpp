// The TXT record of a hosted game: written within the reader's bounds, read as outside input.
#include "DiscoveryTxt.h"

#include "NetProtocol.h"
#include "WireCodec.h"

#include <QStringDecoder>

namespace net {

namespace {

// Decimal digits only, 1..5 of them, at most 65535.
std::optional<int> versionPart(QByteArrayView text) {
    // Five digits give at most 99999, so the sum below cannot overflow before the range is
    // checked. Leading zeros are accepted: "00001" reads as 1.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 65535)
        return std::nullopt;
    return value;
}

} // namespace

QString publishedName(const QString& playerName) {
    return wireName(playerName);
}

QList<QByteArray> gameTxt(const QString& playerName) {
    return {QByteArrayLiteral("proto=") + QByteArray::number(kProtocolMajor) + '.' +
                QByteArray::number(kProtocolMinor),
            QByteArrayLiteral("name=") + publishedName(playerName).toUtf8()};
}

QString instanceName(const QString& playerName) {
    // Works on whole code points, so a character outside the 16-bit range is not cut in half.
    const QList<uint> points = publishedName(playerName).toUcs4();
    QString name;
    for (const uint point : points) {
        const QString next = name + QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
        // Measured in UTF-8 bytes, not characters: after 31 two-byte letters (62 bytes) another
        // would make 64, so the name ends there.
        if (next.toUtf8().size() > kInstanceNameBytes)
            break;
        name = next;
    }
    return name;
}

TxtResult readGameTxt(const QList<QByteArray>& strings) {
    TxtResult result;
    if (strings.size() > kTxtMaxStrings) {
        result.fault = TxtFault::TooMany;
        return result;
    }
    std::optional<QByteArray> version;
    std::optional<QByteArray> name;
    for (const QByteArray& string : strings) {
        if (string.size() > kTxtMaxStringBytes) {
            result.fault = TxtFault::TooLong;
            return result;
        }
        const qsizetype equals = string.indexOf('=');
        // A string without an equals sign is a key with an empty value. A bare "proto" therefore
        // counts as given and ends as BadVersion, not NoVersion.
        const QByteArray key = (equals < 0 ? string : string.left(equals)).toLower();
        const QByteArray value = equals < 0 ? QByteArray() : string.mid(equals + 1);
        if (key == "proto" && !version)
            version = value;
        else if (key == "name" && !name)
            name = value;
    }
    if (!version) {
        result.fault = TxtFault::NoVersion;
        return result;
    }
    const qsizetype dot = version->indexOf('.');
    // Without a dot both parts are empty and fail. The split is at the first dot, so "1.2.3"
    // leaves "2.3" as the minor part, which is refused for its dot.
    const auto major = versionPart(version->left(dot < 0 ? 0 : dot));
    const auto minor = versionPart(version->mid(dot < 0 ? 0 : dot + 1));
    if (dot < 0 || !major || !minor) {
        result.fault = TxtFault::BadVersion;
        return result;
    }
    // Only the major number decides; a differing minor one is passed on to the caller in the
    // result.
    if (*major != kProtocolMajor) {
        result.fault = TxtFault::OtherMajor;
        return result;
    }
    if (!name) {
        result.fault = TxtFault::NoName;
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs on conversion to QString, so hasError() means something only after this
    // line. Being stateless, the decoder reports a sequence cut off at the end as an error instead
    // of waiting for more bytes.
    const QString text = decoder.decode(*name);
    if (decoder.hasError() || !isPlainLine(text, kNameLimit)) {
        result.fault = TxtFault::BadName;
        return result;
    }
    // Filled in only on success; with any fault the game keeps its default values.
    result.game = {*major, *minor, text};
    return result;
}

} // namespace net
