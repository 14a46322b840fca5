// The whole program against a dishonest host over loopback: the real program joins a host this
// test plays, which welcomes it and then cheats in one way per row of the table (an opening that
// does not match its commitment, a card twice, a move out of turn, a length over the limit, bytes
// that are not a message, another protocol version, silence). The program must say why the game
// ended, keep running, record nothing of that game, and still end in order on SIGTERM. One honest
// row plays a whole deal and checks that both sides saw the same cards and that the game is in
// the records. Each case runs its own copy of the program in folders of its own; traffic goes to
// 127.0.0.1 only and every wait has a deadline.
#include "DefaultSettingsLines.h"
#include "FrameSplitter.h"
#include "MatchProtocol.h"
#include "WireCodec.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <optional>

using namespace net;

namespace {

const QHostAddress kLoopback = QHostAddress::LocalHost;
constexpr int kStartDeadline = 20000; // ms for the program to start and be welcomed
constexpr int kDealDeadline = 180000; // ms for a whole deal against the program's computer
constexpr int kEndDeadline = 30000;   // ms for a cheat to be caught (silence: 10 s of it)
constexpr int kExitDeadline = 10000;  // ms for SIGTERM to end the program

enum class Cheat {
    None,              // plays a whole deal honestly
    WrongOpeningEarly, // the host's openings from the third card on, with a changed salt
    WrongOpeningLast,  // the same, only for the last face-down card the deal opens
    DuplicateCard,     // the host's committed half holds one card in two slots
    OutOfTurn,         // the host turns a card while the program's player is to play
    Oversized,         // a length prefix over the limit, once the deal is on
    Garbled,           // four bytes that are not CBOR, once the deal is on
    WrongVersion,      // a hello of the next major version
    Silence,           // nothing at all once the deal is on, not even a heartbeat
};

// What the program logs in its network category, one line each, without the category.
QStringList netLines(const QByteArray& stderrBytes) {
    static const QString prefix = QStringLiteral("pairlore.net: ");
    QStringList lines;
    for (const QByteArray& raw : stderrBytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(prefix))
            lines.append(line.mid(prefix.size()));
    }
    return lines;
}

// The program, copied into a temporary folder of its own with its settings file beside it (the
// place it reads them from when the folder can be written), its home, configuration and data
// folders in the same temporary folder, so no case sees another's settings, lock or records.
class ProgramCopy {
public:
    bool prepare() {
        if (!m_dir.isValid())
            return false;
        const QDir root(m_dir.path());
        for (const char* sub : {"bin", "home", "config/Pairlore", "data", "runtime"}) {
            if (!root.mkpath(QLatin1String(sub)))
                return false;
        }
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_program = path("bin/pairlore");
        if (!QFile::copy(QStringLiteral(PAIRLORE_PROGRAM), m_program))
            return false;
        // The network game is a module the program loads from beside itself.
        if (!QFile::copy(QStringLiteral(PAIRLORE_NETWORK_MODULE), path("bin/pairlore-network.so")))
            return false;
        // Player One is the computer at its best, and nothing waits.
        QStringList lines = kDefaultOptionLines;
        lines[2] = QStringLiteral("Player 1 = Computer");
        lines[4] = QStringLiteral("Player 1 Computer Skill = 10");
        lines[10] = QStringLiteral("Match Flip Time = 0");
        lines[11] = QStringLiteral("No Match Flip Time = 0");
        lines[12] = QStringLiteral("Time Between Computer Selections = 0");
        lines[13] = QStringLiteral("Time Between Computer Matches = 0");
        lines << QStringLiteral("Height = 6735") << QStringLiteral("Width  = 9345")
              << QStringLiteral("Top    = 1500") << QStringLiteral("Left   = 1500");
        // No moving cards and no sound: the test is about the game, not its looks.
        return writeLines(path("bin/Pairlore.ini"), lines) &&
               writeLines(path("config/Pairlore/Switches.ini"),
                          {QStringLiteral("[Table]"), QStringLiteral("AnimateCards=Off"),
                           QStringLiteral("Sounds=Off")});
    }

    void start(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("pairlore.net.info=true"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        // No session bus or session manager of the user's: the program is on its own.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(path("bin"));
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { m_stderr += m_process.readAllStandardError(); });
        m_process.start(m_program, arguments);
    }

    ~ProgramCopy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kExitDeadline);
        }
    }

    QProcess& process() { return m_process; }
    bool running() const { return m_process.state() == QProcess::Running; }
    QStringList lines() const { return netLines(m_stderr); }
    QString allOutput() const { return QString::fromUtf8(m_stderr); }
    // The first logged line that starts with prefix, if any.
    std::optional<QString> line(const QString& prefix) const {
        for (const QString& line : lines()) {
            if (line.startsWith(prefix))
                return line;
        }
        return std::nullopt;
    }
    QString recordsFile() const { return path("data/Pairlore/records.json"); }

private:
    QString path(const char* sub) const { return m_dir.filePath(QLatin1String(sub)); }
    static bool writeLines(const QString& file, const QStringList& lines) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        return out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) >
               0;
    }

    QTemporaryDir m_dir;
    QString m_program;
    QProcess m_process;
    QByteArray m_stderr;
};

// The host the program joins: the protocol's own host side over a raw socket, so that it can
// write bytes no honest program writes and fall silent at will. It turns cards it has not seen
// before (the program's computer, which remembers all, then clears the table quickly) and cheats
// as its row says.
class CheatingHost : public QObject {
public:
    explicit CheatingHost(Cheat cheat)
        : m_cheat(cheat)
        , m_generator(QRandomGenerator::global()->generate()) {
        connect(&m_server, &QTcpServer::newConnection, this, &CheatingHost::takeGuest);
        m_heartbeat.setInterval(1000);
        connect(&m_heartbeat, &QTimer::timeout, this, [this] { write(Heartbeat{}); });
    }

    quint16 listen() { return m_server.listen(kLoopback, 0) ? m_server.serverPort() : 0; }

    MatchProtocol* protocol() const { return m_protocol; }
    bool connected() const { return m_socket != nullptr; }
    bool dealOn() const { return m_dealOn; }
    bool closed() const { return m_closed; }
    std::optional<ByeReason> bye; // the program's bye, when it said one
    QString problem;              // what the program sent that the protocol does not allow
    // This side's view of deal 1: every card opened (place, face), the program's turns and the
    // scores at its end.
    QList<std::pair<int, int>> opened;
    QList<int> programTurns;
    std::optional<std::pair<int, int>> scores;

private:
    void takeGuest() {
        QTcpSocket* socket = m_server.nextPendingConnection();
        if (!socket)
            return;
        if (m_socket) { // one guest only: the program joins once
            socket->abort();
            socket->deleteLater();
            return;
        }
        m_socket = socket;
        m_socket->setParent(this);
        connect(m_socket, &QTcpSocket::readyRead, this, &CheatingHost::readBytes);
        connect(m_socket, &QTcpSocket::disconnected, this, [this] { m_closed = true; });

        Hello hello;
        hello.program = QStringLiteral("test host");
        hello.name = QStringLiteral("Tester");
        hello.kind = PeerKind::Person; // a person's games against a computer are recorded
        if (m_cheat == Cheat::WrongVersion)
            hello.major = kProtocolMajor + 1;
        m_protocol = new MatchProtocol(
            Side::Host, hello, m_generator, [this](const Message& m) { send(m); }, this);
        if (m_cheat == Cheat::DuplicateCard) {
            m_protocol->setHalfMaker([this](Side side, const QByteArray& dealId) {
                QList<int> values(kCardCount);
                for (int i = 0; i < kCardCount; ++i)
                    values[i] = i + 1;
                values[1] = 1; // the first card in slots 1 and 2, the second card nowhere
                return FairDeal(side, dealId, values, m_generator);
            });
        }
        connect(m_protocol, &MatchProtocol::peerGreeted, this, [this] {
            if (m_cheat != Cheat::WrongVersion)
                m_protocol->accept(Welcome{0, 0, 0, 0});
        });
        connect(m_protocol, &MatchProtocol::ended, this,
                [this](const NetEnd& end) { problem = describeEnd(end); });
        connect(m_protocol, &MatchProtocol::dealStarted, this, [this] { m_dealOn = true; });
        connect(m_protocol, &MatchProtocol::cardTurned, this, [this](int place, Side by) {
            if (by == Side::Guest && m_protocol->deal() == 1)
                programTurns.append(place);
        });
        connect(m_protocol, &MatchProtocol::cardOpened, this, [this](int place, int card) {
            if (m_protocol->deal() == 1)
                opened.append({place, card});
        });
        connect(m_protocol, &MatchProtocol::dealOver, this, [this](int host, int guest) {
            if (m_protocol->deal() == 1)
                scores = {host, guest};
        });
        const auto queued = Qt::QueuedConnection;
        connect(m_protocol, &MatchProtocol::dealStarted, this, &CheatingHost::dealIsOn, queued);
        for (auto signal : {&MatchProtocol::pairTaken, &MatchProtocol::pairMissed})
            connect(m_protocol, signal, this, &CheatingHost::step, queued);
        connect(m_protocol, &MatchProtocol::cardOpened, this, &CheatingHost::step, queued);
        connect(m_protocol, &MatchProtocol::pairMissed, this, &CheatingHost::turnOutOfTurn, queued);
        m_heartbeat.start();
        m_protocol->start();
    }

    void readBytes() {
        while (m_socket && m_socket->bytesAvailable() > 0) {
            m_splitter.feed(m_socket->read(4096));
            if (m_splitter.broken()) {
                problem = QStringLiteral("the program sent a length over the limit");
                return;
            }
            while (std::optional<QByteArray> body = m_splitter.next()) {
                const DecodeResult result = decodeBody(*body);
                if (!result.ok()) {
                    problem = QStringLiteral("the program sent: ") + result.reason;
                    return;
                }
                if (const auto* said = std::get_if<Bye>(&result.message))
                    bye = said->reason;
                else if (!std::holds_alternative<Heartbeat>(result.message))
                    m_protocol->receive(result.message);
            }
        }
    }

    // Every message of the protocol passes here on its way out; the wrong openings are made here.
    void send(Message message) {
        if (auto* open = std::get_if<OpenSlot>(&message)) {
            const bool early = m_cheat == Cheat::WrongOpeningEarly && open->seq >= 2;
            // Once this card is open every card is known: an unchecked opening would let the
            // deal run to its end and into the records.
            const bool last = m_cheat == Cheat::WrongOpeningLast && unseenPlaces() == 1;
            if (early || last)
                open->salt[0] = char(open->salt[0] ^ 1);
        }
        write(message);
    }

    void write(const Message& message) { writeBytes(encodeFrame(message)); }
    void writeBytes(const QByteArray& bytes) {
        if (m_socket && !m_silent)
            m_socket->write(bytes);
    }

    // Places whose card neither side has seen yet in this deal.
    int unseenPlaces() const {
        int count = 0;
        for (int place = 1; place <= kCardCount; ++place)
            count += m_protocol->cardAt(place) ? 0 : 1;
        return count;
    }

    void dealIsOn() {
        switch (m_cheat) {
        case Cheat::Oversized: {
            QByteArray prefix(kLengthPrefix, '\0');
            qToBigEndian<quint32>(quint32(kMaxMessage + 1), prefix.data());
            writeBytes(prefix + QByteArray(64, 'x'));
            break;
        }
        case Cheat::Garbled:
            writeBytes(QByteArray::fromHex("00000004ffffffff"));
            break;
        case Cheat::Silence:
            m_silent = true;
            m_heartbeat.stop();
            break;
        default:
            step();
            break;
        }
    }

    // The host's own move: a card not seen yet in this deal, or any card on the table.
    void step() {
        if (m_silent || !m_protocol->ownTurn() || m_protocol->opening())
            return;
        QList<int> unseen;
        QList<int> seen;
        for (int place = 1; place <= kCardCount; ++place) {
            if (m_protocol->onTable(place) && place != m_protocol->faceUpPlace())
                (m_protocol->cardAt(place) ? seen : unseen).append(place);
        }
        const QList<int>& choices = unseen.isEmpty() ? seen : unseen;
        if (!choices.isEmpty())
            m_protocol->turn(choices[qsizetype(m_generator.bounded(quint32(choices.size())))]);
    }

    // The host's turn just ended with a miss: the program's player is to play, and the host
    // turns a card all the same, as the next in the sequence.
    void turnOutOfTurn() {
        if (m_cheat != Cheat::OutOfTurn || m_outOfTurnSent ||
            m_protocol->stage() != MatchProtocol::Stage::Playing ||
            m_protocol->toPlay() != Side::Guest)
            return;
        for (int place = 1; place <= kCardCount; ++place) {
            if (m_protocol->onTable(place) && place != m_protocol->faceUpPlace()) {
                m_outOfTurnSent = true;
                write(Turn{m_protocol->deal(), m_protocol->nextSeq(), place});
                return;
            }
        }
    }

    Cheat m_cheat;
    QRandomGenerator m_generator;
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    FrameSplitter m_splitter;
    MatchProtocol* m_protocol = nullptr;
    QTimer m_heartbeat;
    bool m_silent = false;
    bool m_dealOn = false;
    bool m_closed = false;
    bool m_outOfTurnSent = false;
};

// The pairings in a records file: none when there is no file.
QJsonArray recordedPairings(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(in.readAll())
        .object()
        .value(QStringLiteral("pairings"))
        .toArray();
}

} // namespace

Q_DECLARE_METATYPE(Cheat)

class TestProgramHostilePeer : public QObject {
    Q_OBJECT

private slots:
    void cheatingHost_data();
    void cheatingHost();
};

void TestProgramHostilePeer::cheatingHost_data() {
    QTest::addColumn<Cheat>("cheat");
    QTest::addColumn<QString>("ending");     // the program's log line, "" for the honest game
    QTest::addColumn<bool>("byeRuleBroken"); // the program tells the host it broke the rules

    const QString rule = QStringLiteral("ended rule-broken");
    const QString bad = QStringLiteral("ended bad-message");
    QTest::newRow("honest host, one whole deal") << Cheat::None << QString() << false;
    QTest::newRow("wrong opening early") << Cheat::WrongOpeningEarly << rule << true;
    QTest::newRow("wrong opening of the last face-down card")
        << Cheat::WrongOpeningLast << rule << true;
    QTest::newRow("a card twice") << Cheat::DuplicateCard << rule << true;
    QTest::newRow("a move out of turn") << Cheat::OutOfTurn << rule << true;
    QTest::newRow("a length over the limit") << Cheat::Oversized << bad << true;
    QTest::newRow("a garbled message") << Cheat::Garbled << bad << true;
    QTest::newRow("another major version")
        << Cheat::WrongVersion << QStringLiteral("ended version") << false;
    QTest::newRow("silence") << Cheat::Silence << QStringLiteral("ended silent") << false;
}

// The program joins, is welcomed with no delays, and meets the row's cheat: it names the reason
// in its log, tells the host when a rule was broken, keeps running with no record of the game,
// and ends in order on SIGTERM. The honest host's deal ends the same on both sides and is
// recorded as a game over the network.
void TestProgramHostilePeer::cheatingHost() {
    QFETCH(Cheat, cheat);
    QFETCH(QString, ending);
    QFETCH(bool, byeRuleBroken);

    CheatingHost host(cheat);
    const quint16 port = host.listen();
    QVERIFY(port != 0);
    ProgramCopy program;
    QVERIFY(program.prepare());
    program.start({QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(port)});
    QVERIFY2(program.process().waitForStarted(kStartDeadline),
             qPrintable(program.process().errorString()));
    // What the program said, for a failure's message.
    const auto context = [&program, &host] {
        return QStringLiteral("program said:\n%1\nhost: %2")
            .arg(program.allOutput(), host.problem)
            .toLocal8Bit();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(host.connected(), context().constData(), kStartDeadline);
    QTRY_VERIFY2_WITH_TIMEOUT(program.line(QStringLiteral("connected")), context().constData(),
                              kStartDeadline);

    if (ending.isEmpty()) {
        // A whole deal: the same cards in the same order on both sides, the same scores.
        QTRY_VERIFY2_WITH_TIMEOUT(host.scores.has_value() || !host.problem.isEmpty(),
                                  context().constData(), kDealDeadline);
        QVERIFY2(host.problem.isEmpty(), context().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(program.line(QStringLiteral("commitments checked 1")),
                                  context().constData(), kStartDeadline);
        QVERIFY2(program.line(QStringLiteral("deal 1 over ")), context().constData());
        QCOMPARE(
            *program.line(QStringLiteral("deal 1 over ")),
            QStringLiteral("deal 1 over %1 %2").arg(host.scores->first).arg(host.scores->second));
        QCOMPARE(host.scores->first + host.scores->second, kCardCount);
        QStringList cards;
        QStringList turns;
        const QRegularExpression cardLine(QStringLiteral("^card (\\d+) (\\d+) by (host|guest)$"));
        for (const QString& line : program.lines()) {
            if (line.startsWith(QStringLiteral("deal 2 ")))
                break;
            if (const auto match = cardLine.match(line); match.hasMatch())
                cards << match.captured(1) + u' ' + match.captured(2);
            else if (line.startsWith(QStringLiteral("turn ")))
                turns << line.mid(5);
        }
        QStringList hostCards;
        for (const auto& [place, card] : host.opened)
            hostCards << QStringLiteral("%1 %2").arg(place).arg(card);
        QCOMPARE(cards, hostCards);
        QStringList programTurns;
        for (int place : host.programTurns)
            programTurns << QString::number(place);
        QCOMPARE(turns, programTurns);
        // Recorded: the tester against the program's computer, one game, marked as played over
        // the network.
        QTRY_COMPARE_WITH_TIMEOUT(recordedPairings(program.recordsFile()).size(), 1,
                                  kStartDeadline);
        const QJsonObject pairing = recordedPairings(program.recordsFile()).first().toObject();
        QCOMPARE(pairing.value(QStringLiteral("games")).toInt(), 1);
        QVERIFY(QJsonDocument(pairing).toJson().contains("Tester"));
        QFile records(program.recordsFile());
        QVERIFY(records.open(QIODevice::ReadOnly));
        QVERIFY2(records.readAll().toLower().contains("network"),
                 "the game is not marked as played over the network");
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(program.line(ending), context().constData(), kEndDeadline);
        qInfo("%s", qPrintable(*program.line(ending)));
        QVERIFY2(!program.line(QStringLiteral("deal 1 over")), context().constData());
        if (byeRuleBroken) {
            QTRY_VERIFY2_WITH_TIMEOUT(host.bye.has_value(), context().constData(), kStartDeadline);
            QCOMPARE(*host.bye, ByeReason::RuleBroken);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(host.closed(), context().constData(), kStartDeadline);
        // The window went back to a local game and goes on.
        QTest::qWait(400);
        QVERIFY2(program.running(), context().constData());
        // One game, one end, told once.
        const QStringList ends =
            program.lines().filter(QRegularExpression(QStringLiteral("^ended ")));
        QVERIFY2(ends.size() == 1, qPrintable(ends.join(u'\n')));
        // Nothing of the game is in the records.
        QVERIFY2(recordedPairings(program.recordsFile()).isEmpty(), context().constData());
    }

    // SIGTERM ends the program in order; a game still on hears its bye first.
    const bool gameOn = !host.closed();
    program.process().terminate();
    QVERIFY2(program.process().waitForFinished(kExitDeadline), context().constData());
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    if (gameOn) {
        QTRY_VERIFY2_WITH_TIMEOUT(host.bye.has_value(), context().constData(), kStartDeadline);
        QVERIFY(*host.bye == ByeReason::Exit || *host.bye == ByeReason::SessionEnded);
    }
}

QTEST_GUILESS_MAIN(TestProgramHostilePeer)
#include "test_program_hostile_peer.moc"
