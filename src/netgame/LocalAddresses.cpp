// This computer's addresses that another one could reach.
#include "LocalAddresses.h"

#include <QNetworkInterface>

namespace {

bool reachable(const QHostAddress& address) {
    // A link-local address reaches only the same link, and an IPv6 one needs its interface
    // named as well: not what a friend can type.
    return !address.isNull() && !address.isLoopback() && !address.isLinkLocal() &&
           !address.isMulticast() && address != QHostAddress::AnyIPv4 &&
           address != QHostAddress::AnyIPv6 && !address.isBroadcast() &&
           (address.protocol() == QAbstractSocket::IPv4Protocol ||
            address.protocol() == QAbstractSocket::IPv6Protocol);
}

} // namespace

QList<QHostAddress> reachableAddresses(const QList<InterfaceAddresses>& interfaces) {
    QList<QHostAddress> ipv4;
    QList<QHostAddress> ipv6;
    for (const InterfaceAddresses& interface : interfaces) {
        if (!interface.running || interface.loopback)
            continue;
        for (QHostAddress address : interface.addresses) {
            // An IPv4 address seen through IPv6 is the IPv4 address it is.
            bool mapped = false;
            const quint32 four = address.toIPv4Address(&mapped);
            if (mapped)
                address = QHostAddress(four);
            address.setScopeId({});
            if (!reachable(address))
                continue;
            QList<QHostAddress>& list =
                address.protocol() == QAbstractSocket::IPv4Protocol ? ipv4 : ipv6;
            if (!list.contains(address))
                list.append(address);
        }
    }
    return ipv4 + ipv6;
}

QList<QHostAddress> reachableAddresses() {
    QList<InterfaceAddresses> interfaces;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        InterfaceAddresses read;
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        read.running =
            flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        read.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            read.addresses.append(entry.ip());
        interfaces.append(read);
    }
    return reachableAddresses(interfaces);
}
