// A helper program for the window tests that must watch a process end:
//   app_probe exit-in-pause f3|close   starts a turn with a minute-long no-match delay and ends the
//                                      program from inside that pause; exits 42 when the exit
//                                      ran, 1 if any code of the turn ran after it.
//   app_probe lock SETTINGS [MS]       tries to become the single instance for SETTINGS, prints
//                                      "acquired", "refused" or "unavailable", holds it MS ms.
//   app_probe start [MS]               the same for the settings file the program itself
//                                      would use (beside this program, or the config folder).
#include "ManageINIFile.h"
#include "PlayTable.h"
#include "SingleInstance.h"

#include <QAction>
#include <QApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

int exitInPause(const QString& how) {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(5);
    services.processSettings = [](const QString& mode) {
        std::printf("settings %s\n", qPrintable(mode));
        std::fflush(stdout);
    };
    services.endProcess = [] {
        _exit(42);
    };
    PlayTable window(std::move(services));
    window.options().delayText(FlipTimeOnNoMatch) = QStringLiteral("60");
    window.show();

    CardTable& cards = window.cards();
    int second = 2;
    while (cards(second, CardRank) == cards(1, CardRank))
        ++second;
    QTimer::singleShot(300, &window, [&window, how] {
        if (how == QLatin1String("close"))
            window.close();
        else
            window.findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger();
    });
    const auto centre = [&](int p) {
        return QPointF(cards(p, CardLeft) + 2, cards(p, CardTop) + 2);
    };
    window.engine().MouseDown(static_cast<float>(centre(1).x()), static_cast<float>(centre(1).y()));
    window.engine().MouseDown(static_cast<float>(centre(second).x()),
                              static_cast<float>(centre(second).y()));
    std::printf("turn continued\n");
    return 1;
}

// Tries to become the single copy for the settings file, as the program's start does, and
// prints "acquired", "refused" or "unavailable"; holds what it got for `holdMs`.
int claim(const QString& settingsPath, int holdMs) {
    SingleInstance instance(settingsPath);
    const char* said = "acquired";
    switch (instance.acquire()) {
    case SingleInstance::Claim::Acquired:
        break;
    case SingleInstance::Claim::HeldByAnother:
        said = "refused";
        break;
    case SingleInstance::Claim::Unavailable:
        said = "unavailable";
        break;
    }
    std::printf("%s\n", said);
    std::fflush(stdout);
    QThread::msleep(static_cast<unsigned long>(holdMs));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("exit-in-pause"))
        return exitInPause(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("lock"))
        return claim(args[2], args.size() >= 4 ? args[3].toInt() : 1500);
    if (args.size() >= 2 && args[1] == QLatin1String("start"))
        return claim(settingsFilePath(), args.size() >= 3 ? args[2].toInt() : 1500);
    return 2;
}
