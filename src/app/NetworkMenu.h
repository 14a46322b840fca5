// What the main window asks of the network game: host, join, offer a deal, leave, and whether
// one runs. The game itself (QtNetwork, the seat, the dialogs) lives in a module the program
// loads the first time the player hosts or joins, so a game at one table never maps it; the
// window holds only this interface.
#pragma once

#include "NetEnd.h"

#include <QObject>
#include <QString>

#include <functional>

class GameSession;
class QWidget;

class NetworkMenu : public QObject {
    Q_OBJECT
public:
    explicit NetworkMenu(QObject* parent)
        : QObject(parent) {}
    ~NetworkMenu() override;

    // Hosts a game on port (0: any free one); false, after telling the player, when it
    // cannot listen there.
    virtual bool host(quint16 port) = 0;
    // Joins the game hosted at host (a name or an address) and port.
    virtual void join(const QString& host, quint16 port) = 0;
    // The Game menu's commands: ask where and how, then host or join. `address` fills the join
    // dialog's field: an invitation link the desktop handed over, say.
    virtual void askToHost() = 0;
    virtual void askToJoin(const QString& address) = 0;

    virtual bool hosting() const = 0;
    // The port a hosted game listens on; 0 when not hosting.
    virtual quint16 hostingPort() const = 0;
    // Joining: connected or connecting, the game not started yet.
    virtual bool joining() const = 0;
    // A game across the machines is on the table.
    virtual bool playing() const = 0;
    // F2 in a network game: offers a new deal to the other side. False when no network game
    // runs (the table deals as usual).
    virtual bool offerDeal() = 0;
    // This side leaves the game and stops hosting; the other side is told at once.
    virtual void leave(net::ByeReason reason) = 0;
    // The options changed: the seats' names are shown again.
    virtual void optionsChanged() = 0;

signals:
    // Something changed that the Game menu shows (hosting, joining, playing).
    void stateChanged();
};

// Makes the network game for a window and its session; `say` hands a sentence to the screen
// reader. Returns null when there is none to make (the player is told why on stderr).
using NetworkMenuMaker = std::function<NetworkMenu*(QWidget* window, GameSession& session,
                                                    std::function<void(const QString&)> say)>;
