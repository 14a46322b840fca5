// The network game's side in the main window: it asks where to host or join (the Game menu's
// commands), shows the lobby's questions as dialogs and hands back the answers, and shows or
// says the lobby's sentences. Its waits are boxes beside the table, never in its way: the
// hosted game's (where a friend can join, Stop Hosting), the join's (Cancel) and our offer's of
// a new deal (then its answer). What happens is the NetLobby's; this part only asks and tells.
#pragma once

#include "NetLobby.h"

#include <QObject>
#include <QPointer>

#include <functional>

class HostingBox;
class InviteDialog;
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

    // The Game menu's commands: ask where and how, then host or join. `address` fills the join
    // dialog's field (the last address joined when empty).
    void askToHost();
    void askToJoin(const QString& address = {});

private:
    void showStage(NetLobby::Stage stage);
    void showHosting();
    // "Invite over the Internet...": asks the router, then shows a link once it answered.
    void showInvite();
    void showRouterAnswer();
    void showJoining(NetLobby::Stage stage);
    void showOffer(const QString& peerName);
    void showOfferAnswer(bool accepted);
    // A box beside the table with `buttons`, not blocking the window.
    QMessageBox* waitBox(const QString& text, int buttons);
    // Closes a box of a wait that is over, without its answer.
    void dismiss(QMessageBox* box);
    void askAboutGuest(const GuestRequest& request);
    void askAboutDeal(const QString& peerName);
    void ask(PeerQuestionDialog* question);
    void tell(const QString& text);

    NetLobby& m_lobby;
    QWidget* m_window;
    std::function<void(const QString&)> m_say;
    QPointer<HostingBox> m_hosting;          // hosting: waiting for a guest
    QPointer<InviteDialog> m_invite;         // hosting: the link for a friend elsewhere
    QPointer<QMessageBox> m_joining;         // joining: waiting for the host and its answer
    QPointer<QMessageBox> m_offer;           // our offer of a new deal, then its answer
    QPointer<PeerQuestionDialog> m_question; // a guest asks, or the other side offers a deal
    QString m_lastJoined;                    // the join dialog offers it again
};
