// What the join dialog and the command line take as a place to join: a host with an optional
// port, or an invitation link, given back in the one spelling this program writes. Part of the
// network game (it reads addresses), so the program reaches it through the network module.
#pragma once

#include "CommandLine.h"

#include <optional>

std::optional<JoinTarget> readJoinText(const QString& text, quint16 defaultPort);
