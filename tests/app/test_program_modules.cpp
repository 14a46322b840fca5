// The window with the program's own sounds and network game, loaded from their modules beside
// the program as the program loads them: the table is shown and painted, and F2 deals, with
// neither Qt Multimedia nor QtNetwork mapped; the first sound maps the sounds module, the
// first hosted game the network module, whose game then listens and speaks the program's
// language. Without the modules the game is silent and offers no network game, and plays on.
#include "Language.h"
#include "LazySounds.h"
#include "PlayTable.h"
#include "ProgramModules.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Whether a file whose name contains `part` is mapped into this process.
bool mapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(part);
}

// Whether something accepts TCP connections on 127.0.0.1:port (plain sockets: this test must
// not map QtNetwork itself).
bool listening(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

QAction* action(PlayTable& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

PlayTableServices servicesFrom(const QStringList& folders, std::shared_ptr<SoundPlayer> sounds) {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(3);
    services.windowPlacesKnown = true;
    services.processSettings = [](SettingsMode) {
    };
    services.endProcess = [] {
    };
    services.sounds = std::move(sounds);
    services.network = programNetwork(folders);
    return services;
}

} // namespace

class TestProgramModules : public QObject {
    Q_OBJECT

private slots:
    void eachModuleIsLoadedWhenFirstNeeded() {
        const Translations german(QStringLiteral("de"));
        auto sounds = programSounds();
        auto* lazy = dynamic_cast<LazySounds*>(sounds.get());
        QVERIFY(lazy);
        PlayTable window(servicesFrom(moduleFolders(), sounds));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        action(window, "MenuGameDeal")->trigger();
        QCOMPARE(window.cards().faceUpCount(), 0);
        for (const char* part :
             {"pairlore-sounds.so", "libQt6Multimedia", "pairlore-network.so", "libQt6Network"})
            QVERIFY2(!mapped(part), part);

        // The first card turned: its sound loads the sounds module.
        QVERIFY(window.soundsOn());
        window.engine().PickCard(1);
        QCOMPARE(window.cards().faceUpCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(lazy->state(), LazySounds::State::Ready, 20000);
        QVERIFY(mapped("pairlore-sounds.so"));
        QVERIFY(mapped("libQt6Multimedia"));
        // (Qt Multimedia maps QtNetwork itself.)
        QVERIFY(!mapped("pairlore-network.so"));

        // Hosting loads the network module; its game listens and speaks German as the
        // program does.
        QVERIFY(window.network().host(0));
        QVERIFY(mapped("pairlore-network.so"));
        QVERIFY(mapped("libQt6Network"));
        const quint16 port = window.network().hostingPort();
        QVERIFY(port != 0);
        QVERIFY(listening(port));
        QVERIFY(!action(window, "MenuGameHost")->isEnabled());
        QVERIFY(action(window, "MenuGameLeave")->isEnabled());
        const QString stop = QCoreApplication::translate("HostingBox", "&Stop Hosting");
        QVERIFY(stop != QLatin1String("&Stop Hosting"));
        bool stopShown = false;
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            stopShown = stopShown || (button->isVisible() && button->text() == stop);
        QVERIFY2(stopShown, qPrintable(stop));

        action(window, "MenuGameLeave")->trigger();
        QTRY_VERIFY(!window.network().hosting());
        QVERIFY(action(window, "MenuGameHost")->isEnabled());
    }

    void withoutTheModulesTheGamePlaysOnSilentAndAtOneTable() {
        QTemporaryDir empty;
        const QStringList nowhere{empty.path()};
        auto sounds = programSounds(nowhere);
        auto* lazy = dynamic_cast<LazySounds*>(sounds.get());
        PlayTable window(servicesFrom(nowhere, sounds));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.engine().PickCard(1);
        QTRY_COMPARE(lazy->state(), LazySounds::State::Silent);
        QVERIFY(lazy->whySilent().contains(QLatin1String("pairlore-sounds.so")));
        QCOMPARE(window.cards().faceUpCount(), 1);

        QVERIFY(!window.network().host(0));
        QVERIFY(!window.network().hosting());
        QVERIFY(!action(window, "MenuGameHost")->isEnabled());
        QVERIFY(!action(window, "MenuGameJoin")->isEnabled());
        QVERIFY(!action(window, "MenuGameLeave")->isEnabled());
        // F2 deals at the table as before.
        action(window, "MenuGameDeal")->trigger();
        QCOMPARE(window.cards().faceUpCount(), 0);
        QVERIFY(window.cards().faceKnown(1));
    }
};

int main(int argc, char* argv[]) {
    // No sound server: the one named here does not exist (and a named one is never started).
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", "unix:" + nowhere.filePath(QStringLiteral("no-server")).toUtf8());
    QApplication app(argc, argv);
    TestProgramModules test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_program_modules.moc"
