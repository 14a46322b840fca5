/*
 * Translates stored English names for display and maps shown default names back. Lookups compare
 * whole strings exactly, and text that matches nothing passes through unchanged. Translation
 * happens on each call, so the result follows the translators installed at that moment.
 */
#include "ShownNames.h"

#include "CardLib.h"
#include "OptionValues.h"

#include <QCoreApplication>

#include <array>

namespace {

// The stored default names and, through the translation, how they are shown.
constexpr std::array<const char*, 2> kDefaultNames{
    QT_TRANSLATE_NOOP("PlayerName", "Player One"),
    QT_TRANSLATE_NOOP("PlayerName", "Player Two"),
};

} // namespace

QString shownBackName(const QString& stored) {
    for (const CardBackDesign& back : kCardBacks) {
        if (stored == QLatin1String(back.name))
            return QCoreApplication::translate("CardBackName", back.name);
    }
    return stored;
}

QString shownPlayerName(const QString& typed) {
    for (const char* name : kDefaultNames) {
        if (typed == QLatin1String(name))
            return QCoreApplication::translate("PlayerName", name);
    }
    return typed;
}

QString typedPlayerName(const QString& shown) {
    for (const char* name : kDefaultNames) {
        // Compares with the translation, so a player who types the translated default also gets
        // the English name stored.
        if (shown == QCoreApplication::translate("PlayerName", name))
            return QString::fromLatin1(name);
    }
    return shown;
}
