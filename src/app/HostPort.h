// A place to join as typed: HOST, HOST:PORT or [IPV6]:PORT.
#pragma once

#include <QString>

#include <optional>

struct HostPort {
    QString host;
    quint16 port = 0;
};

std::optional<HostPort> parseHostPort(const QString& text, quint16 defaultPort);
