// One side's secret half of a deal.
#include "FairDeal.h"

#include "Commitment.h"
#include "DealRandom.h"

namespace net {

// The permutation is drawn before the salts, so a seeded generator gives the same half each time.
FairDeal::FairDeal(Side side, const QByteArray& dealId, QRandomGenerator& generator)
    : FairDeal(side, dealId, shuffledPermutation(generator, kCardCount), generator) {
}

FairDeal::FairDeal(Side side, const QByteArray& dealId, const QList<int>& values,
                   QRandomGenerator& generator)
    : m_side(side)
    , m_dealId(dealId)
    , m_values(values) {
    Q_ASSERT(values.size() == kCardCount);
    for (int key = 1; key <= kCardCount; ++key) {
        // Every entry gets its own salt: with only 52 possible values, an unsalted hash could be
        // matched by trying them all.
        m_salts.append(randomBytes(generator, kSaltSize));
        m_commitments.append(
            commitmentOf(m_dealId, m_side, key, m_values[key - 1], m_salts[key - 1]));
    }
}

// Hands out the salt with the value, as the other side needs both to recompute the commitment.
Opening FairDeal::open(int key) const {
    Q_ASSERT(key >= 1 && key <= kCardCount);
    return {key, m_values[key - 1], m_salts[key - 1]};
}

} // namespace net
