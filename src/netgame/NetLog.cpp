#include "NetLog.h"

// Warnings and worse show by default; the lines of play are info.
Q_LOGGING_CATEGORY(netLog, "pairlore.net", QtWarningMsg)
