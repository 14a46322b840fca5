// Which local IPv4 address a router is asked to forward to: the default route's interface
// read from the kernel's route table, and the address picked from the interfaces.
#include "LocalIPv4.h"
#include "MappingResult.h"

#include <QTest>

using namespace portmap;

// Three table-driven tests, each a slot with its _data partner: parsing the route table, choosing
// an address, and classifying one.
class TestLocalIPv4 : public QObject {
    Q_OBJECT
private slots:
    void defaultRoute_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("expected");
        // Columns are separated by tabs, and the rows below follow this order. Addresses are hex
        // with the bytes reversed: 0101A8C0 is 192.168.1.1.
        const QByteArray head =
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
        QTest::newRow("one default route")
            << head + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                      "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
            << QStringList{QStringLiteral("eth0")};
        // The table lists metric 600 before 100, so the expected order shows sorting by metric,
        // with the slower route kept as a second choice.
        QTest::newRow("lowest metric first")
            << head + "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                      "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
            << QStringList{QStringLiteral("eth0"), QStringLiteral("wlan0")};
        // Flags 0002 has the gateway bit but lacks the lowest bit, 0001, which marks a route as
        // up.
        QTest::newRow("a route that is down does not count")
            << head + "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"
            << QStringList{};
        QTest::newRow("only a network route")
            << head + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
            << QStringList{};
        // A line without tabs and an empty line must give an empty list.
        QTest::newRow("garbage") << QByteArray("Iface\nnot a route at all\n\n") << QStringList{};
    }
    void defaultRoute() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, expected);
        QCOMPARE(defaultRouteInterfaces(table), expected);
    }

    void pick_data() {
        QTest::addColumn<QList<LocalInterface>>("interfaces");
        QTest::addColumn<QStringList>("defaults");
        QTest::addColumn<QString>("expected");
        // Builds a running interface, keeping the addresses in the order given, since some rows
        // depend on that order.
        const auto up = [](const char* name, QStringList addresses, bool loopback = false) {
            LocalInterface interface;
            interface.name = QString::fromLatin1(name);
            interface.running = true;
            interface.loopback = loopback;
            for (const QString& address : addresses)
                interface.addresses.append(QHostAddress(address));
            return interface;
        };
        const QHostAddress v6(QStringLiteral("2001:db8::2"));
        // Its address is private and otherwise usable, so only the cleared running flag can rule
        // it out.
        LocalInterface down = up("eth1", {QStringLiteral("192.168.1.9")});
        down.running = false;
        const LocalInterface lo = up("lo", {QStringLiteral("127.0.0.1")}, true);
        const QStringList eth0{QStringLiteral("eth0")};

        // docker0 comes earlier and also has a private address; eth0 wins because the default
        // route names it. Its IPv6 address, listed first, is passed over.
        QTest::newRow("the default route's private address")
            << QList{lo, up("docker0", {QStringLiteral("172.17.0.1")}),
                     up("eth0", {QStringLiteral("2001:db8::2"), QStringLiteral("192.168.1.20")})}
            << eth0 << QStringLiteral("192.168.1.20");
        // The public address is listed first, so taking the first IPv4 address would fail this
        // row.
        QTest::newRow("private before public on that interface")
            << QList{up("eth0", {QStringLiteral("198.51.100.4"), QStringLiteral("10.0.0.4")})}
            << eth0 << QStringLiteral("10.0.0.4");
        QTest::newRow("a public address when it is the only one")
            << QList{up("eth0", {QStringLiteral("198.51.100.4")})} << eth0
            << QStringLiteral("198.51.100.4");
        QTest::newRow("link-local is no use") << QList{up("eth0", {QStringLiteral("169.254.3.3")}),
                                                       up("wlan0", {QStringLiteral("192.168.5.5")})}
                                              << eth0 << QStringLiteral("192.168.5.5");
        QTest::newRow("the default route's interface is down")
            << QList{down, up("wlan0", {QStringLiteral("192.168.5.5")})}
            << QStringList{QStringLiteral("eth1")} << QStringLiteral("192.168.5.5");
        QTest::newRow("no default route: a private address anywhere")
            << QList{lo, up("eth0", {QStringLiteral("198.51.100.4")}),
                     up("wlan0", {QStringLiteral("172.20.1.1")})}
            << QStringList{} << QStringLiteral("172.20.1.1");
        // Loopback is refused even when the default route names it.
        QTest::newRow("loopback only")
            << QList{lo} << QStringList{QStringLiteral("lo")} << QString();
        QTest::newRow("IPv6 only")
            << QList{up("eth0", {QStringLiteral("2001:db8::2")})} << eth0 << QString();
    }
    void pick() {
        QFETCH(QList<LocalInterface>, interfaces);
        QFETCH(QStringList, defaults);
        QFETCH(QString, expected);
        const QHostAddress picked = pickLocalIPv4(interfaces, defaults);
        // A null address means that nothing was usable; it is compared as an empty string, which
        // is what those rows expect.
        QCOMPARE(picked.isNull() ? QString() : picked.toString(), expected);
    }

    void nonPublic_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("nonPublic");
        QTest::newRow("10/8") << QStringLiteral("10.1.2.3") << true;
        QTest::newRow("172.16/12 low") << QStringLiteral("172.16.0.1") << true;
        // 172.16/12 covers second octets 16 to 31, so 172.31 is still inside and 172.32 is
        // outside.
        QTest::newRow("172.16/12 high") << QStringLiteral("172.31.255.1") << true;
        QTest::newRow("just past 172.16/12") << QStringLiteral("172.32.0.1") << false;
        QTest::newRow("192.168/16") << QStringLiteral("192.168.0.1") << true;
        // 100.64/10 covers second octets 64 to 127, so 100.128 is the first one past it.
        QTest::newRow("shared 100.64/10") << QStringLiteral("100.64.0.1") << true;
        QTest::newRow("just past 100.64/10") << QStringLiteral("100.128.0.1") << false;
        QTest::newRow("unspecified") << QStringLiteral("0.0.0.0") << true;
        QTest::newRow("public") << QStringLiteral("203.0.113.7") << false;
        // An address that isn't IPv4 counts as non-public, so a false result implies an IPv4
        // address.
        QTest::newRow("IPv6") << QStringLiteral("2001:db8::1") << true;
    }
    void nonPublic() {
        QFETCH(QString, address);
        QFETCH(bool, nonPublic);
        QCOMPARE(isNonPublicIPv4(QHostAddress(address)), nonPublic);
    }
};

QTEST_GUILESS_MAIN(TestLocalIPv4)
#include "test_local_ipv4.moc"
