// The network game as the main window offers it: hosting (listening, published on the local
// network, asking the host's player about each guest), joining, the seat of the game once it
// runs, and the sentences for the player when it ends or cannot start. The table's rules are
// the NetworkSeat's; this part only asks and tells.
#pragma once

#include "NetEnd.h"
#include "NetworkMenu.h"

#include <QHostAddress>
#include <QPointer>

class GameSession;
class NetworkSeat;
class PeerQuestionDialog;
class QMessageBox;
class QWidget;

namespace net {
class GamePublisher;
class NetHost;
class NetGuest;
class NetMatch;
struct Hello;
} // namespace net

class NetworkPlay : public NetworkMenu {
    Q_OBJECT
public:
    // Shows its questions and sentences over `window`; `say` hands a sentence to the screen
    // reader too.
    NetworkPlay(QWidget* window, GameSession& session, std::function<void(const QString&)> say);
    ~NetworkPlay() override;

    // Hosts a game on port (0: any free one); false, after telling the player, when it
    // cannot listen there.
    bool host(quint16 port) override;
    // Joins the game hosted at host (a name or an address) and port.
    void join(const QString& host, quint16 port) override;
    // The Game menu's commands: ask where and how, then host or join.
    void askToHost() override;
    void askToJoin() override;

    bool hosting() const override;
    // The port a hosted game listens on; 0 when not hosting.
    quint16 hostingPort() const override;
    // Joining: connected or connecting, the game not started yet.
    bool joining() const override;
    // A game across the machines is on the table.
    bool playing() const override;
    // F2 in a network game: offers a new deal to the other side. False when no network game
    // runs (the table deals as usual).
    bool offerDeal() override;
    // This side leaves the game and stops hosting; the other side is told at once.
    void leave(net::ByeReason reason) override;
    // The options changed: the seats' names are shown again.
    void optionsChanged() override;

private:
    net::Hello ownHello() const;
    void guestAsks(const net::Hello& hello, const QHostAddress& address);
    void seatMatch(net::NetMatch* match);
    void seatEnded(const net::NetEnd& end);
    void stopHosting();
    void tell(const QString& text);
    void askAboutDeal();

    QWidget* m_window;
    GameSession& m_session;
    std::function<void(const QString&)> m_say;
    net::NetHost* m_host = nullptr;
    net::GamePublisher* m_publisher = nullptr;
    QPointer<net::NetGuest> m_guest;
    QPointer<NetworkSeat> m_seat;
    QPointer<QMessageBox> m_waiting;         // hosting: waiting for a guest
    QPointer<PeerQuestionDialog> m_question; // a guest asks, or the other side offers a deal
    QString m_peerName; // the other player's name and program, once it said hello
    QString m_peerVersion;
    QString m_lastJoined; // the join dialog offers it again
};
