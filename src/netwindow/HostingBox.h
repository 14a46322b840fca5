// The box of a hosted game while it waits for a guest: the port it waits on, and the addresses
// another computer can join it at, the first one in a field ready to copy, and the way to invite
// a friend over the Internet (inviteRequested). It blocks nothing:
// the table, the menus and Help stay usable beside it. Stop Hosting, Escape and closing the box
// ask to stop hosting (stopRequested); dismiss() closes it without asking.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class HostingBox : public QDialog {
    Q_OBJECT

public:
    // `sentence` says what the game waits for; `addresses` are where another computer can
    // join, the likeliest first (see NetLobby::hostingAddresses).
    HostingBox(const QString& sentence, const QStringList& addresses, QWidget* parent = nullptr);

    // What the box says, for the screen reader: the sentence and where to join.
    QString spoken() const;
    QLineEdit* addressField() const { return m_address; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* inviteButton() const { return m_invite; }
    // The other addresses, one a line; hidden when there is none.
    QLabel* otherAddresses() const { return m_others; }

public slots:
    // Closes the box without asking to stop (hosting stopped, or a game began).
    void dismiss();

signals:
    void stopRequested();
    // "Invite over the Internet...": the player wants a link for a friend elsewhere.
    void inviteRequested();

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_sentence = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLineEdit* m_address = nullptr;
    QPushButton* m_copy = nullptr;
    QLabel* m_others = nullptr;
    QLabel* m_none = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_invite = nullptr;
    bool m_dismissed = false;
};
