// The two option sets the crash test's writer alternates between, shared by the writer and
// the test so that both mean the same A and B. Each has player names of a few thousand
// characters; the file holds them cut to its line length, and reads them back cut to a name's.
#pragma once

#include "ManageINIFile.h"
#include "OptionValues.h"
#include "RecordingWindow.h"

#include <QString>

// The window frame both versions are written with.
inline constexpr WindowPlacement kCrashFrame{6075, 9315, 600, 900};

// A long name: the word repeated, with the player's number, to about 2000 characters.
inline QString crashName(const QString& word, int player) {
    QString name = QStringLiteral("%1 %2:").arg(word).arg(player);
    while (name.size() < 2000)
        name += QLatin1Char(' ') + word;
    return name;
}

// Version 'A' or 'B' of the options.
inline OptionValues crashVersion(char which) {
    OptionValues o;
    const bool a = which == 'A';
    o.player[1].kind = a ? PlayerKind::Person : PlayerKind::Computer;
    o.player[2].kind = a ? PlayerKind::Computer : PlayerKind::Person;
    o.player[1].typedName = crashName(a ? QStringLiteral("Aurora") : QStringLiteral("Bramble"), 1);
    o.player[2].typedName = crashName(a ? QStringLiteral("Amethyst") : QStringLiteral("Basalt"), 2);
    o.player[1].skill = a ? 1 : 9;
    o.player[2].skill = a ? 3 : 7;
    o.delayText(FlipTimeOnMatch) = a ? QStringLiteral("1") : QStringLiteral("4");
    o.delayText(FlipTimeOnNoMatch) = a ? QStringLiteral("2") : QStringLiteral("5");
    o.delayText(FlipTimeBetweenComputerSelections) = a ? QStringLiteral("3") : QStringLiteral("6");
    o.delayText(TimeBetweenComputerMatches) = a ? QStringLiteral("10") : QStringLiteral("40");
    o.backName = a ? QStringLiteral("Castle") : QStringLiteral("Vine of the Night");
    o.SaveOptionsOnExitCheck = a;
    return o;
}

// A main window that only reports its fixed frame and takes any frame it is given.
class CrashWindow : public RecordingWindow {
public:
    CrashWindow()
        : RecordingWindow(kCrashFrame) {}
};
