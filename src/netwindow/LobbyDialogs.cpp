// The lobby's questions and sentences as the main window shows them.
#include "LobbyDialogs.h"

#include "DealOfferDialog.h"
#include "GuestRequestDialog.h"
#include "HostPort.h"
#include "JoinDialog.h"
#include "NetSentences.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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
    connect(&m_lobby, &NetLobby::questionWithdrawn, this, [this] {
        if (m_question)
            m_question->withdraw();
    });
    connect(&m_lobby, &NetLobby::said, this, [this](const QString& text) { m_say(text); });
    connect(&m_lobby, &NetLobby::told, this, &LobbyDialogs::tell);
}

LobbyDialogs::~LobbyDialogs() = default;

void LobbyDialogs::askToHost() {
    bool ok = false;
    const int port =
        QInputDialog::getInt(m_window, tr("Host a Network Game"), tr("&Port to wait on:"),
                             net::kDefaultPort, 1, 65535, 1, &ok);
    if (ok)
        m_lobby.host(static_cast<quint16>(port));
}

void LobbyDialogs::askToJoin() {
    std::optional<HostPort> chosen;
    {
        JoinDialog dialog(m_lobby.browse(), net::kDefaultPort, m_window);
        if (!m_lastJoined.isEmpty())
            dialog.setAddress(m_lastJoined);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.chosen();
    }
    // The dialog went before the list it showed.
    m_lobby.stopBrowsing();
    if (!chosen)
        return;
    m_lastJoined = hostPortText(*chosen);
    m_lobby.join(chosen->host, chosen->port);
}

void LobbyDialogs::showStage(NetLobby::Stage stage) {
    switch (stage) {
    case NetLobby::Stage::Hosting:
        if (m_waiting) {
            // The guest went before the game began: the host waits for another.
            m_waiting->show();
            return;
        }
        m_waiting = new QMessageBox(QMessageBox::Information, netGameTitle(),
                                    hostingSentence(m_lobby.hostingPort()), QMessageBox::NoButton,
                                    m_window);
        m_waiting->setAttribute(Qt::WA_DeleteOnClose);
        {
            QPushButton* stop = m_waiting->addButton(tr("&Stop Hosting"), QMessageBox::RejectRole);
            m_waiting->setEscapeButton(stop);
            connect(stop, &QPushButton::clicked, &m_lobby, &NetLobby::stopHosting);
        }
        m_waiting->open();
        m_say(m_waiting->text());
        return;
    case NetLobby::Stage::GuestAsking:
    case NetLobby::Stage::Starting:
        // Out of the way while a guest is asked about and let in.
        if (m_waiting)
            m_waiting->hide();
        return;
    case NetLobby::Stage::Idle:
    case NetLobby::Stage::Connecting:
    case NetLobby::Stage::AwaitingAnswer:
    case NetLobby::Stage::Playing:
        if (m_waiting)
            m_waiting->close();
        return;
    }
}

void LobbyDialogs::askAboutGuest(const GuestRequest& request) {
    ask(new GuestRequestDialog(request.name, shownAddress(request.address), m_window));
    connect(m_question, &PeerQuestionDialog::answered, &m_lobby, &NetLobby::answerGuest);
}

void LobbyDialogs::askAboutDeal(const QString& peerName) {
    ask(new DealOfferDialog(peerName, m_window));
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
