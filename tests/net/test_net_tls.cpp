// The invited guest's encrypted connection over loopback: the host's key is made once and kept
// privately, tickets let in once; an invited guest plays whole deals over TLS 1.3 while a plain
// guest still plays as before; a machine showing another key hears nothing, not even a hello;
// a ticket used, unknown, expired or sent in the clear lets nobody in as invited; connections
// that stall before or inside the handshake hold nothing past the hello's deadline.
// Traffic goes to 127.0.0.1 only; every wait has a deadline.
#include "HostKey.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetPlayers.h"
#include "TicketBook.h"
#include "WireCodec.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

#include <memory>

using namespace net;
using net::testing::DealRecord;
using net::testing::RandomMover;

namespace {

const QHostAddress kLoopback = QHostAddress::LocalHost;
constexpr int kGameDeadline = 60000; // ms

NetTimings quickTimings() {
    return net::testing::quickSocketTimings();
}

Hello helloOf(const QString& name) {
    return net::testing::computerHello(name);
}

InviteAddress loopbackAt(quint16 port) {
    return {QByteArray("\x7f\x00\x00\x01", 4), port};
}

Invitation invitationTo(quint16 port, const HostKey& key, const QByteArray& ticket) {
    return {{loopbackAt(port)}, key.fingerprint(), ticket};
}

HostKey keyIn(const QString& folder) {
    const HostKey::Loaded loaded = HostKey::loadOrMake(folder);
    if (!loaded.error.isEmpty())
        qWarning("%s", qPrintable(loaded.error));
    return loaded.key;
}

// Both sides saw the same cards in the same order and every commitment of the deal was opened
// and checked; nobody knew a face-down card.
void checkSameWholeDeal(const DealRecord& host, const DealRecord& guest) {
    QCOMPARE(host.opened, guest.opened);
    QSet<int> cards;
    for (const auto& [place, card] : host.opened)
        cards.insert(card);
    QCOMPARE(cards.size(), kCardCount);
    QCOMPARE(host.pairs, kCardCount / 2);
    QCOMPARE(host.scoreHost + host.scoreGuest, kCardCount);
    QCOMPARE(guest.scoreHost, host.scoreHost);
    QVERIFY(host.complete && guest.complete);
    QVERIFY(!host.knewFaceDown && !guest.knewFaceDown);
}

// A host with its key on loopback, and what it said of each guest.
struct KeyedHost {
    explicit KeyedHost(const HostKey& key, quint32 seed = 1)
        : generator(seed)
        , host(helloOf(QStringLiteral("Host")), quickTimings(), generator) {
        host.setIdentity(key);
        QObject::connect(&host, &NetHost::guestAsks,
                         [this](const Hello& hello, const QHostAddress&, bool invited) {
                             asks.append({hello.name, invited});
                         });
        QObject::connect(&host, &NetHost::matchEnded,
                         [this](const NetEnd& end) { ends.append(end); });
    }
    QRandomGenerator generator;
    NetHost host;
    QList<std::pair<QString, bool>> asks; // name, invited
    QList<NetEnd> ends;
};

// A guest attempt and how it ended.
struct Attempt {
    explicit Attempt(const QString& name, quint32 seed = 2)
        : generator(seed)
        , guest(helloOf(name), quickTimings(), generator) {
        QObject::connect(&guest, &NetGuest::ended, [this](const NetEnd& e) { end = e; });
    }
    QRandomGenerator generator;
    NetGuest guest;
    std::optional<NetEnd> end;
};

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class TestNetTls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyIsMadeOnceAndKeptPrivately();
    void damagedKeyFileIsReplaced_data();
    void damagedKeyFileIsReplaced();
    void ticketsLetInOnce();
    void invitedGuestPlaysWholeDeals_data();
    void invitedGuestPlaysWholeDeals();
    void anotherKeyHearsNothing();
    void ticketsThatDoNotLetIn_data();
    void ticketsThatDoNotLetIn();
    void ticketInTheClearIsNotAnInvitation();
    void stalledConnectionsAreDropped_data();
    void stalledConnectionsAreDropped();
    void hostWithoutKeyFailsTheHandshake();
    void addressesAreTriedInOrder();

private:
    QTemporaryDir m_folder;
    HostKey m_key;
};

void TestNetTls::initTestCase() {
    QVERIFY(QSslSocket::supportsSsl());
    QVERIFY(m_folder.isValid());
    m_key = keyIn(m_folder.path());
    QVERIFY(!m_key.isNull());
}

// Made on the first call, the same on every later one; the key file is this user's alone from
// the start and the certificate's fingerprint is SHA-256 of its DER.
void TestNetTls::keyIsMadeOnceAndKeptPrivately() {
    QTemporaryDir folder;
    const QString inside = folder.filePath(QStringLiteral("records/deeper"));
    const HostKey::Loaded first = HostKey::loadOrMake(inside);
    QVERIFY(first.made);
    QVERIFY(first.replaced.isEmpty());
    QVERIFY(!first.key.isNull());
    const HostKey::Loaded again = HostKey::loadOrMake(inside);
    QVERIFY(!again.made);
    QCOMPARE(again.key.fingerprint(), first.key.fingerprint());
    QCOMPARE(again.key.privateKey(), first.key.privateKey());
    QCOMPARE(first.key.fingerprint().size(), kFingerprintBytes);
    QCOMPARE(first.key.fingerprint(),
             QCryptographicHash::hash(first.key.certificate().toDer(), QCryptographicHash::Sha256));
    QVERIFY(first.key.fingerprint() != m_key.fingerprint());
    QCOMPARE(first.key.shortFingerprint(),
             QString::fromLatin1(first.key.fingerprint().left(8).toHex().toUpper())
                 .insert(12, u' ')
                 .insert(8, u' ')
                 .insert(4, u' '));

    const QString path = QDir(inside).filePath(QLatin1StringView(HostKey::kFileName));
    QCOMPARE(modeOf(path), mode_t(0600));
    // Nothing but the key file is left in the folder (no temporary copy).
    QCOMPARE(QDir(inside).entryList(QDir::Files | QDir::Hidden),
             QStringList{QLatin1StringView(HostKey::kFileName)});
}

void TestNetTls::damagedKeyFileIsReplaced_data() {
    QTest::addColumn<QByteArray>("text");
    QFile own(QDir(m_folder.path()).filePath(QLatin1StringView(HostKey::kFileName)));
    QVERIFY(own.open(QIODevice::ReadOnly));
    const QByteArray good = own.readAll();
    const qsizetype certificateAt = good.indexOf("-----BEGIN CERTIFICATE-----");
    QVERIFY(certificateAt > 0);
    QTemporaryDir otherFolder;
    QFile other(QDir(otherFolder.path()).filePath(QLatin1StringView(HostKey::kFileName)));
    QVERIFY(!keyIn(otherFolder.path()).isNull());
    QVERIFY(other.open(QIODevice::ReadOnly));
    const QByteArray otherText = other.readAll();
    const qsizetype otherCertificateAt = otherText.indexOf("-----BEGIN CERTIFICATE-----");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("not a key at all\n");
    QTest::newRow("cut in the middle") << good.left(good.size() / 2);
    QTest::newRow("key only") << good.left(certificateAt);
    QTest::newRow("certificate only") << good.mid(certificateAt);
    QTest::newRow("a certificate of another key")
        << good.left(certificateAt) + otherText.mid(otherCertificateAt);
    QTest::newRow("far too large") << good + QByteArray(100 * 1024, '\n');
}

// A file that does not hold a usable key is replaced by a new key, with the reason; the new one
// is kept privately like the first.
void TestNetTls::damagedKeyFileIsReplaced() {
    QFETCH(QByteArray, text);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QLatin1StringView(HostKey::kFileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const HostKey::Loaded loaded = HostKey::loadOrMake(folder.path());
    QVERIFY(!loaded.key.isNull());
    QVERIFY(loaded.made);
    QVERIFY2(!loaded.replaced.isEmpty(), "no reason given");
    qInfo("%s", qPrintable(loaded.replaced));
    QVERIFY(loaded.key.fingerprint() != m_key.fingerprint());
    QCOMPARE(HostKey::loadOrMake(folder.path()).key.fingerprint(), loaded.key.fingerprint());
    QCOMPARE(modeOf(path), mode_t(0600));
}

// A ticket lets in once; an unknown one never; the oldest go past the bound; clear() lets
// every one go.
void TestNetTls::ticketsLetInOnce() {
    QRandomGenerator generator(9);
    TicketBook book(generator);
    QList<QByteArray> issued;
    for (int i = 0; i < TicketBook::kMaxOpen + 2; ++i)
        issued.append(book.issue());
    QCOMPARE(issued.first().size(), kTicketBytes);
    QCOMPARE(QSet<QByteArray>(issued.begin(), issued.end()).size(), issued.size());
    QCOMPARE(book.openCount(), TicketBook::kMaxOpen);
    QVERIFY(!book.redeem(issued[0])); // the two oldest went
    QVERIFY(!book.redeem(issued[1]));
    QVERIFY(book.redeem(issued[5]));
    QVERIFY(!book.redeem(issued[5]));
    QVERIFY(!book.redeem(QByteArray(kTicketBytes, '\0')));
    QVERIFY(!book.redeem(issued[6].left(kTicketBytes - 1)));
    QVERIFY(!book.redeem(QByteArray()));
    book.clear();
    QVERIFY(!book.redeem(issued.last()));
}

void TestNetTls::invitedGuestPlaysWholeDeals_data() {
    QTest::addColumn<bool>("invited");
    QTest::addRow("invited, over TLS") << true;
    QTest::addRow("found nearby, plain, host with a key") << false;
}

// The invited guest plays two whole deals over TLS and every commitment checks; a plain guest
// joining the same keyed host still plays as it always did, and is not taken as invited.
void TestNetTls::invitedGuestPlaysWholeDeals() {
    QFETCH(bool, invited);
    KeyedHost keyed(m_key, 31);
    Attempt attempt(QStringLiteral("Friend"), 32);
    std::unique_ptr<RandomMover> movers[2];
    constexpr int kDeals = 2;
    const auto watch = [&](NetMatch* match) {
        MatchProtocol* protocol = match->protocol();
        const int own = protocol->side() == Side::Host ? 0 : 1;
        movers[own] = std::make_unique<RandomMover>(protocol, 40u + quint32(own));
        QObject::connect(
            protocol, &MatchProtocol::dealOver, protocol,
            [match, protocol] {
                if (protocol->side() != Side::Host)
                    return;
                if (protocol->deal() < kDeals)
                    protocol->offerDeal();
                else
                    match->leave(ByeReason::SessionEnded);
            },
            Qt::QueuedConnection);
        QObject::connect(
            protocol, &MatchProtocol::dealOffered, protocol,
            [protocol] { protocol->answerOffer(true); }, Qt::QueuedConnection);
    };
    connect(&keyed.host, &NetHost::matchCreated, this, watch);
    connect(&attempt.guest, &NetGuest::matchCreated, this, watch);
    connect(
        &keyed.host, &NetHost::guestAsks, this, [&] { keyed.host.accept(Welcome{}); },
        Qt::QueuedConnection);
    QVERIFY(keyed.host.listen(kLoopback, 0));
    bool encrypted[2] = {false, false};
    connect(&keyed.host, &NetHost::matchCreated, this,
            [&](NetMatch* match) { encrypted[0] = match->connection()->encrypted(); });
    connect(&attempt.guest, &NetGuest::matchCreated, this,
            [&](NetMatch* match) { encrypted[1] = match->connection()->encrypted(); });

    if (invited)
        attempt.guest.joinInvited(
            invitationTo(keyed.host.port(), m_key, keyed.host.tickets().issue()));
    else
        attempt.guest.join(kLoopback.toString(), keyed.host.port());
    QTRY_VERIFY_WITH_TIMEOUT(attempt.end.has_value(), kGameDeadline);

    QCOMPARE(attempt.end->reason, EndReason::PeerLeft);
    QCOMPARE(attempt.end->bye, ByeReason::SessionEnded);
    QCOMPARE(keyed.asks, (QList<std::pair<QString, bool>>{{QStringLiteral("Friend"), invited}}));
    QCOMPARE(encrypted[0], invited);
    QCOMPARE(encrypted[1], invited);
    QVERIFY(movers[0] && movers[1]);
    const QList<DealRecord>& host = movers[0]->records();
    const QList<DealRecord>& guest = movers[1]->records();
    QCOMPARE(host.size(), kDeals);
    QCOMPARE(guest.size(), kDeals);
    for (int i = 0; i < kDeals; ++i)
        checkSameWholeDeal(host[i], guest[i]);
    if (invited)
        QCOMPARE(keyed.host.tickets().openCount(), 0);
}

// A machine in the middle with a key of its own, given the invitation meant for the real host:
// the guest finds the other key after the handshake and sends nothing, not even its hello, so
// the machine learns no name and no ticket; the guest ends with "wrong key".
void TestNetTls::anotherKeyHearsNothing() {
    QTemporaryDir otherFolder;
    const HostKey other = keyIn(otherFolder.path());
    QVERIFY(!other.isNull());
    QSslServer middle;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(other.certificate());
    configuration.setPrivateKey(other.privateKey());
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    middle.setSslConfiguration(configuration);
    QByteArray heard;
    bool closed = false;
    // The guest may close before its last handshake message is out: then the middle's handshake
    // breaks off, and it can read nothing at all.
    connect(&middle, &QSslServer::errorOccurred, this, [&closed] { closed = true; });
    connect(&middle, &QSslServer::pendingConnectionAvailable, this, [&] {
        QTcpSocket* socket = middle.nextPendingConnection();
        heard += socket->readAll();
        connect(socket, &QTcpSocket::readyRead, this,
                [&heard, socket] { heard += socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, this, [&closed] { closed = true; });
    });
    QVERIFY(middle.listen(kLoopback, 0));

    Attempt attempt(QStringLiteral("Friend"), 52);
    attempt.guest.joinInvited(invitationTo(middle.serverPort(), m_key, QByteArray(16, 't')));
    QTRY_VERIFY_WITH_TIMEOUT(attempt.end.has_value(), 10000);
    QCOMPARE(attempt.end->reason, EndReason::WrongKey);
    QCOMPARE(attempt.guest.endAddress(), QStringLiteral("127.0.0.1:%1").arg(middle.serverPort()));
    QVERIFY(!attempt.guest.match());
    QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
    QVERIFY2(heard.isEmpty(), heard.toHex().constData());
}

enum class TicketCase { Used, Unknown, Expired, Missing };

void TestNetTls::ticketsThatDoNotLetIn_data() {
    QTest::addColumn<TicketCase>("ticketCase");
    QTest::addRow("used already (its guest was refused)") << TicketCase::Used;
    QTest::addRow("never issued") << TicketCase::Unknown;
    QTest::addRow("hosting stopped since") << TicketCase::Expired;
    QTest::addRow("none in the hello") << TicketCase::Missing;
}

// Over TLS only a ticket the host issued and has not seen lets a guest in, and only once, even
// when the host's player refused the guest who came with it. The refused guest hears why; the
// host's player is never asked.
void TestNetTls::ticketsThatDoNotLetIn() {
    QFETCH(TicketCase, ticketCase);
    KeyedHost keyed(m_key, 61);
    QVERIFY(keyed.host.listen(kLoopback, 0));
    const quint16 port = keyed.host.port();
    QByteArray ticket = keyed.host.tickets().issue();
    if (ticketCase == TicketCase::Used) {
        connect(&keyed.host, &NetHost::guestAsks, &keyed.host, &NetHost::refuse,
                Qt::QueuedConnection);
        Attempt first(QStringLiteral("First"), 62);
        first.guest.joinInvited(invitationTo(port, m_key, ticket));
        QTRY_VERIFY_WITH_TIMEOUT(first.end.has_value(), 10000);
        QCOMPARE(first.end->reason, EndReason::Refused);
        QCOMPARE(keyed.asks.size(), 1);
        keyed.asks.clear();
    } else if (ticketCase == TicketCase::Unknown) {
        ticket = QByteArray(kTicketBytes, 'u');
    } else if (ticketCase == TicketCase::Expired) {
        keyed.host.close();
        QVERIFY(keyed.host.listen(kLoopback, port));
    }

    if (ticketCase == TicketCase::Missing) {
        // A program that speaks TLS but says hello without a ticket.
        QSslSocket socket;
        QSslConfiguration configuration = socket.sslConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setSslConfiguration(configuration);
        QByteArray received;
        connect(&socket, &QSslSocket::encrypted, this,
                [&socket] { socket.write(encodeFrame(helloOf(QStringLiteral("Nobody")))); });
        connect(&socket, &QSslSocket::readyRead, this, [&] { received += socket.readAll(); });
        socket.connectToHostEncrypted(kLoopback.toString(), port);
        QTRY_VERIFY_WITH_TIMEOUT(!keyed.ends.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(received.contains(encodeBody(Refuse{RefuseReason::Ticket})), 5000);
    } else {
        Attempt second(QStringLiteral("Second"), 63);
        second.guest.joinInvited(invitationTo(port, m_key, ticket));
        QTRY_VERIFY_WITH_TIMEOUT(second.end.has_value(), 10000);
        QCOMPARE(second.end->reason, EndReason::Ticket);
        QTRY_VERIFY_WITH_TIMEOUT(!keyed.ends.isEmpty(), 5000);
    }
    QCOMPARE(keyed.ends.last().reason, EndReason::Ticket);
    QVERIFY(keyed.asks.isEmpty());
    QVERIFY(!keyed.host.match());
}

// A hello that carries a ticket over a plain connection is an ordinary guest: whoever watched
// the wire has read the ticket, so it counts for nothing there, and is not spent either.
void TestNetTls::ticketInTheClearIsNotAnInvitation() {
    KeyedHost keyed(m_key, 71);
    QVERIFY(keyed.host.listen(kLoopback, 0));
    const QByteArray ticket = keyed.host.tickets().issue();
    QTcpSocket socket;
    Hello hello = helloOf(QStringLiteral("Clear"));
    hello.ticket = ticket;
    connect(&socket, &QTcpSocket::connected, this,
            [&socket, hello] { socket.write(encodeFrame(hello)); });
    socket.connectToHost(kLoopback, keyed.host.port());
    QTRY_COMPARE_WITH_TIMEOUT(keyed.asks.size(), 1, 5000);
    QCOMPARE(keyed.asks.first(), std::make_pair(QStringLiteral("Clear"), false));
    QVERIFY(!keyed.host.match()->connection()->encrypted());
    QCOMPARE(keyed.host.tickets().openCount(), 1);
    QVERIFY(keyed.host.tickets().redeem(ticket));
}

enum class Stall { Silent, HalfHandshake, NotAHandshake };

void TestNetTls::stalledConnectionsAreDropped_data() {
    QTest::addColumn<Stall>("stall");
    QTest::addColumn<EndReason>("reason");
    QTest::addRow("connects and says nothing") << Stall::Silent << EndReason::NoAnswer;
    QTest::addRow("starts a handshake and stops") << Stall::HalfHandshake << EndReason::NoAnswer;
    QTest::addRow("a TLS byte, then garbage") << Stall::NotAHandshake << EndReason::Handshake;
}

// A crowd of connections that stall before the first byte or inside the handshake: at most
// kMaxPending are held, an invited guest who comes meanwhile still gets in, and every one of
// them is gone by the hello's deadline.
void TestNetTls::stalledConnectionsAreDropped() {
    QFETCH(Stall, stall);
    QFETCH(EndReason, reason);
    KeyedHost keyed(m_key, 81);
    QVERIFY(keyed.host.listen(kLoopback, 0));
    // The first bytes of a ClientHello: a handshake record announcing 512 bytes, of which only
    // a few come.
    const QByteArray half = QByteArray::fromHex("160301020001000200303303");
    const QByteArray garbage = QByteArray::fromHex("16ffffffff") + QByteArray(64, 'x');
    QList<QTcpSocket*> crowd;
    const int count = stall == Stall::NotAHandshake ? 3 : 3 * NetHost::kMaxPending;
    for (int i = 0; i < count; ++i) {
        auto* socket = new QTcpSocket(this);
        if (stall != Stall::Silent) {
            const QByteArray bytes = stall == Stall::HalfHandshake ? half : garbage;
            connect(socket, &QTcpSocket::connected, socket,
                    [socket, bytes] { socket->write(bytes); });
        }
        socket->connectToHost(kLoopback, keyed.host.port());
        crowd.append(socket);
    }
    QTRY_VERIFY_WITH_TIMEOUT(keyed.host.pendingCount() > 0 || !keyed.ends.isEmpty(), 5000);
    QVERIFY(keyed.host.pendingCount() <= NetHost::kMaxPending);

    Attempt friendly(QStringLiteral("Friend"), 82);
    friendly.guest.joinInvited(
        invitationTo(keyed.host.port(), m_key, keyed.host.tickets().issue()));
    QTRY_COMPARE_WITH_TIMEOUT(keyed.asks.size(), 1, 5000);
    QCOMPARE(keyed.asks.first(), std::make_pair(QStringLiteral("Friend"), true));
    QVERIFY(keyed.host.pendingCount() <= NetHost::kMaxPending);
    QTRY_COMPARE_WITH_TIMEOUT(keyed.host.pendingCount(), 0, 3000);
    QCOMPARE(keyed.ends.size(), count);
    for (const NetEnd& end : keyed.ends) {
        QCOMPARE(end.reason, reason);
        if (reason == EndReason::NoAnswer)
            QCOMPARE(end.wait, Wait::Hello);
    }
    QVERIFY(friendly.guest.match());
    qDeleteAll(crowd);
}

// A host that has no key (it made no invitation) takes every connection as plain, as it always
// did: an invited guest's handshake fails, and neither side plays.
void TestNetTls::hostWithoutKeyFailsTheHandshake() {
    QRandomGenerator generator(91);
    NetHost host(helloOf(QStringLiteral("Host")), quickTimings(), generator);
    QSignalSpy asks(&host, &NetHost::guestAsks);
    QSignalSpy hostEnded(&host, &NetHost::matchEnded);
    QVERIFY(host.listen(kLoopback, 0));
    Attempt attempt(QStringLiteral("Friend"), 92);
    attempt.guest.joinInvited(invitationTo(host.port(), m_key, QByteArray(16, 't')));
    QTRY_VERIFY_WITH_TIMEOUT(attempt.end.has_value(), 10000);
    QCOMPARE(attempt.end->reason, EndReason::Handshake);
    QTRY_COMPARE_WITH_TIMEOUT(hostEnded.size(), 1, 5000);
    QVERIFY(hostEnded.first().first().value<NetEnd>().peerBrokeRules() ||
            hostEnded.first().first().value<NetEnd>().reason == EndReason::Lost);
    QCOMPARE(asks.size(), 0);
}

// The addresses of a link are tried in order: nothing listening at the first, another key at the
// second, the host at the third, which is where the game is. When none is the host, the end
// told is the one that says most (another key, over nothing listening).
void TestNetTls::addressesAreTriedInOrder() {
    QTcpServer closed;
    QVERIFY(closed.listen(kLoopback, 0));
    const quint16 nobody = closed.serverPort();
    closed.close();
    QTemporaryDir otherFolder;
    KeyedHost middle(keyIn(otherFolder.path()), 101);
    QVERIFY(middle.host.listen(kLoopback, 0));
    KeyedHost keyed(m_key, 102);
    QVERIFY(keyed.host.listen(kLoopback, 0));

    Invitation invitation = invitationTo(nobody, m_key, keyed.host.tickets().issue());
    invitation.addresses.append(loopbackAt(middle.host.port()));
    Attempt missing(QStringLiteral("Missing"), 103);
    missing.guest.joinInvited(invitation);
    QTRY_VERIFY_WITH_TIMEOUT(missing.end.has_value(), 10000);
    QCOMPARE(missing.end->reason, EndReason::WrongKey);
    QCOMPARE(missing.guest.endAddress(), QStringLiteral("127.0.0.1:%1").arg(middle.host.port()));

    invitation.addresses.append(loopbackAt(keyed.host.port()));
    Attempt found(QStringLiteral("Found"), 104);
    found.guest.joinInvited(invitation);
    QTRY_COMPARE_WITH_TIMEOUT(keyed.asks.size(), 1, 10000);
    QCOMPARE(keyed.asks.first(), std::make_pair(QStringLiteral("Found"), true));
    QCOMPARE(found.guest.endAddress(), QStringLiteral("127.0.0.1:%1").arg(keyed.host.port()));
    QVERIFY(middle.asks.isEmpty());
}

QTEST_GUILESS_MAIN(TestNetTls)
#include "test_net_tls.moc"
