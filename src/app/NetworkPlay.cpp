#include "NetworkPlay.h"

#include "GameDiscovery.h"
#include "GameSession.h"
#include "NetGuest.h"
#include "NetHost.h"
#include "NetLog.h"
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
    : QObject(window)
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
        const QString why = m_host->errorString();
        delete std::exchange(m_host, nullptr);
        tell(tr("No game can be hosted on port %1: %2").arg(port).arg(why));
        return false;
    }
    qCInfo(netLog, "listening %u", static_cast<unsigned>(m_host->port()));
    connect(m_host, &net::NetHost::matchCreated, this, &NetworkPlay::seatMatch);
    connect(m_host, &net::NetHost::guestAsks, this, &NetworkPlay::guestAsks);
    m_publisher = new net::GamePublisher(QDBusConnection::systemBus(), {}, this);
    m_publisher->publish(m_host->port(), ownHello().name);

    m_waiting = new QMessageBox(QMessageBox::Information, tr("Network Game"),
                                tr("Waiting for a player to join on port %1.").arg(m_host->port()),
                                QMessageBox::NoButton, m_window);
    m_waiting->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* stop = m_waiting->addButton(tr("&Stop Hosting"), QMessageBox::RejectRole);
    m_waiting->setEscapeButton(stop);
    connect(stop, &QPushButton::clicked, this, &NetworkPlay::stopHosting);
    m_waiting->open();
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
        // A game running still belongs to its seat; the host object goes with it.
        m_host->deleteLater();
        m_host = nullptr;
    }
    emit stateChanged();
}

void NetworkPlay::join(const QString& host, quint16 port) {
    if (m_host || m_seat || m_guest)
        return;
    m_guest = new net::NetGuest(ownHello(), {}, *QRandomGenerator::system(), this);
    connect(m_guest, &net::NetGuest::matchCreated, this, [this](net::NetMatch* match) {
        qCInfo(netLog, "connected");
        seatMatch(match);
    });
    const QString target = host;
    connect(m_guest, &net::NetGuest::ended, this, [this, target](const net::NetEnd& end) {
        // An attempt that never became a game is told here; a game, by its seat.
        if (!(m_seat && m_seat->playing())) {
            qCInfo(netLog, "ended %s: %s", net::endReasonName(end.reason),
                   qUtf8Printable(net::describeEnd(end)));
            tell(tr("The game at %1 could not be joined: %2").arg(target, net::describeEnd(end)));
        }
        if (m_guest)
            m_guest->deleteLater();
        emit stateChanged();
    });
    m_say(tr("Joining the game at %1…").arg(host));
    m_guest->join(host, port);
    emit stateChanged();
}

void NetworkPlay::askToHost() {
    bool ok = false;
    const int port = QInputDialog::getInt(m_window, tr("Host a Network Game"), tr("&Port:"),
                                          net::kDefaultPort, 1, 65535, 1, &ok);
    if (ok)
        host(static_cast<quint16>(port));
}

void NetworkPlay::askToJoin() {
    bool ok = false;
    const QString text = QInputDialog::getText(m_window, tr("Join a Network Game"), tr("&Address:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || text.isEmpty())
        return;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    quint16 port = net::kDefaultPort;
    QString host = text;
    if (colon > 0 && text.count(QLatin1Char(':')) == 1) {
        host = text.left(colon);
        port = static_cast<quint16>(text.mid(colon + 1).toUInt());
    }
    join(host, port);
}

void NetworkPlay::seatMatch(net::NetMatch* match) {
    m_seat = new NetworkSeat(m_session, match, this);
    connect(m_seat, &NetworkSeat::ended, this, &NetworkPlay::seatEnded);
    connect(m_seat, &NetworkSeat::dealOffered, this, &NetworkPlay::askAboutDeal);
    connect(m_seat, &NetworkSeat::offerAnswered, this, [this](bool accepted) {
        if (!accepted)
            m_say(tr("%1 plays on with this deal.").arg(m_seat->peerName()));
    });
    connect(match->protocol(), &net::MatchProtocol::dealStarted, this, [this] {
        if (m_waiting)
            m_waiting->close();
        emit stateChanged();
    });
}

void NetworkPlay::guestAsks(const net::Hello& hello, const QHostAddress& address) {
    if (m_question)
        m_question->close();
    m_question = new QMessageBox(QMessageBox::Question, tr("Network Game"),
                                 tr("%1 at %2 wants to play").arg(hello.name, address.toString()),
                                 QMessageBox::NoButton, m_window);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    m_question->setTextFormat(Qt::PlainText);
    QPushButton* accept = m_question->addButton(tr("&Accept"), QMessageBox::AcceptRole);
    QPushButton* refuse = m_question->addButton(tr("&Refuse"), QMessageBox::RejectRole);
    // Only a deliberate choice lets a guest in: Enter and Escape refuse.
    accept->setAutoDefault(false);
    m_question->setDefaultButton(refuse);
    m_question->setEscapeButton(refuse);
    connect(m_question, &QMessageBox::buttonClicked, this, [this, accept](QAbstractButton* b) {
        if (!m_host)
            return;
        if (b == accept)
            m_host->accept(welcomeOf(m_session.options()));
        else
            m_host->refuse();
    });
    m_question->open();
    m_say(m_question->text());
}

void NetworkPlay::askAboutDeal() {
    if (!m_seat)
        return;
    if (m_question)
        m_question->close();
    m_question = new QMessageBox(QMessageBox::Question, tr("Network Game"),
                                 tr("%1 offers a new deal").arg(m_seat->peerName()),
                                 QMessageBox::NoButton, m_window);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    m_question->setTextFormat(Qt::PlainText);
    QPushButton* accept = m_question->addButton(tr("&Deal"), QMessageBox::AcceptRole);
    QPushButton* decline = m_question->addButton(tr("&Play On"), QMessageBox::RejectRole);
    m_question->setDefaultButton(decline);
    m_question->setEscapeButton(decline);
    connect(m_question, &QMessageBox::buttonClicked, this, [this, accept](QAbstractButton* b) {
        if (m_seat)
            m_seat->answerOffer(b == accept);
    });
    m_question->open();
    m_say(m_question->text());
}

void NetworkPlay::seatEnded(const net::NetEnd& end) {
    auto* seat = qobject_cast<NetworkSeat*>(sender());
    if (m_question)
        m_question->close();
    if (seat && seat->playing()) {
        if (end.reason != net::EndReason::Left)
            tell(tr("The network game is over: %1").arg(net::describeEnd(end)));
        stopHosting();
    }
    if (seat)
        seat->deleteLater();
    emit stateChanged();
}

bool NetworkPlay::offerDeal() {
    if (!playing())
        return false;
    if (m_seat->offerDeal())
        m_say(tr("A new deal is offered to %1.").arg(m_seat->peerName()));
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
    auto* box = new QMessageBox(QMessageBox::Information, tr("Network Game"), text, QMessageBox::Ok,
                                m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
}
