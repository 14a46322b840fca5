// Two main windows in one process play a network game over loopback, each with a person at
// its table: the host's player is asked about the guest and lets her in, F2 on one table is
// an offer the other table's player answers, and leaving from the Game menu tells the other
// side in a sentence that names the player, with the menu ready to host or join again.
#include "DealOfferDialog.h"
#include "GuestRequestDialog.h"
#include "NetLobby.h"
#include "NetworkPlay.h"
#include "NetworkSeat.h"
#include "PlayTable.h"
#include "PlayerNames.h"
#include "frmOptions.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<PlayTable> tableOf(const QString& name, uint64_t seed) {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(seed);
    services.windowPlacesKnown = true;
    // The exit is observed, not performed.
    services.endProcess = [] {
    };
    // The network game linked in, where the program loads it from its module.
    services.network = [](QWidget* window, GameSession& session,
                          std::function<void(const QString&)> say) {
        return new NetworkPlay(window, session, std::move(say));
    };
    auto window = std::make_unique<PlayTable>(std::move(services));
    window->options().player[1].typedName = name;
    window->options().player[2].typedName = name + QStringLiteral(" Two");
    // As the options dialog would: the names of a game at this table follow the options.
    SetPlayerNames(window->options(), window->common());
    return window;
}

QAction* action(PlayTable& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

template <typename Dialog> Dialog* shown(PlayTable& window) {
    for (Dialog* dialog : window.findChildren<Dialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

QString messageShown(PlayTable& window) {
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible() && box->windowTitle() == QLatin1String("Network Game"))
            return box->text();
    return {};
}

} // namespace

class TestNetworkPlay : public QObject {
    Q_OBJECT

private slots:
    void aWholeVisitFromAskingToLeaving();
    void theOptionsOpenedDuringTheGameChangeNothingOnTheTable();
};

void TestNetworkPlay::aWholeVisitFromAskingToLeaving() {
    const auto host = tableOf(QStringLiteral("Ann"), 1);
    const auto guest = tableOf(QStringLiteral("Bea"), 2);
    host->show();
    guest->show();
    QVERIFY(host->network().host(0));
    QVERIFY(!action(*host, "MenuGameHost")->isEnabled());
    QVERIFY(action(*host, "MenuGameLeave")->isEnabled());
    guest->network().join(QStringLiteral("127.0.0.1"), host->network().hostingPort());

    // The host's player is asked; only her answer lets the guest in.
    QTRY_VERIFY_WITH_TIMEOUT(shown<GuestRequestDialog>(*host), 10000);
    GuestRequestDialog* request = shown<GuestRequestDialog>(*host);
    QVERIFY(request->sentence().startsWith(QLatin1String("Bea at 127.0.0.1")));
    QVERIFY(!guest->network().playing());
    QTest::mouseClick(request->yesButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(host->network().playing() && guest->network().playing(), 10000);

    // Both tables show the same seats, the host's player first, each marking its own player.
    QCOMPARE(host->panelText(1), QStringLiteral("Ann (you) : 0"));
    QCOMPARE(host->panelText(2), QStringLiteral("Ann (you)'s Turn"));
    QCOMPARE(host->panelText(3), QStringLiteral("Bea : 0"));
    QCOMPARE(guest->panelText(1), QStringLiteral("Ann : 0"));
    QCOMPARE(guest->panelText(2), QStringLiteral("Ann's Turn"));
    QCOMPARE(guest->panelText(3), QStringLiteral("Bea (you) : 0"));
    // The guest's table takes no pick while it is the host's player's move.
    guest->engine().PickCard(1);
    QCOMPARE(guest->cards().faceUpCount(), 0);
    host->engine().PickCard(1);
    QTRY_COMPARE_WITH_TIMEOUT(guest->cards().faceUpCount(), 1, 10000);
    QCOMPARE(guest->cards()(1, CardValue), host->cards()(1, CardValue));

    // F2 is an offer: the other player answers it, and both tables are dealt again.
    action(*host, "MenuGameDeal")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown<DealOfferDialog>(*guest), 10000);
    QTest::mouseClick(shown<DealOfferDialog>(*guest)->yesButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(host->cards().faceUpCount() == 0 &&
                                 guest->cards().faceUpCount() == 0 && !host->cards().faceKnown(1) &&
                                 !guest->cards().faceKnown(1),
                             10000);

    // The guest leaves from the Game menu: the host is told by name and may host again.
    action(*guest, "MenuGameLeave")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!messageShown(*host).isEmpty(), 10000);
    QVERIFY(messageShown(*host).contains(QLatin1String("Bea")));
    QTRY_VERIFY(!host->network().playing() && !host->network().hosting());
    QVERIFY(action(*host, "MenuGameHost")->isEnabled());
    QVERIFY(action(*guest, "MenuGameJoin")->isEnabled());
    // Back to a game at each table, with its own names and every face dealt there.
    QTRY_COMPARE(guest->panelText(3), QStringLiteral("Bea Two : 0"));
    QVERIFY(guest->cards().faceKnown(1));
}

void TestNetworkPlay::theOptionsOpenedDuringTheGameChangeNothingOnTheTable() {
    const auto host = tableOf(QStringLiteral("Ann"), 3);
    const auto guest = tableOf(QStringLiteral("Bea"), 4);
    host->show();
    guest->show();
    QVERIFY(host->network().host(0));
    guest->network().join(QStringLiteral("127.0.0.1"), host->network().hostingPort());
    QTRY_VERIFY_WITH_TIMEOUT(shown<GuestRequestDialog>(*host), 10000);
    QTest::mouseClick(shown<GuestRequestDialog>(*host)->yesButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(host->network().playing() && guest->network().playing(), 10000);

    // F4 on the guest's table: the options dialog derives the names of a game at this table
    // from its own options, and the table goes on showing the network game's seats, in the
    // panels and in what is said, while the dialog is open and after it closes.
    frmOptions& dialog = guest->optionsDialog();
    dialog.show();
    QTRY_VERIFY(dialog.isVisible());
    guest->engine().UpdateStatusBar(); // as the window's focus does
    QCOMPARE(guest->panelText(1), QStringLiteral("Ann : 0"));
    QCOMPARE(guest->panelText(3), QStringLiteral("Bea (you) : 0"));
    QSignalSpy said(guest.get(), &PlayTable::announced);
    host->engine().PickCard(1);
    QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 10000);
    QVERIFY2(said.first().first().toString().startsWith(QLatin1String("Ann turns")),
             qPrintable(said.first().first().toString()));
    dialog.reject();
    QCOMPARE(guest->panelText(1), QStringLiteral("Ann : 0"));
    QCOMPARE(guest->panelText(3), QStringLiteral("Bea (you) : 0"));
    guest->network().leave(net::ByeReason::Exit);
}

QTEST_MAIN(TestNetworkPlay)
#include "test_network_play.moc"
