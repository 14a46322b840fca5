// Reading and writing a host and port as a player types them.
#include "HostPort.h"

#include <QUrl>

namespace {

constexpr int kMaxNameLength = 253; // a DNS name in ASCII, without its final dot
constexpr int kMaxLabelLength = 63;

bool isAsciiDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<quint16> readPort(QStringView text) {
    // Digits only: no sign, no spaces, no hex; at most five of them, leading zeros allowed.
    if (!isAsciiDigits(text) || text.size() > 5)
        return std::nullopt;
    const uint port = text.toUInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// Four decimal parts of 0..255, each of one to three digits, written back without leading
// zeros ("010" is ten here, never eight).
std::optional<QString> readIpv4(QStringView text) {
    const auto parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    QStringList numbers;
    for (const QStringView part : parts) {
        if (!isAsciiDigits(part) || part.size() > 3 || part.toUInt() > 255)
            return std::nullopt;
        numbers << QString::number(part.toUInt());
    }
    return numbers.join(QLatin1Char('.'));
}

// Kept as typed once Qt reads it as IPv6: Qt's own form of some addresses is harder to read
// ("::1:80" would come back as "::0.1.0.128").
std::optional<QString> readIpv6(QStringView text) {
    if (!text.contains(QLatin1Char(':')))
        return std::nullopt;
    const QHostAddress address(text.toString());
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    return text.toString();
}

bool isLabelCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('_');
}

// A DNS name: labels of letters, digits, hyphens (not first or last) and underscores, an
// international name by its ASCII form; one final dot allowed. A name whose last label is all
// digits would be an IPv4 address gone wrong ("1.2.3.256"), not a name.
bool isHostName(const QString& name) {
    if (name.isEmpty())
        return false;
    const QString ascii = QString::fromLatin1(QUrl::toAce(name));
    if (ascii.isEmpty())
        return false;
    QStringView rest(ascii);
    if (rest.endsWith(QLatin1Char('.')))
        rest.chop(1);
    if (rest.isEmpty() || rest.size() > kMaxNameLength)
        return false;
    const auto labels = rest.split(QLatin1Char('.'));
    for (const QStringView label : labels) {
        if (label.isEmpty() || label.size() > kMaxLabelLength)
            return false;
        if (label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label)
            if (!isLabelCharacter(c))
                return false;
    }
    return !isAsciiDigits(labels.constLast());
}

} // namespace

std::optional<HostPort> parseHostPort(const QString& text, quint16 defaultPort) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    QString host;
    std::optional<quint16> port = defaultPort;
    if (trimmed.startsWith(QLatin1Char('['))) {
        // "[v6]" or "[v6]:port"
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        const auto address = readIpv6(QStringView(trimmed).mid(1, close - 1));
        if (!address)
            return std::nullopt;
        host = *address;
        const QStringView after = QStringView(trimmed).mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':')))
                return std::nullopt;
            port = readPort(after.mid(1));
        }
    } else if (trimmed.count(QLatin1Char(':')) >= 2) {
        // A bare IPv6 address, never with a port: "::1:80" is an address.
        const auto address = readIpv6(trimmed);
        if (!address)
            return std::nullopt;
        host = *address;
    } else {
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        const QString name = colon < 0 ? trimmed : trimmed.left(colon);
        if (colon >= 0)
            port = readPort(QStringView(trimmed).mid(colon + 1));
        bool numeric = true;
        for (const QChar c : name)
            numeric = numeric &&
                      (c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
        if (numeric) {
            const auto address = readIpv4(name);
            if (!address)
                return std::nullopt;
            host = *address;
        } else if (isHostName(name)) {
            host = name;
        } else {
            return std::nullopt;
        }
    }
    if (!port || *port == 0)
        return std::nullopt;
    return HostPort{host, *port};
}

QString hostPortText(const HostPort& where) {
    const QString host = where.host.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + where.host + QLatin1Char(']')
                             : where.host;
    return host + QLatin1Char(':') + QString::number(where.port);
}

QString shownAddress(const QHostAddress& address) {
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QHostAddress(ipv4).toString();
    return address.toString();
}
