// Starts the game: one copy at a time, then the main window.
#include "DesktopMotion.h"
#include "EffectSounds.h"
#include "ExitRequests.h"
#include "ImageMemory.h"
#include "Language.h"
#include "ManageINIFile.h"
#include "PlayTable.h"
#include "ProgramIcon.h"
#include "SingleInstance.h"
#include "TableSwitches.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    reuseLargeImageMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pairlore"));
    QApplication::setApplicationVersion(QStringLiteral(PAIRLORE_VERSION));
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
    QObject::connect(&exitRequests, &ExitRequests::exitRequested, &window, &PlayTable::AllDone);
    window.show();
    return QApplication::exec();
}
