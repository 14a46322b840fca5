// The addresses the host's box offers a friend: those of interfaces that are up, none another
// computer could not use (loopback, link-local, multicast, unspecified), IPv4 before IPv6, each
// once; and this computer's own list holds only such addresses.
#include "LocalAddresses.h"

#include <QTest>

namespace {

// Text that is not an address becomes a null QHostAddress here and is not dropped, so the
// unreadable row really hands one to reachableAddresses().
QList<QHostAddress> addresses(const QStringList& texts) {
    QList<QHostAddress> list;
    for (const QString& text : texts)
        list << QHostAddress(text);
    return list;
}

} // namespace

class TestLocalAddresses : public QObject {
    Q_OBJECT

private slots:
    void keepsWhatAnotherComputerCanReach_data() {
        QTest::addColumn<QList<InterfaceAddresses>>("interfaces");
        QTest::addColumn<QStringList>("reachable");
        // The two flags are up, then loopback: these interfaces pass on both counts, so in their
        // rows only the addresses decide.
        const auto up = [](const QStringList& texts) {
            return InterfaceAddresses{true, false, addresses(texts)};
        };
        QTest::newRow("nothing") << QList<InterfaceAddresses>{} << QStringList{};
        QTest::newRow("loopback interface")
            << QList<InterfaceAddresses>{{true, true, addresses({"127.0.0.1", "::1"})}}
            << QStringList{};
        // The address itself would be kept, as the next row shows, so only the interface being
        // down can leave it out.
        QTest::newRow("down interface")
            << QList<InterfaceAddresses>{{false, false, addresses({"192.0.2.7"})}} << QStringList{};
        QTest::newRow("an address each way")
            << QList<InterfaceAddresses>{up({"192.0.2.7", "2001:db8::7"})}
            << QStringList{"192.0.2.7", "2001:db8::7"};
        QTest::newRow("IPv4 first, in the interfaces' order")
            << QList<InterfaceAddresses>{up({"2001:db8::7", "10.0.0.2"}), up({"192.0.2.7"})}
            << QStringList{"10.0.0.2", "192.0.2.7", "2001:db8::7"};
        // Only fd12:3456::9 stays: a unique local address is private to a network, yet another
        // computer on that network can reach it.
        QTest::newRow("link-local, loopback and multicast left out")
            << QList<InterfaceAddresses>{up({"fe80::1", "169.254.3.4", "127.0.0.2", "::1",
                                             "224.0.0.251", "ff02::fb", "0.0.0.0",
                                             "::", "fd12:3456::9"})}
            << QStringList{"fd12:3456::9"};
        QTest::newRow("each once, a mapped IPv4 as itself")
            << QList<InterfaceAddresses>{up({"192.0.2.7", "::ffff:192.0.2.7"}), up({"192.0.2.7"})}
            << QStringList{"192.0.2.7"};
        QTest::newRow("an unreadable address left out")
            << QList<InterfaceAddresses>{up({"not an address", "192.0.2.7"})}
            << QStringList{"192.0.2.7"};
    }
    void keepsWhatAnotherComputerCanReach() {
        QFETCH(QList<InterfaceAddresses>, interfaces);
        QFETCH(QStringList, reachable);
        // Comparing lists checks order and count as well as content.
        QCOMPARE(reachableAddresses(interfaces), addresses(reachable));
    }

    // Whatever this computer's interfaces are, none of its own that another cannot use.
    void thisComputersOwnAreAllUsable() {
        // Without an argument the real interfaces are read. The list may be empty, on a machine
        // without a network, and the test then passes.
        const QList<QHostAddress> own = reachableAddresses();
        for (const QHostAddress& address : own) {
            QVERIFY2(!address.isLoopback() && !address.isLinkLocal() && !address.isMulticast(),
                     qPrintable(address.toString()));
            QVERIFY(address.protocol() == QAbstractSocket::IPv4Protocol ||
                    address.protocol() == QAbstractSocket::IPv6Protocol);
        }
        // A set drops repeats, so equal sizes mean each address is listed once.
        QCOMPARE(QSet<QHostAddress>(own.begin(), own.end()).size(), own.size());
    }
};

QTEST_GUILESS_MAIN(TestLocalAddresses)
#include "test_local_addresses.moc"
