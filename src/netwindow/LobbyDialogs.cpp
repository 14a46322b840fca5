// The lobby's questions and sentences as the main window shows them.
#include "LobbyDialogs.h"

#include "DealOfferDialog.h"
#include "GuestRequestDialog.h"
#include "HostPort.h"
#include "HostingBox.h"
#include "Invitation.h"
#include "InviteDialog.h"
#include "JoinDialog.h"
#include "NetSentences.h"

#include <QAction>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <optional>

LobbyDialogs::LobbyDialogs(NetLobby& lobby, QWidget* window,
                           std::function<void(const QString&)> say)
    : QObject(window)
    , m_lobby(lobby)
    , m_window(window)
    , m_say(std::move(say)) {
    connect(&m_lobby, &NetLobby::stageChanged, this, &LobbyDialogs::showStage);
    connect(&m_lobby, &NetLobby::guestAsks, this, &LobbyDialogs::askAboutGuest);
    connect(&m_lobby, &NetLobby::dealOffered, this, &LobbyDialogs::askAboutDeal);
    connect(&m_lobby, &NetLobby::offerMade, this, &LobbyDialogs::showOffer);
    connect(&m_lobby, &NetLobby::offerAnswered, this, &LobbyDialogs::showOfferAnswer);
    connect(&m_lobby, &NetLobby::questionWithdrawn, this, [this] {
        if (m_question)
            m_question->withdraw();
    });
    connect(&m_lobby, &NetLobby::said, this, [this](const QString& text) { m_say(text); });
    connect(&m_lobby, &NetLobby::told, this, &LobbyDialogs::tell);
    connect(&m_lobby, &NetLobby::routerAnswered, this, &LobbyDialogs::showRouterAnswer);
}

LobbyDialogs::~LobbyDialogs() = default;

void LobbyDialogs::askToHost() {
    QInputDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("HostPortDialog"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(tr("Host a Network Game"));
    dialog.setLabelText(tr("&Port to wait on:"));
    dialog.setIntRange(1, 65535);
    dialog.setIntValue(net::kDefaultPort);
    // The box is only as wide as a port needs; a window manager then cuts its title short
    // ("Host a... Game"). The field is widened to leave room for the whole title (in the bold
    // face title bars use), the frame's buttons and icon; the dialog's layout fits itself to it.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle());
    if (auto* field = dialog.findChild<QSpinBox*>())
        field->setMinimumWidth(titleWidth + 6 * dialog.fontMetrics().averageCharWidth() + 80);
    if (dialog.exec() == QDialog::Accepted)
        m_lobby.host(static_cast<quint16>(dialog.intValue()));
}

void LobbyDialogs::askToJoin(const QString& address) {
    std::optional<HostPort> chosen;
    QString invitation;
    {
        JoinDialog dialog(m_lobby.browse(), net::kDefaultPort, m_window);
        if (!address.isEmpty())
            dialog.setAddress(address);
        else if (!m_lastJoined.isEmpty())
            dialog.setAddress(m_lastJoined);
        if (dialog.exec() == QDialog::Accepted) {
            invitation = dialog.invitation();
            chosen = dialog.chosen();
        }
    }
    // The dialog went before the list it showed.
    m_lobby.stopBrowsing();
    if (!invitation.isEmpty()) {
        // Not offered again: its ticket lets one guest in once.
        m_lobby.joinInvitation(net::readInvitation(invitation).invitation);
        return;
    }
    if (!chosen)
        return;
    m_lastJoined = hostPortText(*chosen);
    m_lobby.join(chosen->host, chosen->port);
}

void LobbyDialogs::showStage(NetLobby::Stage stage) {
    switch (stage) {
    case NetLobby::Stage::Hosting:
        showHosting();
        return;
    case NetLobby::Stage::Connecting:
    case NetLobby::Stage::AwaitingAnswer:
        showJoining(stage);
        return;
    case NetLobby::Stage::GuestAsking:
    case NetLobby::Stage::Starting:
        // Out of the way while a guest is asked about and let in.
        if (m_hosting)
            m_hosting->hide();
        dismiss(m_joining);
        return;
    case NetLobby::Stage::Idle:
    case NetLobby::Stage::Playing:
        if (m_hosting)
            m_hosting->dismiss();
        if (m_invite)
            m_invite->close();
        dismiss(m_joining);
        dismiss(m_offer);
        return;
    }
}

void LobbyDialogs::showHosting() {
    if (m_hosting) {
        // The guest went before the game began: the host waits for another.
        m_hosting->show();
        return;
    }
    m_hosting = new HostingBox(m_lobby.waitingSentence(), m_lobby.hostingAddresses(), m_window);
    m_hosting->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_hosting, &HostingBox::stopRequested, &m_lobby, &NetLobby::stopHosting);
    connect(m_hosting, &HostingBox::inviteRequested, this, &LobbyDialogs::showInvite);
    // The window's keys work from the box too: F1 opens Help, F3 ends hosting and exits.
    for (QAction* action : m_window->findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            m_hosting->addAction(action);
    m_hosting->show();
    m_say(m_hosting->spoken());
}

void LobbyDialogs::showInvite() {
    if (m_invite) {
        m_invite->raise();
        m_invite->activateWindow();
        return;
    }
    m_invite = new InviteDialog(m_lobby.hostingPort(), m_window);
    m_invite->setAttribute(Qt::WA_DeleteOnClose);
    m_invite->setLetInWithoutAsking(m_lobby.letsInvitedIn());
    connect(m_invite, &InviteDialog::letInChanged, &m_lobby, &NetLobby::setLetInvitedIn);
    connect(m_invite, &InviteDialog::newLinkRequested, this, [this] {
        m_invite->showLink(m_lobby.inviteLink(m_lobby.routerAddresses()), m_lobby.hostKeyShort());
        m_say(m_invite->spoken());
    });
    for (QAction* action : m_window->findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            m_invite->addAction(action);
    m_invite->show();
    m_say(m_invite->spoken());
    // The link waits for the router's answer, so that it holds the router's outside address; a
    // router already asked while hosting has answered.
    if (m_lobby.routerAnswer() == RouterAnswer::Asking)
        m_lobby.askRouter();
    else
        showRouterAnswer();
}

void LobbyDialogs::showRouterAnswer() {
    if (!m_invite)
        return;
    m_invite->showRouter(m_lobby.routerAnswer());
    // One link a friend: a new one only when there is none yet (a renewal moving the outside
    // address asks for New Link to be pressed).
    if (m_invite->link().isEmpty())
        m_invite->showLink(m_lobby.inviteLink(m_lobby.routerAddresses()), m_lobby.hostKeyShort());
    m_say(m_invite->spoken());
}

void LobbyDialogs::showJoining(NetLobby::Stage stage) {
    const QString text = m_lobby.waitingSentence();
    if (m_joining) {
        m_joining->setText(text);
    } else {
        m_joining = waitBox(text, QMessageBox::Cancel);
        // Cancel, Escape and closing the box give up joining.
        connect(m_joining, &QDialog::finished, this,
                [this] { m_lobby.leave(net::ByeReason::Exit); });
        // Over the window, placed here: a join from the command line comes before the window
        // is on the screen, when a box placed by itself lands in the screen's corner.
        m_joining->adjustSize();
        m_joining->move(m_window->geometry().center() - m_joining->rect().center());
        m_joining->show();
    }
    // The lobby said where it joins; what it waits for next is said here.
    if (stage == NetLobby::Stage::AwaitingAnswer)
        m_say(text);
}

void LobbyDialogs::showOffer(const QString& peerName) {
    dismiss(m_offer);
    m_offer = waitBox(dealOfferedSentence(peerName), QMessageBox::Ok);
    m_offer->show();
}

void LobbyDialogs::showOfferAnswer(bool accepted) {
    if (!m_offer)
        return;
    // A yes shows as the new deal; a no stays in the box until the player has read it.
    if (accepted)
        dismiss(m_offer);
    else
        m_offer->setText(dealDeclinedSentence(m_lobby.peerName()));
}

QMessageBox* LobbyDialogs::waitBox(const QString& text, int buttons) {
    auto* box = new QMessageBox(QMessageBox::Information, netGameTitle(), text,
                                QMessageBox::StandardButtons(buttons), m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // It holds a name from the network.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    return box;
}

void LobbyDialogs::dismiss(QMessageBox* box) {
    if (!box)
        return;
    box->disconnect(this);
    box->close();
}

void LobbyDialogs::askAboutGuest(const GuestRequest& request) {
    ask(new GuestRequestDialog(request.name, shownAddress(request.address), request.invited,
                               m_window));
    connect(m_question, &PeerQuestionDialog::answered, &m_lobby, &NetLobby::answerGuest);
}

void LobbyDialogs::askAboutDeal(const QString& peerName) {
    ask(new DealOfferDialog(peerName, m_lobby.offerStanding(), m_window));
    connect(m_question, &PeerQuestionDialog::answered, &m_lobby, &NetLobby::answerOffer);
}

void LobbyDialogs::ask(PeerQuestionDialog* question) {
    // A new question takes the place of one still open.
    if (m_question)
        m_question->withdraw();
    question->setAttribute(Qt::WA_DeleteOnClose);
    m_question = question;
    question->open();
    m_say(question->sentence());
}

void LobbyDialogs::tell(const QString& text) {
    m_say(text);
    auto* box =
        new QMessageBox(QMessageBox::Information, netGameTitle(), text, QMessageBox::Ok, m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
}
