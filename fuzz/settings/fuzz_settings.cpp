// libFuzzer target for the settings file: any bytes as Pairlore.ini. Reading them must not
// crash, and whatever the file held, the file written afterwards (the rewrite after a
// failed read, or either write mode) must read back without failure to the same values.
#include "ManageINIFile.h"
#include "OptionValues.h"
#include "RecordingWindow.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
}

bool samePlayers(const OptionValues& a, const OptionValues& b) {
    for (size_t i = 1; i <= 2; ++i) {
        if (a.player[i].kind != b.player[i].kind ||
            a.player[i].typedName != b.player[i].typedName ||
            a.player[i].skill != b.player[i].skill)
            return false;
    }
    return true;
}

bool sameValues(const OptionValues& a, const OptionValues& b) {
    for (int slot = 1; slot <= 4; ++slot) {
        if (a.delayText(slot) != b.delayText(slot))
            return false;
    }
    return samePlayers(a, b) && a.backName == b.backName &&
           a.SaveOptionsOnExitCheck == b.SaveOptionsOnExitCheck;
}

bool samePlacement(const WindowPlacement& a, const WindowPlacement& b) {
    return a.height == b.height && a.width == b.width && a.top == b.top && a.left == b.left;
}

// The file at path must read without failure to the values and the frame held.
void expectReadsBack(const QString& path, const OptionValues& options,
                     const RecordingWindow& window, const char* after) {
    QStringList lines;
    if (!readSettingsFile(path, kSettingsLineCount, lines))
        fail(after);
    OptionValues back;
    back.player[1].kind = PlayerKind::Computer; // unlike anything a read leaves unset
    back.backName = QStringLiteral("<unread>");
    RecordingWindow other({-1, -1, -1, -1});
    if (applySettingsLines(lines, back, other) != 0)
        fail(after);
    if (!sameValues(back, options) || !samePlacement(other.placement, window.placement))
        fail(after);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    OptionValues options;
    RecordingWindow window({6075, 9315, 600, 900});
    ProcessINIFile(SettingsMode::Read, options, window, path);
    expectReadsBack(path, options, window, "file after Read does not read back");

    window.placement.top += 15;
    ProcessINIFile(SettingsMode::WritePositionOnly, options, window, path);
    expectReadsBack(path, options, window, "file after Write Position Only does not read back");

    ProcessINIFile(SettingsMode::WriteEverything, options, window, path);
    expectReadsBack(path, options, window, "file after Write Everything does not read back");
    return 0;
}
