/*
 * Finds the program's modules on disk and wraps their exported functions as typed callables. The
 * sound, network and join-target factories load nothing themselves: each copies the folder list
 * into a closure, and moduleEntry runs only when that closure is called. A failure travels back as
 * a null function plus a reason, which the network closures print to stderr and the sounds closure
 * leaves to LazySounds.
 */
#include "ProgramModules.h"

#include "LazySounds.h"
#include "ModuleEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

QStringList moduleFolders() {
    QStringList folders{QCoreApplication::applicationDirPath(),
                        QStringLiteral(PAIRLORE_MODULE_DIR)};
    // Both entries are the same when the program runs from the install folder; the first one
    // stays, so the search order holds.
    folders.removeDuplicates();
    return folders;
}

QFunctionPointer moduleEntry(const QStringList& folders, const char* name, const char* entry,
                             QString& why) {
    const QString file = QString::fromLatin1(name) + QStringLiteral(".so");
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        // Only a missing file moves the search on. Once a file is found, any failure ends it, so a
        // bad module beside the program is reported, not passed over for the installed one.
        if (!QFileInfo(path).isFile())
            continue;
        // Destroying a QLibrary does not unload it, so the returned pointer outlives this local.
        QLibrary library(path);
        // Every symbol is bound at the load: a module that does not fit this program fails
        // here, not in the middle of a game.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            why = library.errorString();
            return nullptr;
        }
        const auto version =
            reinterpret_cast<modules::VersionEntry>(library.resolve(modules::kVersionEntry));
        // The casts to entry types are unchecked, so the exact version match must come before any
        // other entry is handed out.
        if (!version || qstrcmp(version(), PAIRLORE_VERSION) != 0) {
            why = QStringLiteral("%1 is not of version %2")
                      .arg(QDir::toNativeSeparators(path), QStringLiteral(PAIRLORE_VERSION));
            return nullptr;
        }
        if (const QFunctionPointer found = library.resolve(entry))
            return found;
        why = library.errorString();
        return nullptr;
    }
    why = QStringLiteral("no %1 in %2").arg(file, folders.join(QLatin1Char(':')));
    return nullptr;
}

std::shared_ptr<SoundPlayer> programSounds(const QStringList& folders) {
    return std::make_shared<LazySounds>([folders](QString& why) -> LazySounds::Maker {
        const auto make = reinterpret_cast<modules::SoundsEntry>(
            moduleEntry(folders, modules::kSoundsModule, modules::kSoundsEntry, why));
        if (!make)
            return {};
        // The unique_ptr takes ownership of the raw pointer that make returns.
        return [make] {
            return std::unique_ptr<SoundPlayer>(make());
        };
    });
}

NetworkMenuMaker programNetwork(const QStringList& folders) {
    return [folders](QWidget* window, GameSession& session,
                     std::function<void(const QString&)> say) -> NetworkMenu* {
        QString why;
        const auto make = reinterpret_cast<modules::NetworkEntry>(
            moduleEntry(folders, modules::kNetworkModule, modules::kNetworkEntry, why));
        if (!make) {
            std::fprintf(stderr, "Pairlore: no network game (%s)\n", qPrintable(why));
            return nullptr;
        }
        // The module gets the address of this local, valid only until make returns.
        const modules::Say spoken = std::move(say);
        return make(window, &session, &spoken);
    };
}

JoinTargetReader programJoinTargets(const QStringList& folders) {
    return [folders](const QString& text, quint16 defaultPort) -> std::optional<JoinTarget> {
        QString why;
        const auto read = reinterpret_cast<modules::JoinTargetEntry>(
            moduleEntry(folders, modules::kNetworkModule, modules::kJoinTargetEntry, why));
        if (!read) {
            std::fprintf(stderr, "Pairlore: no network game (%s)\n", qPrintable(why));
            return std::nullopt;
        }
        JoinTarget target;
        // Unlike a failed load, a refused text prints nothing here.
        if (!read(&text, defaultPort, &target.host, &target.port, &target.invitation))
            return std::nullopt;
        return target;
    };
}
