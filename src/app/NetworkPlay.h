// The network game behind the main window's Game menu: the window-free lobby (NetLobby: hosting,
// joining, finding games, the game on the session's table) with its dialogs (LobbyDialogs: the
// questions, the hosted game's box and the sentences). Built into the network module, so the
// program maps QtNetwork only once the player hosts or joins; the window knows it only as a
// NetworkMenu.
#pragma once

#include "NetLobby.h"
#include "NetworkMenu.h"

#include <functional>

class LobbyDialogs;

class NetworkPlay : public NetworkMenu {
    Q_OBJECT
public:
    // Shows its questions and sentences over `window`; `say` hands a sentence to the screen
    // reader too. The game plays on `session`'s table.
    NetworkPlay(QWidget* window, GameSession& session, std::function<void(const QString&)> say);
    ~NetworkPlay() override;

    bool host(quint16 port) override { return m_lobby.host(port); }
    void join(const QString& host, quint16 port) override { m_lobby.join(host, port); }
    void askToHost() override;
    void askToJoin(const QString& address) override;
    bool hosting() const override { return m_lobby.hosting(); }
    quint16 hostingPort() const override { return m_lobby.hostingPort(); }
    bool joining() const override { return m_lobby.joining(); }
    bool playing() const override { return m_lobby.playing(); }
    bool offerDeal() override { return m_lobby.offerDeal(); }
    void leave(net::ByeReason reason) override { m_lobby.leave(reason); }
    void optionsChanged() override { m_lobby.optionsChanged(); }

    NetLobby& lobby() { return m_lobby; }

private:
    NetLobby m_lobby;
    LobbyDialogs* m_dialogs = nullptr;
};
