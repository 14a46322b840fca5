#include "NetworkPlay.h"

#include "GameSession.h"
#include "LobbyDialogs.h"

#include <QWidget>

namespace {

// This computer's key for invitations is kept beside the records of play.
NetLobbyServices lobbyServices(const GameSession& session) {
    NetLobbyServices services;
    services.keyFolder = session.recordsFolder();
    return services;
}

} // namespace

NetworkPlay::NetworkPlay(QWidget* window, GameSession& session,
                         std::function<void(const QString&)> say)
    : NetworkMenu(window)
    , m_lobby(session, lobbyServices(session)) {
    m_dialogs = new LobbyDialogs(m_lobby, window, std::move(say));
    m_dialogs->setParent(this);
    connect(&m_lobby, &NetLobby::stageChanged, this, &NetworkMenu::stateChanged);
}

NetworkPlay::~NetworkPlay() {
    // The dialogs go before the lobby they show.
    delete m_dialogs;
}

void NetworkPlay::askToHost() {
    m_dialogs->askToHost();
}

void NetworkPlay::askToJoin() {
    m_dialogs->askToJoin();
}
