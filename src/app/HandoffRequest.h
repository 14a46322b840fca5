// What a second start hands to the running copy: its --host or --join as one short line of
// arguments ("--host 4321\n", "--join 192.0.2.7:4321\n", "--join pairlore://join?...\n"), and the
// running copy's one-line answer. The running copy reads the line with the command line's own
// parser, so a handed-over request means what it would mean at a fresh start. Plain rules, no
// socket and no window.
#pragma once

#include "CommandLine.h"

#include <QByteArray>

#include <optional>

namespace handoff {

// The longest request read, its line feed included: a host name at its longest fits, and so
// does "--join " with an invitation link at its longest (1024 characters).
inline constexpr qsizetype kMaxRequestBytes = 1100;
// How long the running copy waits for a request's line before it closes the connection.
inline constexpr int kDeadlineMs = 2000;
// How long a second start waits in all: for a copy still starting to listen, and for its
// answer, which comes once it has started the network game (loading it first).
inline constexpr int kAnswerWaitMs = 5000;

// The running copy's answers.
inline constexpr char kTaken[] = "taken\n"; // it hosts or joins as asked
inline constexpr char kBusy[] = "busy\n";   // it is in a network game or a dialog, and said so

// The line for a Host or Join request; empty for any other.
QByteArray requestLine(const StartRequest& request);

// Reads the bytes a connection sent: one line of at most kMaxRequestBytes, ended by its line
// feed, asking for a Host or Join that the command line would accept (the join target read by
// `readJoinTarget`). nullopt for anything else: too long, no line feed, bytes after it, control
// characters, text that is not UTF-8, an unknown or malformed request, help or version.
std::optional<StartRequest> readRequestLine(const QByteArray& bytes,
                                            const JoinTargetReader& readJoinTarget);

} // namespace handoff
