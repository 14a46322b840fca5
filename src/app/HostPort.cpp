/*
 * Splits typed text into host and port by its brackets and colons; the port is range-checked,
 * while the host only has to be non-empty.
 */
#include "HostPort.h"

std::optional<HostPort> parseHostPort(const QString& typed, quint16 defaultPort) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString host = text;
    QString port;
    bool hasPort = false;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return std::nullopt;
            port = rest.mid(1);
            hasPort = true;
        }
    } else if (text.count(QLatin1Char(':')) == 1) {
        // Just one colon sets off a port: "fe80::1" has two, so it stays whole as the host and
        // gets the default port.
        host = text.section(QLatin1Char(':'), 0, 0);
        port = text.section(QLatin1Char(':'), 1);
        hasPort = true;
    }
    if (host.isEmpty())
        return std::nullopt;
    quint16 number = defaultPort;
    if (hasPort) {
        bool ok = false;
        // "host:" leaves an empty port, which does not parse, so it is refused instead of getting
        // the default.
        const uint value = port.toUInt(&ok);
        if (!ok || value < 1 || value > 65535)
            return std::nullopt;
        number = static_cast<quint16>(value);
    }
    return HostPort{host, number};
}
