/*
 * Tries the text as an invitation first: a link that fails to read is refused, never retried as a
 * host and port.
 */
#include "JoinText.h"

#include "HostPort.h"
#include "Invitation.h"

std::optional<JoinTarget> readJoinText(const QString& text, quint16 defaultPort) {
    JoinTarget target;
    if (looksLikeInvitation(text)) {
        const net::InvitationResult read = net::readInvitation(text);
        if (!read.ok())
            return std::nullopt;
        // Host and port are not filled here; PlayTable tells a link by its non-empty invitation.
        target.invitation = net::invitationLink(read.invitation);
        return target;
    }
    const std::optional<HostPort> place = parseHostPort(text, defaultPort);
    if (!place)
        return std::nullopt;
    target.host = place->host;
    target.port = place->port;
    return target;
}
