// What the command line asks of a start: --host with or without a port, --join at a name, an
// address or a bracketed IPv6 address with or without a port, the help and the version, and
// every malformed request refused with a reason rather than taken as a local game. An
// invitation link joins too, after --join or alone (as a desktop hands over a clicked link),
// and comes back in the one spelling the program writes.
#include "CommandLine.h"
#include "Invitation.h"
#include "JoinText.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void invitations_data();
    void invitations();
    void helpNamesBothWays();
};

namespace {
// A link as a friend's copy writes it.
QString friendsLink() {
    net::Invitation invitation;
    invitation.addresses = {{QByteArray::fromHex("cb007107"), 52052}};
    invitation.fingerprint = QByteArray(net::kFingerprintBytes, '\x5a');
    invitation.ticket = QByteArray(net::kTicketBytes, '\x07');
    return net::invitationLink(invitation);
}
} // namespace

Q_DECLARE_METATYPE(StartRequest::Kind)

void TestCommandLine::requests_data() {
    using Kind = StartRequest::Kind;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    QTest::newRow("nothing") << QStringList{} << Kind::Local << QString() << 0;
    QTest::newRow("host") << QStringList{"--host"} << Kind::Host << QString() << 52052;
    QTest::newRow("host on a port")
        << QStringList{"--host", "4000"} << Kind::Host << QString() << 4000;
    QTest::newRow("host, port 0") << QStringList{"--host", "0"} << Kind::Error << QString() << 0;
    QTest::newRow("host, port too big")
        << QStringList{"--host", "65536"} << Kind::Error << QString() << 0;
    QTest::newRow("host, port not a number")
        << QStringList{"--host", "many"} << Kind::Error << QString() << 0;
    QTest::newRow("join a name") << QStringList{"--join", "table.local"} << Kind::Join
                                 << "table.local" << 52052;
    QTest::newRow("join with a port")
        << QStringList{"--join", "192.168.1.20:4000"} << Kind::Join << "192.168.1.20" << 4000;
    QTest::newRow("join=") << QStringList{"--join=127.0.0.1:7"} << Kind::Join << "127.0.0.1" << 7;
    QTest::newRow("join IPv6 bracketed")
        << QStringList{"--join", "[::1]:4000"} << Kind::Join << "::1" << 4000;
    QTest::newRow("join IPv6 bare")
        << QStringList{"--join", "fe80::1"} << Kind::Join << "fe80::1" << 52052;
    QTest::newRow("join, nothing after") << QStringList{"--join"} << Kind::Error << QString() << 0;
    QTest::newRow("join, empty port")
        << QStringList{"--join", "table:"} << Kind::Error << QString() << 0;
    QTest::newRow("join, no host")
        << QStringList{"--join", ":4000"} << Kind::Error << QString() << 0;
    QTest::newRow("host and join")
        << QStringList{"--host", "--join", "table"} << Kind::Error << QString() << 0;
    QTest::newRow("join twice") << QStringList{"--join", "a", "--join", "b"} << Kind::Error
                                << QString() << 0;
    QTest::newRow("unknown") << QStringList{"--hots"} << Kind::Error << QString() << 0;
    QTest::newRow("help wins") << QStringList{"--host", "--help"} << Kind::Help << QString() << 0;
    QTest::newRow("version") << QStringList{"-v"} << Kind::Version << QString() << 0;
}

void TestCommandLine::requests() {
    QFETCH(QStringList, arguments);
    QFETCH(StartRequest::Kind, kind);
    QFETCH(QString, host);
    QFETCH(int, port);
    const StartRequest request = parseCommandLine(arguments, readJoinText);
    QCOMPARE(request.kind, kind);
    if (kind == StartRequest::Kind::Error) {
        QVERIFY(!request.error.isEmpty());
        return;
    }
    QCOMPARE(request.host, host);
    QCOMPARE(int(request.port), port);
}

void TestCommandLine::invitations_data() {
    using Kind = StartRequest::Kind;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Kind>("kind");
    const QString link = friendsLink();
    QTest::newRow("--join LINK") << QStringList{"--join", link} << Kind::Join;
    QTest::newRow("--join=LINK") << QStringList{"--join=" + link} << Kind::Join;
    QTest::newRow("the link alone") << QStringList{link} << Kind::Join;
    // A chat program may hand the scheme over in capitals; the link itself must then read.
    QTest::newRow("scheme in capitals") << QStringList{"PAIRLORE:" + link.mid(9)} << Kind::Error;
    QTest::newRow("link cut short") << QStringList{link.chopped(3)} << Kind::Error;
    QTest::newRow("--join a cut link") << QStringList{"--join", link.chopped(3)} << Kind::Error;
    QTest::newRow("link twice") << QStringList{link, link} << Kind::Error;
    QTest::newRow("host and a link") << QStringList{"--host", link} << Kind::Error;
    QTest::newRow("a link, then --join") << QStringList{link, "--join", "192.0.2.7"} << Kind::Error;
    QTest::newRow("help wins over a link") << QStringList{link, "--help"} << Kind::Help;
}

void TestCommandLine::invitations() {
    QFETCH(QStringList, arguments);
    QFETCH(StartRequest::Kind, kind);
    const StartRequest request = parseCommandLine(arguments, readJoinText);
    QCOMPARE(request.kind, kind);
    if (kind == StartRequest::Kind::Error) {
        QVERIFY(!request.error.isEmpty());
        // A link is not echoed back: it holds a ticket.
        QVERIFY(!request.error.contains(QLatin1String("join?")));
        return;
    }
    if (kind == StartRequest::Kind::Join) {
        QCOMPARE(request.invitation, friendsLink());
        QVERIFY(request.host.isEmpty());
    }
}

void TestCommandLine::helpNamesBothWays() {
    const QString help = commandLineHelp();
    QVERIFY(help.contains(QLatin1String("--host [PORT]")));
    QVERIFY(help.contains(QLatin1String("--join HOST[:PORT]")));
    QVERIFY(help.contains(QLatin1String("--join LINK")));
    QVERIFY(help.contains(QLatin1String("52052")));
    const char* argv[] = {"pairlore", "-platform", "offscreen", "--help"};
    const std::optional<StartRequest> early = earlyRequest(4, argv);
    QVERIFY(early);
    QCOMPARE(early->kind, StartRequest::Kind::Help);
    QVERIFY(!earlyRequest(3, argv));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
