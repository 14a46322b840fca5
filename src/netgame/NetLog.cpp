#include "NetLog.h"

#include "NetEnd.h"

// Warnings and worse show by default; the lines of play are info.
Q_LOGGING_CATEGORY(netLog, "pairlore.net", QtWarningMsg)

void logNetEnd(const net::NetEnd& end) {
    qCInfo(netLog, "ended %s: %s", net::endReasonName(end.reason),
           qUtf8Printable(net::describeEnd(end)));
}
