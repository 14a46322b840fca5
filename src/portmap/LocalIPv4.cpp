// Picking the local IPv4 address a router forwards to.
#include "LocalIPv4.h"

#include <QFile>
#include <QNetworkInterface>

#include <algorithm>

namespace portmap {

namespace {

// Chooses the local IPv4 address for a port mapping from the text of the routing table and the
// machine's list of interfaces. localIPv4ForMapping() reads both from the system and hands them to
// two functions that work on their arguments alone: defaultRouteInterfaces() turns the table into
// interface names, lowest metric first, and pickLocalIPv4() matches those names against the
// interfaces. Of the two predicates, usable() decides whether an address counts at all and
// isPrivate() whether it is preferred. Nothing is kept between calls.
bool isPrivate(const QHostAddress& address) {
    bool ok = false;
    const quint32 a = address.toIPv4Address(&ok);
    return ok && ((a & 0xff000000) == 0x0a000000 || (a & 0xfff00000) == 0xac100000 ||
                  (a & 0xffff0000) == 0xc0a80000);
}

// An IPv4 address a router on the link could forward to.
bool usable(const QHostAddress& address) {
    bool ok = false;
    const quint32 a = address.toIPv4Address(&ok);
    // The protocol test is needed besides ok, because toIPv4Address() also succeeds for an
    // IPv4-mapped IPv6 address.
    return ok && address.protocol() == QAbstractSocket::IPv4Protocol && a != 0 &&
           !address.isLoopback() && !address.isLinkLocal() && !address.isMulticast() &&
           !address.isBroadcast();
}

} // namespace

QStringList defaultRouteInterfaces(const QByteArray& procNetRoute) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; hexadecimal fields, the
    // default route has destination and mask 0 and is up (flag 1).
    QList<std::pair<qulonglong, QString>> found;
    const QList<QByteArray> lines = procNetRoute.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 8)
            continue;
        bool ok[4] = {};
        const qulonglong destination = fields[1].toULongLong(&ok[0], 16);
        const qulonglong flags = fields[3].toULongLong(&ok[1], 16);
        const qulonglong metric = fields[6].toULongLong(&ok[2], 10);
        const qulonglong mask = fields[7].toULongLong(&ok[3], 16);
        // A failed parse returns 0, which would pass for a default destination or mask, so the ok
        // flags are tested too.
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || destination != 0 || mask != 0 || !(flags & 1))
            continue;
        found.append({metric, QString::fromLatin1(fields[0])});
    }
    // Stable, so that routes of equal metric keep the order of the table.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& [metric, name] : found) {
        // An interface can have several default routes; the first one met has its lowest metric.
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QHostAddress pickLocalIPv4(const QList<LocalInterface>& interfaces,
                           const QStringList& defaultRouteInterfaces) {
    const auto firstOf = [](const LocalInterface& interface, bool privateOnly) {
        for (const QHostAddress& address : interface.addresses) {
            if (usable(address) && (!privateOnly || isPrivate(address)))
                return address;
        }
        return QHostAddress();
    };
    for (const QString& name : defaultRouteInterfaces) {
        for (const LocalInterface& interface : interfaces) {
            if (interface.name != name || !interface.running || interface.loopback)
                continue;
            QHostAddress address = firstOf(interface, true);
            if (address.isNull())
                address = firstOf(interface, false);
            if (!address.isNull())
                return address;
        }
    }
    // Without a match on a default route only private addresses are accepted; a public one on some
    // other interface is passed over.
    for (const LocalInterface& interface : interfaces) {
        if (!interface.running || interface.loopback)
            continue;
        const QHostAddress address = firstOf(interface, true);
        if (!address.isNull())
            return address;
    }
    return {};
}

QHostAddress localIPv4ForMapping() {
    QFile routes(QStringLiteral("/proc/net/route"));
    QByteArray table;
    // If the table cannot be opened it stays empty, no names come out of it, and pickLocalIPv4()
    // goes straight to its last loop.
    if (routes.open(QIODevice::ReadOnly))
        table = routes.read(1 << 20);
    QList<LocalInterface> interfaces;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        LocalInterface read;
        read.name = interface.name();
        const auto flags = interface.flags();
        read.running =
            flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        read.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            read.addresses.append(entry.ip());
        interfaces.append(read);
    }
    return pickLocalIPv4(interfaces, defaultRouteInterfaces(table));
}

} // namespace portmap
