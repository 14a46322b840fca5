// Ends the program from inside a pause of the real window on a virtual clock:
//   exit_probe PAUSE f3|close|f2-f3
// prints every settings write as "settings MODE:DELAYS" and exits 42 from the orderly exit;
// prints "turn continued" and exits 1 if any code of the turn ran after it.
#include "MonkeyWindow.h"

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QString pause = args[1];
    const QString how = args[2];

    MonkeyWindow* game = nullptr;
    MonkeyWindow window(7, [&game] {
        for (const QString& write : game->settingsWrites)
            std::printf("settings %s\n", qPrintable(write));
        std::fflush(stdout);
        _exit(42);
    });
    game = &window;
    window.sendInsidePause(pause, [&window, how] {
        if (how == QLatin1String("close")) {
            window.window->close();
            return;
        }
        if (how == QLatin1String("f2-f3"))
            window.pressF2();
        window.window->findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger();
    });
    std::printf("turn continued\n");
    return 1;
}
