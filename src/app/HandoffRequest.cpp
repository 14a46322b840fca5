#include "HandoffRequest.h"

#include <QStringDecoder>

namespace handoff {

QByteArray requestLine(const StartRequest& request) {
    switch (request.kind) {
    case StartRequest::Kind::Host:
        return "--host " + QByteArray::number(request.port) + '\n';
    case StartRequest::Kind::Join: {
        if (!request.invitation.isEmpty())
            return "--join " + request.invitation.toUtf8() + '\n';
        // An IPv6 address takes its brackets before a port, as --join reads it.
        const QString host =
            request.host.contains(u':') ? u'[' + request.host + u']' : request.host;
        return "--join " + host.toUtf8() + ':' + QByteArray::number(request.port) + '\n';
    }
    default:
        return {};
    }
}

std::optional<StartRequest> readRequestLine(const QByteArray& bytes,
                                            const JoinTargetReader& readJoinTarget) {
    if (bytes.size() > kMaxRequestBytes || !bytes.endsWith('\n'))
        return std::nullopt;
    const QByteArray line = bytes.chopped(1);
    // One line of printable text: no second line, no NUL, no terminal controls.
    for (const char byte : line) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value == 0x7f)
            return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(line);
    if (utf8.hasError())
        return std::nullopt;
    // Arguments split at single spaces, as the shell would have handed them over; an empty one
    // (two spaces, a space at either end) is no request of ours.
    const QStringList arguments = text.split(u' ');
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            return std::nullopt;
    }
    const StartRequest request = parseCommandLine(arguments, readJoinTarget);
    if (request.kind != StartRequest::Kind::Host && request.kind != StartRequest::Kind::Join)
        return std::nullopt;
    return request;
}

} // namespace handoff
