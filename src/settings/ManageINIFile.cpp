#include "ManageINIFile.h"

#include "OptionValues.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QStandardPaths>

SettingsWindow::~SettingsWindow() = default;

namespace {

bool writeEverything(const OptionValues& options, const SettingsWindow& window,
                     const QString& filePath) {
    return writeSettingsFile(filePath,
                             encodeSettingsLines(settingsLines(options, window.outerPlacement())));
}

// Carries out the mode; false when it stopped at an error.
bool carryOut(const QString& mode, OptionValues& options, SettingsWindow& window,
              const QString& filePath) {
    QStringList lines;
    if (mode == u"Read") {
        return readSettingsFile(filePath, kSettingsLineCount, lines) &&
               applySettingsLines(lines, options, window) == 0;
    }
    if (mode == u"Write Position Only") {
        // The other lines go back as they were read, which means with the blanks at their
        // start skipped: the spacer lines come back empty.
        if (!readSettingsFile(filePath, kSettingsLineCount, lines) ||
            lines.size() < kSettingsLineCount)
            return false;
        return writeSettingsFile(
            filePath, encodeSettingsLines(withPlacement(lines, window.outerPlacement())));
    }
    return writeEverything(options, window, filePath);
}

} // namespace

void ProcessINIFile(const QString& mode, OptionValues& options, SettingsWindow& window,
                    const QString& filePath) noexcept {
    // The mode texts are compared exactly; any other does nothing and touches no file.
    if (mode != u"Read" && mode != u"Write Everything" && mode != u"Write Position Only")
        return;
    bool done = false;
    try {
        done = carryOut(mode, options, window, filePath);
    } catch (...) {
    }
    if (done)
        return;
    // On any error (no file on the first start, a damaged line, a failed write) the values
    // applied so far stay applied and the file is written afresh in full from the values
    // held now: once, whatever that gives, and with no file of ours still open.
    try {
        writeEverything(options, window, filePath);
    } catch (...) {
    }
}

void ProcessINIFile(const QString& mode, OptionValues& options, SettingsWindow& window) noexcept {
    if (mode != u"Read" && mode != u"Write Everything" && mode != u"Write Position Only")
        return;
    QString filePath;
    try {
        filePath = settingsFilePath();
    } catch (...) {
        return;
    }
    ProcessINIFile(mode, options, window, filePath);
}

QString settingsFilePath() {
    return resolveSettingsFile(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
