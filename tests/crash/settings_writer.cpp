// The writer the crash test kills: writes the settings file over and over with "Write
// Everything", alternating between version A and version B of the options, until it is
// killed.
//
//   settings_writer <file> <A|B>          writes forever, starting with the given version
//   settings_writer --once <file> <A|B>   writes that version once and exits
//
// Before each write it prints "w <n> <version>" and after it "c <n> <version>", one line at a
// time and flushed, so the test can tell from the last line whether a kill landed inside a
// write (last line "w") or between two (last line "c").
#include "CrashVersions.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

int usage() {
    std::fputs("usage: settings_writer [--once] <file> <A|B>\n", stderr);
    return 2;
}

bool isVersion(const char* text) {
    return std::strcmp(text, "A") == 0 || std::strcmp(text, "B") == 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool once = argc == 4 && std::strcmp(argv[1], "--once") == 0;
    if (!(once || argc == 3))
        return usage();
    const char* pathArg = argv[once ? 2 : 1];
    const char* versionArg = argv[once ? 3 : 2];
    if (!isVersion(versionArg))
        return usage();

    const QString path = QString::fromLocal8Bit(pathArg);
    CrashWindow window;
    OptionValues versions[2] = {crashVersion('A'), crashVersion('B')};
    int current = versionArg[0] == 'A' ? 0 : 1;

    if (once) {
        ProcessINIFile(SettingsMode::WriteEverything, versions[current], window, path);
        return 0;
    }
    for (unsigned long long n = 1;; ++n) {
        const char letter = current == 0 ? 'A' : 'B';
        std::printf("w %llu %c\n", n, letter);
        std::fflush(stdout);
        ProcessINIFile(SettingsMode::WriteEverything, versions[current], window, path);
        std::printf("c %llu %c\n", n, letter);
        std::fflush(stdout);
        current = 1 - current;
    }
}
