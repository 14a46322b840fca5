// One side's secret half of a deal: its permutation, a fresh salt per entry, the 52
// commitments it sends before play and the opening of one entry when a card is turned.
#pragma once

#include "NetProtocol.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace net {

// One opened entry: the key (a place of the places half, a slot of the slots half), the value it
// leads to (a slot, or a card + 1) and the salt that makes the commitment check out.
struct Opening {
    int key = 0;
    int value = 0;
    QByteArray salt;
    friend bool operator==(const Opening&, const Opening&) = default;
};

class FairDeal {
public:
    // A half drawn from the generator: a Fisher-Yates permutation of 1..52 and 52 salts.
    FairDeal(Side side, const QByteArray& dealId, QRandomGenerator& generator);
    // A half with the given values (entry i for key i + 1) and salts from the generator.
    // Nothing checks that the values form a permutation: tests play a dishonest side with it.
    FairDeal(Side side, const QByteArray& dealId, const QList<int>& values,
             QRandomGenerator& generator);

    Side side() const { return m_side; }
    const QByteArray& dealId() const { return m_dealId; }
    // The commitments to entries 1..52, in key order.
    const QList<QByteArray>& commitments() const { return m_commitments; }
    // The opening of the entry for key (1..52).
    Opening open(int key) const;

private:
    Side m_side;
    QByteArray m_dealId;
    QList<int> m_values;
    QList<QByteArray> m_salts;
    QList<QByteArray> m_commitments;
};

} // namespace net
