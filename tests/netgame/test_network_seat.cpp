// Two game sessions play each other across a loopback connection, each with its own network
// seat, on one virtual time: whole deals of two computers, a person against a computer, a new
// deal offered in the middle of one, one side leaving in the middle of a deal, while a card
// waits for its face or once the last pair is off. Both tables must show the same cards in
// the same order with the same judgements and scores (each marks its own player), neither may
// hold the face of a card that has not been turned, and every deal ends in the records as it
// ended on the wire.
#include "GameSession.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetworkSeat.h"
#include "PlayerNames.h"
#include "SharedVirtualTime.h"
#include "TableSurface.h"
#include "TurnEngineTestAccess.h"
#include "VirtualHost.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One machine: a session on the shared time, a table that draws nothing, records in a folder.
struct Machine {
    Machine(SharedVirtualTime& time, uint64_t seed, const QString& recordsFolder)
        : clock(time)
        , session(host, clock, makeTable(), servicesFor(seed, recordsFolder)) {
        session.common().CardWidth = 64;
        session.common().CardHeight = 96;
    }

    void seatAs(PlayerKind kind, int skill, const QString& name) {
        OptionValues& options = session.options();
        options.player[1] = {kind, name, skill};
        SetPlayerNames(options, session.common());
    }

    TurnEngine& engine() { return session.engine(); }
    CardTable& cards() { return session.cards(); }

    // No face lies on this table unless its card was turned in this deal across the machines.
    bool holdsOnlyTurnedFaces() {
        if (!session.acrossMachines() || engine().newGamePending())
            return true;
        for (int p = 1; p <= kPositions; ++p)
            if (cards()(p, CardUnseen) == 1 && cards().faceKnown(p))
                return false;
        return true;
    }

    VirtualHost host;
    SharedVirtualTime::Clock clock;
    GameSession session;
    QPointer<NetworkSeat> seat;
    int dealsOver = 0;
    int commitmentsChecked = 0;
    qsizetype networkFrom = -1; // the announcements before the first deal across the machines

    // The sentences of the game from its first deal across the machines on.
    QStringList networkAnnouncements() const {
        if (networkFrom < 0)
            return {};
        const qsizetype first = host.announcements.indexOf(
            QRegularExpression(QStringLiteral("^New deal\\. .*'s Turn$")), networkFrom);
        return first < 0 ? QStringList() : host.announcements.mid(first);
    }

    // What has happened on this machine so far; it changes whenever the game moves.
    QString progress() {
        const net::MatchProtocol* protocol =
            seat && seat->match() ? seat->match()->protocol() : nullptr;
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(host.announcements.size())
            .arg(host.deals)
            .arg(protocol ? protocol->nextSeq() : -1)
            .arg(protocol ? protocol->deal() : -1)
            .arg(protocol ? int(protocol->stage()) : -1);
    }

    QString state() {
        const net::MatchProtocol* protocol = seat ? seat->match()->protocol() : nullptr;
        return QStringLiteral("player %1 busy %2 up %3 on table %4 | protocol to play %5 stage %6 "
                              "opening %7")
            .arg(engine().currentPlayer())
            .arg(engine().busy())
            .arg(cards().faceUpCount())
            .arg(cards().onTableCount())
            .arg(protocol ? int(protocol->toPlay()) : 0)
            .arg(protocol ? int(protocol->stage()) : -1)
            .arg(protocol ? protocol->opening() : false);
    }

private:
    static GameSessionServices servicesFor(uint64_t seed, const QString& folder) {
        GameSessionServices services;
        services.seeds = Random::fixedSeeds(seed);
        services.recordsFolder = folder;
        return services;
    }
    GameSession::TableMaker makeTable() {
        return [](CardTable& cards, CommonVariables& common) {
            return std::make_unique<HeadlessTable>(cards, common);
        };
    }
};

// The person of `machine`, player `player`, turns the first face-down card on the table
// whenever it is her move.
void personMoves(Machine& machine, int player) {
    TurnEngine& engine = machine.engine();
    if (engine.currentPlayer() != player || engine.busy() || machine.cards().faceUpCount() >= 2)
        return;
    for (int p = 1; p <= kPositions; ++p) {
        if (machine.cards().isOnTable(p) && machine.cards()(p, CardFaceDown) == 1) {
            engine.PickCard(p);
            return;
        }
    }
}

// The two scores of every result announced ("..., Chip : 30, Meg : 22").
QList<std::pair<int, int>> resultScores(const QStringList& announcements) {
    static const QRegularExpression result(QStringLiteral(" : (\\d+), .* : (\\d+)$"));
    QList<std::pair<int, int>> scores;
    for (const QString& line : announcements) {
        if (!line.startsWith(QLatin1String("Congratulations, ")) &&
            !line.startsWith(QLatin1String("A Tie!")))
            continue;
        const QRegularExpressionMatch m = result.match(line);
        if (m.hasMatch())
            scores.append({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return scores;
}

// The sentences as the other table says them: each table marks its own player "(you)".
QStringList withoutMarks(QStringList sentences) {
    for (QString& sentence : sentences)
        sentence.remove(QStringLiteral(" (you)"));
    return sentences;
}

// The one record a machine holds, of the pairing it played.
const PairingRecord* onlyPairing(Machine& machine) {
    const auto& pairings = machine.session.records().book().pairings();
    return pairings.size() == 1 ? &pairings.front() : nullptr;
}

} // namespace

class TestNetworkSeat : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeDealsBetweenComputers_data();
    void wholeDealsBetweenComputers();
    void personAgainstComputer();
    void newDealOfferedInTheMiddle_data();
    void newDealOfferedInTheMiddle();
    void leavingReturnsToALocalGame();
    void aGameEndedWhileOurCardWaitsLeavesADeal();
    void aDealSettledOnTheWireIsRecordedThoughItsEndIsNotShown();
    void scoresThatDifferFromTheWireEndTheGame();

private:
    // Connects the two machines over loopback; the host's player takes the guest.
    void connectMachines(const net::Welcome& delays = {});
    // Steps the shared time until `done`, checking the faces on both tables at every step.
    bool play(const std::function<bool()>& done, int steps = 400000);
    void countDeals(Machine& machine);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SharedVirtualTime> m_time;
    std::unique_ptr<Machine> m_host;
    std::unique_ptr<Machine> m_guest;
    std::unique_ptr<net::NetHost> m_listener;
    std::unique_ptr<net::NetGuest> m_joiner;
    bool m_sawHiddenFace = false;
};

void TestNetworkSeat::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    m_time = std::make_unique<SharedVirtualTime>();
    m_host = std::make_unique<Machine>(*m_time, 11, m_folder->filePath(QStringLiteral("host")));
    m_guest = std::make_unique<Machine>(*m_time, 22, m_folder->filePath(QStringLiteral("guest")));
    m_sawHiddenFace = false;
}

void TestNetworkSeat::cleanup() {
    // The seats play on the machines' sessions: they go first.
    delete m_host->seat.data();
    delete m_guest->seat.data();
    m_joiner.reset();
    m_listener.reset();
    m_guest.reset();
    m_host.reset();
    m_time.reset();
    m_folder.reset();
}

void TestNetworkSeat::countDeals(Machine& machine) {
    net::MatchProtocol* protocol = machine.seat->match()->protocol();
    connect(protocol, &net::MatchProtocol::dealOver, this, [&machine, protocol] {
        ++machine.dealsOver;
        if (protocol->dealState() && protocol->dealState()->complete())
            ++machine.commitmentsChecked;
    });
    // What the table says from here on belongs to the game across the machines once its
    // first deal is announced.
    machine.networkFrom = machine.host.announcements.size();
}

void TestNetworkSeat::connectMachines(const net::Welcome& delays) {
    Machine& host = *m_host;
    Machine& guest = *m_guest;
    host.session.start();
    guest.session.start();
    auto& generator = *QRandomGenerator::system();
    // The deal pace counts real time, and these games run on virtual time: no pace.
    net::NetTimings timings;
    timings.dealPace = std::chrono::milliseconds(0);
    m_listener = std::make_unique<net::NetHost>(
        NetworkSeat::helloOf(host.session.options(), QStringLiteral("test")), timings, generator);
    QVERIFY(m_listener->listen(QHostAddress::LocalHost, 0));
    connect(m_listener.get(), &net::NetHost::matchCreated, this, [this, &host](net::NetMatch* m) {
        host.seat = new NetworkSeat(host.session, m, this);
        countDeals(host);
    });
    connect(m_listener.get(), &net::NetHost::guestAsks, this,
            [this, delays] { m_listener->accept(delays); });
    m_joiner = std::make_unique<net::NetGuest>(
        NetworkSeat::helloOf(guest.session.options(), QStringLiteral("test")), timings, generator);
    connect(m_joiner.get(), &net::NetGuest::matchCreated, this, [this, &guest](net::NetMatch* m) {
        guest.seat = new NetworkSeat(guest.session, m, this);
        countDeals(guest);
    });
    m_joiner->join(QStringLiteral("127.0.0.1"), m_listener->port());
    QVERIFY(play(
        [&] { return host.seat && guest.seat && host.seat->playing() && guest.seat->playing(); },
        20000));
}

bool TestNetworkSeat::play(const std::function<bool()>& done, int steps) {
    // A game that stalls fails here within seconds rather than at the suite's time limit:
    // nothing said, turned or dealt on either machine for this many steps (far longer than
    // any delay these games use) is a stall.
    constexpr int kStallSteps = 3000;
    QString lastProgress;
    int still = 0;
    for (int i = 0; i < steps; ++i) {
        if (done())
            return true;
        m_time->step();
        if (!m_host->holdsOnlyTurnedFaces() || !m_guest->holdsOnlyTurnedFaces())
            m_sawHiddenFace = true;
        const QString progress = m_host->progress() + QLatin1Char('|') + m_guest->progress();
        still = progress == lastProgress ? still + 1 : 0;
        lastProgress = progress;
        if (still >= kStallSteps) {
            qWarning("stalled for %d steps at %.1f s", still, m_time->t);
            break;
        }
    }
    if (done())
        return true;
    qWarning("host: %s", qPrintable(m_host->state()));
    qWarning("guest: %s", qPrintable(m_guest->state()));
    return false;
}

void TestNetworkSeat::wholeDealsBetweenComputers_data() {
    QTest::addColumn<int>("hostSkill");
    QTest::addColumn<int>("guestSkill");
    QTest::newRow("novices") << 0 << 0;
    QTest::newRow("experts") << 10 << 10;
    QTest::newRow("uneven") << 3 << 8;
}

void TestNetworkSeat::wholeDealsBetweenComputers() {
    QFETCH(int, hostSkill);
    QFETCH(int, guestSkill);
    m_host->seatAs(PlayerKind::Computer, hostSkill, QStringLiteral("Host"));
    m_guest->seatAs(PlayerKind::Computer, guestSkill, QStringLiteral("Guest"));
    connectMachines();
    // Two computers deal again by themselves; three whole deals shown on both tables.
    QVERIFY(play([&] {
        return resultScores(m_host->host.announcements).size() >= 3 &&
               resultScores(m_guest->host.announcements).size() >= 3;
    }));
    QVERIFY(!m_sawHiddenFace);

    const QStringList seenByHost = m_host->networkAnnouncements();
    const QStringList seenByGuest = m_guest->networkAnnouncements();
    const qsizetype common = std::min(seenByHost.size(), seenByGuest.size());
    QVERIFY(common > 3 * 52);
    // Each table marks its own player: the host's Chip, the guest's Meg.
    QVERIFY(seenByHost.first().endsWith(QLatin1String("Chip (you)'s Turn")));
    QVERIFY(seenByGuest.first().endsWith(QLatin1String("Chip's Turn")));
    QVERIFY(seenByGuest.join(u'\n').contains(QLatin1String("Meg (you)")));
    QVERIFY(!seenByHost.join(u'\n').contains(QLatin1String("Meg (you)")));
    QCOMPARE(withoutMarks(seenByHost.mid(0, common)), withoutMarks(seenByGuest.mid(0, common)));
    const auto scores = resultScores(seenByHost);
    for (const auto& [one, two] : scores)
        QCOMPARE(one + two, 52);
    QCOMPARE(scores.mid(0, 3), resultScores(seenByGuest).mid(0, 3));
    QVERIFY(m_host->commitmentsChecked >= 3);
    QVERIFY(m_guest->commitmentsChecked >= 3);
    QCOMPARE(m_host->commitmentsChecked, m_host->dealsOver);
}

void TestNetworkSeat::personAgainstComputer() {
    m_host->seatAs(PlayerKind::Person, 5, QStringLiteral("Ann"));
    m_guest->seatAs(PlayerKind::Computer, 7, QStringLiteral("Guest"));
    connectMachines({1, 2, 1, 5});
    Machine& host = *m_host;
    // The options dialog renames the host's player during the game: the tables keep the seats
    // as the game began.
    host.session.options().player[1].typedName = QStringLiteral("Bob");
    SetPlayerNames(host.session.options(), host.session.common());
    host.seat->showNames();
    QCOMPARE(host.session.seats()[1].name, QStringLiteral("Ann"));
    QCOMPARE(host.host.panels[1], QStringLiteral("Ann (you) : 0"));
    QCOMPARE(m_guest->host.panels[1], QStringLiteral("Ann : 0"));
    QCOMPARE(m_guest->host.panels[3], QStringLiteral("Chip (you) : 0"));
    QVERIFY(play([&] {
        personMoves(host, 1);
        return resultScores(m_guest->host.announcements).size() >= 1 &&
               resultScores(m_host->host.announcements).size() >= 1;
    }));
    QVERIFY(!m_sawHiddenFace);
    const QStringList seenByHost = host.networkAnnouncements();
    QCOMPARE(withoutMarks(seenByHost), withoutMarks(m_guest->networkAnnouncements()));
    QVERIFY(!seenByHost.isEmpty());
    QVERIFY(seenByHost.first().startsWith(QLatin1String("New deal. Ann (you)'s Turn")));
    // The host's delays govern the guest's table too.
    QCOMPARE(m_guest->session.seats().delay[FlipTimeOnNoMatch], 2);
    // Both machines keep the finished game in their records, under the two players' names,
    // marked as played over the network.
    for (Machine* machine : {m_host.get(), m_guest.get()}) {
        const RecordBook& book = machine->session.records().book();
        QCOMPARE(book.pairings().size(), size_t(1));
        const PairingRecord& record = book.pairings().front();
        QCOMPARE(record.games, 1);
        QCOMPARE(record.networkGames, 1);
        QVERIFY(record.isPairing(PlayerIdentity::person(QStringLiteral("Ann")),
                                 PlayerIdentity::machine(QStringLiteral("Chip"), 7)));
    }
}

void TestNetworkSeat::newDealOfferedInTheMiddle_data() {
    QTest::addColumn<PlayerKind>("guestKind");
    // A person is asked and says yes; a computer never lets a deal in play be broken off.
    QTest::newRow("a person accepts") << PlayerKind::Person;
    QTest::newRow("a computer declines") << PlayerKind::Computer;
}

void TestNetworkSeat::newDealOfferedInTheMiddle() {
    QFETCH(PlayerKind, guestKind);
    const bool person = guestKind == PlayerKind::Person;
    m_host->seatAs(PlayerKind::Computer, 5, QStringLiteral("Host"));
    m_guest->seatAs(guestKind, 5, QStringLiteral("Bea"));
    connectMachines();
    QSignalSpy asked(m_guest->seat.data(), &NetworkSeat::dealOffered);
    QSignalSpy answered(m_host->seat.data(), &NetworkSeat::offerAnswered);
    QString standing;
    connect(m_guest->seat.data(), &NetworkSeat::dealOffered, this, [&] {
        standing = m_guest->seat->offerStanding();
        m_guest->seat->answerOffer(true);
    });
    QVERIFY(play([&] {
        if (person)
            personMoves(*m_guest, 2);
        return m_guest->host.announcements.size() > 20;
    }));
    const int hostDeals = m_host->host.deals;
    // Offered at any moment, it goes out when the host is to play and no card is opening.
    QVERIFY(m_host->seat->offerDeal());
    QVERIFY(play(
        [&] {
            if (person)
                personMoves(*m_guest, 2);
            return answered.count() == 1;
        },
        20000));
    QCOMPARE(answered.first().first().toBool(), person);
    QCOMPARE(asked.count(), person ? 1 : 0);
    if (!person) {
        // Declined: the same deal plays on to its end, and it is a game like any other.
        QCOMPARE(m_host->seat->match()->protocol()->deal(), 1);
        QVERIFY(play([&] {
            return resultScores(m_host->host.announcements).size() >= 1 &&
                   resultScores(m_guest->host.announcements).size() >= 1;
        }));
        QCOMPARE(m_host->host.deals, hostDeals);
        return;
    }
    // The person read the points, and that the deal counts as left by the one who offered.
    QVERIFY2(standing.startsWith(QLatin1String("This deal is not over. Points: you ")) &&
                 standing.endsWith(QLatin1String("a deal Chip left unfinished.")),
             qPrintable(standing));
    // Both tables are dealt again and play on alike.
    QVERIFY(play(
        [&] {
            personMoves(*m_guest, 2);
            return m_host->seat->match()->protocol()->deal() == 2 &&
                   m_guest->host.deals > hostDeals && m_host->host.deals > hostDeals;
        },
        20000));
    QVERIFY(play([&] {
        personMoves(*m_guest, 2);
        return resultScores(m_host->host.announcements).size() >= 1 &&
               resultScores(m_guest->host.announcements).size() >= 1;
    }));
    QVERIFY(!m_sawHiddenFace);
    const auto lastDeal = [](const QStringList& all) {
        return all.mid(all.lastIndexOf(QRegularExpression(QStringLiteral("^New deal\\."))));
    };
    const QStringList hostSaw = m_host->host.announcements;
    const QStringList guestSaw = m_guest->host.announcements;
    QCOMPARE(withoutMarks(lastDeal(hostSaw.mid(
                 0, hostSaw.indexOf(QRegularExpression("^Congratulations|^A Tie")) + 1))),
             withoutMarks(lastDeal(guestSaw.mid(
                 0, guestSaw.indexOf(QRegularExpression("^Congratulations|^A Tie")) + 1))));
    // On both machines: the deal broken off is one the host's player left unfinished, the
    // second a game played to its end.
    for (Machine* machine : {m_host.get(), m_guest.get()}) {
        const PairingRecord* record = onlyPairing(*machine);
        QVERIFY(record);
        QCOMPARE(record->games, 1);
        const int hostSide = record->sideOf(PlayerIdentity::machine(QStringLiteral("Chip"), 5));
        QVERIFY(hostSide >= 0);
        QCOMPARE(record->leftUnfinished[size_t(hostSide)], 1);
        QCOMPARE(record->leftUnfinished[size_t(1 - hostSide)], 0);
    }
}

void TestNetworkSeat::leavingReturnsToALocalGame() {
    m_host->seatAs(PlayerKind::Person, 5, QStringLiteral("Ann"));
    m_guest->seatAs(PlayerKind::Computer, 5, QStringLiteral("Guest"));
    connectMachines();
    QSignalSpy hostEnded(m_host->seat.data(), &NetworkSeat::ended);
    QVERIFY(play([&] {
        personMoves(*m_host, 1);
        return m_guest->networkAnnouncements().size() > 8;
    }));
    m_guest->seat->leave(net::ByeReason::WindowClosed);
    QVERIFY(play([&] { return hostEnded.count() == 1; }, 20000));
    const auto end = hostEnded.first().first().value<net::NetEnd>();
    QCOMPARE(end.reason, net::EndReason::PeerLeft);
    QCOMPARE(end.bye, net::ByeReason::WindowClosed);
    // The sentence of the end names the other player as the table showed her.
    QCOMPARE(m_host->seat->peerName(), QStringLiteral("Chip"));
    // Each table is back to a game of its own: its own seats and names, every face dealt here.
    for (Machine* machine : {m_host.get(), m_guest.get()}) {
        QVERIFY(play([&] { return !machine->session.acrossMachines(); }, 1000));
        QVERIFY(play([&] { return !machine->engine().busy(); }, 1000));
        for (int p = 1; p <= kPositions; ++p)
            QVERIFY(machine->cards().faceKnown(p));
        // The deal in play goes into the records as one the guest's player left unfinished.
        const PairingRecord* record = onlyPairing(*machine);
        QVERIFY(record);
        QCOMPARE(record->games, 0);
        QVERIFY(record->isPairing(PlayerIdentity::person(QStringLiteral("Ann")),
                                  PlayerIdentity::machine(QStringLiteral("Chip"), 5)));
        const size_t chipSide = record->players[0].computer ? 0 : 1;
        QCOMPARE(record->leftUnfinished[chipSide], 1);
        QCOMPARE(record->leftUnfinished[1 - chipSide], 0);
    }
    QCOMPARE(m_host->session.common().PlayerNames[2], QStringLiteral("Player Two"));
    QCOMPARE(m_host->host.panels[1], QStringLiteral("Ann : 0"));
}

void TestNetworkSeat::aGameEndedWhileOurCardWaitsLeavesADeal() {
    m_host->seatAs(PlayerKind::Person, 5, QStringLiteral("Ann"));
    m_guest->seatAs(PlayerKind::Computer, 5, QStringLiteral("Guest"));
    connectMachines();
    // The guest goes the moment Ann's card is on the wire, before its opening comes back.
    net::MatchProtocol* guestProtocol = m_guest->seat->match()->protocol();
    connect(guestProtocol, &net::MatchProtocol::cardTurned, this, [this](int, net::Side by) {
        if (by == net::Side::Host && m_guest->seat)
            m_guest->seat->leave(net::ByeReason::Exit);
    });
    QSignalSpy hostEnded(m_host->seat.data(), &NetworkSeat::ended);
    QVERIFY(play([&] {
        personMoves(*m_host, 1);
        return hostEnded.count() == 1;
    }));
    // No F2: the table is dealt again at once, a deal of its own, and Ann may play it.
    QVERIFY(
        play([&] { return !m_host->session.acrossMachines() && !m_host->engine().busy(); }, 1000));
    QCOMPARE(m_host->cards().onTableCount(), kPositions);
    QCOMPARE(m_host->cards().faceUpCount(), 0);
    for (int p = 1; p <= kPositions; ++p)
        QVERIFY(!m_host->cards().isOnTable(p) || m_host->cards().faceKnown(p));
    const int turned = m_host->host.announcements.size();
    personMoves(*m_host, 1);
    QVERIFY(play([&] { return m_host->host.announcements.size() > turned; }, 1000));
    QVERIFY(m_host->host.announcements.constLast().startsWith(QLatin1String("Ann turns the ")));
}

void TestNetworkSeat::aDealSettledOnTheWireIsRecordedThoughItsEndIsNotShown() {
    m_host->seatAs(PlayerKind::Person, 5, QStringLiteral("Ann"));
    m_guest->seatAs(PlayerKind::Computer, 7, QStringLiteral("Guest"));
    // A match shows for 2 s: the last pair's result comes to the tables well after the wire.
    connectMachines({2, 0, 0, 0});
    // The guest goes the moment the last pair is off on the wire, before its table shows it.
    connect(m_guest->seat->match()->protocol(), &net::MatchProtocol::dealOver, this,
            [this] { m_guest->seat->leave(net::ByeReason::Exit); });
    QSignalSpy hostEnded(m_host->seat.data(), &NetworkSeat::ended);
    QVERIFY(play([&] {
        personMoves(*m_host, 1);
        return hostEnded.count() == 1;
    }));
    QVERIFY(play([&] { return !m_host->engine().busy() && !m_guest->engine().busy(); }, 1000));
    // The guest's table never showed the result (the host's may have, as the bye came in its
    // own time); each machine recorded the game once, with the wire's scores.
    QVERIFY(resultScores(m_guest->host.announcements).isEmpty());
    for (Machine* machine : {m_host.get(), m_guest.get()}) {
        const PairingRecord* record = onlyPairing(*machine);
        QVERIFY(record);
        QCOMPARE(record->games, 1);
        QCOMPARE(record->networkGames, 1);
        QCOMPARE(record->pairs[0] + record->pairs[1], kPositions / 2);
        QCOMPARE(record->leftUnfinished[0] + record->leftUnfinished[1], 0);
    }
}

void TestNetworkSeat::scoresThatDifferFromTheWireEndTheGame() {
    m_host->seatAs(PlayerKind::Computer, 5, QStringLiteral("Host"));
    m_guest->seatAs(PlayerKind::Computer, 5, QStringLiteral("Guest"));
    connectMachines();
    QSignalSpy guestEnded(m_guest->seat.data(), &NetworkSeat::ended);
    QVERIFY(play([&] { return m_guest->networkAnnouncements().size() > 10; }));
    // The guest's table counts a pair the wire never saw: at the end of the deal the two
    // disagree, and the game ends as a broken rule.
    TurnEngineTestAccess::scores(m_guest->engine())[2] += kPairPoints;
    QVERIFY(play([&] { return guestEnded.count() == 1; }));
    const auto end = guestEnded.first().first().value<net::NetEnd>();
    QCOMPARE(end.reason, net::EndReason::RuleBroken);
    QCOMPARE(end.protocolFault, net::ProtocolFault::ScoresDiffer);
}

QTEST_MAIN(TestNetworkSeat)
#include "test_network_seat.moc"
