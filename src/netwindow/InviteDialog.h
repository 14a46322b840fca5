// "Invite over the Internet": the link a friend elsewhere joins the hosted game with, shown whole
// (so it can be read out) and copied with one button, what the home router answered when asked
// to let the friend in, the beginning of this computer's key for the two players to compare, and
// whether an invited friend comes in without the host being asked. It blocks nothing; what it
// shows comes from the lobby, and it only hands back the player's wishes.
#pragma once

#include "InviteSentences.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class InviteDialog : public QDialog {
    Q_OBJECT

public:
    // For the game hosted on `port`; the router is being asked until showRouter() says more.
    explicit InviteDialog(quint16 port, QWidget* parent = nullptr);

    // How the router answered (the sentence above the link).
    void showRouter(RouterAnswer answer);
    // The link to hand over, and the beginning of this computer's key ("1A2B 3C4D ...").
    void showLink(const QString& link, const QString& keyText);
    void setLetInWithoutAsking(bool letIn);

    // What the dialog says, for the screen reader.
    QString spoken() const;
    QString link() const;
    QLabel* routerLine() const { return m_router; }
    QPlainTextEdit* linkField() const { return m_link; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* newLinkButton() const { return m_newLink; }
    QCheckBox* letInBox() const { return m_letIn; }

signals:
    // A new link with a new ticket (the last one went to someone, or was never sent).
    void newLinkRequested();
    void letInChanged(bool letIn);

private:
    quint16 m_port;
    QLabel* m_router = nullptr;
    QPlainTextEdit* m_link = nullptr;
    QPushButton* m_copy = nullptr;
    QLabel* m_key = nullptr;
    QLabel* m_copied = nullptr;
    QCheckBox* m_letIn = nullptr;
    QPushButton* m_newLink = nullptr;
};
