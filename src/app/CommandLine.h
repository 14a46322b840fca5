// What the command line asks of a start: a local game, a network game hosted on a port or
// joined at an address or through an invitation link, the help, or the version. Plain rules, no
// window.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct StartRequest {
    enum class Kind { Local, Host, Join, Help, Version, Error };
    Kind kind = Kind::Local;
    QString host;       // Join: a name or an address; empty when joining by invitation
    quint16 port = 0;   // Host, Join
    QString invitation; // Join: an invitation link ("pairlore://join?..."), as read back
    QString error;      // Error: what was wrong, in English for the terminal
};

// Where --join goes, read from HOST, HOST:PORT or an invitation link.
struct JoinTarget {
    QString host;
    quint16 port = 0;
    QString invitation; // the link in the one spelling the program writes; host and port unset
};
// Whether a command-line argument is meant as an invitation link: it starts with the link's
// scheme, as a desktop hands over a clicked link (the reader then decides whether it is one).
bool looksLikeInvitation(const QString& argument);
// Reads what --join gets, with defaultPort when it names none; nullopt when it is neither a
// host, a host and port, nor an invitation link that reads. Reading addresses is the network
// game's: the program's reader loads it, which is no cost since a --join starts a network game.
using JoinTargetReader =
    std::function<std::optional<JoinTarget>(const QString& text, quint16 defaultPort)>;

// The arguments after the program's name, with the toolkit's own already taken out.
StartRequest parseCommandLine(const QStringList& arguments, const JoinTargetReader& readJoinTarget);

// Whether the raw arguments ask for the help or the version, which need no window system.
std::optional<StartRequest> earlyRequest(int argc, const char* const* argv);

// The text --help prints.
QString commandLineHelp();
