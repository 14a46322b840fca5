/*
 * Turns the program's arguments into one StartRequest that says how to start. earlyRequest scans
 * the raw argv for the help or version switches alone, while parseCommandLine walks the whole list
 * from left to right and returns early on help, version or the first error. Reading an address or
 * a link is left to the reader the caller passes in, and its JoinTarget is copied into the
 * request. Nothing is kept between calls, and errors come back as a request of kind Error, not as
 * exceptions or output.
 */
#include "CommandLine.h"

#include "NetProtocol.h"

#include <cstring>

namespace {

StartRequest requestOf(StartRequest::Kind kind) {
    StartRequest request;
    request.kind = kind;
    return request;
}

StartRequest errorOf(const QString& text) {
    StartRequest request;
    request.kind = StartRequest::Kind::Error;
    request.error = text;
    return request;
}

// Gives nullopt for text that is not a whole number and for numbers outside the range: "0" and
// "65536" both fail. The check before the cast matters, since 65536 would otherwise wrap to port
// 0.
std::optional<quint16> portOf(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

StartRequest joinOf(const JoinTarget& place) {
    StartRequest request;
    request.kind = StartRequest::Kind::Join;
    request.host = place.host;
    request.port = place.port;
    request.invitation = place.invitation;
    return request;
}

} // namespace

bool looksLikeInvitation(const QString& argument) {
    return argument.startsWith(QLatin1String("pairlore:"), Qt::CaseInsensitive);
}

// An empty list gives a Local request. Order counts: "--host 5000 --help" gives Help, but an
// unknown argument before --help gives Error.
StartRequest parseCommandLine(const QStringList& arguments,
                              const JoinTargetReader& readJoinTarget) {
    StartRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return requestOf(StartRequest::Kind::Help);
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return requestOf(StartRequest::Kind::Version);
        // The kind leaves Local only once a host or join has been accepted, so it doubles as the
        // mark that a second one is a conflict.
        if (request.kind != StartRequest::Kind::Local &&
            (argument == QLatin1String("--host") || argument.startsWith(QLatin1String("--join")) ||
             looksLikeInvitation(argument)))
            return errorOf(QStringLiteral("--host and --join are given once, and not both"));
        if (argument == QLatin1String("--host")) {
            request.kind = StartRequest::Kind::Host;
            request.port = net::kDefaultPort;
            // The port is optional: a number right after --host is it.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-'))) {
                // Moving i on consumes the port, so the loop does not meet it again as an unknown
                // argument. In "--host -v" the dash keeps -v for the next round, while "--host
                // abc" is an error.
                const std::optional<quint16> port = portOf(arguments[++i]);
                if (!port)
                    return errorOf(QStringLiteral("--host takes a port from 1 to 65535"));
                request.port = *port;
            }
            continue;
        }
        if (argument == QLatin1String("--join") || argument.startsWith(QLatin1String("--join="))) {
            QString target;
            if (argument == QLatin1String("--join")) {
                if (i + 1 >= arguments.size())
                    return errorOf(QStringLiteral("--join needs HOST or HOST:PORT"));
                // The next argument is taken whatever it starts with, unlike the port after
                // --host.
                target = arguments[++i];
            } else {
                // "--join=" has seven characters, so "--join=table:5000" leaves "table:5000". With
                // nothing after the sign, the reader gets an empty text.
                target = argument.mid(7);
            }
            // Calling an empty std::function throws, so a missing reader counts as a target that
            // cannot be read.
            const std::optional<JoinTarget> place =
                readJoinTarget ? readJoinTarget(target, net::kDefaultPort) : std::nullopt;
            if (!place)
                return errorOf(
                    looksLikeInvitation(target)
                        ? QStringLiteral("this invitation link cannot be read; ask "
                                         "for a new one")
                        : QStringLiteral("--join needs HOST or HOST:PORT, not \"%1\"").arg(target));
            request = joinOf(*place);
            continue;
        }
        // A link alone is what a desktop hands over when the player clicks one.
        if (looksLikeInvitation(argument)) {
            const std::optional<JoinTarget> place =
                readJoinTarget ? readJoinTarget(argument, net::kDefaultPort) : std::nullopt;
            // A bare link must yield an invitation; a result with only a host and port is refused
            // here, though --join accepts it.
            if (!place || place->invitation.isEmpty())
                return errorOf(
                    QStringLiteral("this invitation link cannot be read; ask for a new one"));
            request = joinOf(*place);
            continue;
        }
        return errorOf(QStringLiteral("unknown argument \"%1\"").arg(argument));
    }
    return request;
}

// Starts at 1 to skip the program's name. Other arguments are not checked, so "--bad -h" gives
// Help here but Error in parseCommandLine.
std::optional<StartRequest> earlyRequest(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0)
            return requestOf(StartRequest::Kind::Help);
        if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0)
            return requestOf(StartRequest::Kind::Version);
    }
    return std::nullopt;
}

QString commandLineHelp() {
    return QStringLiteral(
               "Usage: pairlore [--host [PORT] | --join HOST[:PORT] | --join LINK] [Qt options]\n"
               "\n"
               "A memory card game for two players, at one table or across two machines.\n"
               "\n"
               "  --host [PORT]       host a network game on PORT (default %1) and wait\n"
               "                      for a player to join\n"
               "  --join HOST[:PORT]  join the network game hosted at HOST, a name or an\n"
               "                      address (an IPv6 address in brackets with a port)\n"
               "  --join LINK         open the join dialog with the invitation link\n"
               "                      (pairlore://join?...) a friend sent; the link\n"
               "                      alone does the same\n"
               "  -h, --help          show this help and end\n"
               "  -v, --version       show the version and end\n")
        .arg(net::kDefaultPort);
}
