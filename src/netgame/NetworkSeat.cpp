#include "NetworkSeat.h"

#include "EventClock.h"
#include "GameSession.h"
#include "NetLog.h"
#include "NetSentences.h"
#include "PairRule.h"
#include "PlayerNames.h"

namespace {

// How often a wait for a face looks again when nothing else wakes it.
constexpr double kFaceWaitSlice = 1.0;

} // namespace

NetworkSeat::NetworkSeat(GameSession& session, net::NetMatch* match, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_match(match)
    , m_side(match->protocol()->side()) {
    m_localPlayer = m_side == net::Side::Host ? 1 : 2;
    m_remotePlayer = 3 - m_localPlayer;
    match->setParent(this);
    const net::MatchProtocol* protocol = match->protocol();
    connect(protocol, &net::MatchProtocol::dealStarted, this, &NetworkSeat::dealStarted);
    connect(protocol, &net::MatchProtocol::cardTurned, this,
            [this](int, net::Side by) { m_turnedBy = by; });
    connect(protocol, &net::MatchProtocol::cardOpened, this, &NetworkSeat::cardOpened);
    connect(protocol, &net::MatchProtocol::dealOver, this, &NetworkSeat::dealOver);
    connect(protocol, &net::MatchProtocol::dealOffered, this, &NetworkSeat::peerOffered);
    connect(protocol, &net::MatchProtocol::dealLeftUnfinished, this,
            &NetworkSeat::dealLeftUnfinished);
    connect(protocol, &net::MatchProtocol::offerAnswered, this, &NetworkSeat::offerAnswered);
    connect(match, &net::NetMatch::ended, this, &NetworkSeat::finish);
}

NetworkSeat::~NetworkSeat() {
    // The session must not keep a seat that is gone.
    if (m_playing && !m_over)
        m_session.playAcrossMachines(std::nullopt);
}

net::Hello NetworkSeat::helloOf(const OptionValues& options, const QString& programVersion) {
    net::Hello hello;
    // The other side takes 1 to 40 characters here; a build without a version says so.
    hello.program = programVersion.isEmpty() ? QStringLiteral("unknown")
                                             : programVersion.left(net::kProgramLimit);
    const PlayerOptions& own = options.player[1];
    // A computer plays under its own name, as at one table; a person under the typed one.
    const QString name =
        own.kind == PlayerKind::Computer ? computerPlayerName() : trimmedSpaces(own.typedName);
    hello.name = name.isEmpty() ? defaultPlayerName(1) : name.left(net::kNameLimit);
    hello.kind = own.kind == PlayerKind::Computer ? net::PeerKind::Computer : net::PeerKind::Person;
    hello.skill = own.skill;
    return hello;
}

QString NetworkSeat::peerName() const {
    if (m_playing)
        return m_peerShownName;
    if (!m_match)
        return {};
    const QString name = m_match->protocol()->peerHello().name;
    return name.isEmpty() ? m_match->connection()->peerAddress().toString() : name;
}

Seats NetworkSeat::seatsOfTheGame() {
    const net::MatchProtocol& protocol = *m_match->protocol();
    // Each seat as its hello said: what this side's options were when the game began holds
    // for the whole game, on both tables alike. The names as both tables show them: a
    // computer "Chip" (or "Meg" beside another), equal names told apart by seat.
    OptionValues named;
    const auto describe = [&named](int player, const net::Hello& hello) {
        PlayerOptions& options = named.player[static_cast<size_t>(player)];
        options.kind =
            hello.kind == net::PeerKind::Computer ? PlayerKind::Computer : PlayerKind::Person;
        options.typedName = hello.name;
        options.skill = hello.skill;
    };
    describe(m_localPlayer, protocol.ownHello());
    describe(m_remotePlayer, protocol.peerHello());
    CommonVariables names;
    SetPlayerNames(named, names);

    Seats seats;
    for (int i = 1; i <= 2; ++i) {
        SeatPlayer& seat = seats[i];
        const PlayerOptions& player = named.player[static_cast<size_t>(i)];
        seat.kind = player.kind;
        seat.name = names.PlayerNames[static_cast<size_t>(i)];
        seat.skill = player.skill;
        seat.here = i == m_localPlayer;
        seat.you = seat.here;
    }
    // This machine's player moves as one at this table would; this seat moves for the other.
    seats[m_localPlayer].player = &m_session.seatFor(seats[m_localPlayer].kind);
    seats[m_remotePlayer].player = this;
    // The host's delays govern both tables.
    const net::Welcome& delays = protocol.delays();
    seats.delay[FlipTimeOnMatch] = delays.matchDelay;
    seats.delay[FlipTimeOnNoMatch] = delays.noMatchDelay;
    seats.delay[FlipTimeBetweenComputerSelections] = delays.selectionDelay;
    seats.delay[TimeBetweenComputerMatches] = delays.gamesDelay;
    seats.dealer = this;
    return seats;
}

void NetworkSeat::showNames() {
    m_session.engine().UpdateStatusBar();
}

void NetworkSeat::dealStarted(qint64 deal) {
    qCInfo(netLog, "deal %lld started", static_cast<long long>(deal));
    m_acceptWhenShown = false;
    m_remoteCards.clear();
    m_dealToLay = deal;
    if (!m_playing) {
        m_playing = true;
        const Seats seats = seatsOfTheGame();
        m_peerShownName = seats[m_remotePlayer].name;
        m_session.playAcrossMachines(seats);
    }
    m_session.engine().NewGame();
}

bool NetworkSeat::lay(CardTable& cards) {
    net::MatchProtocol* protocol = m_match ? m_match->protocol() : nullptr;
    if (!protocol || m_over)
        return false;
    if (m_dealToLay != 0 && m_dealToLay == protocol->deal()) {
        // No face of the new deal is on this machine until its card is turned.
        m_dealToLay = 0;
        cards.ForgetFaces();
        return true;
    }
    // A deal asked for here (two computers play on) is offered to the other side; offers
    // that cross agree, and an offer of the other side that came first is taken.
    if (protocol->stage() == net::MatchProtocol::Stage::DealOver && !protocol->offerDeal())
        protocol->answerOffer(true);
    return false;
}

std::optional<int> NetworkSeat::reveal(const CardTable& /*cards*/, int position,
                                       const std::function<bool()>& stop) {
    if (!m_match || m_over || stop())
        return std::nullopt;
    net::MatchProtocol& protocol = *m_match->protocol();
    // This side's move goes to the other machine, even for a card seen before; the other
    // player's cards are open here already.
    if (m_session.engine().currentPlayer() == m_localPlayer) {
        if (!protocol.turn(position))
            return std::nullopt;
        qCInfo(netLog, "turn %d", position);
    }
    // The face is known once both halves are open. The wait ends with the game too, which
    // the connection's own limits bound.
    EventClock& clock = m_session.clock();
    std::optional<int> face;
    while (m_match && !m_over && !stop() &&
           (protocol.opening() || !(face = protocol.cardAt(position))))
        clock.waitAndServe(clock.now() + kFaceWaitSlice);
    if (!m_match || m_over || stop())
        return std::nullopt;
    return face;
}

void NetworkSeat::play(SeatTurn& turn) {
    while (!m_remoteCards.empty() && m_session.engine().currentPlayer() == m_remotePlayer &&
           turn.mayTurn()) {
        const int position = m_remoteCards.front();
        m_remoteCards.pop_front();
        turn.turnCard(position);
    }
}

int NetworkSeat::playerOf(net::Side side) const {
    return side == m_side ? m_localPlayer : m_remotePlayer;
}

std::array<int, 2> NetworkSeat::pairsOnTheWire() const {
    const net::MatchProtocol& protocol = *m_match->protocol();
    return {protocol.score(net::Side::Host) / kPairPoints,
            protocol.score(net::Side::Guest) / kPairPoints};
}

void NetworkSeat::peerOffered() {
    const net::MatchProtocol& protocol = *m_match->protocol();
    if (protocol.ownHello().kind != net::PeerKind::Computer) {
        emit dealOffered();
        return;
    }
    // A computer takes a new deal only once its table has shown how this one ended: it never
    // lets the other side break off a deal in play (one it may be losing), and its player
    // sees every result.
    if (protocol.stage() != net::MatchProtocol::Stage::DealOver)
        answerOffer(false);
    else if (m_shownDeal == protocol.deal())
        answerOffer(true);
    else
        m_acceptWhenShown = true;
}

void NetworkSeat::dealLeftUnfinished(qint64 deal, net::Side by) {
    qCInfo(netLog, "deal %lld left unfinished by %s", static_cast<long long>(deal), sideName(by));
    // The deal's pairs as both sides counted them on the wire, whatever the table has shown.
    m_session.recorder().leftUnfinished(playerOf(by), pairsOnTheWire());
}

const char* NetworkSeat::sideName(net::Side side) const {
    return side == net::Side::Host ? "host" : "guest";
}

void NetworkSeat::cardOpened(int place, int card) {
    qCInfo(netLog, "card %d %d by %s", place, card, sideName(m_turnedBy));
    if (m_turnedBy == m_side)
        return;
    m_remoteCards.push_back(place);
    // Shown from the event loop, never inside the message that opened it; a turn running now
    // shows it when it is over.
    QMetaObject::invokeMethod(
        this, [this] { m_session.engine().moveReady(); }, Qt::QueuedConnection);
}

void NetworkSeat::dealOver(int hostScore, int guestScore) {
    const net::MatchProtocol& protocol = *m_match->protocol();
    qCInfo(netLog, "deal %lld over %d %d", static_cast<long long>(protocol.deal()), hostScore,
           guestScore);
    if (protocol.dealState() && protocol.dealState()->complete())
        qCInfo(netLog, "commitments checked %lld", static_cast<long long>(protocol.deal()));
}

void NetworkSeat::gameShown(int score1, int score2) {
    if (!m_match || m_over)
        return;
    // The wire and the table count by the same rule: scores that differ mean one side
    // played a game the other did not see.
    const net::MatchProtocol& protocol = *m_match->protocol();
    if (protocol.score(net::Side::Host) != score1 || protocol.score(net::Side::Guest) != score2) {
        m_match->end(net::ruleEnd(net::ProtocolFault::ScoresDiffer));
        return;
    }
    m_shownDeal = protocol.deal();
    if (std::exchange(m_acceptWhenShown, false))
        answerOffer(true);
}

QString NetworkSeat::offerStanding() const {
    if (!m_match)
        return {};
    const net::MatchProtocol& protocol = *m_match->protocol();
    const net::Side peer = net::otherSide(m_side);
    return dealStandingSentence(peerName(), protocol.score(m_side), protocol.score(peer),
                                protocol.stage() == net::MatchProtocol::Stage::DealOver);
}

bool NetworkSeat::offerDeal() {
    return m_match && m_match->protocol()->offerDeal();
}

void NetworkSeat::answerOffer(bool accept) {
    if (m_match)
        m_match->protocol()->answerOffer(accept);
}

void NetworkSeat::leave(net::ByeReason reason) {
    if (m_match && !m_match->isOver())
        m_match->leave(reason);
}

void NetworkSeat::recordTheEnd(const net::NetEnd& end) {
    const net::MatchProtocol& protocol = *m_match->protocol();
    GameRecorder& recorder = m_session.recorder();
    if (protocol.dealSettled()) {
        // Every pair was off on the wire: the deal is a finished game even when the table had
        // not shown its result yet (a table that had recorded it already is not recorded twice).
        recorder.gameOver(protocol.score(net::Side::Host), protocol.score(net::Side::Guest));
        return;
    }
    // A deal in play is left unfinished by whoever ended the game: a bye, a lost or silent
    // connection, a wait that ran out. A broken rule leaves no record, as its sentence says.
    const std::optional<net::Side> by = net::endedBy(end, m_side);
    if (protocol.dealInPlay() && by && !end.peerBrokeRules())
        recorder.leftUnfinished(playerOf(*by), pairsOnTheWire());
}

void NetworkSeat::finish(const net::NetEnd& end) {
    if (m_over)
        return;
    m_over = true;
    logNetEnd(end);
    m_remoteCards.clear();
    if (m_playing && m_match)
        recordTheEnd(end);
    // Back to a game at this table, with its own seats and a deal of its own.
    if (m_playing)
        m_session.playAcrossMachines(std::nullopt);
    if (m_match)
        m_match->deleteLater();
    emit ended(end);
}
