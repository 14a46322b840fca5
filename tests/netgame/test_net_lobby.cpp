// Two lobbies (and a third, to be turned away) over loopback, without a window: the host's player
// is asked about each guest by name and address and answers yes or no, a guest that leaves while
// asked withdraws the question and the host waits for another, a host that stops hosting refuses
// the guest it was asked about, each way a join ends before its game is told once with its reason
// and the right name, and a game on the table ends with a sentence on each side. Hosting
// publishes the game on a stand-in Avahi daemon, and a lobby finds it there.
#include "FakeAvahi.h"
#include "Invitation.h"
#include "LobbyMachine.h"
#include "NetSentences.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Stage = NetLobby::Stage;

namespace {

// The network game's log lines, as the program would write them.
QStringList* g_netLog = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void keepNetLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_netLog && context.category && qstrcmp(context.category, "pairlore.net") == 0) {
        g_netLog->append(text);
        return;
    }
    g_previousHandler(type, context, text);
}

using Machine = LobbyMachine;

// A port on loopback nothing listens on (as far as anyone can know).
quint16 closedPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

const QString kLoopback = QStringLiteral("127.0.0.1");

} // namespace

class TestNetLobby : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void theHostsPlayerLetsAGuestIn();
    void theHostsPlayerTurnsAGuestAway();
    void aGuestThatLeavesWhileAskedWithdrawsTheQuestion();
    void stoppingHostingRefusesTheGuestAsked();
    void hostingTellsWhyItCannotListen();
    void givingUpAJoinBeforeItConnects();
    void theEndOfAJoinBeforeItsGame_data();
    void theEndOfAJoinBeforeItsGame();
    void aGameOnTheTableEndsWithASentenceOnEachSide();
    void publishesWhileHostingAndFindsGames();
    void anInvitedFriendComesIn_data();
    void anInvitedFriendComesIn();

private:
    std::unique_ptr<Machine> machine(const QString& name, const NetLobbyServices& services);
    NetLobbyServices services() const;
    // Ann hosts, Bea joins her and is asked about.
    bool annAsksAboutBea();

    std::unique_ptr<PrivateBus> m_bus; // Avahi is nowhere on it, unless a test puts it there
    QStringList m_log;
    std::unique_ptr<Machine> m_ann;
    std::unique_ptr<Machine> m_bea;
};

void TestNetLobby::initTestCase() {
    // The lobby never reaches for the system's Avahi: every lobby here gets this bus.
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    QLoggingCategory::setFilterRules(QStringLiteral("pairlore.net.info=true"));
    g_netLog = &m_log;
    g_previousHandler = qInstallMessageHandler(keepNetLog);
}

void TestNetLobby::cleanupTestCase() {
    qInstallMessageHandler(g_previousHandler);
    g_netLog = nullptr;
    m_bus.reset();
}

void TestNetLobby::init() {
    m_log.clear();
}

void TestNetLobby::cleanup() {
    m_bea.reset();
    m_ann.reset();
}

NetLobbyServices TestNetLobby::services() const {
    NetLobbyServices services;
    static int lobbies = 0;
    services.bus = m_bus->connect(QStringLiteral("lobby%1").arg(++lobbies));
    services.discovery = {500, 500};
    services.addresses = [] {
        return QList<QHostAddress>{QHostAddress(QStringLiteral("192.0.2.7")),
                                   QHostAddress(QStringLiteral("2001:db8::7"))};
    };
    return services;
}

std::unique_ptr<Machine> TestNetLobby::machine(const QString& name,
                                               const NetLobbyServices& services) {
    return std::make_unique<Machine>(name, services);
}

bool TestNetLobby::annAsksAboutBea() {
    m_ann = machine(QStringLiteral("Ann"), services());
    m_bea = machine(QStringLiteral("Bea"), services());
    if (!m_ann->lobby.host(0))
        return false;
    m_bea->lobby.join(kLoopback, m_ann->lobby.hostingPort());
    return QTest::qWaitFor([this] { return m_ann->asks.size() == 1; }, 10000);
}

void TestNetLobby::theHostsPlayerLetsAGuestIn() {
    QVERIFY(annAsksAboutBea());
    Machine& ann = *m_ann;
    Machine& bea = *m_bea;
    // Ann is asked about Bea by name and address; Bea waits for Ann's answer.
    const GuestRequest& request = ann.asks.constFirst();
    QCOMPARE(request.name, QStringLiteral("Bea"));
    QVERIFY(request.address.isLoopback());
    QCOMPARE(request.program, QStringLiteral("unknown"));
    QCOMPARE(ann.lobby.stage(), Stage::GuestAsking);
    QTRY_COMPARE(bea.lobby.stage(), Stage::AwaitingAnswer);
    QCOMPARE(bea.lobby.waitingSentence(), QStringLiteral("Waiting for Ann to accept…"));
    QVERIFY(bea.lobby.hostingAddresses().isEmpty());
    QVERIFY(bea.lobby.joining());
    QVERIFY(!bea.lobby.playing() && !ann.lobby.playing());
    QCOMPARE(bea.said, QStringList{joiningSentence(
                           QStringLiteral("127.0.0.1:%1").arg(ann.lobby.hostingPort()))});

    ann.lobby.answerGuest(true);
    QTRY_VERIFY_WITH_TIMEOUT(ann.lobby.playing() && bea.lobby.playing(), 10000);
    QCOMPARE(ann.stages,
             (QList<Stage>{Stage::Hosting, Stage::GuestAsking, Stage::Starting, Stage::Playing}));
    QCOMPARE(bea.stages, (QList<Stage>{Stage::Connecting, Stage::AwaitingAnswer, Stage::Starting,
                                       Stage::Playing}));
    QCOMPARE(ann.lobby.peerName(), QStringLiteral("Bea"));
    QCOMPARE(bea.lobby.peerName(), QStringLiteral("Ann"));
    QVERIFY(ann.lobby.waitingSentence().isEmpty() && bea.lobby.waitingSentence().isEmpty());
    QVERIFY(!bea.lobby.joining());
    QCOMPARE(ann.withdrawn, 0);
    QVERIFY(ann.told.isEmpty() && bea.told.isEmpty());
    QVERIFY(m_log.contains(QStringLiteral("listening %1").arg(ann.lobby.hostingPort())));
    QCOMPARE(m_log.count(QStringLiteral("connected")), 1);
}

void TestNetLobby::theHostsPlayerTurnsAGuestAway() {
    QVERIFY(annAsksAboutBea());
    Machine& ann = *m_ann;
    Machine& bea = *m_bea;
    ann.lobby.answerGuest(false);
    QTRY_COMPARE_WITH_TIMEOUT(bea.lobby.stage(), Stage::Idle, 10000);
    QCOMPARE(bea.told, QStringList{netEndSentence(net::endWith(net::EndReason::Refused),
                                                  QStringLiteral("Ann"))});
    QCOMPARE(bea.told.constFirst(), QStringLiteral("Ann did not accept your request to play."));
    QVERIFY(!bea.lobby.joining());
    // Ann hosts on, for another guest; the question was answered, not withdrawn.
    QTRY_VERIFY(ann.stages.endsWith(Stage::Hosting));
    QVERIFY(ann.lobby.hosting());
    QCOMPARE(ann.withdrawn, 0);
    QVERIFY(ann.told.isEmpty());
    // Bea may join again at once, and is asked about again.
    bea.lobby.join(kLoopback, ann.lobby.hostingPort());
    QTRY_COMPARE_WITH_TIMEOUT(ann.asks.size(), 2, 10000);
}

void TestNetLobby::aGuestThatLeavesWhileAskedWithdrawsTheQuestion() {
    QVERIFY(annAsksAboutBea());
    Machine& ann = *m_ann;
    m_bea->lobby.leave(net::ByeReason::Exit);
    QTRY_COMPARE_WITH_TIMEOUT(ann.withdrawn, 1, 10000);
    // Giving up is Bea's own doing: heard, not shown.
    QTRY_COMPARE(m_bea->said.constLast(), QStringLiteral("You ended the network game with Ann."));
    QVERIFY(m_bea->told.isEmpty());
    QTRY_COMPARE(ann.lobby.stage(), Stage::Hosting);
    QVERIFY(ann.told.isEmpty());
    // An answer given too late changes nothing.
    ann.lobby.answerGuest(true);
    QCOMPARE(ann.lobby.stage(), Stage::Hosting);
    QTRY_COMPARE(m_bea->lobby.stage(), Stage::Idle);

    // Ann waits for another guest, and is asked about her.
    const auto cy = machine(QStringLiteral("Cy"), services());
    cy->lobby.join(kLoopback, ann.lobby.hostingPort());
    QTRY_COMPARE_WITH_TIMEOUT(ann.asks.size(), 2, 10000);
    QCOMPARE(ann.asks.constLast().name, QStringLiteral("Cy"));
    QCOMPARE(ann.lobby.stage(), Stage::GuestAsking);
}

void TestNetLobby::stoppingHostingRefusesTheGuestAsked() {
    QVERIFY(annAsksAboutBea());
    Machine& ann = *m_ann;
    Machine& bea = *m_bea;
    const quint16 port = ann.lobby.hostingPort();
    ann.lobby.stopHosting();
    // Straight to the end: the box of a hosted game does not come back for a moment.
    QCOMPARE(ann.stages, (QList<Stage>{Stage::Hosting, Stage::GuestAsking, Stage::Idle}));
    QVERIFY(!ann.lobby.hosting());
    QCOMPARE(ann.lobby.hostingPort(), quint16(0));
    QTRY_COMPARE(ann.withdrawn, 1);
    QTRY_COMPARE_WITH_TIMEOUT(bea.lobby.stage(), Stage::Idle, 10000);
    QCOMPARE(bea.told, QStringList{QStringLiteral("Ann did not accept your request to play.")});
    // Nothing listens there any more.
    bea.lobby.join(kLoopback, port);
    QTRY_COMPARE_WITH_TIMEOUT(bea.told.size(), 2, 10000);
    QCOMPARE(bea.told.constLast(), netEndSentence(net::endWith(net::EndReason::ConnectionRefused),
                                                  QStringLiteral("127.0.0.1:%1").arg(port)));
    // Ann may host again.
    QVERIFY(ann.lobby.host(0));
    QCOMPARE(ann.lobby.stage(), Stage::Hosting);
}

void TestNetLobby::hostingTellsWhyItCannotListen() {
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    const auto ann = machine(QStringLiteral("Ann"), services());
    QVERIFY(!ann->lobby.host(taken.serverPort()));
    QCOMPARE(ann->told, QStringList{hostFailedSentence(taken.serverPort(),
                                                       QAbstractSocket::AddressInUseError, {})});
    QCOMPARE(ann->lobby.stage(), Stage::Idle);
    QVERIFY(ann->stages.isEmpty());
    QVERIFY(!ann->lobby.hosting());
    // One network game at a time: a host does not join, nor host twice.
    QVERIFY(ann->lobby.host(0));
    const quint16 port = ann->lobby.hostingPort();
    QCOMPARE(ann->lobby.waitingSentence(),
             QStringLiteral("Waiting for a player on port %1…").arg(port));
    // Where a friend can join: each address with the port, an IPv6 one in brackets.
    QCOMPARE(ann->lobby.hostingAddresses(),
             (QStringList{QStringLiteral("192.0.2.7:%1").arg(port),
                          QStringLiteral("[2001:db8::7]:%1").arg(port)}));
    QVERIFY(!ann->lobby.host(0));
    ann->lobby.join(kLoopback, ann->lobby.hostingPort());
    QCOMPARE(ann->lobby.stage(), Stage::Hosting);
    QVERIFY(ann->said.isEmpty());
    // No game, no offer: F2 deals at this table.
    QVERIFY(!ann->lobby.offerDeal());
}

void TestNetLobby::givingUpAJoinBeforeItConnects() {
    m_ann = machine(QStringLiteral("Ann"), services());
    m_bea = machine(QStringLiteral("Bea"), services());
    QVERIFY(m_ann->lobby.host(0));
    const QString at = QStringLiteral("127.0.0.1:%1").arg(m_ann->lobby.hostingPort());
    m_bea->lobby.join(kLoopback, m_ann->lobby.hostingPort());
    QCOMPARE(m_bea->lobby.stage(), Stage::Connecting);
    QCOMPARE(m_bea->lobby.waitingSentence(), QStringLiteral("Joining the game at %1…").arg(at));
    // Cancel before the connection is made: the attempt goes at once, heard, not shown.
    m_bea->lobby.leave(net::ByeReason::Exit);
    QCOMPARE(m_bea->lobby.stage(), Stage::Idle);
    QVERIFY(!m_bea->lobby.joining());
    QCOMPARE(m_bea->said.constLast(),
             QStringLiteral("You ended the network game with %1.").arg(at));
    QTest::qWait(300);
    QVERIFY(m_bea->told.isEmpty());
    QCOMPARE(m_bea->stages, (QList<Stage>{Stage::Connecting, Stage::Idle}));
    QCOMPARE(m_log.filter(QRegularExpression(QStringLiteral("^ended left:"))).size(), 1);
    // Ann was never asked, and Bea may join again at once.
    QVERIFY(m_ann->asks.isEmpty());
    QCOMPARE(m_ann->lobby.stage(), Stage::Hosting);
    m_bea->lobby.join(kLoopback, m_ann->lobby.hostingPort());
    QTRY_COMPARE_WITH_TIMEOUT(m_ann->asks.size(), 1, 10000);
}

void TestNetLobby::theEndOfAJoinBeforeItsGame_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("namedByHello"); // the host's name, or the address typed
    const auto row = [](const char* how, net::EndReason reason, const char* logged, bool named) {
        QTest::newRow(how) << how << int(reason) << logged << named;
    };
    row("nothing listens", net::EndReason::ConnectionRefused, "connection-refused", false);
    row("the host's player refuses", net::EndReason::Refused, "refused", true);
    row("the host stops hosting", net::EndReason::Refused, "refused", true);
    row("the host is asking about another guest", net::EndReason::Busy, "busy", true);
    row("the host's player never answers", net::EndReason::NoAnswer, "no-answer", true);
}

void TestNetLobby::theEndOfAJoinBeforeItsGame() {
    QFETCH(QString, how);
    QFETCH(int, reason);
    QFETCH(QString, logged);
    QFETCH(bool, namedByHello);
    m_ann = machine(QStringLiteral("Ann"), services());
    NetLobbyServices guestServices = services();
    if (how == QLatin1String("the host's player never answers"))
        guestServices.timings.answer = std::chrono::milliseconds(500);
    const auto cy = machine(QStringLiteral("Cy"), guestServices);

    quint16 port = 0;
    if (how == QLatin1String("nothing listens")) {
        port = closedPort();
    } else {
        QVERIFY(m_ann->lobby.host(0));
        port = m_ann->lobby.hostingPort();
    }
    if (how == QLatin1String("the host is asking about another guest")) {
        m_bea = machine(QStringLiteral("Bea"), services());
        m_bea->lobby.join(kLoopback, port);
        QTRY_COMPARE_WITH_TIMEOUT(m_ann->asks.size(), 1, 10000);
    }
    QVERIFY(port != 0);
    m_log.clear();
    cy->lobby.join(kLoopback, port);
    if (how == QLatin1String("the host's player refuses") ||
        how == QLatin1String("the host stops hosting")) {
        QTRY_COMPARE_WITH_TIMEOUT(m_ann->asks.size(), 1, 10000);
        if (how == QLatin1String("the host's player refuses"))
            m_ann->lobby.answerGuest(false);
        else
            m_ann->lobby.stopHosting();
    }
    QTRY_COMPARE_WITH_TIMEOUT(cy->told.size(), 1, 10000);
    const QString peer =
        namedByHello ? QStringLiteral("Ann") : QStringLiteral("127.0.0.1:%1").arg(port);
    QCOMPARE(cy->told.constFirst(),
             netEndSentence(net::endWith(static_cast<net::EndReason>(reason)), peer));
    QCOMPARE(cy->lobby.stage(), Stage::Idle);
    QVERIFY(!cy->lobby.joining());
    QCOMPARE(cy->stages.constLast(), Stage::Idle);
    // Told once, and its end logged once; Cy may join again at once.
    QTest::qWait(200);
    QCOMPARE(cy->told.size(), 1);
    const QString line = QStringLiteral("ended ") + logged + QLatin1Char(':');
    const auto endLines = [&line](const QStringList& log) {
        return std::count_if(log.begin(), log.end(),
                             [&line](const QString& text) { return text.startsWith(line); });
    };
    // The host's side of a refusal ends with the same word in the same process.
    QCOMPARE(endLines(m_log), reason == int(net::EndReason::Refused) ? 2 : 1);
    const quint16 again = closedPort();
    cy->lobby.join(kLoopback, again);
    QCOMPARE(cy->lobby.stage(), Stage::Connecting);
}

void TestNetLobby::aGameOnTheTableEndsWithASentenceOnEachSide() {
    QVERIFY(annAsksAboutBea());
    Machine& ann = *m_ann;
    Machine& bea = *m_bea;
    ann.lobby.answerGuest(true);
    QTRY_VERIFY_WITH_TIMEOUT(ann.lobby.playing() && bea.lobby.playing(), 10000);

    // F2 is an offer the other player answers; a no is heard.
    QVERIFY(ann.lobby.offerDeal());
    QCOMPARE(ann.said.constLast(), dealOfferedSentence(QStringLiteral("Bea")));
    QCOMPARE(ann.offersMade, QStringList{QStringLiteral("Bea")});
    QVERIFY(ann.lobby.offerWaiting());
    QTRY_COMPARE_WITH_TIMEOUT(bea.offers, QStringList{QStringLiteral("Ann")}, 10000);
    bea.lobby.answerOffer(false);
    QTRY_COMPARE_WITH_TIMEOUT(ann.answers, QList<bool>{false}, 10000);
    QCOMPARE(ann.said.constLast(), dealDeclinedSentence(QStringLiteral("Bea")));
    QVERIFY(!ann.lobby.offerWaiting());
    // Again, and a yes: a new deal on both tables.
    QVERIFY(ann.lobby.offerDeal());
    QTRY_COMPARE_WITH_TIMEOUT(bea.offers.size(), 2, 10000);
    const int annDeals = ann.host.deals;
    const int beaDeals = bea.host.deals;
    bea.lobby.answerOffer(true);
    QTRY_COMPARE_WITH_TIMEOUT(ann.answers, (QList<bool>{false, true}), 10000);
    QVERIFY(!ann.lobby.offerWaiting());
    QVERIFY(bea.answers.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(ann.host.deals > annDeals && bea.host.deals > beaDeals, 10000);

    // Ann, to play (the host opens each deal), offers and goes before Bea answers: the
    // question is withdrawn.
    QTRY_VERIFY_WITH_TIMEOUT(ann.lobby.offerDeal(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(bea.offers.size(), 3, 10000);
    QVERIFY(ann.lobby.offerWaiting());
    ann.lobby.leave(net::ByeReason::Exit);
    // Leaving is Ann's own doing: heard, not shown; Bea reads why the game is over.
    QTRY_COMPARE(ann.said.constLast(), QStringLiteral("You ended the network game with Bea."));
    QVERIFY(ann.told.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(bea.told, QStringList{QStringLiteral("Ann ended the network game.")},
                              10000);
    QCOMPARE(bea.withdrawn, 1);
    QVERIFY(!ann.lobby.offerWaiting());
    // Both back at their own tables; Ann no longer hosts, and either may start again.
    QTRY_COMPARE(ann.lobby.stage(), Stage::Idle);
    QTRY_COMPARE(bea.lobby.stage(), Stage::Idle);
    QVERIFY(!ann.lobby.hosting() && !ann.lobby.playing());
    QVERIFY(!bea.lobby.joining() && !bea.lobby.playing());
    QVERIFY(!ann.lobby.offerDeal());
    QTRY_VERIFY(!ann.session.acrossMachines());
    // The seat goes from the event loop; then Ann may host again.
    QTRY_VERIFY(ann.lobby.peerName().isEmpty());
    QVERIFY(ann.lobby.host(0));
    QVERIFY(ann.told.isEmpty());
}

void TestNetLobby::publishesWhileHostingAndFindsGames() {
    FakeAvahi avahi(m_bus->connect(QStringLiteral("avahi")));
    QVERIFY(avahi.owned());
    const auto ann = machine(QStringLiteral("Ann"), services());
    QVERIFY(ann->lobby.host(0));
    QTRY_COMPARE(avahi.commits, 1);
    QCOMPARE(avahi.added.size(), 1);
    QCOMPARE(avahi.added.constFirst().port, ann->lobby.hostingPort());
    QVERIFY(avahi.added.constFirst().txt.contains("name=Ann"));
    ann->lobby.stopHosting();
    QTRY_COMPARE(avahi.frees, 1);

    FakeResolve game;
    game.txt = {currentProtoTxt(), "name=Ann"};
    avahi.resolves[QStringLiteral("Ann")] = game;
    const auto bea = machine(QStringLiteral("Bea"), services());
    const net::GameBrowser& browser = bea->lobby.browse();
    QTRY_COMPARE(browser.state(), net::DiscoveryState::Running);
    avahi.sendItem("ItemNew", 2, 0, QStringLiteral("Ann"));
    QTRY_COMPARE(browser.games().size(), 1);
    QCOMPARE(browser.games().constFirst().playerName, QStringLiteral("Ann"));
    // Looking again goes on with the same list.
    QCOMPARE(&bea->lobby.browse(), &browser);
    QCOMPARE(browser.games().size(), 1);
    bea->lobby.stopBrowsing();
}

void TestNetLobby::anInvitedFriendComesIn_data() {
    QTest::addColumn<bool>("letInvitedIn");
    QTest::newRow("the host's player is asked") << false;
    QTest::newRow("invited friends come in") << true;
}

// Ann hosts and makes a link: the router's address first, then her own, with her key and a
// ticket. Cy comes with a ticket of his own making and is turned away on both sides with the
// invitation's sentences; Bea comes with the link, over TLS, and is either asked about as an
// invited friend or let in at once.
void TestNetLobby::anInvitedFriendComesIn() {
    QFETCH(bool, letInvitedIn);
    QTemporaryDir records;
    NetLobbyServices hostServices = services();
    hostServices.addresses = [] {
        return QList<QHostAddress>{QHostAddress::LocalHost};
    };
    hostServices.keyFolder = records.path();
    m_ann = machine(QStringLiteral("Ann"), hostServices);
    m_bea = machine(QStringLiteral("Bea"), services());
    const auto cy = machine(QStringLiteral("Cy"), services());
    Machine& ann = *m_ann;
    ann.lobby.setLetInvitedIn(letInvitedIn);
    QVERIFY(ann.lobby.inviteLink().isEmpty()); // not hosting
    QVERIFY(ann.lobby.host(0));
    const quint16 port = ann.lobby.hostingPort();
    // The router's address: on loopback too, and nothing listens there.
    const net::InviteAddress router{QByteArray("\x7f\x00\x00\x02", 4), closedPort()};

    const net::InvitationResult read = net::readInvitation(ann.lobby.inviteLink({router}));
    QVERIFY(read.ok());
    const net::InviteAddress own{QByteArray("\x7f\x00\x00\x01", 4), port};
    QCOMPARE(read.invitation.addresses, (QList<net::InviteAddress>{router, own}));
    QString shortKey = ann.lobby.hostKeyShort();
    QCOMPARE(shortKey.size(), 19);
    QCOMPARE(shortKey.remove(QLatin1Char(' ')),
             QString::fromLatin1(read.invitation.fingerprint.left(8).toHex().toUpper()));
    QVERIFY(ann.told.isEmpty());

    net::Invitation forged = read.invitation;
    forged.ticket = QByteArray(net::kTicketBytes, 'f');
    cy->lobby.joinInvitation(forged);
    QTRY_COMPARE_WITH_TIMEOUT(cy->told.size(), 1, 10000);
    QCOMPARE(cy->told.constFirst(), netEndSentence(net::endWith(net::EndReason::Ticket), {}));
    QTRY_VERIFY_WITH_TIMEOUT(ann.said.contains(ticketRefusedSentence(QStringLiteral("127.0.0.1"))),
                             5000);
    QVERIFY(ann.asks.isEmpty());

    m_bea->lobby.joinInvitation(read.invitation);
    if (!letInvitedIn) {
        QTRY_COMPARE_WITH_TIMEOUT(ann.asks.size(), 1, 10000);
        QCOMPARE(ann.asks.constFirst().name, QStringLiteral("Bea"));
        QVERIFY(ann.asks.constFirst().invited);
        ann.lobby.answerGuest(true);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ann.lobby.playing() && m_bea->lobby.playing(), 10000);
    QCOMPARE(ann.asks.size(), letInvitedIn ? 0 : 1);
    QCOMPARE(ann.said.contains(invitedJoinsSentence(QStringLiteral("Bea"))), letInvitedIn);
    QVERIFY(m_bea->told.isEmpty());
}

QTEST_GUILESS_MAIN(TestNetLobby)
#include "test_net_lobby.moc"
