// A small program for the namespace test of finding games: it publishes a game, or browses
// for one, on the system bus it is given (DBUS_SYSTEM_BUS_ADDRESS), and prints what happens.
//   discovery_probe publish PORT NAME STOPFILE SECONDS   publish until STOPFILE exists
//   discovery_probe browse NAME SECONDS                  print the game NAME when found, then
//                                                        "gone" when it goes
// Exit 0 when done, 1 when the time ran out, 2 without Avahi, 3 on bad arguments.
#include "GameDiscovery.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace net;

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int publish(const QStringList& args) {
    bool portOk = false;
    bool secondsOk = false;
    const int port = args.value(2).toInt(&portOk);
    const int seconds = args.value(5).toInt(&secondsOk);
    if (args.size() != 6 || !portOk || port < 1 || port > 65535 || !secondsOk || seconds < 1)
        return 3;
    const QString stopFile = args.at(4);
    GamePublisher publisher;
    QObject::connect(&publisher, &GamePublisher::stateChanged, [&](DiscoveryState state) {
        if (state == DiscoveryState::Running)
            say(QStringLiteral("published %1").arg(publisher.serviceName()));
        if (state == DiscoveryState::NotAvailable) {
            say(QStringLiteral("not available: %1").arg(publisher.errorText()));
            QCoreApplication::exit(2);
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QFile::exists(stopFile))
            return;
        poll.stop();
        publisher.withdraw();
        say(QStringLiteral("withdrawn"));
        // Time for the daemon to take the Free call before the connection closes.
        QTimer::singleShot(500, [] { QCoreApplication::exit(0); });
    });
    poll.start(100);
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(1); });
    publisher.publish(quint16(port), args.at(3));
    return QCoreApplication::exec();
}

int browse(const QStringList& args) {
    bool secondsOk = false;
    const int seconds = args.value(3).toInt(&secondsOk);
    if (args.size() != 4 || !secondsOk || seconds < 1)
        return 3;
    const QString name = args.at(2);
    GameBrowser browser;
    bool found = false;
    QObject::connect(&browser, &GameBrowser::gamesChanged, [&] {
        bool listed = false;
        for (const FoundGame& game : browser.games()) {
            if (game.playerName != name)
                continue;
            listed = true;
            if (!found) {
                say(QStringLiteral("found %1 %2 %3 %4.%5 %6")
                        .arg(game.playerName, game.address.toString())
                        .arg(game.port)
                        .arg(game.major)
                        .arg(game.minor)
                        .arg(game.hostName));
            }
        }
        if (found && !listed) {
            say(QStringLiteral("gone"));
            QCoreApplication::exit(0);
        }
        found = found || listed;
    });
    QObject::connect(&browser, &GameBrowser::stateChanged, [&](DiscoveryState state) {
        if (state == DiscoveryState::NotAvailable) {
            say(QStringLiteral("not available: %1").arg(browser.errorText()));
            QCoreApplication::exit(2);
        }
    });
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(1); });
    browser.start();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1StringView("publish"))
        return publish(args);
    if (args.value(1) == QLatin1StringView("browse"))
        return browse(args);
    return 3;
}
