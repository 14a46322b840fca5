// What the player reads about a network game: why it ended, one sentence for each way it can
// end, and the lines shown while a game is hosted, joined or a new deal is asked for. Each is
// translated and plain text: it holds a name from the network, so the window shows it with
// Qt::PlainText, never as markup.
#pragma once

#include "NetEnd.h"

#include <QAbstractSocket>
#include <QString>

// The title of the network game's message boxes: "Network Game".
QString netGameTitle();

// Why the network game with `peer` ended. `peer` is the other player's name, or the address
// (with its port) while no name is known yet. `peerVersion` is the other program's version
// as its hello gave it, when known; the sentence for another version then names both.
QString netEndSentence(const net::NetEnd& end, const QString& peer,
                       const QString& peerVersion = {});

// The host's status line while it waits for a guest: "Waiting for a player on port 52052…".
QString hostingSentence(quint16 port);
// Why hosting on `port` did not start, from the listening socket's error and its text.
QString hostFailedSentence(quint16 port, QAbstractSocket::SocketError error,
                           const QString& errorText);

// The guest's status lines: connecting to `peer`, then waiting for its player's answer.
QString joiningSentence(const QString& peer);
QString awaitingAnswerSentence(const QString& peer);

// After F2: waiting for the other player to agree to a new deal, and their refusal.
QString dealOfferedSentence(const QString& peer);
QString dealDeclinedSentence(const QString& peer);
// Beside the other player's offer of a new deal: the points each has in the deal on the table,
// and whether it is over (a deal broken off midway counts as left unfinished by the one who
// offered).
QString dealStandingSentence(const QString& peer, int ownPoints, int peerPoints, bool over);

// Hosting with invitations: a connection that broke off the TLS handshake (it did not take this
// computer's key, or is no program of ours), one whose ticket was refused, the invited friend let
// in without a question, and no invitation because no key could be kept.
QString handshakeBrokenSentence(const QString& address);
QString ticketRefusedSentence(const QString& address);
QString invitedJoinsSentence(const QString& peer);
QString noInvitationSentence();
