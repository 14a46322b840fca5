// Where a guest joins a game: a host (a computer's name or an address) and a port, read from
// what a player types or what `--join` gets, and written back the same way.
#pragma once

#include <QHostAddress>
#include <QString>
#include <QtGlobal>

#include <optional>

struct HostPort {
    QString host; // a name or IPv6 address as typed (without brackets), or an IPv4 address
    quint16 port = 0;
    friend bool operator==(const HostPort&, const HostPort&) = default;
};

// Reads "name", "name:port", "1.2.3.4", "1.2.3.4:port", "[::1]:port", "[::1]" or a bare "::1"
// (spaces around it are ignored); the port is 1..65535 and defaultPort when none is given.
// Anything else, an empty text included, is nullopt: a name must be a valid DNS name (an
// international one in its Unicode form too), a number that looks like an IPv4 address must
// be one, and an IPv6 address with a port needs its brackets.
std::optional<HostPort> parseHostPort(const QString& text, quint16 defaultPort);

// "name:port", "1.2.3.4:port" or "[::1]:port": what parseHostPort reads back as the same.
QString hostPortText(const HostPort& where);

// An address as a player reads it: an IPv4 address that reached an IPv6 socket
// (::ffff:192.0.2.7) as the IPv4 address it is.
QString shownAddress(const QHostAddress& address);
