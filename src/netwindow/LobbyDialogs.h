// The network game's side in the main window: it asks where to host or join (the Game menu's
// commands), shows the lobby's questions as dialogs and hands back the answers, shows the box
// of a hosted game waiting for a guest, and shows or says the lobby's sentences. What happens
// is the NetLobby's; this part only asks and tells.
#pragma once

#include "NetLobby.h"

#include <QObject>
#include <QPointer>

#include <functional>

class PeerQuestionDialog;
class QMessageBox;
class QWidget;

class LobbyDialogs : public QObject {
    Q_OBJECT
public:
    // Shows the questions and sentences of `lobby` over `window`; `say` hands a sentence to the
    // screen reader too. The lobby outlives the dialogs' use of it.
    LobbyDialogs(NetLobby& lobby, QWidget* window, std::function<void(const QString&)> say);
    ~LobbyDialogs() override;

    // The Game menu's commands: ask where and how, then host or join.
    void askToHost();
    void askToJoin();

private:
    void showStage(NetLobby::Stage stage);
    void askAboutGuest(const GuestRequest& request);
    void askAboutDeal(const QString& peerName);
    void ask(PeerQuestionDialog* question);
    void tell(const QString& text);

    NetLobby& m_lobby;
    QWidget* m_window;
    std::function<void(const QString&)> m_say;
    QPointer<QMessageBox> m_waiting;         // hosting: waiting for a guest
    QPointer<PeerQuestionDialog> m_question; // a guest asks, or the other side offers a deal
    QString m_lastJoined;                    // the join dialog offers it again
};
