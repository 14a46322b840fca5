// Which of this computer's IPv4 addresses the router should forward the game's port to: the
// one on the interface of the default route (the interface that faces the router), private if
// it has one. Pure functions over what the system says, so that a table of cases tests them.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

namespace portmap {

struct LocalInterface {
    QString name;
    bool running = false; // up and running
    bool loopback = false;
    QList<QHostAddress> addresses; // of both families; only IPv4 ones count here
};

// The names of the interfaces with an IPv4 default route, in the order of their metric, read
// from the text of /proc/net/route.
QStringList defaultRouteInterfaces(const QByteArray& procNetRoute);

// The address to map: a private (RFC 1918) IPv4 address of the first default-route interface
// that is running and has one; else any other usable IPv4 address of it; else a private one
// of any running interface. Null when there is none (no IPv4 network).
QHostAddress pickLocalIPv4(const QList<LocalInterface>& interfaces,
                           const QStringList& defaultRouteInterfaces);

// The same, for this computer now.
QHostAddress localIPv4ForMapping();

} // namespace portmap
