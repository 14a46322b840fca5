// Players for the network game's tests and bench: a side that turns cards at random among the
// legal moves (from a seeded generator, so a seed replays its choices), and the record of what
// one side saw, to compare the two sides afterwards.
#pragma once

#include "MatchProtocol.h"
#include "NetEnd.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

#include <functional>

namespace net::testing {

// A computer's hello from a test program.
inline Hello computerHello(const QString& name, const QString& program = QStringLiteral("test")) {
    Hello hello;
    hello.program = program;
    hello.name = name;
    hello.kind = PeerKind::Computer;
    return hello;
}

// Deadlines short enough for a test over loopback, long enough for a loaded machine.
inline NetTimings quickSocketTimings() {
    NetTimings timings;
    timings.heartbeat = std::chrono::milliseconds(100);
    timings.silence = std::chrono::milliseconds(1500);
    timings.connect = std::chrono::milliseconds(5000);
    timings.addressTry = std::chrono::milliseconds(2000);
    timings.answer = std::chrono::milliseconds(5000);
    timings.closing = std::chrono::milliseconds(500);
    timings.hello = std::chrono::milliseconds(1000);
    // Longer than the silence: a peer that falls silent is found silent, not late.
    timings.reply = std::chrono::milliseconds(2000);
    timings.dealPace = std::chrono::milliseconds(200);
    return timings;
}

// What one side saw of one deal, in the order it saw it.
struct DealRecord {
    qint64 deal = 0;
    QList<std::pair<int, int>> opened; // (place, card) of every card turned
    int pairs = 0;
    int scoreHost = -1;
    int scoreGuest = -1;
    bool complete = false;     // every entry of both halves was opened and checked
    bool knewFaceDown = false; // a face-down card was known before it was turned
};

// Plays one side at random: on its turn it turns a card that is on the table and not face up.
// It moves after the protocol's signals come back to the event loop, never inside them.
class RandomMover : public QObject {
    Q_OBJECT
public:
    RandomMover(MatchProtocol* protocol, quint32 seed, QObject* parent = nullptr)
        : QObject(parent)
        , m_protocol(protocol)
        , m_generator(seed) {
        const auto queued = Qt::QueuedConnection;
        connect(protocol, &MatchProtocol::dealStarted, this, &RandomMover::startRecord);
        connect(protocol, &MatchProtocol::dealStarted, this, &RandomMover::step, queued);
        connect(protocol, &MatchProtocol::cardOpened, this, &RandomMover::step, queued);
        connect(protocol, &MatchProtocol::pairMissed, this, &RandomMover::step, queued);
        connect(protocol, &MatchProtocol::pairTaken, this, &RandomMover::step, queued);
        // A side that offered a new deal plays on once the answer is no.
        connect(protocol, &MatchProtocol::offerAnswered, this, &RandomMover::step, queued);
        connect(protocol, &MatchProtocol::cardTurned, this, &RandomMover::checkFaceDown);
        connect(protocol, &MatchProtocol::cardOpened, this, [this](int place, int card) {
            m_records.last().opened.append({place, card});
        });
        connect(protocol, &MatchProtocol::pairTaken, this, [this] { ++m_records.last().pairs; });
        connect(protocol, &MatchProtocol::dealOver, this, [this](int host, int guest) {
            DealRecord& record = m_records.last();
            record.scoreHost = host;
            record.scoreGuest = guest;
            record.complete = m_protocol->dealState() && m_protocol->dealState()->complete();
        });
    }

    // Called before each move this side makes; returns true when it did something else instead.
    std::function<bool(MatchProtocol&)> cheat;
    // Called whenever this side turned a card (for the bench's clock).
    std::function<void(int place)> turned;

    const QList<DealRecord>& records() const { return m_records; }
    int moves() const { return m_moves; }

    void step() {
        if (!m_protocol || !m_protocol->ownTurn() || m_protocol->opening())
            return;
        if (cheat && cheat(*m_protocol))
            return;
        QList<int> choices;
        for (int place = 1; place <= kCardCount; ++place) {
            if (m_protocol->onTable(place) && place != m_protocol->faceUpPlace())
                choices.append(place);
        }
        if (choices.isEmpty())
            return;
        const int place = choices[qsizetype(m_generator.bounded(quint32(choices.size())))];
        if (turned)
            turned(place);
        if (m_protocol->turn(place))
            ++m_moves;
    }

private:
    void startRecord(qint64 deal) {
        m_records.append(DealRecord{});
        m_records.last().deal = deal;
    }

    // No place that was never open in this deal has a known card on this side, the card just
    // turned included: its halves are opened after this signal.
    void checkFaceDown() {
        if (!m_protocol || m_records.isEmpty())
            return;
        QList<bool> seen(kCardCount + 1, false);
        for (const auto& [place, card] : m_records.last().opened)
            seen[place] = true;
        for (int place = 1; place <= kCardCount; ++place) {
            if (!seen[place] && m_protocol->cardAt(place))
                m_records.last().knewFaceDown = true;
        }
    }

    QPointer<MatchProtocol> m_protocol; // deleted with its game, before this player
    QRandomGenerator m_generator;
    QList<DealRecord> m_records;
    int m_moves = 0;
};

} // namespace net::testing
