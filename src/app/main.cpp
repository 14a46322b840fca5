// Starts the game: one copy at a time, then the main window.
#include "CommandLine.h"
#include "DesktopMotion.h"
#include "EffectSounds.h"
#include "ExitRequests.h"
#include "ImageMemory.h"
#include "Language.h"
#include "ManageINIFile.h"
#include "NetLobby.h"
#include "PlayTable.h"
#include "ProgramIcon.h"
#include "SingleInstance.h"
#include "TableSwitches.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

// The help and the version go to the terminal and need no window system.
int answerInTerminal(const StartRequest& request) {
    if (request.kind == StartRequest::Kind::Help) {
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return EXIT_SUCCESS;
    }
    if (request.kind == StartRequest::Kind::Version) {
        std::printf("Pairlore %s\n", PAIRLORE_VERSION);
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "pairlore: %s\nTry 'pairlore --help'.\n", qPrintable(request.error));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<StartRequest> early = earlyRequest(argc, argv))
        return answerInTerminal(*early);
    reuseLargeImageMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pairlore"));
    QApplication::setApplicationVersion(QStringLiteral(PAIRLORE_VERSION));
    // The toolkit has taken its own options out by now.
    const StartRequest start = parseCommandLine(QApplication::arguments().mid(1));
    if (start.kind == StartRequest::Kind::Error)
        return answerInTerminal(start);
    // The desktop's language, before the first text is made: the warning of a second copy
    // is in it too.
    const Translations translations(desktopLanguage());

    const QString settingsPath = settingsFilePath();
    SingleInstance instance(settingsPath);
    switch (instance.acquire()) {
    case SingleInstance::Claim::Acquired:
        break;
    case SingleInstance::Claim::HeldByAnother: {
        QString text = SingleInstance::warningText();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QMessageBox::warning(nullptr, SingleInstance::warningTitle(), text);
        return 0;
    }
    case SingleInstance::Claim::Unavailable:
        // No copy is known to run: better to play unguarded than to claim one that is not.
        std::fprintf(stderr, "Pairlore: running without the single-copy lock (%s)\n",
                     qPrintable(instance.failureReason()));
        break;
    }

    // Every window of the game shows the program's icon: the table, its dialogs, the records and
    // the help.
    QApplication::setWindowIcon(programIcon());

    PlayTableServices services;
    services.settingsPath = settingsPath;
    services.recordsFolder = recordsFolderPath();
    services.switchesPath = tableSwitchesPath();
    services.askDesktopMotion = askDesktopMotion;
    services.sounds = std::make_shared<EffectSounds>();
    // The orderly exit ends the process at once, also from inside a pause of a turn, so no
    // code of that turn runs afterwards. The lock is released by the OS with us.
    services.endProcess = [] {
        std::_Exit(EXIT_SUCCESS);
    };

    PlayTable window(std::move(services));
    // Logging off, a shutdown, a closed terminal or Ctrl+C end the game as its Exit does.
    ExitRequests exitRequests;
    QObject::connect(&exitRequests, &ExitRequests::exitRequested, &window,
                     [&window] { window.leaveAndExit(net::ByeReason::SessionEnded); });
    window.show();
    if (start.kind == StartRequest::Kind::Host)
        window.network().host(start.port);
    else if (start.kind == StartRequest::Kind::Join)
        window.network().join(start.host, start.port);
    return QApplication::exec();
}
