#include "PlayerNames.h"

#include "CommonVariables.h"
#include "OptionValues.h"
#include "ShownNames.h"

QString computerPlayerName() {
    return QStringLiteral("Chip");
}

void SetPlayerNames(OptionValues& options, CommonVariables& common) {
    const QString chip = computerPlayerName();
    const QString meg = QStringLiteral("Meg");
    auto& names = common.PlayerNames;

    for (int i = 1; i <= 2; ++i) {
        QString& typed = options.player[static_cast<size_t>(i)].typedName;
        typed = trimmedSpaces(typed);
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

namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

// Whether the character can change the order of text beyond itself in a left-to-right
// sentence: a right-to-left letter, an Arabic digit, or an explicit bidirectional control.
bool reordersAround(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

QString isolatedName(const QString& name) {
    bool needed = false;
    for (qsizetype i = 0; i < name.size() && !needed; ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        needed = reordersAround(c);
    }
    if (!needed)
        return name;
    QString text{QChar(kFirstStrongIsolate)};
    int open = 0;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == kLeftToRightIsolate || u == kRightToLeftIsolate || u == kFirstStrongIsolate) {
            ++open;
        } else if (u == kPopDirectionalIsolate) {
            // A pop with nothing of the name's own to close would close ours.
            if (open == 0)
                continue;
            --open;
        }
        text += c;
    }
    text += QString(open + 1, QChar(kPopDirectionalIsolate));
    return text;
}
