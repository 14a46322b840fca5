#include "TurnEngine.h"

#include "CardNames.h"
#include "CardTable.h"
#include "Dealer.h"
#include "EventClock.h"
#include "GameHost.h"
#include "PlayerNames.h"
#include "Random.h"
#include "TableSurface.h"
#include "TurnObserver.h"

#include <optional>
#include <utility>

namespace {

// Runs a timer's handler unless it is already running further up the stack: a tick that
// arrives inside its own handler's pause is dropped.
class HandlerGuard {
public:
    explicit HandlerGuard(bool& running)
        : m_running(running)
        , m_entered(!running) {
        m_running = true;
    }
    ~HandlerGuard() {
        if (m_entered)
            m_running = false;
    }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;
    bool entered() const { return m_entered; }

private:
    bool& m_running;
    bool m_entered;
};

} // namespace

TurnEngine::TurnEngine(GameHost& host, EventClock& clock, TableSurface& table, SeatsSource seats,
                       Random& random)
    : m_host(host)
    , m_clock(clock)
    , m_table(table)
    , m_seats(std::move(seats))
    , m_random(random) {
}

void TurnEngine::resetTurnFlags() {
    LastTurnMatched = false;
    m_clock.setTimerActive(GameTimer::Timer1, false);
    m_clock.setTimerActive(GameTimer::Timer2, false);
    Busy = false;
    NewGamePending = false;
}

const CardTable& TurnEngine::cards() const {
    return m_table.cards();
}

Seat& TurnEngine::seatToMove() const {
    return *seats()[CurrentPlayer].player;
}

double TurnEngine::delayOf(int slot) const {
    // While a deal is put off, the rest of the turn runs without waiting. The options keep
    // the real delays meanwhile, so the options dialog shows and edits them, and whatever
    // the player sets then is simply in force when the deal comes.
    if (NewGamePending)
        return 0;
    return seats().delay[static_cast<size_t>(slot)];
}

void TurnEngine::NewGame() {
    if (Busy || m_turningOver) {
        // The running turn finishes without waiting; its last step deals.
        NewGamePending = true;
        return;
    }

    NewGamePending = false;
    // A deal that needs the other machine too is laid when both agree, by a later call.
    if (!seats().dealer->lay(m_table.cards()))
        return;
    m_dealAbandoned = false;
    m_pickAfterTurn = 0;
    CurrentPlayer = 1;
    Score[1] = 0;
    Score[2] = 0;
    Turns = 0;
    if (m_observer)
        m_observer->dealt();
    m_host.hideWinner();
    m_clock.setTimerActive(GameTimer::Timer1, false);
    m_clock.setTimerActive(GameTimer::Timer2, false);
    m_table.cards().ResetCardStates();
    m_table.DrawPlayTable(TableDraw::Clear);
    UpdateStatusBar();
    m_host.announce(tr("New deal. %1's Turn").arg(currentName()));
    // A seat that plays by itself opens the game at the next tick; so do the other
    // machine's cards that came while this deal was put off.
    if (!seatToMove().takesPicks())
        m_clock.setTimerActive(GameTimer::Timer1, true);
}

void TurnEngine::abandonDeal() {
    m_dealAbandoned = true;
    NewGame();
}

void TurnEngine::Pause(double seconds) {
    const double end = m_clock.now() + seconds;
    while (m_clock.now() < end)
        m_clock.waitAndServe(end);
}

void TurnEngine::MouseDown(float X, float Y) {
    if (const std::optional<int> card = m_table.LocateCard(X, Y))
        PickCard(*card);
}

void TurnEngine::PickCard(int position) {
    // A pick counts only for a person on the move, with no evaluation or other turn
    // running and fewer than two cards up.
    if (!seatToMove().takesPicks() || Busy)
        return;
    if (m_table.cards().faceUpCount() >= 2)
        return;
    if (position < 1 || position > kPositions || !m_table.cards().isOnTable(position))
        return;
    if (m_turningOver) {
        // The first card is still turning over: this one is picked the moment it is up.
        m_pickAfterTurn = position;
        return;
    }
    const bool waited = showCard(position);
    EvalutePlayTable();
    // What came while the card turned over or its face travelled: a deal goes first (also
    // when the face never came), then a pick; a tick dropped meanwhile comes again for a seat
    // that plays by itself now.
    const int next = std::exchange(m_pickAfterTurn, 0);
    if (Busy || m_turningOver)
        return;
    if (NewGamePending) {
        NewGame();
        return;
    }
    if (!waited)
        return;
    if (!seatToMove().takesPicks())
        m_clock.setTimerActive(GameTimer::Timer1, true);
    else if (next != 0)
        PickCard(next);
}

bool TurnEngine::mayTurn() const {
    return !NewGamePending && m_table.cards().faceUpCount() < 2 &&
           m_table.cards().onTableCount() > 0;
}

void TurnEngine::turnCard(int position) {
    if (position < 1 || position > kPositions || !m_table.cards().isOnTable(position))
        return;
    showCard(position);
    EvalutePlayTable();
}

bool TurnEngine::showCard(int position) {
    CardTable& table = m_table.cards();
    const bool wasFaceDown = table(position, CardFaceDown) != 0;
    if (wasFaceDown) {
        // While the face is on its way the card counts as turning over: a deal and a seat's
        // turn are put off and a pick is kept. A deal put off ends the turn as it stands.
        const bool outer = !m_turningOver;
        m_turningOver = true;
        const std::optional<int> face =
            seats().dealer->reveal(table, position, [this] { return NewGamePending; });
        if (outer)
            m_turningOver = false;
        if (!face)
            return false;
        table.setFace(position, *face);
    }
    m_table.ShowCard(position);
    if (!wasFaceDown)
        return false;
    m_host.playSound(TableSound::CardTurned);
    const bool waited = waitForTurnOver();
    //: %1 is a name, %2 the card turned over ("Queen of Hearts"), already in the form
    //: this sentence needs (the "turned" translations of the card names).
    m_host.announce(
        tr("%1 turns the %2")
            .arg(currentName(), faceName(table(position, CardValue), CardForm::Turned)));
    return waited;
}

bool TurnEngine::waitForTurnOver() {
    const double seconds = NewGamePending ? 0 : m_host.cardTurnSeconds();
    if (!(seconds > 0))
        return false;
    const bool outer = !m_turningOver;
    m_turningOver = true;
    Pause(seconds);
    if (outer)
        m_turningOver = false;
    return true;
}

QString TurnEngine::nameOf(int player) const {
    const SeatPlayer& seat = seats()[player];
    const QString name = isolatedName(seat.name);
    //: This computer's own player in a network game, beside the other machine's player;
    //: %1 is the player's name.
    return seat.you ? tr("%1 (you)").arg(name) : name;
}

QString TurnEngine::currentName() const {
    return nameOf(CurrentPlayer == 1 ? 1 : 2);
}

QString TurnEngine::scoreText(int player) const {
    //: A player's score in the status bar: the player's name, then the score.
    return tr("%1 : %2").arg(nameOf(player), QString::number(Score[static_cast<size_t>(player)]));
}

void TurnEngine::turnUpFaceUpCards(bool matched) {
    // The face-up cards are found again after the pause, not remembered from before it.
    for (int p = 1; p <= kPositions; ++p) {
        if (!m_table.cards().isFaceUpOnTable(p))
            continue;
        if (matched)
            m_table.RemoveCard(p);
        else
            m_table.HideCard(p);
    }
}

void TurnEngine::EvalutePlayTable() {
    std::array<int32_t, 2> faces{};
    int found = 0;
    for (int p = 1; p <= kPositions; ++p) {
        if (m_table.cards().isFaceUpOnTable(p)) {
            if (found < 2)
                faces[static_cast<size_t>(found)] = m_table.cards()(p, CardValue);
            ++found;
        }
    }
    if (found != 2)
        return;

    Busy = true;
    const bool matched = isPair(faces[0], faces[1]);
    Pause(delayOf(matched ? FlipTimeOnMatch : FlipTimeOnNoMatch));
    if (m_dealAbandoned) {
        // The two cards belong to a game that is gone: the next deal takes them away.
        Busy = false;
        NewGame();
        return;
    }
    LastTurnMatched = matched;
    turnUpFaceUpCards(matched);
    if (matched)
        m_host.playSound(TableSound::PairTaken);
    const int scorer = CurrentPlayer;
    UpdateScore();
    if (matched) {
        const QString pair = pairName(rankOf(faces[0]));
        if (m_table.cards().onTableCount() == 0) {
            //: %1 is the rank's "pair taken" name ("Kings"), %2 the score ("Anna : 4").
            m_host.announce(tr("Pair of %1 taken. %2").arg(pair, scoreText(scorer)));
        } else {
            //: %1 is the rank's "pair taken" name ("Kings"), %2 the score ("Anna : 4"), %3 a name.
            m_host.announce(tr("Pair of %1 taken. %2. %3 plays again")
                                .arg(pair, scoreText(scorer), currentName()));
        }
    } else {
        m_host.announce(tr("No match. %1's Turn").arg(currentName()));
    }
    if (m_table.cards().onTableCount() == 0)
        m_host.announce(resultText());
    Busy = false;
    if (NewGamePending)
        NewGame();
}

void TurnEngine::UpdateScore() {
    if (m_observer)
        m_observer->judged(CurrentPlayer, LastTurnMatched);
    ++Turns;
    if (LastTurnMatched)
        Score[static_cast<size_t>(CurrentPlayer)] += kPairPoints;
    else
        CurrentPlayer = static_cast<int16_t>(seats().afterMiss(CurrentPlayer));
    UpdateStatusBar();
    if (!TheGameIsOver())
        m_clock.setTimerActive(GameTimer::Timer1, true);
}

void TurnEngine::UpdateStatusBar() {
    m_host.setPanelText(1, scoreText(1));
    if (alone()) {
        //: The status bar in a game alone: the turns taken so far (a turn is two cards).
        m_host.setPanelText(2, tr("Turns: %1").arg(Turns));
        m_host.setPanelText(3, bestText());
        return;
    }
    m_host.setPanelText(2, tr("%1's Turn").arg(currentName()));
    m_host.setPanelText(3, scoreText(2));
}

QString TurnEngine::bestText() const {
    const int best = bestAlone();
    if (best <= 0)
        //: The status bar in a game alone, before the player has cleared the table alone.
        return tr("Best: none yet");
    //: The status bar in a game alone: the fewest turns the player has cleared the table in.
    return tr("Best: %1 turns").arg(best);
}

bool TurnEngine::TheGameIsOver() {
    if (m_table.cards().onTableCount() > 0)
        return false;
    m_host.setPanelText(2, tr("Please press [F2] if you would like to play another game."));
    // The best this game is measured against is the one before it goes into the records.
    m_bestBefore = alone() ? bestAlone() : 0;
    m_host.showWinner(alone() ? aloneCaption() : winnerCaption());
    m_host.playSound(TableSound::GameWon);
    m_clock.setTimerActive(GameTimer::Timer2, true);
    if (m_observer)
        m_observer->gameOver(Score[1], Score[2]);
    if (alone())
        m_host.setPanelText(3, bestText());
    seats().dealer->gameShown(Score[1], Score[2]);
    return true;
}

QString TurnEngine::winsText(const QString& name) {
    //: The winner's message on the table, on two lines: %1 is the winner's name.
    return tr("Congratulations\r%1 Wins!").arg(name);
}

QString TurnEngine::winnerCaption() const {
    if (Score[1] > Score[2])
        return winsText(nameOf(1));
    if (Score[2] > Score[1])
        return winsText(nameOf(2));
    return tr("A Tie!");
}

QString TurnEngine::aloneCaption() const {
    //: The table's message at the end of a game alone, first line: the turns it took.
    const QString count = tr("Cleared in %1 Turns").arg(Turns);
    // The records keep a person's games alone only: a computer has no best to measure by.
    if (seats().isComputer(1))
        return count;
    QString verdict;
    if (m_bestBefore <= 0)
        //: Second line after the player's first game alone to the end.
        verdict = tr("A Best to Beat!");
    else if (Turns < m_bestBefore)
        verdict = tr("A New Best!");
    else if (Turns == m_bestBefore)
        verdict = tr("As Good as Your Best!");
    else
        //: Second line: the best still stands; %1 is its turns.
        verdict = tr("Your Best: %1 Turns").arg(m_bestBefore);
    return count + QLatin1Char('\r') + verdict;
}

QString TurnEngine::aloneResultText() const {
    // Every number goes in with the name in one step, so nothing in a name is taken for a
    // place marker. A game cleared takes at least 26 turns: the counts are never singular.
    const QString name = nameOf(1);
    const QString turns = QString::number(Turns);
    const QString best = QString::number(m_bestBefore);
    if (seats().isComputer(1))
        //: Said at the end of a game a computer played alone: %1 is its name, %2 the turns.
        return tr("%1 cleared the table in %2 turns.").arg(name, turns);
    if (m_bestBefore <= 0)
        //: Said at the end of a player's first game alone: %1 is the name, %2 the turns.
        return tr("%1 cleared the table in %2 turns, a first best to beat.").arg(name, turns);
    if (Turns < m_bestBefore)
        //: %1 is the name, %2 the turns, %3 the turns of the best that was beaten.
        return tr("%1 cleared the table in %2 turns, a new best! The best was %3.")
            .arg(name, turns, best);
    if (Turns == m_bestBefore)
        //: %1 is the name, %2 the turns, the same as the best.
        return tr("%1 cleared the table in %2 turns, as few as the best.").arg(name, turns);
    //: %1 is the name, %2 the turns, %3 the turns of the best, which still stands.
    return tr("%1 cleared the table in %2 turns. The best is %3.").arg(name, turns, best);
}

QString TurnEngine::resultText() const {
    if (alone())
        return aloneResultText();
    // The spoken result is a sentence of its own rather than the table's two lines joined,
    // so that each language can punctuate it as one.
    QString result;
    if (Score[1] == Score[2])
        result = tr("A Tie!");
    else
        //: The result said aloud, one sentence: %1 is the winner's name. The table shows
        //: the same on two lines ("Congratulations", then "%1 Wins!").
        result = tr("Congratulations, %1 Wins!").arg(nameOf(Score[1] > Score[2] ? 1 : 2));
    return result + QLatin1Char(' ') + scoreText(1) + QStringLiteral(", ") + scoreText(2);
}

void TurnEngine::Timer1Tick() {
    HandlerGuard guard(m_inTimer1);
    if (!guard.entered())
        return;
    m_clock.setTimerActive(GameTimer::Timer1, false);
    // A seat's turn starts only between turns: never inside a running evaluation or turn,
    // and never with two cards already up. Whatever is running then enables Timer1 again
    // when it ends, so the seat's turn still comes.
    if (Busy || m_turningOver || m_table.cards().faceUpCount() >= 2)
        return;
    if (m_table.cards().onTableCount() > 0)
        playSeat();
}

void TurnEngine::moveReady() {
    if (Busy || m_turningOver || m_table.cards().faceUpCount() >= 2 ||
        m_table.cards().onTableCount() == 0)
        return;
    playSeat();
}

void TurnEngine::playSeat() {
    Busy = true;
    seatToMove().play(*this);
    Busy = false;
    if (NewGamePending)
        NewGame();
}

void TurnEngine::Timer2Tick() {
    HandlerGuard guard(m_inTimer2);
    if (!guard.entered())
        return;
    if (!seats().onlyComputers())
        return;
    Pause(delayOf(TimeBetweenComputerMatches));
    if (m_clock.timerActive(GameTimer::Timer2)) {
        NewGame();
        m_clock.setTimerActive(GameTimer::Timer2, false);
    }
}
