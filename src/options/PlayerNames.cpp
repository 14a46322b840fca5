#include "PlayerNames.h"

#include "CommonVariables.h"
#include "OptionValues.h"
#include "ShownNames.h"

namespace {

// Removes spaces (code 32) only; other white space is part of a name.
QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

void SetPlayerNames(OptionValues& options, CommonVariables& common) {
    const QString chip = QStringLiteral("Chip");
    const QString meg = QStringLiteral("Meg");
    auto& names = common.PlayerNames;

    for (int i = 1; i <= 2; ++i) {
        QString& typed = options.player[static_cast<size_t>(i)].typedName;
        typed = trimSpaces(typed);
        if (typed.isEmpty())
            typed = defaultPlayerName(i);
        // The computers' names are names, the same in every language; a default typed name
        // shows in the player's language.
        names[static_cast<size_t>(i)] = options.isPerson(i) ? shownPlayerName(typed) : chip;
    }
    if (options.isComputer(1) && options.isComputer(2)) {
        names[1] = chip;
        names[2] = meg;
    }
    if (options.isPerson(1) && options.isComputer(2) && names[1] == chip)
        names[2] = meg;
    if (options.isComputer(1) && options.isPerson(2) && names[2] == chip)
        names[1] = meg;
    if (names[1] == names[2]) {
        names[1] += QStringLiteral(" (1)");
        names[2] += QStringLiteral(" (2)");
    }
}
