// The addresses at which another computer could reach this one, for the host's player to tell a
// friend: those of the network interfaces that are up, without loopback, link-local, multicast or
// unspecified ones; IPv4 first, as they are the easier to read out and type.
#pragma once

#include <QHostAddress>
#include <QList>

// One network interface as reachableAddresses() reads it.
struct InterfaceAddresses {
    bool running = false; // up and running
    bool loopback = false;
    QList<QHostAddress> addresses;
};

// The reachable addresses of these interfaces, in their order (IPv4 before IPv6), each once.
QList<QHostAddress> reachableAddresses(const QList<InterfaceAddresses>& interfaces);
// Those of this computer's interfaces now.
QList<QHostAddress> reachableAddresses();
