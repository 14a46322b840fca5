// The conversation of a network game above one deal's fair-deal checks, on one side, with no
// socket: the hellos, the host's welcome or refusal, the deals in order (DealStart, DealAccept,
// both sets of commitments), the turns and their openings, the pairs and the scores, and a new
// deal only when both sides agree, no faster than the deal pace. It takes the other side's
// messages and the local player's moves, sends what the protocol asks through a function handed
// in, and ends on the first message an honest program would not send, or when something the
// other program must answer at once does not come in time. docs/network-protocol.md describes
// the conversation.
#pragma once

#include "DealState.h"
#include "FairDeal.h"
#include "NetEnd.h"
#include "WireMessages.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace net {

class MatchProtocol : public QObject {
    Q_OBJECT
public:
    using Sender = std::function<void(const Message&)>;
    // Draws this side's secret half of a deal; tests hand in dishonest ones.
    using HalfMaker = std::function<FairDeal(Side side, const QByteArray& dealId)>;

    enum class Stage {
        Greeting, // our hello is out, the other side's is not in yet
        Asking,   // host: the guest asks to play, our player decides; guest: waits for the answer
        Dealing,  // a deal is being set up: DealStart, DealAccept, the commitments
        Playing,  // cards are turned
        DealOver, // every pair is off the table
        Ended,
    };

    // generator draws nonces and, unless a HalfMaker is set, the secret half of every deal.
    // The hello goes out with its name and program made plain (wireName, plainLine), so the
    // other side never refuses it for them.
    MatchProtocol(Side side, const Hello& ownHello, QRandomGenerator& generator, Sender send,
                  QObject* parent = nullptr);

    void setHalfMaker(HalfMaker makeHalf) { m_makeHalf = std::move(makeHalf); }
    // The deadlines (hello, reply) and the deal pace; NetTimings{} until set.
    void setTimings(const NetTimings& timings);

    // Sends our hello; call once, when the connection is up.
    void start();
    // A message from the other side (never a heartbeat or a bye: the connection keeps those).
    void receive(const Message& message);
    // The connection ended: nothing more is sent or taken.
    void stop();

    // Host: takes the guest who asked, with the delays that govern the game, and starts the
    // first deal. False unless a guest is asking.
    bool accept(const Welcome& delays);
    // Host: refuses the guest who asked; the game ends.
    bool refuse();

    // The local player turns the card at place (1..52). False when the move is not ours to
    // make now: not our turn, a card still being opened, an empty or face-up place, our own
    // offer of a new deal waiting for its answer.
    bool turn(int place);
    // F2: offers a new deal to the other side. False while an offer is open (ours or the other
    // side's) or a deal is being set up. While a deal is played only the side to play may offer,
    // with no card being opened: at any other moment the offer waits and goes out at the first
    // moment it may (true all the same). Once it is out this side turns no card (turn() is
    // false) until offerAnswered.
    bool offerDeal();
    // Answers the other side's offer (dealOffered); an accepted offer starts a new deal.
    bool answerOffer(bool accept);

    Side side() const { return m_side; }
    Stage stage() const { return m_stage; }
    const Hello& ownHello() const { return m_ownHello; }
    const Hello& peerHello() const { return m_peerHello; }
    const Welcome& delays() const { return m_delays; }
    qint64 deal() const { return m_deal; }
    qint64 nextSeq() const { return m_nextSeq; }
    Side toPlay() const { return m_toPlay; }
    bool ownTurn() const { return m_stage == Stage::Playing && m_toPlay == m_side; }
    // A card is turned and not yet open on this side.
    bool opening() const { return m_openingPlace != 0; }
    // The side holding the slots half of the current deal: it knows each card one message
    // before the other side (the host in odd deals, the guest in even ones).
    Side slotsSide() const { return slotsSideOf(m_deal); }
    // Our offer of a new deal is out, or waits for the moment it may go out.
    bool ownOfferOpen() const { return m_offers.own || m_offers.queued; }
    // What we wait for from the other side with a deadline now (None: nothing, or a person).
    Wait waitingFor() const;
    // The current deal is played (both sets of commitments were in) and not over: if the game
    // ends now, the deal is left unfinished (endedBy says by whom). Kept once the game ended.
    bool dealInPlay() const { return m_dealInPlay; }
    // Every pair of the current deal is off: its scores are final, whatever happens next, and
    // the deal is a finished game even if the game ends before the table has shown it. Kept once
    // the game ended, with the scores.
    bool dealSettled() const { return m_dealSettled; }
    int faceUpPlace() const { return m_faceUp; } // the first card of the turn, 0 when none
    bool onTable(int place) const;
    int score(Side side) const { return side == Side::Host ? m_scores[0] : m_scores[1]; }
    // The face (0..51) at place once both halves are open, as the deal's own record says.
    std::optional<int> cardAt(int place) const;
    // The current deal's checks, for tests: null before the first commitments.
    const DealState* dealState() const { return m_dealState.get(); }

signals:
    // The other side's hello: on the host, the guest asks to play (answer with accept or
    // refuse); on the guest, the host's name and program.
    void peerGreeted(const net::Hello& hello);
    // Guest: the host took us; its delays govern the game.
    void welcomed(const net::Welcome& delays);
    // Both sets of commitments are in: the deal is on, Player One (the host) to play.
    void dealStarted(qint64 deal);
    // A card is turned (by either side) and is being opened.
    void cardTurned(int place, net::Side by);
    // Both halves of a turned card are open: its face is known on this side.
    void cardOpened(int place, int card);
    // The turn's two cards pair: taken off, +2, the same side plays again.
    void pairTaken(int first, int second, net::Side by);
    // The turn's two cards differ: turned back, the other side plays.
    void pairMissed(int first, int second, net::Side by);
    // The last pair is off.
    void dealOver(int hostScore, int guestScore);
    // The other side asks for a new deal (F2); answer with answerOffer. Never sooner than the
    // deal pace after the current deal started.
    void dealOffered();
    // The other side answered our offer (true also when offers crossed and so agreed).
    void offerAnswered(bool accepted);
    // Both agreed on a new deal while `deal` was still played: it is left unfinished by `by`,
    // the side whose offer it was. The scores are still the deal's when this comes; the next
    // deal starts after it.
    void dealLeftUnfinished(qint64 deal, net::Side by);
    // The game is over for the reason given; the connection closes after this.
    void ended(const net::NetEnd& end);

private:
    struct Offers {
        bool queued = false;   // our player offered; the offer goes out when it may
        bool own = false;      // we offered, no answer yet
        bool peerHeld = false; // the other side offered, sooner than the deal pace allows
        bool peer = false;     // the other side offered, we have not answered
        bool agreed = false;   // both want a new deal; the host starts it
    };

    void takeHello(const Hello& hello);
    void takeWelcome(const Welcome& welcome);
    void takeRefuse(const Refuse& refuse);
    void takeDealStart(const DealStart& start);
    void takeDealAccept(const DealAccept& accept);
    void takeCommit(const Commit& commit);
    void takeTurn(const Turn& turn);
    void takeOpenPlace(const OpenPlace& open);
    void takeOpenSlot(const OpenSlot& open);
    // Checks an opening of the card being opened, sent to `receiver`: the stage, the deal,
    // the turn's number and the deal's own checks. False once the game has ended over it.
    bool acceptOpening(Side receiver, qint64 deal, qint64 seq, const Opening& opening);
    void takeDealOffer();
    void takePeerOffer();
    void takeDealAnswer(const DealAnswer& answer);
    // Our offer may go out now: the deal is over, or we are to play and no card is being opened.
    bool mayOffer() const;
    void sendQueuedOffer();
    // Both want a new deal, the offer being offeredBy's.
    void agree(Side offeredBy);
    // Starts, restarts or stops the deadline after anything that may change what we wait for.
    void updateDeadline();

    void startDeal();
    void makeHalf();
    void beginPlay();
    // Checks whether a card may be turned at place by side now.
    ProtocolFault checkTurn(Side by, int place) const;
    void takeTurnAt(Side by, int place);
    void openOwnHalf();
    void cardIsOpen();
    bool holdsPlaces() const { return slotsSide() != m_side; }
    bool checkDeal(qint64 deal);
    void fault(ProtocolFault fault, DealFault dealFault = DealFault::None);
    void finish(const NetEnd& end);

    Side m_side;
    Hello m_ownHello;
    Hello m_peerHello;
    QRandomGenerator& m_generator;
    Sender m_send;
    HalfMaker m_makeHalf;
    Stage m_stage = Stage::Greeting;
    Welcome m_delays;
    NetTimings m_timings;
    QTimer m_deadline;
    // What the running deadline waits for: the kind, and the deal and turn it belongs to.
    std::tuple<Wait, qint64, qint64> m_deadlineFor{Wait::None, 0, 0};
    QTimer m_offerHold;        // the other side's early offer, until the deal pace allows it
    QElapsedTimer m_dealClock; // since the current deal started

    qint64 m_deal = 0; // the current deal's number, 1 for the first
    bool m_dealInPlay = false;
    bool m_dealSettled = false;
    QByteArray m_hostNonce;
    QByteArray m_guestNonce;
    bool m_ownCommitSent = false;
    std::unique_ptr<DealState> m_dealState;

    qint64 m_nextSeq = 0;
    Side m_toPlay = Side::Host;
    int m_openingPlace = 0; // the card being opened, 0 when none
    qint64 m_openingSeq = 0;
    Side m_openingBy = Side::Host;
    int m_faceUp = 0;                           // the turn's first card, open and face up
    std::array<bool, kCardCount + 1> m_taken{}; // places whose pair is off, 1..52
    int m_takenCount = 0;
    std::array<int, 2> m_scores{};
    Offers m_offers;
};

} // namespace net
