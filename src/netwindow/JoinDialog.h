// "Join a Network Game": the games found on the local network, and an address field that
// always works. Choosing a found game fills the field; an invitation link can be pasted into it
// too, and a line under it says where the link leads or why it cannot be used. Join is enabled
// while the field reads as a host and port or as an invitation. Without Avahi one line says that
// finding games is not available. The games come from a browser the lobby runs; the dialog only
// shows them.
#pragma once

#include "GameDiscovery.h"
#include "HostPort.h"
#include "NetProtocol.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class JoinDialog : public QDialog {
    Q_OBJECT

public:
    // Lists the games `browser` finds, as long as the dialog lives (the browser outlives it);
    // `defaultPort` is the port of an address typed without one.
    explicit JoinDialog(const net::GameBrowser& browser, quint16 defaultPort = net::kDefaultPort,
                        QWidget* parent = nullptr);

    // The host and port in the field; only meaningful once the dialog is accepted.
    HostPort chosen() const;
    // The invitation link in the field, in the one spelling the program writes; empty when the
    // field holds no invitation that reads.
    QString invitation() const;
    // Puts a text into the address field (the last address joined, say).
    void setAddress(const QString& text);

    QListWidget* gameList() const { return m_games; }
    QLineEdit* addressField() const { return m_address; }
    QPushButton* joinButton() const { return m_join; }
    // The line under the list: looking, nothing found, or not available.
    QLabel* findingLine() const { return m_finding; }
    // Under the field, for a link: where it leads, or why it cannot be used.
    QLabel* invitationLine() const { return m_invitationLine; }
    const net::GameBrowser* browser() const { return m_browser; }

private:
    void showGames();
    void showFinding();
    void chooseRow();
    void checkAddress();

    quint16 m_defaultPort;
    const net::GameBrowser* m_browser;
    QListWidget* m_games = nullptr;
    QLabel* m_finding = nullptr;
    QLineEdit* m_address = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_invitationLine = nullptr;
    QString m_invitation;
    QPushButton* m_join = nullptr;
};
