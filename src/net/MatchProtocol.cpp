// The conversation of a network game above one deal, on one side.
#include "MatchProtocol.h"

#include "Commitment.h"
#include "DealRandom.h"
#include "PairRule.h"
#include "WireCodec.h"

#include <type_traits>

namespace net {

MatchProtocol::MatchProtocol(Side side, const Hello& ownHello, QRandomGenerator& generator,
                             Sender send, QObject* parent)
    : QObject(parent)
    , m_side(side)
    , m_ownHello(ownHello)
    , m_generator(generator)
    , m_send(std::move(send)) {
    m_ownHello.name = wireName(ownHello.name);
    m_ownHello.program = plainLine(ownHello.program, kProgramLimit);
    if (m_ownHello.program.isEmpty())
        m_ownHello.program = QStringLiteral("unknown");
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { finish(waitEnd(std::get<Wait>(m_deadlineFor))); });
    m_offerHold.setSingleShot(true);
    connect(&m_offerHold, &QTimer::timeout, this, [this] {
        takePeerOffer();
        updateDeadline();
    });
}

void MatchProtocol::setTimings(const NetTimings& timings) {
    m_timings = timings;
}

void MatchProtocol::start() {
    if (m_stage == Stage::Greeting)
        m_send(m_ownHello);
    updateDeadline();
}

void MatchProtocol::stop() {
    m_stage = Stage::Ended;
    m_deadline.stop();
    m_offerHold.stop();
}

void MatchProtocol::receive(const Message& message) {
    if (m_stage == Stage::Ended)
        return;
    if (m_stage == Stage::Greeting && !std::holds_alternative<Hello>(message)) {
        fault(ProtocolFault::NoHello);
        return;
    }
    std::visit(
        [this](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Hello>)
                takeHello(m);
            else if constexpr (std::is_same_v<T, Welcome>)
                takeWelcome(m);
            else if constexpr (std::is_same_v<T, Refuse>)
                takeRefuse(m);
            else if constexpr (std::is_same_v<T, DealStart>)
                takeDealStart(m);
            else if constexpr (std::is_same_v<T, DealAccept>)
                takeDealAccept(m);
            else if constexpr (std::is_same_v<T, Commit>)
                takeCommit(m);
            else if constexpr (std::is_same_v<T, Turn>)
                takeTurn(m);
            else if constexpr (std::is_same_v<T, OpenPlace>)
                takeOpenPlace(m);
            else if constexpr (std::is_same_v<T, OpenSlot>)
                takeOpenSlot(m);
            else if constexpr (std::is_same_v<T, DealOffer>)
                takeDealOffer();
            else if constexpr (std::is_same_v<T, DealAnswer>)
                takeDealAnswer(m);
            // Heartbeat and Bye belong to the connection and never come here.
        },
        message);
    updateDeadline();
}

bool MatchProtocol::accept(const Welcome& delays) {
    if (m_side != Side::Host || m_stage != Stage::Asking)
        return false;
    m_delays = delays;
    m_send(delays);
    startDeal();
    updateDeadline();
    return true;
}

bool MatchProtocol::refuse() {
    if (m_side != Side::Host || m_stage != Stage::Asking)
        return false;
    m_send(Refuse{RefuseReason::Refused});
    finish(endWith(EndReason::Refused));
    return true;
}

bool MatchProtocol::turn(int place) {
    // A side whose offer is out waits for the answer before it plays on.
    if (m_stage != Stage::Playing || m_offers.own ||
        checkTurn(m_side, place) != ProtocolFault::None)
        return false;
    m_send(Turn{m_deal, m_nextSeq, place});
    takeTurnAt(m_side, place);
    updateDeadline();
    return true;
}

bool MatchProtocol::offerDeal() {
    if ((m_stage != Stage::Playing && m_stage != Stage::DealOver) || m_offers.queued ||
        m_offers.own || m_offers.peer || m_offers.agreed)
        return false;
    m_offers.queued = true;
    sendQueuedOffer();
    updateDeadline();
    return true;
}

bool MatchProtocol::mayOffer() const {
    return m_stage == Stage::DealOver ||
           (m_stage == Stage::Playing && m_toPlay == m_side && !opening());
}

void MatchProtocol::sendQueuedOffer() {
    // An offer of the other side still held back meets ours when it is taken.
    if (!m_offers.queued || m_offers.peerHeld || !mayOffer())
        return;
    m_offers.queued = false;
    m_offers.own = true;
    m_send(DealOffer{});
}

bool MatchProtocol::answerOffer(bool accept) {
    if (!m_offers.peer || m_stage == Stage::Ended)
        return false;
    m_offers.peer = false;
    m_send(DealAnswer{accept});
    if (accept)
        agree(otherSide(m_side));
    updateDeadline();
    return true;
}

void MatchProtocol::agree(Side offeredBy) {
    if (m_stage == Stage::Playing)
        emit dealLeftUnfinished(m_deal, offeredBy);
    if (m_stage == Stage::Ended)
        return;
    m_offers = {};
    m_offers.agreed = true;
    if (m_side == Side::Host)
        startDeal();
}

Wait MatchProtocol::waitingFor() const {
    switch (m_stage) {
    case Stage::Greeting:
        return Wait::Hello;
    case Stage::Asking:
        // A person decides; the guest bounds its own wait for the answer (NetGuest).
        return Wait::None;
    case Stage::Dealing:
        // The host waits for the guest's DealAccept, then its commitments; the guest for the
        // host's DealStart, then its commitments.
        return m_side == Side::Guest && !m_dealState ? Wait::Deal : Wait::Commitments;
    case Stage::Playing:
        // Our own half of a card always goes out at once: a card being opened waits for the
        // other side's.
        if (opening())
            return Wait::Opening;
        [[fallthrough]];
    case Stage::DealOver:
        return m_side == Side::Guest && m_offers.agreed ? Wait::Deal : Wait::None;
    case Stage::Ended:
        break;
    }
    return Wait::None;
}

void MatchProtocol::updateDeadline() {
    const Wait wait = m_stage == Stage::Ended ? Wait::None : waitingFor();
    const std::tuple<Wait, qint64, qint64> waitFor{wait, m_deal,
                                                   wait == Wait::Opening ? m_openingSeq : 0};
    if (waitFor == m_deadlineFor && (wait == Wait::None || m_deadline.isActive()))
        return;
    m_deadlineFor = waitFor;
    if (wait == Wait::None) {
        m_deadline.stop();
        return;
    }
    m_deadline.start(wait == Wait::Hello ? m_timings.hello : m_timings.reply);
}

bool MatchProtocol::onTable(int place) const {
    return place >= 1 && place <= kCardCount && !m_taken[place];
}

std::optional<int> MatchProtocol::cardAt(int place) const {
    if (!m_dealState)
        return std::nullopt;
    return m_dealState->cardAt(place);
}

void MatchProtocol::takeHello(const Hello& hello) {
    if (m_stage != Stage::Greeting) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    m_peerHello = hello;
    if (hello.major != kProtocolMajor) {
        if (m_side == Side::Host)
            m_send(Refuse{RefuseReason::Version});
        finish(endWith(EndReason::Version, QStringLiteral("protocol %1.%2 of %3, ours is %4.%5")
                                               .arg(hello.major)
                                               .arg(hello.minor)
                                               .arg(hello.program)
                                               .arg(kProtocolMajor)
                                               .arg(kProtocolMinor)));
        return;
    }
    m_stage = Stage::Asking;
    // The host's player may take its time; the guest's wait is its own (NetGuest).
    m_deadline.stop();
    m_deadlineFor = {Wait::None, 0, 0};
    emit peerGreeted(hello);
}

void MatchProtocol::takeWelcome(const Welcome& welcome) {
    if (m_side != Side::Guest || m_stage != Stage::Asking) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    m_delays = welcome;
    m_stage = Stage::Dealing;
    emit welcomed(welcome);
}

void MatchProtocol::takeRefuse(const Refuse& refuse) {
    if (m_side != Side::Guest || m_stage != Stage::Asking) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    switch (refuse.reason) {
    case RefuseReason::Refused:
        finish(endWith(EndReason::Refused));
        return;
    case RefuseReason::Busy:
        finish(endWith(EndReason::Busy));
        return;
    case RefuseReason::Version:
        finish(endWith(EndReason::Version));
        return;
    case RefuseReason::Ticket:
        finish(endWith(EndReason::Ticket));
        return;
    }
}

void MatchProtocol::startDeal() {
    ++m_deal;
    m_offers = {};
    m_offerHold.stop();
    m_dealInPlay = false;
    m_dealSettled = false;
    m_dealClock.start();
    m_hostNonce = randomBytes(m_generator, kNonceSize);
    m_guestNonce.clear();
    m_dealState.reset();
    m_stage = Stage::Dealing;
    m_send(DealStart{m_deal, m_hostNonce});
}

void MatchProtocol::takeDealStart(const DealStart& start) {
    const bool first = m_stage == Stage::Dealing && m_deal == 0;
    const bool agreed =
        (m_stage == Stage::Playing || m_stage == Stage::DealOver) && m_offers.agreed;
    if (m_side != Side::Guest || !(first || agreed)) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    if (start.deal != m_deal + 1) {
        fault(ProtocolFault::WrongDeal);
        return;
    }
    m_deal = start.deal;
    m_offers = {};
    m_offerHold.stop();
    m_dealInPlay = false;
    m_dealSettled = false;
    m_dealClock.start();
    m_hostNonce = start.nonce;
    m_guestNonce = randomBytes(m_generator, kNonceSize);
    m_stage = Stage::Dealing;
    m_send(DealAccept{m_deal, m_guestNonce});
    makeHalf();
}

void MatchProtocol::takeDealAccept(const DealAccept& accept) {
    if (m_side != Side::Host || m_stage != Stage::Dealing || m_dealState) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    if (!checkDeal(accept.deal))
        return;
    m_guestNonce = accept.nonce;
    makeHalf();
    m_send(Commit{m_deal, Side::Host, m_dealState->ownCommitments()});
}

void MatchProtocol::makeHalf() {
    const QByteArray dealId = dealIdOf(m_hostNonce, m_guestNonce);
    m_dealState = std::make_unique<DealState>(m_makeHalf ? m_makeHalf(m_side, dealId)
                                                         : FairDeal(m_side, dealId, m_generator),
                                              slotsSide());
    m_nextSeq = 0;
    m_toPlay = Side::Host;
    m_openingPlace = 0;
    m_faceUp = 0;
    m_taken = {};
    m_takenCount = 0;
    m_scores = {};
}

void MatchProtocol::takeCommit(const Commit& commit) {
    if (!m_dealState || m_stage == Stage::Asking) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    if (!checkDeal(commit.deal))
        return;
    if (const DealFault dealFault = m_dealState->takePeerCommitments(commit.side, commit.hashes);
        dealFault != DealFault::None) {
        fault(ProtocolFault::Deal, dealFault);
        return;
    }
    if (m_side == Side::Guest)
        m_send(Commit{m_deal, Side::Guest, m_dealState->ownCommitments()});
    m_stage = Stage::Playing;
    m_dealInPlay = true;
    emit dealStarted(m_deal);
}

ProtocolFault MatchProtocol::checkTurn(Side by, int place) const {
    if (by != m_toPlay)
        return ProtocolFault::NotYourTurn;
    if (opening())
        return ProtocolFault::TooEarly;
    if (!onTable(place))
        return ProtocolFault::PlaceNotOnTable;
    if (place == m_faceUp)
        return ProtocolFault::PlaceFaceUp;
    return ProtocolFault::None;
}

void MatchProtocol::takeTurn(const Turn& turn) {
    if (m_stage != Stage::Playing) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    if (!checkDeal(turn.deal))
        return;
    ProtocolFault turnFault = checkTurn(otherSide(m_side), turn.place);
    // A side that offered a new deal waits for the answer before it plays on.
    if (turnFault == ProtocolFault::None && (m_offers.peer || m_offers.peerHeld))
        turnFault = ProtocolFault::OfferOpen;
    // Out of turn or too early says more than the number that follows from it.
    if (turnFault == ProtocolFault::None && turn.seq != m_nextSeq)
        turnFault = ProtocolFault::WrongSequence;
    if (turnFault != ProtocolFault::None) {
        fault(turnFault);
        return;
    }
    takeTurnAt(otherSide(m_side), turn.place);
}

void MatchProtocol::takeTurnAt(Side by, int place) {
    m_openingPlace = place;
    m_openingSeq = m_nextSeq++;
    m_openingBy = by;
    emit cardTurned(place, by);
    if (m_stage != Stage::Playing)
        return;
    // A card seen before in this deal is open on both sides already: nothing to send. The
    // places half is opened at once; the slots half when the places half's opening is in.
    if (m_dealState->cardAt(place))
        cardIsOpen();
    else if (holdsPlaces())
        openOwnHalf();
}

void MatchProtocol::openOwnHalf() {
    const std::optional<Opening> own = m_dealState->openOwn(m_openingPlace);
    if (!own) {
        // Cannot happen after the checks above; ending beats waiting for an opening forever.
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    if (holdsPlaces()) {
        m_send(OpenPlace{m_deal, m_openingSeq, m_openingPlace, own->value, own->salt});
        return;
    }
    m_send(OpenSlot{m_deal, m_openingSeq, own->key, own->value - 1, own->salt});
    cardIsOpen();
}

void MatchProtocol::takeOpenPlace(const OpenPlace& open) {
    // The places half comes to the side with the slots half, which then opens its own.
    if (acceptOpening(slotsSide(), open.deal, open.seq, {open.place, open.slot, open.salt}))
        openOwnHalf();
}

void MatchProtocol::takeOpenSlot(const OpenSlot& open) {
    // The slots half comes to the side with the places half, whose own half is out already:
    // the card is open.
    if (acceptOpening(otherSide(slotsSide()), open.deal, open.seq,
                      {open.slot, open.card + 1, open.salt}))
        cardIsOpen();
}

bool MatchProtocol::acceptOpening(Side receiver, qint64 deal, qint64 seq, const Opening& opening) {
    // An opening from the side that does not hold that half in this deal is out of order.
    if (m_side != receiver || m_stage != Stage::Playing) {
        fault(ProtocolFault::UnexpectedMessage);
        return false;
    }
    if (!checkDeal(deal))
        return false;
    if (!this->opening()) {
        fault(ProtocolFault::Deal, DealFault::NotAskedFor);
        return false;
    }
    if (seq != m_openingSeq) {
        fault(ProtocolFault::WrongSequence);
        return false;
    }
    if (const DealFault dealFault = m_dealState->takePeerOpening(m_openingPlace, opening);
        dealFault != DealFault::None) {
        fault(ProtocolFault::Deal, dealFault);
        return false;
    }
    return true;
}

void MatchProtocol::cardIsOpen() {
    const int place = m_openingPlace;
    const int card = *m_dealState->cardAt(place);
    const Side by = m_openingBy;
    m_openingPlace = 0;
    if (m_faceUp == 0) {
        m_faceUp = place;
        emit cardOpened(place, card);
        return;
    }
    // The second card: the turn is judged at once on both sides; how long the two cards stay
    // in view is the window's business.
    const int first = m_faceUp;
    m_faceUp = 0;
    const bool pair = isPair(*m_dealState->cardAt(first), card);
    if (pair) {
        m_taken[first] = m_taken[place] = true;
        m_takenCount += 2;
        m_scores[by == Side::Host ? 0 : 1] += kPairPoints;
        if (m_takenCount == kCardCount) {
            m_stage = Stage::DealOver;
            m_dealInPlay = false;
            m_dealSettled = true;
        }
    } else {
        m_toPlay = otherSide(by);
    }
    emit cardOpened(place, card);
    if (m_stage == Stage::Ended)
        return;
    if (pair)
        emit pairTaken(first, place, by);
    else
        emit pairMissed(first, place, by);
    if (m_stage == Stage::DealOver)
        emit dealOver(m_scores[0], m_scores[1]);
    sendQueuedOffer();
}

void MatchProtocol::takeDealOffer() {
    if ((m_stage != Stage::Playing && m_stage != Stage::DealOver) || m_offers.peer ||
        m_offers.peerHeld || m_offers.agreed) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    // While a deal is played only the side to play offers, between two openings: an honest side
    // that offers so is seen so here too, as every opening it took part in came before its
    // offer.
    if (m_stage == Stage::Playing && m_toPlay == m_side) {
        fault(ProtocolFault::OfferOutOfTurn);
        return;
    }
    if (m_stage == Stage::Playing && opening()) {
        fault(ProtocolFault::OfferDuringOpening);
        return;
    }
    if (m_offers.own) {
        // Offers that cross, once the deal is over, agree: the host starts the deal, the guest
        // waits for it.
        m_offers.own = false;
        emit offerAnswered(true);
        if (m_stage != Stage::Ended)
            agree(m_side);
        return;
    }
    // No deal replaced sooner than the pace allows: the other side cannot make deals faster
    // than a table shows them.
    const qint64 early = m_timings.dealPace.count() - m_dealClock.elapsed();
    if (early > 0) {
        m_offers.peerHeld = true;
        m_offerHold.start(std::chrono::milliseconds(early));
        return;
    }
    takePeerOffer();
}

void MatchProtocol::takePeerOffer() {
    if (m_stage == Stage::Ended)
        return;
    m_offers.peerHeld = false;
    m_offers.peer = true;
    if (m_offers.queued) {
        // Our player wants a new deal too: the two agree.
        m_offers.queued = false;
        emit offerAnswered(true);
        answerOffer(true);
        return;
    }
    emit dealOffered();
}

void MatchProtocol::takeDealAnswer(const DealAnswer& answer) {
    if (!m_offers.own) {
        fault(ProtocolFault::UnexpectedMessage);
        return;
    }
    m_offers.own = false;
    emit offerAnswered(answer.accept);
    if (answer.accept && m_stage != Stage::Ended)
        agree(m_side);
}

bool MatchProtocol::checkDeal(qint64 deal) {
    if (deal == m_deal)
        return true;
    fault(ProtocolFault::WrongDeal);
    return false;
}

void MatchProtocol::fault(ProtocolFault fault, DealFault dealFault) {
    finish(ruleEnd(fault, dealFault));
}

void MatchProtocol::finish(const NetEnd& end) {
    if (m_stage == Stage::Ended)
        return;
    stop();
    emit ended(end);
}

} // namespace net
