// The network game's log: one line per event of a game across two machines (listening,
// deals, turns, opened cards, scores, the end and why), off unless asked for with
// QT_LOGGING_RULES="pairlore.net.info=true". Tests compare the two programs' lines.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(netLog)

namespace net {
struct NetEnd;
}

// The line of a game's end: "ended REASON: what happened".
void logNetEnd(const net::NetEnd& end);
