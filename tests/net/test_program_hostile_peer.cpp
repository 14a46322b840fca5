// The whole program against a dishonest host over loopback: the real program joins a host this
// test plays, which welcomes it and then cheats in one way per row of the table (an opening that
// does not match its commitment, a card twice, a move out of turn, a length over the limit, bytes
// that are not a message, another protocol version, silence, a name that turns the line around,
// an offer in place of an opening, an opening or a deal held back, deal after deal offered to a
// program whose answers it never reads). The program must say why the game ended, keep running,
// record nothing of that game as a win, and still end in order on SIGTERM. One honest row plays a
// whole deal and checks that both sides saw the same cards and that the game is in the records;
// two rows check what the records say of a deal the host leaves, losing or before the program's
// table has shown the result. Each case runs its own copy of the program in folders of its own;
// traffic goes to 127.0.0.1 only and every wait has a deadline.
#include "FrameSplitter.h"
#include "MatchProtocol.h"
#include "ProgramCopy.h"
#include "WireCodec.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <optional>

using namespace net;
using net::testing::ProgramCopy;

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
    NameOverride,      // a hello whose name holds a right-to-left override
    OfferForOpening,   // the host learns its own card and offers a new deal instead of opening it
    OpeningWithheld,   // the host never opens its half of the program's card
    NoDeal,            // the host welcomes and deals nothing
    NeverReads,        // blind, reading nothing: deal after deal offered and started at once
    LeavesWhenLosing,  // the host says bye the moment the program leads
    ByeBeforeShown,    // the host says bye the moment the last pair is off, match delay 1 s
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
        if (m_cheat == Cheat::NameOverride)
            hello.name = QStringLiteral("Bob\u202E9.0.0.01 ta");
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
            // With a match delay, the program's table shows a pair for 1 s after it is off.
            if (m_cheat != Cheat::WrongVersion)
                m_protocol->accept(Welcome{m_cheat == Cheat::ByeBeforeShown ? 1 : 0, 0, 0, 0});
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
            if (m_cheat == Cheat::ByeBeforeShown)
                leave();
        });
        connect(m_protocol, &MatchProtocol::pairTaken, this, [this] {
            if (m_cheat == Cheat::LeavesWhenLosing &&
                m_protocol->score(Side::Guest) > m_protocol->score(Side::Host))
                leave();
        });
        const auto queued = Qt::QueuedConnection;
        connect(m_protocol, &MatchProtocol::dealStarted, this, &CheatingHost::dealIsOn, queued);
        for (auto signal : {&MatchProtocol::pairTaken, &MatchProtocol::pairMissed})
            connect(m_protocol, signal, this, &CheatingHost::step, queued);
        connect(m_protocol, &MatchProtocol::cardOpened, this, &CheatingHost::step, queued);
        connect(m_protocol, &MatchProtocol::pairMissed, this, &CheatingHost::turnOutOfTurn, queued);
        m_heartbeat.start();
        if (m_cheat == Cheat::NeverReads) {
            startBlind();
            return;
        }
        if (m_cheat == Cheat::NameOverride) {
            // Our own protocol would make the name plain: the hello goes out as it is.
            writeBytes(encodeFrame(hello));
            return;
        }
        m_protocol->start();
    }

    // The host that never reads: Qt keeps one byte of what comes, the kernel a few thousand. It
    // welcomes, deals with made-up commitments, and then every 5 ms offers a new deal and starts
    // it at once, with fresh commitments, as if every offer were taken at once.
    void startBlind() {
        disconnect(m_socket, &QTcpSocket::readyRead, this, nullptr);
        m_socket->setReadBufferSize(1);
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        Hello hello;
        hello.program = QStringLiteral("test host");
        hello.name = QStringLiteral("Tester");
        write(hello);
        write(Welcome{});
        write(DealStart{1, QByteArray(kNonceSize, 'n')});
        write(Commit{1, Side::Host, QList<QByteArray>(kCardCount, QByteArray(kHashSize, 'h'))});
        auto* blind = new QTimer(this);
        connect(blind, &QTimer::timeout, this, [this, blind] {
            if (m_closed || !m_socket) {
                blind->stop();
                return;
            }
            ++blindDeals;
            QByteArray nonce(kNonceSize, char(blindDeals));
            write(DealOffer{});
            write(DealStart{blindDeals + 1, nonce});
            write(Commit{blindDeals + 1, Side::Host,
                         QList<QByteArray>(kCardCount, QByteArray(kHashSize, char(blindDeals)))});
        });
        blind->start(5);
    }

public:
    // Reads again what the blind host left unread, so that it hears the program close.
    void readAgain() {
        if (!m_socket)
            return;
        m_socket->setReadBufferSize(0);
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { m_socket->readAll(); });
        if (m_socket->isOpen())
            m_socket->readAll();
    }
    qint64 blindDeals = 0;

private:
    // The host leaves: a bye, and the connection closes.
    void leave() {
        if (m_left)
            return;
        m_left = true;
        write(Bye{ByeReason::Exit});
        m_heartbeat.stop();
        m_protocol->stop();
        m_socket->disconnectFromHost();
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

    // Every message of the protocol passes here on its way out; the wrong openings are made here,
    // and what is held back is dropped here.
    void send(Message message) {
        if (m_cheat == Cheat::NoDeal && std::holds_alternative<DealStart>(message))
            return;
        if (std::holds_alternative<OpenSlot>(message)) {
            // The host holds the slots half of deal 1: it knows each card first.
            if (m_cheat == Cheat::OpeningWithheld && m_protocol->toPlay() == Side::Guest)
                return;
            if (m_cheat == Cheat::OfferForOpening && m_protocol->toPlay() == Side::Host) {
                write(DealOffer{});
                return;
            }
        }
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
    bool m_left = false;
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
    const QString late = QStringLiteral("ended no-answer");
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
    QTest::newRow("a name with a right-to-left override") << Cheat::NameOverride << bad << true;
    QTest::newRow("an offer in place of an opening") << Cheat::OfferForOpening << rule << true;
    QTest::newRow("an opening withheld") << Cheat::OpeningWithheld << late << false;
    QTest::newRow("no deal after the welcome") << Cheat::NoDeal << late << false;
    // It hears nothing, so no bye either.
    QTest::newRow("a peer that never reads") << Cheat::NeverReads << rule << false;
    QTest::newRow("a host that leaves when losing")
        << Cheat::LeavesWhenLosing << QStringLiteral("ended peer-left") << false;
    QTest::newRow("a bye before the table shows the result")
        << Cheat::ByeBeforeShown << QStringLiteral("ended peer-left") << false;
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
    QVERIFY(program.prepare(QStringLiteral(PAIRLORE_PROGRAM)));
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

    if (cheat == Cheat::LeavesWhenLosing || cheat == Cheat::ByeBeforeShown) {
        QTRY_VERIFY2_WITH_TIMEOUT(program.line(ending), context().constData(), kDealDeadline);
        // The host left while the program's table was still at it; the program goes on.
        QTest::qWait(3000);
        if (!program.running()) {
            // The failure's message is cut short: the whole output and how the program ended
            // go to the log.
            qWarning("the program ended with code %d (%s); it said:\n%s",
                     program.process().exitCode(),
                     program.process().exitStatus() == QProcess::CrashExit ? "crashed" : "in order",
                     qPrintable(program.allOutput()));
        }
        QVERIFY2(program.running(), context().constData());
        const QStringList ends =
            program.lines().filter(QRegularExpression(QStringLiteral("^ended ")));
        QVERIFY2(ends.size() == 1, qPrintable(ends.join(u'\n')));
        if (cheat == Cheat::ByeBeforeShown) {
            // Every pair was off on the wire: the deal is a finished game, recorded though the
            // host left before the table showed its result.
            QVERIFY2(program.line(QStringLiteral("deal 1 over ")), context().constData());
            QTRY_COMPARE_WITH_TIMEOUT(recordedPairings(program.recordsFile()).size(), 1, 5000);
        } else {
            // The host left a deal it was losing: it is recorded as a deal Tester left unfinished.
            QVERIFY2(!program.line(QStringLiteral("deal 1 over ")), context().constData());
            QTRY_COMPARE_WITH_TIMEOUT(recordedPairings(program.recordsFile()).size(), 1, 5000);
        }
        const QByteArray records = [&program] {
            QFile file(program.recordsFile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(records.contains("Tester"));
        if (cheat == Cheat::LeavesWhenLosing)
            QVERIFY2(records.toLower().contains("unfinished") || records.toLower().contains("left"),
                     records.constData());
        return;
    }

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
        if (cheat == Cheat::NeverReads) {
            // The offer was held for the deal pace, so the deal started at once broke a rule.
            QVERIFY2(program.line(ending)->contains(QStringLiteral("out of order")),
                     context().constData());
            host.readAgain();
        }
        if (cheat == Cheat::OpeningWithheld || cheat == Cheat::NoDeal)
            QVERIFY2(program.line(ending)->contains(cheat == Cheat::NoDeal
                                                        ? QStringLiteral("a deal")
                                                        : QStringLiteral("an opening")),
                     context().constData());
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
        // A broken rule leaves nothing in the records; a host that falls silent or holds back
        // its opening left the deal in play unfinished, and the records say so.
        if (cheat == Cheat::Silence || cheat == Cheat::OpeningWithheld) {
            QTRY_COMPARE_WITH_TIMEOUT(recordedPairings(program.recordsFile()).size(), 1, 5000);
            const QJsonObject pairing = recordedPairings(program.recordsFile()).first().toObject();
            QVERIFY2(pairing.contains(QStringLiteral("leftUnfinished")),
                     QJsonDocument(pairing).toJson().constData());
            QCOMPARE(pairing.value(QStringLiteral("games")).toInt(), 0);
        } else {
            QVERIFY2(recordedPairings(program.recordsFile()).isEmpty(), context().constData());
        }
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
