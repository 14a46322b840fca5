#include "OptionValues.h"

#include "CardLib.h"

OptionValues::OptionValues() {
    player[1].typedName = defaultPlayerName(1);
    player[2].typedName = defaultPlayerName(2);
    setValuesAtLoad();
}

void OptionValues::setValuesAtLoad() {
    player[1].kind = PlayerKind::Person;
    player[2].kind = PlayerKind::Person;
    backName = QString::fromLatin1(backNameOf(kDefaultBackId));
    player[1].skill = 5;
    player[2].skill = 5;
    delay[FlipTimeOnMatch] = QStringLiteral("2");
    delay[FlipTimeOnNoMatch] = QStringLiteral("3");
    delay[FlipTimeBetweenComputerSelections] = QStringLiteral("3");
    delay[TimeBetweenComputerMatches] = QStringLiteral("15");
}

int maxDelayFor(int slot) {
    return slot == TimeBetweenComputerMatches ? kMaxMatchesDelay : kMaxDelay;
}

int delaySeconds(const QString& text) {
    // Only the settings file can bring a text that is not a whole number; such a delay
    // waits no time rather than an unpredictable one.
    if (text.isEmpty() || text.size() > 9)
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString defaultPlayerName(int i) {
    // Stored in English in every language; shownPlayerName() gives the shown one.
    return i == 1 ? QStringLiteral("Player One") : QStringLiteral("Player Two");
}

QString trimmedSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin).toString();
}

QString clampedName(const QString& name) {
    if (name.size() <= kMaxNameLength)
        return name;
    qsizetype end = kMaxNameLength;
    if (name.at(end - 1).isHighSurrogate())
        --end;
    return name.left(end);
}
