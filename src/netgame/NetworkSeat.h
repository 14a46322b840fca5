// One network game on a game session's table. This machine's player sits at its side's seat
// (the host's player is Player One, the guest's Player Two), with the kind and skill its own
// options give its first player; the other player's cards come in as they open, and the
// host's delays govern. The options themselves stay as they are: the seats, names and delays
// of the game are the seat's own, and when the game ends the session goes back to them and to
// a local deal.
#pragma once

#include "NetEnd.h"
#include "NetMatch.h"
#include "OptionValues.h"
#include "RemoteSeat.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>

class GameSession;

class NetworkSeat : public QObject, public RemoteSeat {
    Q_OBJECT
public:
    // Plays `match` on the session's table from its first deal on. The seat takes the match
    // over: it deletes it when the game ends.
    NetworkSeat(GameSession& session, net::NetMatch* match, QObject* parent = nullptr);
    ~NetworkSeat() override;

    // What this side says of its player in its hello: the options' first player.
    static net::Hello helloOf(const OptionValues& options, const QString& programVersion);

    // RemoteSeat
    int remotePlayer() const override { return m_remotePlayer; }
    const OptionValues& rules() const override { return m_rules; }
    bool turn(int position) override;
    std::optional<int> face(int position) const override;
    std::optional<int> nextRemoteCard() override;
    bool over() const override { return m_over; }
    void gameShown() override;

    net::NetMatch* match() const { return m_match; }
    // A deal across the machines is on the table (after the first one started).
    bool playing() const { return m_playing; }
    // The other player's name as the table shows it; the address until it said hello.
    QString peerName() const;

    // F2: offers a new deal to the other side; false while an offer or a deal is under way.
    bool offerDeal();
    // Answers the other side's offer (dealOffered).
    void answerOffer(bool accept);
    // This side leaves (F3, the window closed, the desktop session's end): the other side is
    // told at once.
    void leave(net::ByeReason reason);
    // The options changed: the table shows the seats' names again.
    void showNames();

signals:
    // The other side offers a new deal and a person of ours is to answer (a computer seat
    // answers by itself).
    void dealOffered();
    void offerAnswered(bool accepted);
    // The game is over; the table is back to a local game. Delete this seat with deleteLater().
    void ended(const net::NetEnd& end);

private:
    void dealStarted(qint64 deal);
    void cardOpened(int place, int card);
    void dealOver(int hostScore, int guestScore);
    void finish(const net::NetEnd& end);
    void takeSeats();
    bool bothComputers() const;
    const char* sideName(net::Side side) const;

    GameSession& m_session;
    QPointer<net::NetMatch> m_match;
    net::Side m_side;
    int m_localPlayer = 1;
    int m_remotePlayer = 2;
    OptionValues m_rules;
    QString m_peerShownName; // the other player's name on this table, kept past the end
    bool m_playing = false;
    bool m_over = false;
    net::Side m_turnedBy = net::Side::Host;
    std::deque<int> m_remoteCards;  // the other player's cards open here, not yet shown
    QTimer m_nextDeal;              // two computers: the next deal after the last one's end
    bool m_acceptWhenShown = false; // a computer seat takes the offer once the result shows
};
