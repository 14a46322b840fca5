#include "NetworkSeat.h"

#include "GameSession.h"
#include "NetLog.h"
#include "PlayerNames.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;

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
    connect(protocol, &net::MatchProtocol::dealOffered, this, [this] {
        // A computer seat takes every new deal, once its table has shown how the last one
        // ended; a person is asked.
        if (!m_rules.isComputer(m_localPlayer))
            emit dealOffered();
        else if (m_match->protocol()->stage() == net::MatchProtocol::Stage::DealOver &&
                 m_session.cards().onTableCount() > 0)
            m_acceptWhenShown = true;
        else
            answerOffer(true);
    });
    connect(protocol, &net::MatchProtocol::offerAnswered, this, &NetworkSeat::offerAnswered);
    connect(match, &net::NetMatch::ended, this, &NetworkSeat::finish);

    m_nextDeal.setSingleShot(true);
    connect(&m_nextDeal, &QTimer::timeout, this, [this] {
        // Offers that cross agree; an offer of the other side that came first is taken.
        net::MatchProtocol* current = m_match ? m_match->protocol() : nullptr;
        if (current && current->stage() == net::MatchProtocol::Stage::DealOver &&
            !current->offerDeal())
            current->answerOffer(true);
    });
}

NetworkSeat::~NetworkSeat() {
    if (m_session.engine().remoteSeat() == this)
        m_session.engine().setRemoteSeat(nullptr);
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

void NetworkSeat::takeSeats() {
    const net::MatchProtocol& protocol = *m_match->protocol();
    // Each seat as its hello said: what this side's options were when the game began holds
    // for the whole game, on both tables alike.
    OptionValues named = m_session.options();
    const auto seat = [&named](int player, const net::Hello& hello) {
        PlayerOptions& options = named.player[static_cast<size_t>(player)];
        options.kind =
            hello.kind == net::PeerKind::Computer ? PlayerKind::Computer : PlayerKind::Person;
        options.typedName = hello.name;
        options.skill = hello.skill;
    };
    seat(m_localPlayer, protocol.ownHello());
    seat(m_remotePlayer, protocol.peerHello());
    // The names as both tables show them: a computer "Chip" (or "Meg" beside another), equal
    // names told apart by seat.
    CommonVariables names;
    SetPlayerNames(named, names);
    m_session.common().PlayerNames = names.PlayerNames;
    m_peerShownName = names.PlayerNames[static_cast<size_t>(m_remotePlayer)];
    // Both machines record the game under these two, marked as played over the network.
    std::array<PlayerIdentity, 2> players;
    for (int i = 1; i <= 2; ++i) {
        const QString& name = names.PlayerNames[static_cast<size_t>(i)];
        players[static_cast<size_t>(i - 1)] =
            named.isComputer(i)
                ? PlayerIdentity::machine(name, named.player[static_cast<size_t>(i)].skill)
                : PlayerIdentity::person(name);
    }
    m_session.recorder().setNetworkPlayers(players);

    // No computer of ours plays for the other player, whatever it is at home; the host's
    // delays govern.
    m_rules = named;
    m_rules.player[static_cast<size_t>(m_remotePlayer)].kind = PlayerKind::Person;
    const net::Welcome& delays = protocol.delays();
    m_rules.delayText(FlipTimeOnMatch) = QString::number(delays.matchDelay);
    m_rules.delayText(FlipTimeOnNoMatch) = QString::number(delays.noMatchDelay);
    m_rules.delayText(FlipTimeBetweenComputerSelections) = QString::number(delays.selectionDelay);
    m_rules.delayText(TimeBetweenComputerMatches) = QString::number(delays.gamesDelay);
}

void NetworkSeat::showNames() {
    if (m_playing && m_match && !m_over)
        takeSeats();
    m_session.engine().UpdateStatusBar();
}

void NetworkSeat::dealStarted(qint64 deal) {
    qCInfo(netLog, "deal %lld started", static_cast<long long>(deal));
    m_nextDeal.stop();
    m_acceptWhenShown = false;
    m_remoteCards.clear();
    if (!m_playing) {
        m_playing = true;
        takeSeats();
        m_session.engine().setRemoteSeat(this);
    }
    m_session.engine().NewGame();
}

bool NetworkSeat::turn(int position) {
    if (!m_match || !m_match->protocol()->turn(position))
        return false;
    qCInfo(netLog, "turn %d", position);
    return true;
}

std::optional<int> NetworkSeat::face(int position) const {
    if (!m_match)
        return std::nullopt;
    return m_match->protocol()->cardAt(position);
}

std::optional<int> NetworkSeat::nextRemoteCard() {
    if (m_remoteCards.empty())
        return std::nullopt;
    const int position = m_remoteCards.front();
    m_remoteCards.pop_front();
    return position;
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
        this, [this] { m_session.engine().playRemoteCards(); }, Qt::QueuedConnection);
}

bool NetworkSeat::bothComputers() const {
    return m_match && m_rules.isComputer(m_localPlayer) &&
           m_match->protocol()->peerHello().kind == net::PeerKind::Computer;
}

void NetworkSeat::dealOver(int hostScore, int guestScore) {
    const net::MatchProtocol& protocol = *m_match->protocol();
    qCInfo(netLog, "deal %lld over %d %d", static_cast<long long>(protocol.deal()), hostScore,
           guestScore);
    if (protocol.dealState() && protocol.dealState()->complete())
        qCInfo(netLog, "commitments checked %lld", static_cast<long long>(protocol.deal()));
}

void NetworkSeat::gameShown() {
    if (std::exchange(m_acceptWhenShown, false)) {
        answerOffer(true);
        return;
    }
    // Two computers play on after the pause between games, as at one table.
    if (bothComputers())
        m_nextDeal.start(delaySeconds(m_rules.delayText(TimeBetweenComputerMatches)) *
                         kMillisecondsPerSecond);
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

void NetworkSeat::finish(const net::NetEnd& end) {
    if (m_over)
        return;
    m_over = true;
    m_nextDeal.stop();
    logNetEnd(end);
    m_remoteCards.clear();
    if (m_playing) {
        // Back to a game at this table, with its own seats and names; the deal across the
        // machines, unfinished, leaves no record.
        TurnEngine& engine = m_session.engine();
        engine.setRemoteSeat(nullptr);
        m_session.recorder().abandon();
        m_session.recorder().setNetworkPlayers(std::nullopt);
        SetPlayerNames(m_session.options(), m_session.common());
        engine.NewGame();
    }
    if (m_match)
        m_match->deleteLater();
    emit ended(end);
}
