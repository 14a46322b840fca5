// One network game on a game session's table. This machine's player sits at its side's seat
// (the host's player is Player One, the guest's Player Two) with the kind and skill its own
// options give its first player; the other machine's player sits at the other seat, and this
// object moves for it: its cards come in as they open. It is also the game's dealer: no face
// is known here before its card is turned, each comes from the fair deal as both halves open,
// and a new deal needs both machines. The host's delays govern. The options themselves stay
// as they are: the seats of the game are the session's while it runs, and when the game ends
// the session goes back to the options' seats and to a local deal.
#pragma once

#include "Dealer.h"
#include "NetEnd.h"
#include "NetMatch.h"
#include "OptionValues.h"
#include "Seat.h"
#include "Seats.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <deque>

class GameSession;

class NetworkSeat : public QObject, public Seat, public Dealer {
    Q_OBJECT
public:
    // Plays `match` on the session's table from its first deal on. The seat takes the match
    // over: it deletes it when the game ends.
    NetworkSeat(GameSession& session, net::NetMatch* match, QObject* parent = nullptr);
    ~NetworkSeat() override;

    // What this side says of its player in its hello: the options' first player.
    static net::Hello helloOf(const OptionValues& options, const QString& programVersion);

    // Seat: the other machine's player turns the cards that came, in order.
    void play(SeatTurn& turn) override;
    // Dealer: faces from the fair deal, deals agreed by both machines.
    bool lay(CardTable& cards) override;
    std::optional<int> reveal(const CardTable& cards, int position,
                              const std::function<bool()>& stop) override;
    void gameShown(int score1, int score2) override;

    net::NetMatch* match() const { return m_match; }
    // A deal across the machines is on the table (after the first one started).
    bool playing() const { return m_playing; }
    // The game between the machines has ended: no face comes any more.
    bool over() const { return m_over; }
    // The other player's name as the table shows it; the address until it said hello.
    QString peerName() const;

    // The points of the deal on the table, beside the other side's offer of a new one.
    QString offerStanding() const;
    // F2: offers a new deal to the other side; false while an offer or a deal is under way.
    bool offerDeal();
    // Answers the other side's offer (dealOffered).
    void answerOffer(bool accept);
    // This side leaves (F3, the window closed, the desktop session's end): the other side is
    // told at once.
    void leave(net::ByeReason reason);
    // The options changed: the table shows the game's seats again (the options change
    // nothing in a game across the machines).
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
    // The other side offered a new deal: a person of ours is asked, a computer answers.
    void peerOffered();
    void dealLeftUnfinished(qint64 deal, net::Side by);
    // Puts the deal the game ended in into the records: a finished game when the wire settled
    // it, a deal left unfinished by whoever ended the game when it was in play.
    void recordTheEnd(const net::NetEnd& end);
    int playerOf(net::Side side) const;
    // Each side's pairs in the current deal as the protocol counted them.
    std::array<int, 2> pairsOnTheWire() const;
    Seats seatsOfTheGame();
    const char* sideName(net::Side side) const;

    GameSession& m_session;
    QPointer<net::NetMatch> m_match;
    net::Side m_side;
    int m_localPlayer = 1;
    int m_remotePlayer = 2;
    QString m_peerShownName; // the other player's name on this table, kept past the end
    bool m_playing = false;
    bool m_over = false;
    qint64 m_dealToLay = 0; // a deal agreed on the wire, not laid on the table yet
    net::Side m_turnedBy = net::Side::Host;
    std::deque<int> m_remoteCards;  // the other player's cards open here, not yet shown
    bool m_acceptWhenShown = false; // a computer seat takes the offer once the result shows
    qint64 m_shownDeal = 0;         // the last deal whose result this table has shown
};
