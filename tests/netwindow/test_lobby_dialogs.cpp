// The lobby's waits as the window shows them, with two lobbies over loopback: the hosted game's
// box lists where a friend can join (the first address ready to copy) and blocks nothing, and
// Stop Hosting, Escape or closing it stops hosting; the guest's box says what it waits for and
// its Cancel gives up; our offer of a new deal waits in a box that then shows a no, and goes at a
// yes.
#include "HostingBox.h"
#include "LobbyDialogs.h"
#include "LobbyMachine.h"
#include "PeerQuestionDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Stage = NetLobby::Stage;

// A machine with a window over it, the lobby's dialogs on that window.
struct Side {
    explicit Side(const QString& name, const NetLobbyServices& services)
        : machine(name, services)
        , dialogs(machine.lobby, &window, [this](const QString& text) { heard << text; }) {
        window.resize(640, 480);
        window.show();
    }

    NetLobby& lobby() { return machine.lobby; }
    // The visible box of the lobby titled "Network Game" other than a question, if any.
    QMessageBox* box() {
        for (QMessageBox* shown : window.findChildren<QMessageBox*>())
            if (shown->isVisible())
                return shown;
        return nullptr;
    }
    HostingBox* hostingBox() {
        const auto boxes = window.findChildren<HostingBox*>();
        for (HostingBox* shown : boxes)
            if (shown->isVisible())
                return shown;
        return nullptr;
    }

    LobbyMachine machine;
    QWidget window;
    LobbyDialogs dialogs;
    QStringList heard;
};

const QString kLoopback = QStringLiteral("127.0.0.1");

} // namespace

class TestLobbyDialogs : public QObject {
    Q_OBJECT

private slots:
    void theHostingBoxBlocksNothing_data();
    void theHostingBoxBlocksNothing();
    void aHostWithoutAnAddressSaysSo();
    void theGuestSeesItsWaitAndMayCancel();
    void ourOfferWaitsForItsAnswer();

private:
    static NetLobbyServices services(QList<QHostAddress> addresses = {
                                         QHostAddress(QStringLiteral("192.0.2.7")),
                                         QHostAddress(QStringLiteral("2001:db8::7"))});
    // Ann (with her window) hosts and lets Bea (a lobby alone) in.
    bool letBeaIn(Side& ann, LobbyMachine& bea);
};

NetLobbyServices TestLobbyDialogs::services(QList<QHostAddress> addresses) {
    NetLobbyServices services;
    // No Avahi is asked: a bus nobody serves.
    static int lobbies = 0;
    services.bus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                 QStringLiteral("none%1").arg(++lobbies));
    services.addresses = [addresses] {
        return addresses;
    };
    return services;
}

bool TestLobbyDialogs::letBeaIn(Side& ann, LobbyMachine& bea) {
    if (!ann.lobby().host(0))
        return false;
    bea.lobby.join(kLoopback, ann.lobby().hostingPort());
    if (!QTest::qWaitFor([&] { return ann.window.findChild<PeerQuestionDialog*>(); }, 10000))
        return false;
    QTest::mouseClick(ann.window.findChild<PeerQuestionDialog*>()->yesButton(), Qt::LeftButton);
    return QTest::qWaitFor([&] { return ann.lobby().playing() && bea.lobby.playing(); }, 10000);
}

void TestLobbyDialogs::theHostingBoxBlocksNothing_data() {
    QTest::addColumn<QString>("stop");
    QTest::newRow("Stop Hosting") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closing the box") << "close";
}

void TestLobbyDialogs::theHostingBoxBlocksNothing() {
    QFETCH(QString, stop);
    Side ann(QStringLiteral("Ann"), services());
    auto* help = new QAction(QStringLiteral("Help"), &ann.window);
    help->setShortcut(Qt::Key_F1);
    ann.window.addAction(help);
    QSignalSpy helpAsked(help, &QAction::triggered);
    QVERIFY(ann.lobby().host(0));
    const QString port = QString::number(ann.lobby().hostingPort());
    HostingBox* box = ann.hostingBox();
    QVERIFY(box);
    // Nothing waits on the box: the window, its menus and Help stay usable.
    QVERIFY(!box->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(ann.window.isEnabled());
    // The first address ready to copy, the others listed below.
    QCOMPARE(box->addressField()->text(), QStringLiteral("192.0.2.7:") + port);
    QVERIFY(box->addressField()->isReadOnly());
    QCOMPARE(box->addressField()->selectedText(), box->addressField()->text());
    QVERIFY(box->otherAddresses()->isVisible());
    QVERIFY(box->otherAddresses()->text().endsWith(QStringLiteral("\n[2001:db8::7]:") + port));
    QCOMPARE(ann.heard.constLast(),
             QStringLiteral("Waiting for a player on port %1… Another computer can join at: "
                            "192.0.2.7:%1")
                 .arg(port));
    QApplication::clipboard()->clear();
    QTest::mouseClick(box->copyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("192.0.2.7:") + port);
    // Enter, pressed for something else, stops nothing; the window's keys work from the box.
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(ann.lobby().hosting());
    QTest::keyClick(box->addressField(), Qt::Key_F1);
    QCOMPARE(helpAsked.size(), 1);

    if (stop == QLatin1String("button"))
        QTest::mouseClick(box->stopButton(), Qt::LeftButton);
    else if (stop == QLatin1String("escape"))
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->close();
    QVERIFY(!ann.lobby().hosting());
    QCOMPARE(ann.lobby().stage(), Stage::Idle);
    QTRY_VERIFY(!ann.hostingBox());
    // Hosting again shows the box again.
    QVERIFY(ann.lobby().host(0));
    QVERIFY(ann.hostingBox());
}

void TestLobbyDialogs::aHostWithoutAnAddressSaysSo() {
    Side ann(QStringLiteral("Ann"), services({}));
    QVERIFY(ann.lobby().host(0));
    HostingBox* box = ann.hostingBox();
    QVERIFY(box);
    QVERIFY(!box->addressField()->isVisible());
    QVERIFY(!box->copyButton()->isVisible());
    QVERIFY(!box->otherAddresses()->isVisible());
    const auto* none = box->findChild<QLabel*>(QStringLiteral("noAddress"));
    QVERIFY(none && none->isVisible());
    QVERIFY(ann.heard.constLast().endsWith(none->text()));
}

void TestLobbyDialogs::theGuestSeesItsWaitAndMayCancel() {
    LobbyMachine ann(QStringLiteral("Ann"), services());
    Side bea(QStringLiteral("Bea"), services());
    QVERIFY(ann.lobby.host(0));
    const QString at = QStringLiteral("127.0.0.1:%1").arg(ann.lobby.hostingPort());
    bea.lobby().join(kLoopback, ann.lobby.hostingPort());
    QCOMPARE(bea.lobby().waitingSentence(), QStringLiteral("Joining the game at %1…").arg(at));
    QTRY_VERIFY(bea.box());
    QMessageBox* box = bea.box();
    QVERIFY(box->text() == QStringLiteral("Joining the game at %1…").arg(at) ||
            box->text() == QStringLiteral("Waiting for Ann to accept…"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Ann's hello names the wait; her player's answer is what Bea waits for now.
    QTRY_COMPARE_WITH_TIMEOUT(ann.asks.size(), 1, 10000);
    QTRY_COMPARE(box->text(), QStringLiteral("Waiting for Ann to accept…"));
    QVERIFY(box->textFormat() == Qt::PlainText);
    QCOMPARE(bea.heard.constLast(), QStringLiteral("Waiting for Ann to accept…"));

    // Cancel: Bea gives up, Ann's question goes, and nothing is shown to Bea about it.
    QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    QCOMPARE(bea.lobby().stage(), Stage::Idle);
    QTRY_COMPARE_WITH_TIMEOUT(ann.withdrawn, 1, 10000);
    QTRY_VERIFY(!bea.box());
    QTest::qWait(200);
    QVERIFY(!bea.box());
    QCOMPARE(bea.heard.constLast(), QStringLiteral("You ended the network game with Ann."));

    // Joined again and let in: the wait's box goes.
    bea.lobby().join(kLoopback, ann.lobby.hostingPort());
    QTRY_COMPARE_WITH_TIMEOUT(ann.asks.size(), 2, 10000);
    QTRY_VERIFY(bea.box());
    ann.lobby.answerGuest(true);
    QTRY_VERIFY_WITH_TIMEOUT(bea.lobby().playing(), 10000);
    QTRY_VERIFY(!bea.box());
}

void TestLobbyDialogs::ourOfferWaitsForItsAnswer() {
    Side ann(QStringLiteral("Ann"), services());
    LobbyMachine bea(QStringLiteral("Bea"), services());
    QVERIFY(letBeaIn(ann, bea));
    QTRY_VERIFY(!ann.hostingBox());

    QVERIFY(ann.lobby().offerDeal());
    QMessageBox* box = ann.box();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Waiting for Bea to agree to a new deal…"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A no stays in the box until read.
    QTRY_COMPARE_WITH_TIMEOUT(bea.offers.size(), 1, 10000);
    bea.lobby.answerOffer(false);
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QStringLiteral("Bea declined a new deal."), 10000);
    QCOMPARE(ann.heard.constLast(), QStringLiteral("Bea declined a new deal."));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!ann.box());
    // A yes: the new deal is the answer, and the box goes by itself.
    QVERIFY(ann.lobby().offerDeal());
    QVERIFY(ann.box());
    QTRY_COMPARE_WITH_TIMEOUT(bea.offers.size(), 2, 10000);
    bea.lobby.answerOffer(true);
    QTRY_VERIFY_WITH_TIMEOUT(!ann.box(), 10000);
    QVERIFY(ann.lobby().playing());
}

QTEST_MAIN(TestLobbyDialogs)
#include "test_lobby_dialogs.moc"
