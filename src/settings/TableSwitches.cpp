/*
 * Turns the table's switches into key=value lines and back, and moves those lines to and from a
 * file. Writing builds the lines, encodes them and replaces the whole file; reading takes a
 * bounded number of lines and lays what it understands over the value the caller passes in. That
 * value therefore supplies the defaults for everything the file leaves out.
 */
#include "TableSwitches.h"

#include "NativePath.h"
#include "SafeFile.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

#include <QStandardPaths>

namespace {

const QString kSection = QStringLiteral("[Table]");
const QString kAnimateKey = QStringLiteral("AnimateCards");
const QString kSoundsKey = QStringLiteral("Sounds");
const QString kPlayAloneKey = QStringLiteral("PlayAlone");
const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");
const QString kDesktop = QStringLiteral("Desktop");

// None means neither word matched, which lets callers keep the old setting instead of taking junk
// for Off: "ON" gives true, "off" false, "1" none.
std::optional<bool> onOff(const QString& value) {
    if (value.compare(kOn, Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(kOff, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

QStringList tableSwitchesLines(const TableSwitches& switches) {
    const QString animate =
        switches.animateCards ? (*switches.animateCards ? kOn : kOff) : kDesktop;
    QStringList lines{kSection, kAnimateKey + QLatin1Char('=') + animate,
                      kSoundsKey + QLatin1Char('=') + (switches.sounds ? kOn : kOff)};
    // As Off leaves no line, reading such a file into a value whose playAlone is already true
    // keeps it true; start from a fresh TableSwitches to get Off.
    if (switches.playAlone)
        lines << kPlayAloneKey + QLatin1Char('=') + kOn;
    return lines;
}

void applyTableSwitchesLines(const QStringList& lines, TableSwitches& switches) {
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines with no key, such as "[Table]" (-1) and "=On" (0). The section name is never
        // checked.
        if (equals <= 0)
            continue;
        // " Sounds = off " gives "Sounds" and "off". Keys must match in case, values need not, and
        // the last of repeated keys wins.
        const QString key = line.first(equals).trimmed();
        const QString value = line.sliced(equals + 1).trimmed();
        if (key == kAnimateKey) {
            if (value.compare(kDesktop, Qt::CaseInsensitive) == 0)
                switches.animateCards.reset();
            else if (const auto on = onOff(value))
                switches.animateCards = *on;
        } else if (key == kSoundsKey) {
            if (const auto on = onOff(value))
                switches.sounds = *on;
        } else if (key == kPlayAloneKey) {
            if (const auto on = onOff(value))
                switches.playAlone = *on;
        }
    }
}

bool readTableSwitches(const QString& path, TableSwitches& switches) {
    QStringList lines;
    // Leaving before anything is applied keeps the caller's switches whole on failure.
    if (!readSettingsFile(path, kSwitchesLineCap, lines))
        return false;
    applyTableSwitchesLines(lines, switches);
    return true;
}

bool writeTableSwitches(const QString& path, const TableSwitches& switches) {
    // The folder has to exist before the file can be put in it; an empty path stops here without
    // making one.
    if (path.isEmpty() || !makeFolder(folderOfPath(path)))
        return false;
    return replaceFileAtomically(path, encodeSettingsLines(tableSwitchesLines(switches)),
                                 ThroughLink::Refuse);
}

QString tableSwitchesPath() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString folder = userConfigFolder([](const char* name) { return qgetenv(name); });
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
    // Without this, an empty folder would yield a path in the root directory.
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + QLatin1String(kSwitchesFileName);
}
