// The invitation link a host hands to a friend (pairlore://join?...): where the host can be
// reached, the fingerprint of its TLS key and a one-time ticket. Made here, and read here as
// outside input: a link can come from anyone, through any chat program.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace net {

// The only version of the link this program writes and reads. Any change to what a link holds
// gives a new version: a reader never half-understands a link.
inline constexpr int kInvitationVersion = 1;
// Bounds a link must keep before anything in it is read.
inline constexpr int kMaxInvitationLength = 1024;
inline constexpr int kMaxInvitationAddresses = 8;
// A SHA-256 digest of the host's key, and the ticket's size.
inline constexpr int kFingerprintBytes = 32;
inline constexpr int kTicketBytes = 16;

// One address the host can be reached at: a literal IP address, never a name.
struct InviteAddress {
    QByteArray ip; // 4 bytes (IPv4) or 16 (IPv6), in network order
    quint16 port = 0;
    friend bool operator==(const InviteAddress&, const InviteAddress&) = default;
};

struct Invitation {
    QList<InviteAddress> addresses; // in the order the host would like them tried
    QByteArray fingerprint;         // kFingerprintBytes
    QByteArray ticket;              // kTicketBytes
    friend bool operator==(const Invitation&, const Invitation&) = default;
};

// Why a text was not taken as an invitation. The first fault found is the one given.
enum class InvitationFault {
    None,
    TooLong,          // more than kMaxInvitationLength characters once trimmed
    NotALink,         // empty, or not starting with "pairlore:"
    BadForm,          // not "pairlore://join?KEY=VALUE&...", or an empty part
    BadCharacter,     // a character a link never holds (spaces, controls, '%', markup, non-ASCII)
    BadVersion,       // no "v" first, or not a decimal number
    OtherVersion,     // a version this program cannot read (made by another release)
    UnknownKey,       // a key this version does not have
    Duplicate,        // "v", "k" or "t" given twice, or the same address and port twice
    BadAddress,       // not a literal IPv4 or IPv6 address one can connect to
    BadPort,          // no port, or not 1..65535 in plain decimal
    TooManyAddresses, // more than kMaxInvitationAddresses
    NoAddress,        // no "a" at all
    BadFingerprint,   // missing, or not kFingerprintBytes in base64url
    BadTicket,        // missing, or not kTicketBytes in base64url
};

struct InvitationResult {
    Invitation invitation;
    InvitationFault fault = InvitationFault::None;
    bool ok() const { return fault == InvitationFault::None; }
};

// Whether a link can be made of the invitation: 1..kMaxInvitationAddresses distinct addresses
// of 4 or 16 bytes that one can connect to, each with a port, a fingerprint and a ticket of
// their sizes.
bool isValidInvitation(const Invitation& invitation);

// The link: "pairlore://join?v=1&a=ADDRESS:PORT...&k=FINGERPRINT&t=TICKET", with IPv6 addresses
// in brackets and the two byte strings in unpadded base64url. Empty when the invitation is not
// valid.
QString invitationLink(const Invitation& invitation);

// An address as a link (and a player) writes it: "203.0.113.7:52052" or "[2001:db8::7]:52052",
// IPv6 in its shortest form. Empty for an ip of neither size.
QString inviteAddressText(const InviteAddress& address);

// The first bytes of a key's fingerprint as two people compare them aloud: "1A2B 3C4D 5E6F 7081"
// (8 bytes, upper-case hex in groups of four digits). Empty when fewer than 8 bytes are given.
QString fingerprintText(const QByteArray& fingerprint);

// Reads a link pasted, typed or handed over on the command line. Whitespace around it is
// trimmed; nothing else is forgiven.
InvitationResult readInvitation(const QString& text);

} // namespace net
