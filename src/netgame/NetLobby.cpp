// The lobby of the network game: the host, the guest, the publisher and the browser, and the seat
// of the game once one runs.
#include "NetLobby.h"

#include "GameSession.h"
#include "HostPort.h"
#include "LocalAddresses.h"
#include "LocalIPv4.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetLog.h"
#include "NetSentences.h"
#include "NetworkSeat.h"
#include "PortMapper.h"

#include <QCoreApplication>
#include <QSslCipher>
#include <QSslSocket>
#include <QtEndian>

namespace {

// The host's delays govern both tables.
net::Welcome welcomeOf(const OptionValues& options) {
    return {delaySeconds(options.delayText(FlipTimeOnMatch)),
            delaySeconds(options.delayText(FlipTimeOnNoMatch)),
            delaySeconds(options.delayText(FlipTimeBetweenComputerSelections)),
            delaySeconds(options.delayText(TimeBetweenComputerMatches))};
}

// An address as a link holds it; nullopt for one a link cannot hold (a zone, a link-local
// address without one is no use to a friend elsewhere).
std::optional<net::InviteAddress> inviteAddressOf(const QHostAddress& address, quint16 port) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    net::InviteAddress invite;
    invite.port = port;
    if (isV4) {
        invite.ip = QByteArray(4, Qt::Uninitialized);
        qToBigEndian(v4, invite.ip.data());
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol && address.scopeId().isEmpty() &&
               !address.isLinkLocal()) {
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        invite.ip = QByteArray(reinterpret_cast<const char*>(v6.c), 16);
    } else {
        return std::nullopt;
    }
    return invite;
}

RouterAnswer routerAnswerOf(portmap::Outcome outcome) {
    switch (outcome) {
    case portmap::Outcome::Mapped:
        return RouterAnswer::Opened;
    case portmap::Outcome::BehindOtherNat:
        return RouterAnswer::BehindOtherNat;
    case portmap::Outcome::NoRouter:
        return RouterAnswer::NoRouter;
    case portmap::Outcome::Refused:
        return RouterAnswer::Refused;
    case portmap::Outcome::Failed:
        break;
    }
    return RouterAnswer::Failed;
}

// This computer's global IPv6 addresses, for which the router's firewall is asked to let the
// game's port in: no loopback, link-local, unique-local or IPv4-mapped address.
QList<QHostAddress> globalIPv6(const QList<QHostAddress>& addresses) {
    QList<QHostAddress> global;
    for (const QHostAddress& address : addresses) {
        if (address.protocol() != QAbstractSocket::IPv6Protocol || address.isLoopback() ||
            address.isLinkLocal() || address.isUniqueLocalUnicast())
            continue;
        bool isV4 = false;
        address.toIPv4Address(&isV4);
        // Global unicast is 2000::/3.
        if (!isV4 && (address.toIPv6Address()[0] & 0xe0) == 0x20)
            global.append(address);
    }
    return global;
}

} // namespace

NetLobby::NetLobby(GameSession& session, NetLobbyServices services, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(std::move(services)) {
}

NetLobby::~NetLobby() {
    // The seat plays on the session's table: it goes while the lobby and the table are whole.
    delete m_seat.data();
    // The router's mapping goes with the program, within the mapper's bound.
    forgetRouter();
}

net::Hello NetLobby::ownHello() const {
    return NetworkSeat::helloOf(m_session.options(), QCoreApplication::applicationVersion());
}

QDBusConnection NetLobby::bus() const {
    return m_services.bus ? *m_services.bus : QDBusConnection::systemBus();
}

bool NetLobby::busy() const {
    return m_host || m_seat || m_guest;
}

bool NetLobby::hosting() const {
    return m_host != nullptr;
}

quint16 NetLobby::hostingPort() const {
    return m_host ? m_host->port() : 0;
}

bool NetLobby::joining() const {
    return m_guest && !m_joinOver && !playing();
}

bool NetLobby::playing() const {
    return m_seat && m_seat->playing() && !m_seat->over();
}

QString NetLobby::offerStanding() const {
    return m_seat ? m_seat->offerStanding() : QString();
}

QString NetLobby::peerName() const {
    return m_seat ? m_seat->peerName() : QString();
}

QStringList NetLobby::hostingAddresses() const {
    QStringList texts;
    if (!m_host)
        return texts;
    const QList<QHostAddress> addresses =
        m_services.addresses ? m_services.addresses() : reachableAddresses();
    for (const QHostAddress& address : addresses)
        texts << hostPortText({shownAddress(address), m_host->port()});
    return texts;
}

QString NetLobby::waitingSentence() const {
    switch (m_stage) {
    case Stage::Hosting:
        return hostingSentence(hostingPort());
    case Stage::Connecting:
        return joiningSentence(m_joinTarget);
    case Stage::AwaitingAnswer:
        return awaitingAnswerSentence(m_peerName.isEmpty() ? m_joinTarget : m_peerName);
    case Stage::Idle:
    case Stage::GuestAsking:
    case Stage::Starting:
    case Stage::Playing:
        break;
    }
    return {};
}

bool NetLobby::host(quint16 port) {
    if (busy())
        return false;
    m_host = new net::NetHost(ownHello(), m_services.timings, *m_services.generator, this);
    if (!m_host->listen(QHostAddress::Any, port)) {
        const QString sentence =
            hostFailedSentence(port, m_host->serverError(), m_host->errorString());
        delete std::exchange(m_host, nullptr);
        emit told(sentence);
        return false;
    }
    qCInfo(netLog, "listening %u", static_cast<unsigned>(m_host->port()));
    // Where the hosting box tells a friend to join, as the box shows it.
    const QStringList reachable = hostingAddresses();
    qCInfo(netLog, "reachable at %s",
           reachable.isEmpty() ? "nothing" : qPrintable(reachable.join(QLatin1Char(' '))));
    // Once this computer has made invitations, a friend with an old link hears that its ticket
    // is no longer good rather than finding no encrypted game here.
    if (m_hostKey && !m_hostKey->isNull())
        m_host->setIdentity(*m_hostKey);
    connect(m_host, &net::NetHost::matchCreated, this, &NetLobby::seatMatch);
    connect(m_host, &net::NetHost::guestAsks, this, &NetLobby::ask);
    connect(m_host, &net::NetHost::matchEnded, this, &NetLobby::hostMatchEnded);
    m_publisher = new net::GamePublisher(bus(), m_services.discovery, this);
    m_publisher->publish(m_host->port(), ownHello().name);
    updateStage();
    return true;
}

void NetLobby::stopHosting() {
    if (m_publisher)
        delete std::exchange(m_publisher, nullptr);
    forgetRouter();
    m_guestAsking = false;
    m_letIn = false;
    // Taken out first: a guest refused here ends its seat before this returns, and the lobby
    // then no longer counts as hosting.
    if (net::NetHost* host = std::exchange(m_host, nullptr)) {
        // A guest still waiting for an answer hears no.
        host->refuse();
        host->close();
        // A game running belongs to its seat now; the host object goes.
        host->deleteLater();
    }
    updateStage();
}

void NetLobby::join(const QString& host, quint16 port) {
    if (busy())
        return;
    m_joinTarget = hostPortText({host, port});
    auto* guest = new net::NetGuest(ownHello(), m_services.timings, *m_services.generator, this);
    watchGuest(guest);
    guest->join(host, port);
    updateStage();
}

void NetLobby::joinInvitation(const net::Invitation& invitation) {
    if (busy() || invitation.addresses.isEmpty())
        return;
    m_joinTarget = net::inviteAddressText(invitation.addresses.first());
    auto* guest = new net::NetGuest(ownHello(), m_services.timings, *m_services.generator, this);
    watchGuest(guest);
    guest->joinInvited(invitation);
    updateStage();
}

void NetLobby::watchGuest(net::NetGuest* guest) {
    m_guest = guest;
    m_joinSeated = false;
    m_joinPlayed = false;
    m_joinOver = false;
    m_hostGreeted = false;
    m_welcomed = false;
    m_peerName.clear();
    m_peerVersion.clear();
    connect(guest, &net::NetGuest::matchCreated, this, [this](net::NetMatch* match) {
        qCInfo(netLog, "connected");
        m_joinSeated = true;
        seatMatch(match);
    });
    connect(guest, &net::NetGuest::ended, this,
            [this, guest](const net::NetEnd& end) { guestEnded(guest, end); });
    emit said(joiningSentence(m_joinTarget));
}

void NetLobby::guestEnded(net::NetGuest* guest, const net::NetEnd& end) {
    // An attempt that never became a game is told here; a game, by its seat.
    if (!m_joinPlayed) {
        // A seat, once there is one, logs its own end.
        if (!m_joinSeated)
            logNetEnd(end);
        // An invitation's end speaks of the address it is about.
        if (!guest->endAddress().isEmpty())
            m_joinTarget = guest->endAddress();
        const bool unreached = end.reason == net::EndReason::ConnectionRefused ||
                               end.reason == net::EndReason::HostNotFound ||
                               end.reason == net::EndReason::Handshake ||
                               end.reason == net::EndReason::WrongKey;
        const QString sentence = netEndSentence(
            end, unreached || m_peerName.isEmpty() ? m_joinTarget : m_peerName, m_peerVersion);
        // Giving up is this player's own doing: said, not shown in a box.
        if (end.reason == net::EndReason::Left)
            emit said(sentence);
        else
            emit told(sentence);
    }
    // The attempt is over: the lobby may join or host again at once.
    m_joinOver = true;
    if (m_guest == guest)
        m_guest = nullptr;
    guest->deleteLater();
    updateStage();
}

const net::GameBrowser& NetLobby::browse() {
    if (!m_browser)
        m_browser = new net::GameBrowser(bus(), m_services.discovery,
                                         net::GameBrowser::kDefaultLimit, this);
    m_browser->start();
    return *m_browser;
}

void NetLobby::stopBrowsing() {
    delete std::exchange(m_browser, nullptr);
}

void NetLobby::seatMatch(net::NetMatch* match) {
    const bool guestSide = match->protocol()->side() == net::Side::Guest;
    // Which connection the game runs over, for the log: an invited one is encrypted.
    const auto* tls = qobject_cast<const QSslSocket*>(match->connection()->socket());
    if (tls && tls->isEncrypted())
        qCInfo(netLog, "encrypted %s %s",
               tls->sessionProtocol() == QSsl::TlsV1_3 ? "TLSv1.3" : "TLS",
               qPrintable(tls->sessionCipher().name()));
    else
        qCInfo(netLog, "not encrypted");
    if (!guestSide) {
        m_peerName.clear();
        m_peerVersion.clear();
    }
    connect(match->protocol(), &net::MatchProtocol::peerGreeted, this,
            [this, guestSide](const net::Hello& hello) {
                m_peerName = hello.name;
                m_peerVersion = hello.program;
                if (guestSide) {
                    m_hostGreeted = true;
                    updateStage();
                }
            });
    if (guestSide) {
        connect(match->protocol(), &net::MatchProtocol::welcomed, this, [this] {
            m_welcomed = true;
            updateStage();
        });
    }
    auto* seat = new NetworkSeat(m_session, match, this);
    m_seat = seat;
    connect(seat, &NetworkSeat::ended, this,
            [this, seat](const net::NetEnd& end) { seatEnded(seat, end); });
    connect(seat, &NetworkSeat::dealOffered, this, [this] {
        if (!m_seat)
            return;
        m_questionOpen = true;
        emit dealOffered(m_seat->peerName());
    });
    connect(seat, &NetworkSeat::offerAnswered, this, [this](bool accepted) {
        if (!accepted && m_seat)
            emit said(dealDeclinedSentence(m_seat->peerName()));
        offerSettled(accepted);
    });
    // Connected after the seat's own: the seat is playing when this runs.
    connect(match->protocol(), &net::MatchProtocol::dealStarted, this, [this, guestSide] {
        if (guestSide)
            m_joinPlayed = true;
        m_letIn = false;
        m_welcomed = false;
        updateStage();
        offerSettled(true);
    });
}

void NetLobby::ask(const net::Hello& hello, const QHostAddress& address, bool invited) {
    m_guestAsking = true;
    if (invited && m_letInvitedIn) {
        // No question: the friend is let in from the event loop, outside the hello's own signal.
        updateStage();
        emit said(invitedJoinsSentence(hello.name));
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_guestAsking)
                    answerGuest(true);
            },
            Qt::QueuedConnection);
        return;
    }
    m_questionOpen = true;
    updateStage();
    emit guestAsks({hello.name, address, hello.program, invited});
}

void NetLobby::hostMatchEnded(const net::NetEnd& end, const QHostAddress& address) {
    // The current guest's end is its seat's to tell; these are connections that never became a
    // guest, told only when an invitation is in play.
    const QString from = shownAddress(address);
    if (end.reason == net::EndReason::Handshake) {
        logNetEnd(end);
        emit said(handshakeBrokenSentence(from));
    } else if (end.reason == net::EndReason::Ticket) {
        logNetEnd(end);
        emit said(ticketRefusedSentence(from));
    }
}

const net::HostKey* NetLobby::hostKey() {
    if (!m_hostKey) {
        if (m_services.keyFolder.isEmpty()) {
            m_hostKey = net::HostKey();
        } else {
            const net::HostKey::Loaded loaded = net::HostKey::loadOrMake(m_services.keyFolder);
            if (!loaded.replaced.isEmpty())
                qCWarning(netLog, "%s", qUtf8Printable(loaded.replaced));
            if (!loaded.error.isEmpty())
                qCWarning(netLog, "no key for invitations: %s", qUtf8Printable(loaded.error));
            m_hostKey = loaded.key;
        }
    }
    return m_hostKey->isNull() ? nullptr : &*m_hostKey;
}

QString NetLobby::hostKeyShort() {
    const net::HostKey* key = hostKey();
    return key ? key->shortFingerprint() : QString();
}

void NetLobby::askRouter() {
    if (!m_host || m_portMapper)
        return;
    m_portMapper =
        m_services.portMapper ? m_services.portMapper() : std::make_unique<portmap::PortMapper>();
    m_routerAnswer = RouterAnswer::Asking;
    m_routerAddresses.clear();
    connect(m_portMapper.get(), &portmap::PortMapper::finished, this, &NetLobby::routerFinished);
    connect(m_portMapper.get(), &portmap::PortMapper::renewed, this, &NetLobby::routerFinished);
    connect(m_portMapper.get(), &portmap::PortMapper::renewalFailed, this,
            [](const QString& detail) {
                qCInfo(netLog, "router renewal failed: %s", qPrintable(detail));
            });
    const QList<QHostAddress> own =
        m_services.addresses ? m_services.addresses() : reachableAddresses();
    qCInfo(netLog, "asking the router for port %u", static_cast<unsigned>(m_host->port()));
    m_portMapper->start(m_host->port(), portmap::localIPv4ForMapping(), globalIPv6(own));
}

void NetLobby::routerFinished(const portmap::MappingResult& result) {
    if (!m_host)
        return;
    m_routerAnswer = routerAnswerOf(result.outcome);
    m_routerAddresses.clear();
    if (portmap::reachableFromOutside(result)) {
        if (const auto outside = inviteAddressOf(result.externalAddress, result.externalPort))
            m_routerAddresses.append(*outside);
    }
    for (const QHostAddress& pinhole : result.pinholes) {
        if (const auto inside = inviteAddressOf(pinhole, m_host->port()))
            m_routerAddresses.append(*inside);
    }
    qCInfo(netLog, "router %s by %s at %s:%u, %d pinholes, lease %llds (%s)",
           portmap::outcomeName(result.outcome), portmap::methodName(result.method),
           qPrintable(result.externalAddress.toString()),
           static_cast<unsigned>(result.externalPort), int(result.pinholes.size()),
           static_cast<long long>(result.lease.count()), qPrintable(result.detail));
    emit routerAnswered(m_routerAnswer);
}

void NetLobby::forgetRouter() {
    if (!m_portMapper)
        return;
    // Removes the mapping and the pinholes, waiting at most the mapper's stop bound.
    m_portMapper->disconnect(this);
    m_portMapper.reset();
    m_routerAnswer = RouterAnswer::Asking;
    m_routerAddresses.clear();
    qCInfo(netLog, "router mapping removed");
}

QString NetLobby::inviteLink(const QList<net::InviteAddress>& extra) {
    if (!m_host)
        return {};
    const net::HostKey* key = hostKey();
    if (!key) {
        emit told(noInvitationSentence());
        return {};
    }
    if (!m_host->hasIdentity())
        m_host->setIdentity(*key);
    net::Invitation invitation;
    invitation.fingerprint = key->fingerprint();
    invitation.ticket = QByteArray(net::kTicketBytes, '\0'); // for the checks below
    QList<net::InviteAddress> candidates = extra;
    const QList<QHostAddress> own =
        m_services.addresses ? m_services.addresses() : reachableAddresses();
    for (const QHostAddress& address : own) {
        if (const auto invite = inviteAddressOf(address, m_host->port()))
            candidates.append(*invite);
    }
    for (const net::InviteAddress& candidate : candidates) {
        if (invitation.addresses.size() >= net::kMaxInvitationAddresses)
            break;
        if (invitation.addresses.contains(candidate))
            continue;
        net::Invitation alone = invitation;
        alone.addresses = {candidate};
        if (net::isValidInvitation(alone))
            invitation.addresses.append(candidate);
    }
    if (invitation.addresses.isEmpty())
        return {};
    invitation.ticket = m_host->tickets().issue();
    return net::invitationLink(invitation);
}

void NetLobby::answerGuest(bool accept) {
    if (!m_host || !m_guestAsking)
        return;
    m_guestAsking = false;
    m_questionOpen = false;
    if (accept)
        m_letIn = m_host->accept(welcomeOf(m_session.options()));
    else
        m_host->refuse();
    updateStage();
}

void NetLobby::seatEnded(NetworkSeat* seat, const net::NetEnd& end) {
    if (std::exchange(m_questionOpen, false))
        emit questionWithdrawn();
    if (m_guest)
        m_joinOver = true;
    m_guestAsking = false;
    m_letIn = false;
    m_offerWaiting = false;
    if (seat->playing()) {
        const QString sentence = netEndSentence(end, seat->peerName(), m_peerVersion);
        // Leaving is this player's own doing: said, not shown in a box.
        if (end.reason == net::EndReason::Left)
            emit said(sentence);
        else
            emit told(sentence);
        stopHosting();
    }
    // Otherwise the guest went before the game began, and a host waits for another.
    seat->deleteLater();
    updateStage();
}

bool NetLobby::offerDeal() {
    if (!playing())
        return false;
    if (m_seat->offerDeal()) {
        m_offerWaiting = true;
        emit said(dealOfferedSentence(m_seat->peerName()));
        emit offerMade(m_seat->peerName());
    }
    return true;
}

void NetLobby::offerSettled(bool accepted) {
    if (std::exchange(m_offerWaiting, false))
        emit offerAnswered(accepted);
}

void NetLobby::answerOffer(bool accept) {
    m_questionOpen = false;
    if (m_seat)
        m_seat->answerOffer(accept);
}

void NetLobby::leave(net::ByeReason reason) {
    if (m_seat)
        m_seat->leave(reason);
    else if (m_guest && !m_joinOver)
        cancelConnecting(reason);
    stopHosting();
}

void NetLobby::cancelConnecting(net::ByeReason reason) {
    // Nothing is connected yet, so nobody is told: the attempt goes now, before a connection
    // made meanwhile could say hello and have the host's player asked.
    net::NetGuest* guest = std::exchange(m_guest, nullptr);
    guest->disconnect(this);
    delete guest;
    m_joinOver = true;
    const net::NetEnd end = net::byeEnd(net::EndReason::Left, reason);
    logNetEnd(end);
    emit said(netEndSentence(end, m_joinTarget));
    updateStage();
}

void NetLobby::optionsChanged() {
    if (playing())
        m_seat->showNames();
}

void NetLobby::updateStage() {
    Stage stage = Stage::Idle;
    if (playing())
        stage = Stage::Playing;
    else if (m_host)
        stage = m_guestAsking ? Stage::GuestAsking : m_letIn ? Stage::Starting : Stage::Hosting;
    else if (joining())
        stage = m_welcomed      ? Stage::Starting
                : m_hostGreeted ? Stage::AwaitingAnswer
                                : Stage::Connecting;
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit stageChanged(stage);
}
