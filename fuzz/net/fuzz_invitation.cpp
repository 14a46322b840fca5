// libFuzzer target for the invitation link: any bytes as a pasted text, and as an invitation
// to make a link of. Nothing may crash; a refused text leaves nothing half-read; whatever is
// accepted is a valid invitation whose link reads back equal, is no longer than what was read
// and is its own link again; and an invitation the maker takes reads back from its link.
#include "Invitation.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace net;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invitation fuzz: %s\n", what);
    std::abort();
}

void checkText(const QString& text) {
    const InvitationResult result = readInvitation(text);
    if (!result.ok()) {
        if (!(result.invitation == Invitation{}))
            fail("a refused text leaves part of an invitation");
        return;
    }
    if (!isValidInvitation(result.invitation))
        fail("an accepted link holds an invitation the maker would refuse");
    const QString link = invitationLink(result.invitation);
    if (link.isEmpty() || link.size() > kMaxInvitationLength)
        fail("an accepted invitation makes no link, or one over the limit");
    if (link.size() > text.trimmed().size())
        fail("a link made again is longer than the one read");
    const InvitationResult back = readInvitation(link);
    if (!back.ok() || !(back.invitation == result.invitation))
        fail("an accepted invitation does not read back from its own link");
    if (invitationLink(back.invitation) != link)
        fail("a link made from its own reading differs");
}

// The bytes as an invitation: a count of addresses, then each as a family byte, 4 or 16 bytes
// and a port, then the fingerprint and the ticket (whatever is left, cut where it fits).
void checkMade(QByteArrayView bytes) {
    Invitation invitation;
    qsizetype at = 0;
    const auto take = [&](qsizetype size) {
        const QByteArrayView piece = bytes.sliced(at, qMin(size, bytes.size() - at));
        at += piece.size();
        return piece.toByteArray();
    };
    const int count = bytes.isEmpty() ? 0 : quint8(take(1).at(0)) % (kMaxInvitationAddresses + 2);
    for (int i = 0; i < count && at < bytes.size(); ++i) {
        const bool v6 = quint8(take(1).at(0)) & 1;
        const QByteArray ip = take(v6 ? 16 : 4);
        const QByteArray port = take(2);
        quint16 number = 0;
        for (const char byte : port)
            number = quint16(number << 8 | quint8(byte));
        invitation.addresses.append({ip, number});
    }
    invitation.fingerprint = take(kFingerprintBytes);
    invitation.ticket = take(kTicketBytes);

    const QString link = invitationLink(invitation);
    if (!isValidInvitation(invitation)) {
        if (!link.isEmpty())
            fail("the maker writes a link of an invalid invitation");
        return;
    }
    if (link.isEmpty() || link.size() > kMaxInvitationLength)
        fail("a valid invitation makes no link, or one over the limit");
    const InvitationResult back = readInvitation(link);
    if (!back.ok() || !(back.invitation == invitation))
        fail("a made link does not read back to its invitation");
}

// The seeds: links the maker writes, and one as it may arrive pasted.
void writeSeeds(const QString& folder) {
    const QByteArray fingerprint(kFingerprintBytes, '\xfb');
    const QByteArray ticket(kTicketBytes, '\x07');
    const QByteArray v4("\xcb\x00\x71\x07", 4);
    QByteArray v6(16, '\0');
    v6[0] = '\x20';
    v6[1] = '\x01';
    v6[2] = '\x0d';
    v6[3] = '\xb8';
    v6[15] = '\x07';
    const QList<std::pair<const char*, QString>> seeds = {
        {"ipv4", invitationLink({{{v4, 52052}}, fingerprint, ticket})},
        {"ipv4-ipv6", invitationLink({{{v4, 52052}, {v6, 4100}}, fingerprint, ticket})},
        {"pasted", QStringLiteral(" \n") + invitationLink({{{v6, 1}}, fingerprint, ticket}) +
                       QLatin1Char('\t')},
    };
    QDir().mkpath(folder);
    for (const auto& [name, text] : seeds) {
        const QByteArray bytes = text.toUtf8();
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (text.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            fail("cannot write a seed");
    }
}

} // namespace

// With PAIRLORE_INVITATION_SEEDS set to a folder, writes the seed corpus there and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString folder = qEnvironmentVariable("PAIRLORE_INVITATION_SEEDS");
    if (!folder.isEmpty()) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    // As a command line or a paste gives it (UTF-8), and byte for byte (Latin-1), so that every
    // byte value reaches the reader as a character.
    checkText(QString::fromUtf8(bytes));
    checkText(QString::fromLatin1(bytes));
    checkMade(bytes);
    return 0;
}
