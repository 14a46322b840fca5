// The settings file's modes as the probes print them and the tests read them back.
#pragma once

#include "ManageINIFile.h"

#include <QString>

inline QString settingsModeName(SettingsMode mode) {
    switch (mode) {
    case SettingsMode::Read:
        return QStringLiteral("Read");
    case SettingsMode::WriteEverything:
        return QStringLiteral("Write Everything");
    case SettingsMode::WritePositionOnly:
        return QStringLiteral("Write Position Only");
    }
    return QString();
}
