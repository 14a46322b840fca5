// Reading where a gateway's description is from an SSDP answer, which any machine on the
// network can send: only an http:// LOCATION of a successful answer, of bounded length,
// without spaces or controls.
#include "SsdpSearch.h"

#include <QTest>

using namespace portmap;

// Each row feeds one datagram to ssdpLocation(); an empty expected value means that the datagram
// is rejected.
class TestSsdpLocation : public QObject {
    Q_OBJECT
private slots:
    void location_data() {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QByteArray>("expected");
        // Ends after a complete header line, so a row can append its LOCATION header directly.
        const QByteArray ok = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\n";
        const QByteArray url = "http://192.168.1.1:5000/rootDesc.xml";
        QTest::newRow("an answer") << ok + "LOCATION: " + url + "\r\nST: x\r\n\r\n" << url;
        QTest::newRow("the header in any case, no space") << ok + "Location:" + url + "\r\n\r\n"
                                                          << url;
        // The URL has colons of its own, so only the first colon of the line may separate the
        // header's name from its value.
        QTest::newRow("IPv6 with a port")
            << ok + "LOCATION: http://[2001:db8::1]:5000/d.xml\r\n\r\n"
            << QByteArray("http://[2001:db8::1]:5000/d.xml");
        QTest::newRow("lines ended by LF alone")
            << QByteArray("HTTP/1.1 200 OK\nLOCATION: ") + url + "\n"
            << url;
        // The LOCATION is valid here, as in the next row, so the start line alone must cause the
        // rejection.
        QTest::newRow("not an answer: another machine's search")
            << QByteArray("M-SEARCH * HTTP/1.1\r\nLOCATION: ") + url + "\r\n\r\n"
            << QByteArray();
        QTest::newRow("an error answer")
            << QByteArray("HTTP/1.1 404 Not Found\r\nLOCATION: ") + url + "\r\n\r\n"
            << QByteArray();
        QTest::newRow("no location") << ok + "\r\n" << QByteArray();
        QTest::newRow("not http") << ok + "LOCATION: file:///etc/passwd\r\n\r\n" << QByteArray();
        QTest::newRow("https is not what gateways serve")
            << ok + "LOCATION: https://192.168.1.1/d.xml\r\n\r\n"
            << QByteArray();
        // The scheme alone isn't enough; something must follow it.
        QTest::newRow("http:// and nothing") << ok + "LOCATION: http://\r\n\r\n" << QByteArray();
        QTest::newRow("a space inside") << ok + "LOCATION: http://a b/\r\n\r\n" << QByteArray();
        // The literal is split because a hex escape takes in every hex digit after it: unsplit,
        // the b would become part of \x01.
        QTest::newRow("a control inside") << ok + "LOCATION: http://a\x01"
                                                  "b/\r\n\r\n"
                                          << QByteArray();
        // The URL is 607 bytes long, 7 for the scheme and 600 for the rest, and is dropped whole,
        // not cut short.
        QTest::newRow("too long") << ok + "LOCATION: http://" + QByteArray(600, 'a') + "\r\n\r\n"
                                  << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void location() {
        QFETCH(QByteArray, datagram);
        QFETCH(QByteArray, expected);
        QCOMPARE(ssdpLocation(datagram), expected);
    }
};

QTEST_GUILESS_MAIN(TestSsdpLocation)
#include "test_ssdp_location.moc"
