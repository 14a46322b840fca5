// Reading what a player types to join a game (or `--join` gets): names, addresses, ports, and
// everything that must be refused; what is written back reads as the same.
#include "HostPort.h"

#include <QTest>

class TestHostPort : public QObject {
    Q_OBJECT

private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // 0: refused
        const auto ok = [](const char* row, const QString& text, const QString& host, int port) {
            QTest::newRow(row) << text << host << port;
        };
        // Port 0 can stand for a refusal because it is never a valid result; typing it is refused
        // as well.
        const auto no = [](const char* row, const QString& text) {
            QTest::newRow(row) << text << QString() << 0;
        };
        ok("name", "alice", "alice", 52052);
        ok("name and port", "alice:4321", "alice", 4321);
        ok("spaces around", "  table.local:80 \t", "table.local", 80);
        // The final dot and the capitals are kept as typed.
        ok("final dot", "Table.Local.", "Table.Local.", 52052);
        ok("underscore and digits", "pc_7.lan", "pc_7.lan", 52052);
        ok("international name", "münchen.example:9", "münchen.example", 9);
        ok("leading zeros in the port", "alice:00080", "alice", 80);
        ok("largest port", "alice:65535", "alice", 65535);
        ok("IPv4", "192.0.2.7", "192.0.2.7", 52052);
        ok("IPv4 and port", "192.0.2.7:1", "192.0.2.7", 1);
        ok("IPv6 in brackets with port", "[::1]:4321", "::1", 4321);
        ok("IPv6 in brackets", "[2001:db8::7]", "2001:db8::7", 52052);
        ok("bare IPv6", "::1", "::1", 52052);
        // Without brackets the last group could be an address part or a port. It is read as part
        // of the address; a port needs the brackets.
        ok("bare IPv6 ending in digits is all address", "::1:80", "::1:80", 52052);
        ok("IPv6 written long", "[2001:0db8:0:0:0:0:0:7]:5", "2001:0db8:0:0:0:0:0:7", 5);
        // Some parsers take a leading zero for octal, which would make 010 an 8. Here it is 10,
        // and the host is written back without the zeros.
        ok("IPv4 with leading zeros is decimal", "010.000.002.007", "10.0.2.7", 52052);
        ok("link-local with its interface", "[fe80::1%2]:4321", "fe80::1%2", 4321);
        ok("IPv4 inside IPv6", "::ffff:192.0.2.7", "::ffff:192.0.2.7", 52052);

        no("empty", "");
        no("spaces", "   ");
        no("no port after the colon", "alice:");
        no("port 0", "alice:0");
        no("port too large", "alice:65536");
        // This does not fit 32 bits, so the parser must not let it wrap round into a valid port.
        no("port far too large", "alice:99999999999");
        no("negative port", "alice:-1");
        no("signed port", "alice:+80");
        no("space in the port", "alice: 80");
        no("port with letters", "alice:80x");
        // Full-width digits are digits to Unicode, but only the ASCII ones count in a port.
        no("wide digits", "alice:８０");
        no("colon alone", ":80");
        no("space in the name", "al ice");
        no("two ports", "alice:80:90");
        no("a scheme", "pairlore://alice");
        no("a path", "alice/x");
        no("hyphen first", "-alice");
        no("empty label", "a..b");
        // A DNS label holds at most 63 characters, so 64 is the first length refused.
        no("label too long", QString(64, u'a') + ".lan");
        // Each label has 62 letters and is fine by itself; the whole is 5 * 63 + 3 = 318
        // characters, above the 253 a DNS name may have.
        no("name too long", (QString(62, u'a') + '.').repeated(5) + "lan");
        // Digits and dots alone are not taken as a host name when they fail as an IPv4 address.
        no("three numbers", "1.2.3");
        no("number out of range", "192.0.2.256");
        no("five numbers", "1.2.3.4.5");
        no("IPv4 in brackets", "[192.0.2.7]:80");
        no("unclosed bracket", "[::1");
        no("port without colon", "[::1]80");
        no("empty port after bracket", "[::1]:");
        no("not hexadecimal", "[zz::1]:80");
        no("IPv4 port 0", "192.0.2.7:0");
    }
    void reads() {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        const auto read = parseHostPort(text, 52052);
        if (port == 0) {
            // If a bad text is accepted, the failure message shows what it was read as. The inner
            // test avoids reading an empty result.
            QVERIFY2(!read, qPrintable(read ? hostPortText(*read) : QString()));
            return;
        }
        // Must come before the lines below, which dereference the result.
        QVERIFY(read);
        QCOMPARE(read->host, host);
        QCOMPARE(int(read->port), port);
        // What we write for it reads back as the same place.
        QCOMPARE(parseHostPort(hostPortText(*read), 1), read);
    }

    // Without the brackets the port would be read back as the last group of the address, as the
    // bare IPv6 row above shows.
    void writesIpv6InBrackets() {
        QCOMPARE(hostPortText({QStringLiteral("::1"), 80}), QStringLiteral("[::1]:80"));
        QCOMPARE(hostPortText({QStringLiteral("alice"), 80}), QStringLiteral("alice:80"));
    }

    // A socket that listens on both IPv6 and IPv4 reports IPv4 peers in the mapped form. Only that
    // form is rewritten: the IPv6 loopback stays as it is.
    void showsMappedIpv4AsIpv4_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mapped") << "::ffff:192.0.2.7"
                                << "192.0.2.7";
        QTest::newRow("IPv4") << "192.0.2.7"
                              << "192.0.2.7";
        QTest::newRow("IPv6") << "2001:db8::7"
                              << "2001:db8::7";
        QTest::newRow("loopback") << "::1"
                                  << "::1";
    }
    void showsMappedIpv4AsIpv4() {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(shownAddress(QHostAddress(address)), shown);
    }
};

QTEST_GUILESS_MAIN(TestHostPort)
#include "test_host_port.moc"
