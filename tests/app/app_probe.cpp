// A helper program for the window tests that must watch a process end:
//   app_probe exit-in-pause f3|close   starts a turn with a minute-long no-match delay and ends the
//                                      program from inside that pause; exits 42 when the exit
//                                      ran, 1 if any code of the turn ran after it.
//   app_probe exit-in-pause SIGTERM|SIGHUP|SIGINT
//                                      the same, ended by that signal sent twice to itself.
//   app_probe exit-while-waiting SIGTERM|SIGHUP|SIGINT [ignored]
//                                      waits for a player in the event loop and is sent the
//                                      signal twice; exits 42 when the exit ran, 1 if the event
//                                      loop returned. With "ignored" the signal is ignored from
//                                      the start, as under nohup; exits 43 when the game is
//                                      still running a moment later.
//   app_probe lock SETTINGS [MS]       tries to become the single instance for SETTINGS, prints
//                                      "acquired", "refused" or "unavailable", holds it MS ms.
//   app_probe start [MS]               the same for the settings file the program itself
//                                      would use (beside this program, or the config folder).
#include "ExitRequests.h"
#include "ManageINIFile.h"
#include "PlayTable.h"
#include "SettingsModeName.h"
#include "SingleInstance.h"

#include <QAction>
#include <QApplication>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int signalNumber(const QString& name) {
    if (name == QLatin1String("SIGTERM"))
        return SIGTERM;
    if (name == QLatin1String("SIGHUP"))
        return SIGHUP;
    if (name == QLatin1String("SIGINT"))
        return SIGINT;
    return 0;
}

// Ends the program as `how` says: the Exit command, the close button, or a signal sent twice.
void exitBy(PlayTable& window, const QString& how) {
    if (how == QLatin1String("close"))
        window.close();
    else if (how == QLatin1String("f3"))
        window.findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger();
    else {
        ::raise(signalNumber(how));
        ::raise(signalNumber(how));
    }
}

PlayTableServices printingServices() {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(5);
    services.processSettings = [](SettingsMode mode) {
        std::printf("settings %s\n", qPrintable(settingsModeName(mode)));
        std::fflush(stdout);
    };
    services.endProcess = [] {
        _exit(42);
    };
    return services;
}

int exitWhileWaiting(const QString& how, bool ignored) {
    // As started in a terminal, whatever the test runner ignores; or as under nohup.
    std::signal(signalNumber(how), ignored ? SIG_IGN : SIG_DFL);
    PlayTable window(printingServices());
    ExitRequests exitRequests;
    QObject::connect(&exitRequests, &ExitRequests::exitRequested, &window, &PlayTable::AllDone);
    window.show();
    QTimer::singleShot(300, &window, [&window, how] { exitBy(window, how); });
    QTimer::singleShot(800, &window, [] { _exit(43); });
    QApplication::exec();
    std::printf("event loop returned\n");
    return 1;
}

int exitInPause(const QString& how) {
    if (const int signal = signalNumber(how))
        std::signal(signal, SIG_DFL);
    PlayTable window(printingServices());
    ExitRequests exitRequests;
    QObject::connect(&exitRequests, &ExitRequests::exitRequested, &window, &PlayTable::AllDone);
    window.options().delayText(FlipTimeOnNoMatch) = QStringLiteral("60");
    window.show();

    CardTable& cards = window.cards();
    int second = 2;
    while (cards(second, CardRank) == cards(1, CardRank))
        ++second;
    QTimer::singleShot(300, &window, [&window, how] { exitBy(window, how); });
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
    if (args.size() >= 3 && args[1] == QLatin1String("exit-while-waiting"))
        return exitWhileWaiting(args[2], args.value(3) == QLatin1String("ignored"));
    if (args.size() >= 3 && args[1] == QLatin1String("lock"))
        return claim(args[2], args.size() >= 4 ? args[3].toInt() : 1500);
    if (args.size() >= 2 && args[1] == QLatin1String("start"))
        return claim(settingsFilePath(), args.size() >= 3 ? args[2].toInt() : 1500);
    return 2;
}
