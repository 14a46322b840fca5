// Runs the real program against peers that stall, flood or lie, over loopback, and prints what
// each costs the program: its memory under a peer that never reads, whether a connection that
// never says hello (or a thousand of them) keeps a real guest out, the CPU a heartbeat flood
// takes, how long the program waits for a host that deals nothing or withholds an opening, and
// which names from the wire it takes. Each case runs its own copy of the program (ProgramCopy).
//
//   bench_net_hostile PROGRAM [--major N] [--seconds S] [CASE...]
//
// CASE is one of never-reads, patient-never-reads, no-hello, half-open, heartbeat-flood, no-deal,
// withheld-opening, names, leaves-when-losing (all of them by default). --major is the protocol
// major version the peers claim, so the same bench runs against a program built before a change of
// version;
// --seconds (default 60) is how long the memory cases run.
#include "FrameSplitter.h"
#include "MatchProtocol.h"
#include "ProgramCopy.h"
#include "WireCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using namespace net;
using net::testing::ProgramCopy;

namespace {

// Set from --major in main before a case runs. helloOf() puts it into the hellos the bench sends,
// and ScriptedHost::readBytes() translates it back to kProtocolMajor for its own protocol object.
int g_major = kProtocolMajor;
int g_seconds = 60;
QString g_program;

// Waits in a nested event loop instead of sleeping, because the hosts, their timers and their
// sockets live in this same thread. A plain sleep would stop their heartbeats and deals for as
// long as it lasted.
void waitFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until done() holds or ms pass; true when it held.
bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true even with
    // ms at 0. It is polled every 20 ms or so, which is also about how far a wait can run past ms.
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        waitFor(20);
    }
    return true;
}

// A field of /proc/PID/status in KiB ("VmRSS", "VmHWM").
long statusKiB(qint64 pid, const char* field) {
    // Gives -1 when the file cannot be opened, as after the process has gone, or when no line
    // carries the field.
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The colon is part of the key so that a field whose name merely begins with the same letters
    // does not match.
    const QByteArray key = QByteArray(field) + ':';
    // Files under /proc report a size of 0, so the whole text is read in one go and then split,
    // instead of looping until the end of the file.
    for (const QByteArray& line : file.readAll().split('\n')) {
        // For a line "VmRSS:", blanks, "5120 kB", the key is cut off, trimming leaves "5120 kB",
        // and the part before the blank gives 5120.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// CPU seconds (user and system) the process used so far.
double cpuSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The second field is the command name in parentheses, which may itself hold blanks or
    // parentheses, so counting starts behind the last ')' and the blank after it. Index 0 is then
    // field 3 of the file, the state, and indexes 11 and 12 are fields 14 and 15, the user and
    // system time.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = 100.0; // USER_HZ on Linux
    // Both fields count clock ticks: 250 user and 50 system ticks make 3.0 seconds. Callers take
    // one reading at the start and one at the end and print the difference.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

// The hello shared by the bench's hosts and guests. Only the name differs between them; the major
// is the claimed one, not necessarily the one this bench was built with.
Hello helloOf(const QString& name) {
    Hello hello;
    hello.major = g_major;
    hello.program = QStringLiteral("bench");
    hello.name = name;
    hello.kind = PeerKind::Person;
    return hello;
}

// Listening on port 0 lets the system pick an unused port. The probe closes when the function
// returns, which frees the number for the program to listen on with --host. The result is 0 when
// the probe could not listen.
quint16 freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// One value of kHashSize bytes for each of the kCardCount cards. The length and the count are what
// a Commit carries, but the bytes are random and belong to no real card, so a host using them
// cannot open a card that matches.
QList<QByteArray> randomHashes(QRandomGenerator& generator) {
    QList<QByteArray> hashes;
    for (int i = 0; i < kCardCount; ++i) {
        // The array starts uninitialised because the loop below overwrites every byte of it.
        QByteArray hash(kHashSize, Qt::Uninitialized);
        for (char& byte : hash)
            byte = char(generator.bounded(256));
        hashes.append(hash);
    }
    return hashes;
}

QByteArray randomNonce(QRandomGenerator& generator) {
    QByteArray nonce(kNonceSize, Qt::Uninitialized);
    for (char& byte : nonce)
        byte = char(generator.bounded(256));
    return nonce;
}

// A program started with the bench's settings; false (and a line) when it did not start.
bool startProgram(ProgramCopy& program, const QStringList& arguments) {
    // prepare() has to come before start(). Each failure prints its own line here, so the callers
    // just return without a further message.
    if (!program.prepare(g_program)) {
        std::printf("  cannot copy the program\n");
        return false;
    }
    program.start(arguments);
    if (!program.process().waitForStarted(20000)) {
        std::printf("  the program did not start\n");
        return false;
    }
    return true;
}

// The program's first "ended" line, or "still playing".
QString endOf(const ProgramCopy& program) {
    // A program that has printed no such line yields "the game still on", so the result can go
    // straight into a report row.
    const std::optional<QString> ended = program.line(QStringLiteral("ended "));
    return ended ? *ended : QStringLiteral("the game still on");
}

// A host that never reads: it says hello, welcomes, deals with made-up commitments and then,
// every period, offers `burst` new deals, each started (after `patience`, or at once) with fresh
// commitments, as if every offer were taken. It reads nothing: its kernel buffer is small and Qt
// keeps one byte.
class BlindHost : public QObject {
public:
    // Nothing is sent until a peer connects: the connection handler writes the opening messages
    // and only then starts the cycle timer. From there the timer drives everything, whatever the
    // peer does.
    BlindHost(int period, int patience, int burst)
        : m_period(period)
        , m_patience(patience)
        , m_burst(burst) {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // One peer per host: once m_socket is set, later connections are left alone.
            if (!socket || m_socket)
                return;
            m_socket = socket;
            // With a read buffer of one byte Qt stops fetching from the kernel, and the small
            // kernel buffer then fills. After that TCP lets the program send no more, so whatever
            // it writes has to wait on its own side.
            m_socket->setReadBufferSize(1);
            m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
            // The order is that of a real game: hello, welcome, the start of deal 1, then its
            // commitments. The host does not wait for the program's own hello in between.
            write(helloOf(QStringLiteral("Blind")));
            write(Welcome{});
            write(DealStart{1, randomNonce(m_generator)});
            write(Commit{1, Side::Host, randomHashes(m_generator)});
            m_cycle.start(m_period);
        });
        connect(&m_cycle, &QTimer::timeout, this, [this] {
            for (int i = 0; i < m_burst; ++i) {
                write(DealOffer{});
                // Without patience the start follows its offer directly in the same burst.
                // Otherwise each offer gets its own single-shot timer, and the deal number is
                // drawn when that timer fires, so the numbers stay consecutive.
                if (m_patience == 0)
                    startDeal();
                else
                    QTimer::singleShot(m_patience, this, [this] { startDeal(); });
            }
        });
        // The heartbeat runs from construction on, before there is a socket; write() drops the
        // beats until a peer is connected.
        m_heartbeat.start(1000);
        connect(&m_heartbeat, &QTimer::timeout, this, [this] { write(Heartbeat{}); });
    }

    // Port 0 lets the system choose, and the chosen port is returned for the program's --join
    // address; 0 means that listening failed.
    quint16 listen() {
        return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }
    // Includes deal 1, which the connection handler starts, so the count begins at 1 and not at 0.
    qint64 deals() const { return m_deal; }
    bool closed() const { return m_socket && m_socket->state() != QAbstractSocket::ConnectedState; }

private:
    // The number is raised first because deal 1 went out with the welcome. With a burst of 8 and
    // no patience, the first cycle starts deals 2 to 9. DealStart and Commit must carry the same
    // number.
    void startDeal() {
        ++m_deal;
        write(DealStart{m_deal, randomNonce(m_generator)});
        write(Commit{m_deal, Side::Host, randomHashes(m_generator)});
    }

    // Does nothing without a connected socket, so the timers may go on firing before the program
    // joins and after it has left.
    void write(const Message& message) {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->write(encodeFrame(message));
    }

    int m_period;
    int m_patience;
    int m_burst;
    // The fixed seed gives the same nonces and commitments in every run, which keeps runs
    // comparable.
    QRandomGenerator m_generator{7};
    QTcpServer m_server;
    // Belongs to m_server, as sockets from nextPendingConnection() do, so it is not deleted here.
    QTcpSocket* m_socket = nullptr;
    QTimer m_cycle;
    QTimer m_heartbeat;
    qint64 m_deal = 1;
};

void neverReads(const char* title, int period, int patience, int burst) {
    std::printf("%s: a host that never reads offers %d deal(s) every %d ms and starts each %d ms "
                "later, %d s\n",
                title, burst, period, patience, g_seconds);
    // The host listens before the program starts, since the program is given the port on its
    // command line and joins by itself.
    BlindHost host(period, patience, burst);
    const quint16 port = host.listen();
    ProgramCopy program;
    if (!startProgram(program,
                      {QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(port)}))
        return;
    const qint64 pid = program.process().processId();
    waitUntil([&] { return program.line(QStringLiteral("connected")).has_value(); }, 20000);
    // Read after the program has connected, so that its start-up does not count towards the CPU
    // figure.
    const double cpuStart = cpuSeconds(pid);
    // "started": the deals the host has started, whether the program took them or not.
    std::printf("  %5s %10s %10s %8s\n", "s", "RSS MiB", "peak MiB", "started");
    // A row is printed every 15 seconds and at the very end: 0, 15, 30, 45 and 60 for the default
    // of 60, or 0, 15 and 20 for --seconds 20. There is no wait after the last row.
    for (int second = 0; second <= g_seconds; ++second) {
        if (second % 15 == 0 || second == g_seconds)
            std::printf("  %5d %10.1f %10.1f %8lld\n", second, statusKiB(pid, "VmRSS") / 1024.0,
                        statusKiB(pid, "VmHWM") / 1024.0, static_cast<long long>(host.deals()));
        std::fflush(stdout);
        if (second < g_seconds)
            waitFor(1000);
    }
    std::printf("  CPU %.2f s in %d s; %s\n", cpuSeconds(pid) - cpuStart, g_seconds,
                qPrintable(endOf(program)));
}

// One try of a real guest at the program hosting on port: its hello, then what the host says
// within 1.5 s: "busy" (a refusal), "asked" (the host's player is asked), or what else it saw.
QString guestTry(quint16 port) {
    // Uses the blocking waits of the socket, not the event loop, so the answer comes from one
    // straight run through the loop below.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return QStringLiteral("no connection");
    socket.write(encodeFrame(helloOf(QStringLiteral("Real guest"))));
    FrameSplitter splitter;
    QElapsedTimer clock;
    clock.start();
    bool greeted = false;
    while (clock.elapsed() < 1500) {
        // A closed connection ends the try only when nothing is left to read, so a refusal sent
        // just before the close is still decoded and reported.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            return greeted ? QStringLiteral("closed") : QStringLiteral("closed before a hello");
        socket.waitForReadyRead(100);
        splitter.feed(socket.readAll());
        // One read may bring several frames or only part of one. The splitter keeps the remainder,
        // and this loop takes out the complete frames.
        while (const std::optional<QByteArray> body = splitter.next()) {
            const DecodeResult result = decodeBody(*body);
            if (std::holds_alternative<Hello>(result.message))
                greeted = true;
            if (const auto* refuse = std::get_if<Refuse>(&result.message))
                return refuse->reason == RefuseReason::Busy ? QStringLiteral("busy")
                                                            : QStringLiteral("refused");
        }
    }
    // No refusal in 1.5 s after a hello is read as the host's player being asked; no message is
    // looked for that says so. "asked" therefore always takes the full 1.5 s, while "busy" comes
    // back as soon as the refusal arrives.
    socket.abort();
    return greeted ? QStringLiteral("asked") : QStringLiteral("no hello");
}

bool startHosting(ProgramCopy& program, quint16 port) {
    if (!startProgram(program, {QStringLiteral("--host"), QString::number(port)}))
        return false;
    // The cases connect right after this returns, so the program must already have reported that
    // it listens.
    if (!waitUntil([&] { return program.line(QStringLiteral("listening")).has_value(); }, 20000)) {
        std::printf("  the program did not listen\n");
        return false;
    }
    return true;
}

void noHello() {
    std::printf("no-hello: a connection that sends heartbeats and never a hello; a real guest tries"
                " every 10 s\n");
    ProgramCopy program;
    const quint16 port = freePort();
    if (!startHosting(program, port))
        return;
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, port);
    silent.waitForConnected(3000);
    QTimer heartbeats;
    QObject::connect(&heartbeats, &QTimer::timeout, &silent,
                     [&silent] { silent.write(encodeFrame(Heartbeat{})); });
    heartbeats.start(1000);
    QElapsedTimer clock;
    clock.start();
    // Stays -1 as long as the connection is open; the last line of the report depends on that.
    qint64 closedAt = -1;
    QObject::connect(&silent, &QTcpSocket::disconnected, &silent,
                     [&] { closedAt = clock.elapsed(); });
    int busy = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A try can take 1.5 s, so the pause of 8.5 s brings the spacing to 10 s. A try that is
        // refused at once shortens the spacing to about 8.5 s. The time printed is taken after the
        // answer.
        waitFor(attempt == 0 ? 1000 : 10000 - 1500);
        const QString answer = guestTry(port);
        busy += answer == QStringLiteral("busy") ? 1 : 0;
        std::printf("  try %d at %4.1f s: %s\n", attempt + 1, double(clock.elapsed()) / 1000.0,
                    qPrintable(answer));
        std::fflush(stdout);
    }
    std::printf("  busy %d of 4; the silent connection %s\n", busy,
                closedAt < 0 ? "still open"
                             : qPrintable(QStringLiteral("closed by the host after %1 s")
                                              .arg(double(closedAt) / 1000.0, 0, 'f', 1)));
}

void halfOpen() {
    constexpr int kConnections = 1000;
    std::printf("half-open: %d connections that say nothing, then a real guest tries every 0.5 s\n",
                kConnections);
    ProgramCopy program;
    const quint16 port = freePort();
    if (!startHosting(program, port))
        return;
    // Holds the connections until the function returns. Letting a socket go out of scope inside
    // the loop would close it, and the guest would face fewer than kConnections.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < kConnections; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port);
        sockets.push_back(std::move(socket));
    }
    waitUntil(
        [&] {
            // Waits until no socket is still connecting. One that failed has left that state too
            // and does not hold up the rest, and after 10 seconds the tries begin in any case.
            for (const auto& socket : sockets) {
                if (socket->state() == QAbstractSocket::ConnectingState)
                    return false;
            }
            return true;
        },
        10000);
    QElapsedTimer clock;
    clock.start();
    int tries = 0;
    QString answer;
    // Tries go on for about 30 seconds until the guest is asked. Since an "asked" needs 1.5 s of
    // listening, a guest let in on the first try is reported as 1 try and 1.5 s, not 0.
    while (clock.elapsed() < 30000) {
        ++tries;
        answer = guestTry(port);
        if (answer == QStringLiteral("asked"))
            break;
        waitFor(500);
    }
    std::printf("  the real guest: %s after %d tries, %.1f s\n", qPrintable(answer), tries,
                double(clock.elapsed()) / 1000.0);
}

void heartbeatFlood() {
    constexpr int kSeconds = 10;
    std::printf("heartbeat-flood: a connection writes heartbeats as fast as the host takes them,"
                " %d s\n",
                kSeconds);
    ProgramCopy program;
    const quint16 port = freePort();
    if (!startHosting(program, port))
        return;
    const qint64 pid = program.process().processId();
    QTcpSocket flood;
    flood.connectToHost(QHostAddress::LocalHost, port);
    flood.waitForConnected(3000);
    // The frames are encoded once, ahead of the loop, so that the bench spends its time writing
    // and not encoding.
    QByteArray burst;
    for (int i = 0; i < 1024; ++i)
        burst += encodeFrame(Heartbeat{});
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = cpuSeconds(pid);
    qint64 closedAt = -1;
    qint64 sent = 0;
    while (clock.elapsed() < kSeconds * 1000) {
        // After a close the loop only idles to the end of the period, so the CPU share is still
        // worked out over the full kSeconds. The first pass that sees the close records its time.
        if (flood.state() != QAbstractSocket::ConnectedState) {
            if (closedAt < 0)
                closedAt = clock.elapsed();
            waitFor(100);
            continue;
        }
        // Tops the queue up to four bursts, 4096 heartbeats, and no further. The flood thus runs
        // at the pace the host reads, and the bench's own memory stays bounded.
        while (flood.bytesToWrite() < 4 * burst.size()) {
            flood.write(burst);
            // Counts what was handed to the socket, so the last bursts may still be queued when
            // the case ends.
            sent += 1024;
        }
        flood.waitForBytesWritten(1);
        QCoreApplication::processEvents();
    }
    // The percentage is of one core: 2.5 s of CPU in 10 s prints as 25 %.
    const double used = cpuSeconds(pid) - cpuStart;
    std::printf("  host CPU %.2f s in %d s (%.0f %%); %lld heartbeats written; the connection %s\n",
                used, kSeconds, used * 100.0 / kSeconds, static_cast<long long>(sent),
                closedAt < 0 ? "still open"
                             : qPrintable(QStringLiteral("closed by the host after %1 s")
                                              .arg(double(closedAt) / 1000.0, 0, 'f', 2)));
}

// A host that plays the protocol (its own MatchProtocol) and holds back what its row says.
class ScriptedHost : public QObject {
public:
    // What the host holds back: its first deal, its openings of the program's cards, or
    // nothing (it plays every deal honestly until it leaves).
    enum class Holds { Deal, Opening, Nothing };

    explicit ScriptedHost(Holds holds)
        : m_holds(holds) {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            if (!socket || m_socket)
                return;
            m_socket = socket;
            connect(m_socket, &QTcpSocket::readyRead, this, &ScriptedHost::readBytes);
            // Everything the protocol object wants to send goes through send(), which is where the
            // host holds messages back. The protocol itself believes they went out and carries on.
            m_protocol = new MatchProtocol(
                Side::Host, helloOf(QStringLiteral("Scripted")), m_generator,
                [this](const Message& m) { send(m); }, this);
            connect(m_protocol, &MatchProtocol::peerGreeted, this,
                    [this] { m_protocol->accept(Welcome{}); });
            // This connection is direct, so the score is compared right as the pair is taken. The
            // bye goes through write(), past the protocol, and is flushed before the disconnect.
            // From then on write() drops what the protocol still sends.
            connect(m_protocol, &MatchProtocol::pairTaken, this, [this] {
                // Says bye the moment the program's player leads.
                if (leavesWhenLosing && !left &&
                    m_protocol->score(Side::Guest) > m_protocol->score(Side::Host)) {
                    left = true;
                    write(Bye{ByeReason::Exit});
                    m_socket->flush();
                    m_socket->disconnectFromHost();
                }
            });
            connect(m_protocol, &MatchProtocol::dealOver, this, [this] { dealOver = true; });
            // Queued, so that step() runs only after the protocol has finished the call that
            // raised the signal. A direct connection would have step() call turn() in the middle
            // of that work.
            const auto queued = Qt::QueuedConnection;
            for (auto signal : {&MatchProtocol::pairTaken, &MatchProtocol::pairMissed})
                connect(m_protocol, signal, this, &ScriptedHost::step, queued);
            connect(m_protocol, &MatchProtocol::dealStarted, this, &ScriptedHost::step, queued);
            connect(m_protocol, &MatchProtocol::cardOpened, this, &ScriptedHost::step, queued);
            // Started last, when all the signals are connected, so none of its first ones is
            // missed.
            m_protocol->start();
            m_heartbeat.start(1000);
        });
        connect(&m_heartbeat, &QTimer::timeout, this, [this] { write(Heartbeat{}); });
    }

    quint16 listen() {
        return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }
    qint64 heldAt = -1; // when the host began to hold back, ms since the epoch
    bool leavesWhenLosing = false;
    bool left = false;     // it left a deal it was losing
    bool dealOver = false; // a deal it played to the end

private:
    void readBytes() {
        m_splitter.feed(m_socket->readAll());
        while (const std::optional<QByteArray> body = m_splitter.next()) {
            DecodeResult result = decodeBody(*body);
            // Frames that do not decode, heartbeats and byes stop here. The protocol object sees
            // only the messages of the match itself.
            if (!result.ok() || std::holds_alternative<Heartbeat>(result.message) ||
                std::holds_alternative<Bye>(result.message))
                continue;
            // The program's hello in the version the bench claims is the protocol's own here.
            if (auto* hello = std::get_if<Hello>(&result.message); hello && hello->major == g_major)
                hello->major = kProtocolMajor;
            // The hello has its major put back by now: the program answers in the claimed version,
            // but this protocol object was built with kProtocolMajor. A hello with any other major
            // is passed on unchanged.
            m_protocol->receive(result.message);
        }
    }

    void send(const Message& message) {
        // Only the DealStart is dropped. The hello and the welcome have gone out, so the program
        // sits in an accepted game with no deal.
        if (m_holds == Holds::Deal && std::holds_alternative<DealStart>(message)) {
            heldAt = QDateTime::currentMSecsSinceEpoch();
            return;
        }
        // Openings are held back only while the guest is to play, that is, for the program's
        // cards. Those for the host's own moves still go out, so the game runs normally up to the
        // program's turn.
        if (m_holds == Holds::Opening && std::holds_alternative<OpenSlot>(message) &&
            m_protocol->toPlay() == Side::Guest) {
            // Only the first opening withheld sets the time, so the wait is measured from there
            // even if more follow.
            if (heldAt < 0)
                heldAt = QDateTime::currentMSecsSinceEpoch();
            return;
        }
        write(message);
    }

    void write(const Message& message) {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->write(encodeFrame(message));
    }

    // The host's own move: a card on the table at random.
    void step() {
        // Runs after every deal start, opened card and finished pair, whoever's move it was, so it
        // must do nothing unless the host is to move and no card of its own is still being opened.
        if (!m_protocol->ownTurn() || m_protocol->opening())
            return;
        QList<int> choices;
        // Places count from 1 to kCardCount. The card already face up is left out, so the second
        // card of a move is never the first one again.
        for (int place = 1; place <= kCardCount; ++place) {
            if (m_protocol->onTable(place) && place != m_protocol->faceUpPlace())
                choices.append(place);
        }
        // The check also keeps bounded() from being called with 0 when no card is left to choose.
        if (!choices.isEmpty())
            m_protocol->turn(choices[qsizetype(m_generator.bounded(quint32(choices.size())))]);
    }

    Holds m_holds;
    QRandomGenerator m_generator{11};
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    FrameSplitter m_splitter;
    MatchProtocol* m_protocol = nullptr;
    QTimer m_heartbeat;
};

void holdsBack(ScriptedHost::Holds holds) {
    const bool deal = holds == ScriptedHost::Holds::Deal;
    std::printf("%s: a host that %s; how long the program waits (at most 60 s)\n",
                deal ? "no-deal" : "withheld-opening",
                deal ? "welcomes and then deals nothing"
                     : "never opens its half of the program's card");
    ScriptedHost host(holds);
    const quint16 port = host.listen();
    ProgramCopy program;
    if (!startProgram(program,
                      {QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(port)}))
        return;
    // The wait that is measured begins when the host first holds something back, not when the
    // program starts. If the game never gets that far in 30 seconds, there is nothing to measure.
    if (!waitUntil([&] { return host.heldAt >= 0; }, 30000)) {
        std::printf("  the host never came to hold back: %s\n", qPrintable(endOf(program)));
        return;
    }
    const bool ended =
        waitUntil([&] { return program.line(QStringLiteral("ended ")).has_value(); }, 60000);
    const double waited = double(QDateTime::currentMSecsSinceEpoch() - host.heldAt) / 1000.0;
    std::printf("  %s after %.1f s of waiting\n",
                ended ? qPrintable(endOf(program)) : "still waiting", waited);
}

// A host that plays honestly and leaves the moment it is behind, met by the program `joins`
// times in a row (a new copy of the program each time, the same records file): what the
// program's records say of it afterwards.
void leavesWhenLosing(int joins) {
    std::printf("leaves-when-losing: a host that says bye the moment the program's player leads, "
                "%d games\n",
                joins);
    // Carries the records from one copy of the program to the next in memory, as each round
    // prepares a new copy with its own records file.
    QByteArray records;
    int left = 0;
    int finished = 0;
    for (int i = 0; i < joins; ++i) {
        ScriptedHost host(ScriptedHost::Holds::Nothing);
        host.leavesWhenLosing = true;
        const quint16 port = host.listen();
        ProgramCopy program;
        // Does the steps of startProgram() by hand, because the records have to be put in place
        // between prepare() and start().
        if (!program.prepare(g_program)) {
            std::printf("  cannot copy the program\n");
            return;
        }
        if (!records.isEmpty()) {
            // The folder of the records file may not exist yet in a fresh copy, and opening a file
            // for writing does not create it.
            QDir().mkpath(QFileInfo(program.recordsFile()).path());
            QFile out(program.recordsFile());
            if (!out.open(QIODevice::WriteOnly) || out.write(records) != records.size()) {
                std::printf("  cannot carry the records over\n");
                return;
            }
        }
        program.start({QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(port)});
        if (!program.process().waitForStarted(20000)) {
            std::printf("  the program did not start\n");
            return;
        }
        // Ends when the host has left or the deal was played out. A round in which neither happens
        // within 60 seconds counts in neither total.
        waitUntil([&] { return host.left || host.dealOver; }, 60000);
        left += host.left ? 1 : 0;
        finished += host.dealOver ? 1 : 0;
        // The program's table plays the deal on after a bye; its records are written at once.
        waitFor(1500);
        // The program is asked to quit and given up to 10 seconds, so that its records file is
        // read after it has exited. If the file cannot be opened, the records of the round before
        // are kept.
        program.process().terminate();
        program.process().waitForFinished(10000);
        QFile in(program.recordsFile());
        if (in.open(QIODevice::ReadOnly))
            records = in.readAll();
    }
    std::printf("  the host left %d deal(s) and played %d to the end\n", left, finished);
    // Empty or unreadable JSON gives an empty array here, not an error, and the report then says
    // "none".
    const QJsonArray pairings =
        QJsonDocument::fromJson(records).object().value(QStringLiteral("pairings")).toArray();
    for (const QJsonValue& value : pairings) {
        QJsonObject pairing = value.toObject();
        // Without the history: one line of counts.
        pairing.remove(QStringLiteral("history"));
        std::printf("  records: %s\n",
                    QJsonDocument(pairing).toJson(QJsonDocument::Compact).constData());
    }
    if (pairings.isEmpty())
        std::printf("  records: none\n");
}

void names() {
    std::printf("names: what the program does with a host's hello whose name is\n");
    const QList<std::pair<const char*, QString>> cases = {
        {"a right-to-left override", QStringLiteral("Bob\u202E9.0.0.01 ta")},
        {"a line separator", QStringLiteral("Ann\u2028Wins!")},
        {"a zero-width space", QStringLiteral("Ann\u200B")},
        {"three blanks", QStringLiteral("   ")},
        {"33 characters", QString(33, u'x')},
        {"32 characters", QString(32, u'x')},
    };
    for (const auto& [what, name] : cases) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        ProgramCopy program;
        if (!startProgram(program, {QStringLiteral("--join"),
                                    QStringLiteral("127.0.0.1:%1").arg(server.serverPort())}))
            return;
        if (!server.waitForNewConnection(20000)) {
            std::printf("  %-26s no connection\n", what);
            continue;
        }
        QTcpSocket* socket = server.nextPendingConnection();
        QRandomGenerator generator(3);
        // Sends hello, welcome and deal start in one go without reading the program's hello. The
        // bytes leave once the event loop runs in waitUntil() below.
        socket->write(encodeFrame(helloOf(name)) + encodeFrame(Welcome{}) +
                      encodeFrame(DealStart{1, randomNonce(generator)}));
        waitUntil(
            [&] {
                return program.line(QStringLiteral("ended ")) ||
                       program.line(QStringLiteral("connected"));
            },
            10000);
        // "connected" alone does not settle the matter, since the program may still end the game
        // just after it. The extra second lets such an "ended" line arrive before the row is
        // printed.
        waitFor(1000);
        std::printf("  %-26s %s\n", what,
                    program.line(QStringLiteral("ended ")) ? qPrintable(endOf(program))
                                                           : "taken: the game goes on");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr,
                     "usage: bench_net_hostile PROGRAM [--major N] [--seconds S] [CASE...]\n");
        return 2;
    }
    g_program = arguments.takeFirst();
    QStringList cases;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // An option given last, without a value, fails this test and lands among the cases, where
        // it is reported as unknown. A value that is not a number becomes 0.
        if (argument == QStringLiteral("--major") && !arguments.isEmpty())
            g_major = arguments.takeFirst().toInt();
        else if (argument == QStringLiteral("--seconds") && !arguments.isEmpty())
            g_seconds = arguments.takeFirst().toInt();
        else
            cases << argument;
    }
    if (cases.isEmpty())
        cases = {QStringLiteral("never-reads"),       QStringLiteral("patient-never-reads"),
                 QStringLiteral("no-hello"),          QStringLiteral("half-open"),
                 QStringLiteral("heartbeat-flood"),   QStringLiteral("no-deal"),
                 QStringLiteral("withheld-opening"),  QStringLiteral("names"),
                 QStringLiteral("leaves-when-losing")};
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    QString model;
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        // Takes the first "model name" line only, as the file repeats it for each core. The model
        // stays empty where there is no such line.
        for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
            if (line.startsWith("model name")) {
                model = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
        }
    }
    std::printf("%s, protocol major %d, %d cores (%s)\n", qPrintable(g_program), g_major,
                QThread::idealThreadCount(), qPrintable(model));
    // Cases run one after another in the order given, and one that gives up early does not stop
    // the next. never-reads asks for up to 8 deals each millisecond, patient-never-reads for one
    // every 3 seconds, about 20 a minute. An unknown name prints a line, but the exit code stays
    // 0.
    for (const QString& name : cases) {
        if (name == QStringLiteral("never-reads"))
            neverReads("never-reads", 1, 0, 8);
        else if (name == QStringLiteral("patient-never-reads"))
            neverReads("patient-never-reads", 3000, 2500, 1);
        else if (name == QStringLiteral("no-hello"))
            noHello();
        else if (name == QStringLiteral("half-open"))
            halfOpen();
        else if (name == QStringLiteral("heartbeat-flood"))
            heartbeatFlood();
        else if (name == QStringLiteral("no-deal"))
            holdsBack(ScriptedHost::Holds::Deal);
        else if (name == QStringLiteral("withheld-opening"))
            holdsBack(ScriptedHost::Holds::Opening);
        else if (name == QStringLiteral("names"))
            names();
        else if (name == QStringLiteral("leaves-when-losing"))
            leavesWhenLosing(8);
        else
            std::fprintf(stderr, "unknown case %s\n", qPrintable(name));
        std::fflush(stdout);
    }
    return 0;
}
