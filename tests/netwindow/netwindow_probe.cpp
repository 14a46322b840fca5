// Shows one of the network game's dialogs for a look on a real desktop (tests/netwindow/look.sh):
//   netwindow_probe join|nothing|guest|deal|hosting [LANGUAGE] [SECONDS]
// "join" lists three games a stand-in Avahi daemon on a private bus announces, "nothing" has
// no Avahi at all; "guest" and "deal" are the other player's questions, "hosting" the box of a
// hosted game with two addresses to join it at. The dialog stays up
// for SECONDS (default 30) or until it is answered, and the answer is printed.
#include "DealOfferDialog.h"
#include "FakeAvahi.h"
#include "GuestRequestDialog.h"
#include "HostingBox.h"
#include "JoinDialog.h"
#include "Language.h"
#include "NetSentences.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString which = args.value(1);
    const Translations translations(args.value(2));
    const int seconds = args.size() > 3 ? args.at(3).toInt() : 30;
    QTimer::singleShot(std::max(seconds, 1) * 1000, &app, &QApplication::quit);

    PrivateBus bus;
    std::unique_ptr<FakeAvahi> avahi;
    std::unique_ptr<net::GameBrowser> browser;
    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("join")) {
        avahi = std::make_unique<FakeAvahi>(bus.connect(QStringLiteral("avahi")));
        const QList<std::array<QString, 3>> games = {
            {QStringLiteral("Alice"), QStringLiteral("table.local"), QStringLiteral("192.0.2.7")},
            {QStringLiteral("Bernadette Oyelaran-Whitcombe"), QStringLiteral("den.local"),
             QStringLiteral("192.0.2.9")},
            {QStringLiteral("Zoë"), QStringLiteral("attic.local"), QStringLiteral("fe80::7")}};
        for (const auto& [name, host, address] : games) {
            FakeResolve game;
            game.host = host;
            game.address = address;
            game.txt = {currentProtoTxt(), "name=" + name.toUtf8()};
            avahi->resolves[name] = game;
        }
        QTimer::singleShot(500, avahi.get(), [&avahi, games] {
            for (const auto& game : games)
                avahi->sendItem("ItemNew", 2, 0, game[0]);
        });
        browser = std::make_unique<net::GameBrowser>(bus.connect(QStringLiteral("guest")));
        browser->start();
        dialog = std::make_unique<JoinDialog>(*browser);
    } else if (which == QLatin1String("nothing")) {
        browser = std::make_unique<net::GameBrowser>(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
        browser->start();
        dialog = std::make_unique<JoinDialog>(*browser);
    } else if (which == QLatin1String("guest")) {
        dialog = std::make_unique<GuestRequestDialog>(QStringLiteral("Alice"),
                                                      QStringLiteral("192.168.1.23"));
    } else if (which == QLatin1String("deal")) {
        dialog = std::make_unique<DealOfferDialog>(
            QStringLiteral("Alice"), dealStandingSentence(QStringLiteral("Alice"), 14, 20, false));
    } else if (which == QLatin1String("hosting")) {
        dialog = std::make_unique<HostingBox>(
            hostingSentence(52052),
            QStringList{QStringLiteral("192.168.1.23:52052"), QStringLiteral("[fd00::23]:52052")});
    } else {
        std::fprintf(
            stderr,
            "usage: netwindow_probe join|nothing|guest|deal|hosting [LANGUAGE] [SECONDS]\n");
        return 2;
    }
    QObject::connect(dialog.get(), &QDialog::finished, &app, [&dialog](int result) {
        auto* join = qobject_cast<JoinDialog*>(dialog.get());
        std::printf("%s %s\n", result == QDialog::Accepted ? "accepted" : "rejected",
                    join ? qPrintable(hostPortText(join->chosen())) : "");
        std::fflush(stdout);
        QApplication::quit();
    });
    dialog->show();
    return app.exec();
}
