// A second start's --host or --join handed to the running copy: the request's line read back as
// the command line reads it and every other text refused (too long, garbage, a bad port, empty,
// two lines, help); the listener drops long, slow and malformed senders without taking anything,
// replaces a socket a crashed copy left and never a file that is not a socket; and a second start
// of the real program joins through the running copy, which connects to the address it was given.
#include "HandoffRequest.h"
#include "HandoffSocket.h"
#include "Invitation.h"
#include "JoinText.h"
#include "ProgramCopy.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <future>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(StartRequest::Kind)

namespace {

// The reader the join dialog and the command line use.
std::optional<JoinTarget> readTarget(const QString& text, quint16 defaultPort) {
    return readJoinText(text, defaultPort);
}

// A link as a friend's copy writes it, at its longest: eight IPv6 addresses with five-digit
// ports.
QString longestLink() {
    net::Invitation invitation;
    for (int i = 0; i < net::kMaxInvitationAddresses; ++i) {
        QByteArray ip = QByteArray::fromHex("20010db8123456789abcdef012345670");
        ip[15] = char(0x70 + i);
        invitation.addresses.append({ip, 65535});
    }
    invitation.fingerprint = QByteArray(net::kFingerprintBytes, '\xff');
    invitation.ticket = QByteArray(net::kTicketBytes, '\xfe');
    return net::invitationLink(invitation);
}

// A raw client of the listener, as a hostile or clumsy process of the same user would be.
class RawClient {
public:
    explicit RawClient(const QString& path) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        m_connected =
            ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }
    bool send(const QByteArray& bytes) {
        return ::send(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) ==
               bytes.size();
    }
    // Reads what came without waiting; closed() once the other end has closed.
    void poll() {
        char buffer[64];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
            received.append(buffer, got);
        else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            m_closed = true;
    }
    bool closed() {
        poll();
        return m_closed;
    }
    QByteArray received;

private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_closed = false;
};

// A listener at a socket in a folder of its own that records what it took.
struct TakingListener {
    TakingListener()
        : listener(readTarget, [this](const StartRequest& request) {
            taken.append(request);
            return answer;
        }) {
        path = folder.filePath(QStringLiteral("pairlore.socket"));
    }
    QTemporaryDir folder;
    QString path;
    QList<StartRequest> taken;
    handoff::Answer answer = handoff::Answer::Taken;
    handoff::Listener listener;
};

// Hands `request` over from another thread (the sender waits; the listener needs this
// thread's events) and returns what came of it.
handoff::Outcome handOverFromAside(const QString& path, const StartRequest& request,
                                   int deadlineMs) {
    std::future<handoff::Outcome> outcome = std::async(
        std::launch::async, [=] { return handoff::handOver(path, request, deadlineMs); });
    // Bounded by the sender's own deadline, which it keeps without help from here.
    while (outcome.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return outcome.get();
}

StartRequest joinRequest(const QString& host, quint16 port) {
    StartRequest request;
    request.kind = StartRequest::Kind::Join;
    request.host = host;
    request.port = port;
    return request;
}

constexpr int kProgramDeadline = 30000;

} // namespace

class TestCommandHandoff : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsOnlyARequestTheCommandLineWouldTake_data();
    void readsOnlyARequestTheCommandLineWouldTake();
    void aRequestReadsBackAsItWasSent_data();
    void aRequestReadsBackAsItWasSent();
    void theListenerTakesAHandedOverRequest();
    void theListenerDropsWhatIsNoRequest_data();
    void theListenerDropsWhatIsNoRequest();
    void aSlowSenderIsDroppedAtTheDeadline();
    void aLeftSocketIsReplacedButNothingElse();
    void nobodyListeningIsAFailedHandOver();
    void aSecondStartJoinsThroughTheRunningCopy();
    void aRunningNetworkGameKeepsItsPlace();

private:
    QTemporaryDir m_runtime;
};

void TestCommandHandoff::initTestCase() {
    // A runtime folder of the test's own, private as the user's is.
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestCommandHandoff::readsOnlyARequestTheCommandLineWouldTake_data() {
    using Kind = StartRequest::Kind;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind"); // Local: refused
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    QTest::newRow("host on a port")
        << QByteArray("--host 4321\n") << Kind::Host << QString() << 4321;
    QTest::newRow("host, the default port")
        << QByteArray("--host\n") << Kind::Host << QString() << 52052;
    QTest::newRow("join an address")
        << QByteArray("--join 127.0.0.1:4321\n") << Kind::Join << "127.0.0.1" << 4321;
    QTest::newRow("join IPv6") << QByteArray("--join [::1]:7\n") << Kind::Join << "::1" << 7;
    QTest::newRow("join=") << QByteArray("--join=table.local\n") << Kind::Join << "table.local"
                           << 52052;

    QTest::newRow("empty") << QByteArray() << Kind::Local << QString() << 0;
    QTest::newRow("an empty line") << QByteArray("\n") << Kind::Local << QString() << 0;
    QTest::newRow("no line feed") << QByteArray("--host 4321") << Kind::Local << QString() << 0;
    QTest::newRow("port 0") << QByteArray("--host 0\n") << Kind::Local << QString() << 0;
    QTest::newRow("port too big") << QByteArray("--host 65536\n") << Kind::Local << QString() << 0;
    QTest::newRow("join, bad port")
        << QByteArray("--join 127.0.0.1:99999\n") << Kind::Local << QString() << 0;
    QTest::newRow("join, no target") << QByteArray("--join\n") << Kind::Local << QString() << 0;
    QTest::newRow("join, not a host")
        << QByteArray("--join no_such..host\n") << Kind::Local << QString() << 0;
    QTest::newRow("help") << QByteArray("--help\n") << Kind::Local << QString() << 0;
    QTest::newRow("version") << QByteArray("-v\n") << Kind::Local << QString() << 0;
    QTest::newRow("a local game") << QByteArray(" \n") << Kind::Local << QString() << 0;
    QTest::newRow("garbage") << QByteArray("\x93\x01zz\n") << Kind::Local << QString() << 0;
    QTest::newRow("not UTF-8") << QByteArray("--join t\xff\xfe.local\n") << Kind::Local << QString()
                               << 0;
    QTest::newRow("unknown argument")
        << QByteArray("--host 4321 --evil\n") << Kind::Local << QString() << 0;
    QTest::newRow("two lines") << QByteArray("--host 4321\n--host 4322\n") << Kind::Local
                               << QString() << 0;
    QTest::newRow("a carriage return")
        << QByteArray("--host 4321\r\n") << Kind::Local << QString() << 0;
    QTest::newRow("a NUL inside") << QByteArray("--join a\0b.local\n", 18) << Kind::Local
                                  << QString() << 0;
    QTest::newRow("an escape sequence")
        << QByteArray("--join \x1b[2Jtable\n") << Kind::Local << QString() << 0;
    QTest::newRow("two spaces") << QByteArray("--host  4321\n") << Kind::Local << QString() << 0;
    QTest::newRow("host and join")
        << QByteArray("--host 1 --join a\n") << Kind::Local << QString() << 0;
    // A valid name, but longer than a request may be.
    const QByteArray longName = QByteArray(60, 'a') + '.' + QByteArray(60, 'b') + '.' +
                                QByteArray(60, 'c') + '.' + QByteArray(60, 'd') + '.' +
                                QByteArray(60, 'e');
    QTest::newRow("too long") << "--join " + longName + ":4000\n" << Kind::Local << QString() << 0;
    QTest::newRow("far too long") << QByteArray(100000, 'x') + '\n'
                                  << Kind::Local << QString() << 0;
}

void TestCommandHandoff::readsOnlyARequestTheCommandLineWouldTake() {
    QFETCH(QByteArray, bytes);
    QFETCH(StartRequest::Kind, kind);
    QFETCH(QString, host);
    QFETCH(int, port);
    const std::optional<StartRequest> request = handoff::readRequestLine(bytes, readTarget);
    if (kind == StartRequest::Kind::Local) {
        QVERIFY2(!request, bytes.left(60).toPercentEncoding().constData());
        return;
    }
    QVERIFY(request);
    QCOMPARE(request->kind, kind);
    QCOMPARE(request->host, host);
    QCOMPARE(int(request->port), port);
}

void TestCommandHandoff::aRequestReadsBackAsItWasSent_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("host") << QStringList{"--host", "4000"};
    QTest::newRow("join IPv4") << QStringList{"--join", "192.0.2.7:4000"};
    QTest::newRow("join IPv6") << QStringList{"--join", "[2001:db8::7]:4000"};
    QTest::newRow("join a bare IPv6") << QStringList{"--join", "fe80::1"};
    QTest::newRow("join a name") << QStringList{"--join", "tisch.local"};
    QTest::newRow("join an international name") << QStringList{"--join", "spieltisch-ü.de:9"};
    QTest::newRow("join by the longest invitation") << QStringList{"--join", longestLink()};
    QTest::newRow("a clicked invitation") << QStringList{longestLink()};
}

void TestCommandHandoff::aRequestReadsBackAsItWasSent() {
    QFETCH(QStringList, arguments);
    const StartRequest sent = parseCommandLine(arguments, readTarget);
    QVERIFY(sent.kind == StartRequest::Kind::Host || sent.kind == StartRequest::Kind::Join);
    const QByteArray line = handoff::requestLine(sent);
    QVERIFY(line.endsWith('\n'));
    const std::optional<StartRequest> read = handoff::readRequestLine(line, readTarget);
    QVERIFY2(read, line.constData());
    QCOMPARE(read->kind, sent.kind);
    QCOMPARE(read->host, sent.host);
    QCOMPARE(read->port, sent.port);
    QCOMPARE(read->invitation, sent.invitation);
}

void TestCommandHandoff::theListenerTakesAHandedOverRequest() {
    TakingListener taking;
    QVERIFY2(taking.listener.listen(taking.path), qPrintable(taking.listener.errorString()));
    // Only its user may connect to it.
    QCOMPARE(QFileInfo(taking.path).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                  QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QCOMPARE(handOverFromAside(taking.path, joinRequest("::1", 4000), 5000),
             handoff::Outcome::Taken);
    QCOMPARE(taking.taken.size(), 1);
    QCOMPARE(taking.taken[0].kind, StartRequest::Kind::Join);
    QCOMPARE(taking.taken[0].host, QStringLiteral("::1"));
    QCOMPARE(taking.taken[0].port, quint16(4000));

    // A copy that says no says so.
    taking.answer = handoff::Answer::Busy;
    QCOMPARE(handOverFromAside(taking.path, joinRequest("127.0.0.1", 9), 5000),
             handoff::Outcome::Busy);
    QCOMPARE(taking.taken.size(), 2);

    // A line sent in pieces is one request.
    RawClient pieces(taking.path);
    QVERIFY(pieces.connected());
    QVERIFY(pieces.send("--host "));
    QTest::qWait(50);
    QVERIFY(pieces.send("4321\n"));
    QTRY_VERIFY_WITH_TIMEOUT(pieces.closed(), 10000);
    QCOMPARE(pieces.received, QByteArray("busy\n"));
    QCOMPARE(taking.taken.size(), 3);
    QCOMPARE(taking.taken[2].port, quint16(4321));

    // Closed, it removes its socket.
    taking.listener.close();
    QVERIFY(!QFileInfo::exists(taking.path));
}

void TestCommandHandoff::theListenerDropsWhatIsNoRequest_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closeFirst"); // the sender closes its end after sending
    QTest::newRow("too long, no line") << QByteArray(4096, 'a') << false;
    QTest::newRow("too long, a line at its end") << QByteArray(400, 'a') + '\n' << false;
    QTest::newRow("garbage") << QByteArray("\x01\x02\x03\n") << false;
    QTest::newRow("bad port") << QByteArray("--host 70000\n") << false;
    QTest::newRow("an empty line") << QByteArray("\n") << false;
    QTest::newRow("half a line, then gone") << QByteArray("--host 43") << true;
}

void TestCommandHandoff::theListenerDropsWhatIsNoRequest() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closeFirst);
    TakingListener taking;
    QVERIFY(taking.listener.listen(taking.path));
    {
        auto client = std::make_unique<RawClient>(taking.path);
        QVERIFY(client->connected());
        QVERIFY(client->send(bytes));
        if (closeFirst) {
            client.reset();
        } else {
            // Closed without an answer.
            QTRY_VERIFY_WITH_TIMEOUT(client->closed(), 10000);
            QCOMPARE(client->received, QByteArray());
        }
    }
    // The listener still takes a good request after it.
    QCOMPARE(handOverFromAside(taking.path, joinRequest("127.0.0.1", 4000), 5000),
             handoff::Outcome::Taken);
    QCOMPARE(taking.taken.size(), 1);
}

void TestCommandHandoff::aSlowSenderIsDroppedAtTheDeadline() {
    TakingListener taking;
    QVERIFY(taking.listener.listen(taking.path));
    RawClient silent(taking.path);
    QVERIFY(silent.connected());
    QVERIFY(silent.send("--host 43"));
    // The deadline closes it, unanswered, and nothing was taken.
    QTRY_VERIFY_WITH_TIMEOUT(silent.closed(), handoff::kDeadlineMs + 10000);
    QCOMPARE(silent.received, QByteArray());
    QVERIFY(taking.taken.isEmpty());
}

void TestCommandHandoff::aLeftSocketIsReplacedButNothingElse() {
    // A socket whose copy is gone, as a crash leaves it.
    TakingListener taking;
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(taking.path);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    QVERIFY(QFileInfo::exists(taking.path));
    QCOMPARE(handOverFromAside(taking.path, joinRequest("127.0.0.1", 4000), 300),
             handoff::Outcome::Failed);
    QVERIFY2(taking.listener.listen(taking.path), qPrintable(taking.listener.errorString()));
    QCOMPARE(handOverFromAside(taking.path, joinRequest("127.0.0.1", 4000), 5000),
             handoff::Outcome::Taken);

    // A plain file at the socket's path is left as it is.
    TakingListener other;
    QFile file(other.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    QVERIFY(!other.listener.listen(other.path));
    QVERIFY(!other.listener.errorString().isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
    QCOMPARE(handOverFromAside(other.path, joinRequest("127.0.0.1", 4000), 300),
             handoff::Outcome::Failed);
}

void TestCommandHandoff::nobodyListeningIsAFailedHandOver() {
    QTemporaryDir folder;
    QCOMPARE(handOverFromAside(folder.filePath(QStringLiteral("none.socket")),
                               joinRequest("127.0.0.1", 4000), 300),
             handoff::Outcome::Failed);
    // Each copy's settings folder has its own socket.
    const QString one = handoff::socketPath(folder.filePath(QStringLiteral("one")));
    const QString two = handoff::socketPath(folder.filePath(QStringLiteral("two")));
    if (one.isEmpty())
        QSKIP("no private runtime folder here");
    QVERIFY(one != two);
    QCOMPARE(one, handoff::socketPath(folder.filePath(QStringLiteral("one"))));
}

void TestCommandHandoff::aSecondStartJoinsThroughTheRunningCopy() {
    // Where the running copy is sent: the test listens, on loopback.
    QTcpServer table;
    QVERIFY(table.listen(QHostAddress::LocalHost));
    net::testing::ProgramCopy running;
    QVERIFY(running.prepare(QStringLiteral(PAIRLORE_PROGRAM)));
    running.start({});
    QVERIFY(running.process().waitForStarted(kProgramDeadline));
    QTRY_VERIFY2_WITH_TIMEOUT(running.allOutput().contains(QLatin1String("handoff: listening")),
                              qPrintable(running.allOutput()), kProgramDeadline);

    // Listening maps no QtNetwork: that waits for the network game itself.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(running.process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("libQt6Network"));

    QProcess second;
    const QString target = QStringLiteral("127.0.0.1:%1").arg(table.serverPort());
    running.startAnother(second, {QStringLiteral("--join"), target});
    QVERIFY(second.waitForFinished(kProgramDeadline));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The running copy took it and joins: it connects to the address given.
    QTRY_VERIFY2_WITH_TIMEOUT(table.hasPendingConnections() || table.waitForNewConnection(0),
                              qPrintable(running.allOutput()), kProgramDeadline);
    QTRY_VERIFY2_WITH_TIMEOUT(
        running.allOutput().contains(QLatin1String("handoff: took --join ") + target),
        qPrintable(running.allOutput()), kProgramDeadline);
    QVERIFY(running.running());
}

void TestCommandHandoff::aRunningNetworkGameKeepsItsPlace() {
    // The running copy hosts; a second start's --join is refused there, with a sentence to its
    // player, and the second start ends quietly saying so on the terminal.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 hostPort = probe.serverPort();
    probe.close();
    net::testing::ProgramCopy running;
    QVERIFY(running.prepare(QStringLiteral(PAIRLORE_PROGRAM)));
    running.start({QStringLiteral("--host"), QString::number(hostPort)});
    QVERIFY(running.process().waitForStarted(kProgramDeadline));
    QTRY_VERIFY2_WITH_TIMEOUT(running.line(QStringLiteral("listening %1").arg(hostPort)),
                              qPrintable(running.allOutput()), kProgramDeadline);
    QTRY_VERIFY2_WITH_TIMEOUT(running.allOutput().contains(QLatin1String("handoff: listening")),
                              qPrintable(running.allOutput()), kProgramDeadline);

    QProcess second;
    running.startAnother(second, {QStringLiteral("--join"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(second.waitForFinished(kProgramDeadline));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(second.readAllStandardError().contains("busy"), qPrintable(running.allOutput()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        running.allOutput().contains(QLatin1String("handoff: took --join 127.0.0.1:9")),
        qPrintable(running.allOutput()), kProgramDeadline);
    // Still hosting: it did not set out to join.
    QVERIFY(!running.line(QStringLiteral("connected")));
    QVERIFY(running.running());
}

QTEST_MAIN(TestCommandHandoff)
#include "test_command_handoff.moc"
