// Starts the game: one copy at a time, then the main window. A second start that asks to host
// or join hands that to the running copy.
#include "CommandLine.h"
#include "DesktopMotion.h"
#include "ExitRequests.h"
#include "HandoffRequest.h"
#include "HandoffSocket.h"
#include "ImageMemory.h"
#include "Language.h"
#include "ManageINIFile.h"
#include "PlayTable.h"
#include "ProgramIcon.h"
#include "ProgramModules.h"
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
    const StartRequest start =
        parseCommandLine(QApplication::arguments().mid(1), programJoinTargets());
    if (start.kind == StartRequest::Kind::Error)
        return answerInTerminal(start);
    // The desktop's language, before the first text is made: the warning of a second copy
    // is in it too.
    const Translations translations(desktopLanguage());

    const QString settingsPath = settingsFilePath();
    SingleInstance instance(settingsPath);
    SingleInstance::Claim claim = instance.acquire();
    if (claim == SingleInstance::Claim::HeldByAnother &&
        (start.kind == StartRequest::Kind::Host || start.kind == StartRequest::Kind::Join)) {
        // A network game asked for goes to the running copy, which comes to the front with it;
        // only when none takes it is the player told that a copy runs.
        switch (handoff::handOver(handoff::socketPath(instance.lockedFolder()), start,
                                  handoff::kAnswerWaitMs)) {
        case handoff::Outcome::Taken:
            return 0;
        case handoff::Outcome::Busy:
            std::fputs("Pairlore: the running copy is busy and told its player why\n", stderr);
            return 0;
        case handoff::Outcome::Failed:
            // The running copy may have ended while it was asked: then this start is the game.
            claim = instance.acquire();
            break;
        }
    }
    switch (claim) {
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

    // Where a second start hands over its --host or --join; opened once the window is up.
    PlayTable* table = nullptr;
    handoff::Listener handoffs(programJoinTargets(), [&table](const StartRequest& request) {
        table->comeToFront();
        return table->startNetworkGame(request) ? handoff::Answer::Taken : handoff::Answer::Busy;
    });

    PlayTableServices services;
    services.settingsPath = settingsPath;
    services.recordsFolder = recordsFolderPath();
    services.switchesPath = tableSwitchesPath();
    services.askDesktopMotion = askDesktopMotion;
    // Neither the sound player nor the network game is loaded before they are needed: the
    // table is painted first.
    services.sounds = programSounds();
    services.network = programNetwork();
    // The orderly exit ends the process at once, also from inside a pause of a turn, so no
    // code of that turn runs afterwards. The lock is released by the OS with us.
    services.endProcess = [&handoffs] {
        handoffs.close();
        std::_Exit(EXIT_SUCCESS);
    };

    PlayTable window(std::move(services));
    table = &window;
    // Logging off, a shutdown, a closed terminal or Ctrl+C end the game as its Exit does.
    ExitRequests exitRequests;
    QObject::connect(&exitRequests, &ExitRequests::exitRequested, &window,
                     [&window] { window.leaveAndExit(net::ByeReason::SessionEnded); });
    window.show();
    if (start.kind == StartRequest::Kind::Host || start.kind == StartRequest::Kind::Join)
        window.startNetworkGame(start);
    // Only the copy that holds the lock is the running copy: only it listens.
    if (claim == SingleInstance::Claim::Acquired) {
        const QString path = handoff::socketPath(instance.lockedFolder());
        if (path.isEmpty())
            std::fputs("Pairlore: no private runtime folder; a second start cannot hand over its "
                       "network game\n",
                       stderr);
        else if (!handoffs.listen(path))
            std::fprintf(stderr,
                         "Pairlore: a second start cannot hand over its network game (%s)\n",
                         qPrintable(handoffs.errorString()));
    }
    return QApplication::exec();
}
