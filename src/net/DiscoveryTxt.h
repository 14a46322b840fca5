// What a hosted game says about itself in its DNS-SD TXT record (the protocol's version and the
// host's player name), written by the host and read, as outside input, by a guest.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace net {

// The DNS-SD service type of a hosted game.
inline constexpr char kServiceType[] = "_pairlore._tcp";
// Bounds on what a TXT record may hold before it is read at all: DNS limits each string to
// 255 bytes; ours has two, so a record of more than a handful is not a game of ours.
inline constexpr int kTxtMaxStrings = 16;
inline constexpr int kTxtMaxStringBytes = 255;
// DNS limits a service's instance name to 63 bytes of UTF-8.
inline constexpr int kInstanceNameBytes = 63;

// Why a TXT record was not taken as a game.
enum class TxtFault {
    None,
    TooMany,    // more than kTxtMaxStrings strings
    TooLong,    // a string longer than kTxtMaxStringBytes
    NoVersion,  // no "proto" key
    BadVersion, // not MAJOR.MINOR in decimal, each 0..65535
    OtherMajor, // a protocol this program cannot play
    NoName,     // no "name" key
    BadName,    // not UTF-8, empty, too long, or not one line of plain text
};

struct GameTxt {
    int major = 0;
    int minor = 0;
    QString playerName;
};

struct TxtResult {
    GameTxt game;
    TxtFault fault = TxtFault::None;
    bool ok() const { return fault == TxtFault::None; }
};

// The host's name as a guest's reader will take it: plain text (wireName), "Pairlore" when
// nothing is left.
QString publishedName(const QString& playerName);
// The TXT strings a host publishes: "proto=MAJOR.MINOR" and "name=NAME".
QList<QByteArray> gameTxt(const QString& playerName);
// The instance name a host registers: its published name, cut to kInstanceNameBytes of UTF-8
// at a character's boundary.
QString instanceName(const QString& playerName);
// Reads a TXT record found on the network. Keys are compared without case; of a key given
// twice the first counts (as DNS-SD says).
TxtResult readGameTxt(const QList<QByteArray>& strings);

} // namespace net
