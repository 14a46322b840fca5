// A helper program for the window tests that must watch a process end:
//   app_probe exit-in-pause f3|close   starts a turn with a minute-long no-match delay and ends the
//                                      program from inside that pause; exits 42 when the exit
//                                      ran, 1 if any code of the turn ran after it.
//   app_probe lock SETTINGS FOLDER     tries to become the single instance, prints
//                                      "acquired" or "refused", holds the lock briefly.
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("exit-in-pause"))
        return exitInPause(args[2]);
    if (args.size() >= 4 && args[1] == QLatin1String("lock")) {
        SingleInstance instance(args[2], args[3]);
        const bool acquired = instance.acquire();
        std::printf("%s\n", acquired ? "acquired" : "refused");
        std::fflush(stdout);
        QThread::msleep(1500);
        return 0;
    }
    return 2;
}
