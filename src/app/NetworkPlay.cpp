#include "NetworkPlay.h"

#include "DealOfferDialog.h"
#include "GameDiscovery.h"
#include "GameSession.h"
#include "GuestRequestDialog.h"
#include "HostPort.h"
#include "JoinDialog.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetLog.h"
#include "NetSentences.h"
#include "NetworkSeat.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

net::Welcome welcomeOf(const OptionValues& options) {
    return {delaySeconds(options.delayText(FlipTimeOnMatch)),
            delaySeconds(options.delayText(FlipTimeOnNoMatch)),
            delaySeconds(options.delayText(FlipTimeBetweenComputerSelections)),
            delaySeconds(options.delayText(TimeBetweenComputerMatches))};
}

} // namespace

NetworkPlay::NetworkPlay(QWidget* window, GameSession& session,
                         std::function<void(const QString&)> say)
    : NetworkMenu(window)
    , m_window(window)
    , m_session(session)
    , m_say(std::move(say)) {
}

NetworkPlay::~NetworkPlay() = default;

net::Hello NetworkPlay::ownHello() const {
    return NetworkSeat::helloOf(m_session.options(), QCoreApplication::applicationVersion());
}

bool NetworkPlay::hosting() const {
    return m_host != nullptr;
}

quint16 NetworkPlay::hostingPort() const {
    return m_host ? m_host->port() : 0;
}

bool NetworkPlay::joining() const {
    return m_guest && !playing();
}

bool NetworkPlay::playing() const {
    return m_seat && m_seat->playing() && !m_seat->over();
}

bool NetworkPlay::host(quint16 port) {
    if (m_host || m_seat || m_guest)
        return false;
    m_host = new net::NetHost(ownHello(), {}, *QRandomGenerator::system(), this);
    if (!m_host->listen(QHostAddress::Any, port)) {
        const QString sentence =
            hostFailedSentence(port, m_host->serverError(), m_host->errorString());
        delete std::exchange(m_host, nullptr);
        tell(sentence);
        return false;
    }
    qCInfo(netLog, "listening %u", static_cast<unsigned>(m_host->port()));
    connect(m_host, &net::NetHost::matchCreated, this, &NetworkPlay::seatMatch);
    connect(m_host, &net::NetHost::guestAsks, this, &NetworkPlay::guestAsks);
    m_publisher = new net::GamePublisher(QDBusConnection::systemBus(), {}, this);
    m_publisher->publish(m_host->port(), ownHello().name);

    m_waiting = new QMessageBox(QMessageBox::Information, netGameTitle(),
                                hostingSentence(m_host->port()), QMessageBox::NoButton, m_window);
    m_waiting->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* stop = m_waiting->addButton(tr("&Stop Hosting"), QMessageBox::RejectRole);
    m_waiting->setEscapeButton(stop);
    connect(stop, &QPushButton::clicked, this, &NetworkPlay::stopHosting);
    m_waiting->open();
    m_say(m_waiting->text());
    emit stateChanged();
    return true;
}

void NetworkPlay::stopHosting() {
    if (m_waiting)
        m_waiting->close();
    if (m_publisher)
        delete std::exchange(m_publisher, nullptr);
    if (m_host) {
        // A guest still waiting for an answer hears no.
        m_host->refuse();
        m_host->close();
        // A game running belongs to its seat now; the host object goes.
        m_host->deleteLater();
        m_host = nullptr;
    }
    emit stateChanged();
}

void NetworkPlay::join(const QString& host, quint16 port) {
    if (m_host || m_seat || m_guest)
        return;
    const QString typed = hostPortText({host, port});
    m_guest = new net::NetGuest(ownHello(), {}, *QRandomGenerator::system(), this);
    connect(m_guest, &net::NetGuest::matchCreated, this, [this](net::NetMatch* match) {
        qCInfo(netLog, "connected");
        seatMatch(match);
    });
    connect(m_guest, &net::NetGuest::ended, this, [this, typed](const net::NetEnd& end) {
        // An attempt that never became a game is told here; a game, by its seat.
        if (!(m_seat && m_seat->playing())) {
            // A seat, once there is one, logs its own end.
            if (!m_seat)
                logNetEnd(end);
            const bool unreached = end.reason == net::EndReason::ConnectionRefused ||
                                   end.reason == net::EndReason::HostNotFound;
            tell(netEndSentence(end, unreached || m_peerName.isEmpty() ? typed : m_peerName,
                                m_peerVersion));
        }
        // The attempt is over: the menu may join or host again at once.
        if (net::NetGuest* attempt = std::exchange(m_guest, nullptr))
            attempt->deleteLater();
        emit stateChanged();
    });
    m_say(joiningSentence(typed));
    m_guest->join(host, port);
    emit stateChanged();
}

void NetworkPlay::askToHost() {
    bool ok = false;
    const int port =
        QInputDialog::getInt(m_window, tr("Host a Network Game"), tr("&Port to wait on:"),
                             net::kDefaultPort, 1, 65535, 1, &ok);
    if (ok)
        host(static_cast<quint16>(port));
}

void NetworkPlay::askToJoin() {
    JoinDialog dialog(QDBusConnection::systemBus(), net::kDefaultPort, m_window);
    if (!m_lastJoined.isEmpty())
        dialog.setAddress(m_lastJoined);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const HostPort chosen = dialog.chosen();
    m_lastJoined = hostPortText(chosen);
    join(chosen.host, chosen.port);
}

void NetworkPlay::seatMatch(net::NetMatch* match) {
    m_peerName.clear();
    m_peerVersion.clear();
    connect(match->protocol(), &net::MatchProtocol::peerGreeted, this,
            [this](const net::Hello& hello) {
                m_peerName = hello.name;
                m_peerVersion = hello.program;
            });
    m_seat = new NetworkSeat(m_session, match, this);
    connect(m_seat, &NetworkSeat::ended, this, &NetworkPlay::seatEnded);
    connect(m_seat, &NetworkSeat::dealOffered, this, &NetworkPlay::askAboutDeal);
    connect(m_seat, &NetworkSeat::offerAnswered, this, [this](bool accepted) {
        if (!accepted && m_seat)
            m_say(dealDeclinedSentence(m_seat->peerName()));
    });
    connect(match->protocol(), &net::MatchProtocol::dealStarted, this, [this] {
        if (m_waiting)
            m_waiting->close();
        emit stateChanged();
    });
}

void NetworkPlay::guestAsks(const net::Hello& hello, const QHostAddress& address) {
    if (m_question)
        m_question->withdraw();
    auto* question = new GuestRequestDialog(hello.name, shownAddress(address), m_window);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &PeerQuestionDialog::answered, this, [this](bool accept) {
        if (!m_host)
            return;
        if (accept)
            m_host->accept(welcomeOf(m_session.options()));
        else
            m_host->refuse();
    });
    m_question = question;
    if (m_waiting)
        m_waiting->hide();
    question->open();
    m_say(question->sentence());
}

void NetworkPlay::askAboutDeal() {
    if (!m_seat)
        return;
    if (m_question)
        m_question->withdraw();
    auto* question = new DealOfferDialog(m_seat->peerName(), m_window);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &PeerQuestionDialog::answered, this, [this](bool accept) {
        if (m_seat)
            m_seat->answerOffer(accept);
    });
    m_question = question;
    question->open();
    m_say(question->sentence());
}

void NetworkPlay::seatEnded(const net::NetEnd& end) {
    auto* seat = qobject_cast<NetworkSeat*>(sender());
    if (m_question)
        m_question->withdraw();
    if (seat && seat->playing()) {
        const QString sentence = netEndSentence(end, seat->peerName(), m_peerVersion);
        // Leaving is this player's own doing: said, not shown in a box.
        if (end.reason == net::EndReason::Left)
            m_say(sentence);
        else
            tell(sentence);
        stopHosting();
    } else if (m_waiting) {
        // The guest went before the game began: the host waits for another.
        m_waiting->show();
    }
    if (seat)
        seat->deleteLater();
    emit stateChanged();
}

bool NetworkPlay::offerDeal() {
    if (!playing())
        return false;
    if (m_seat->offerDeal())
        m_say(dealOfferedSentence(m_seat->peerName()));
    return true;
}

void NetworkPlay::leave(net::ByeReason reason) {
    if (m_seat)
        m_seat->leave(reason);
    stopHosting();
}

void NetworkPlay::optionsChanged() {
    if (playing())
        m_seat->showNames();
}

void NetworkPlay::tell(const QString& text) {
    m_say(text);
    auto* box =
        new QMessageBox(QMessageBox::Information, netGameTitle(), text, QMessageBox::Ok, m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
}
