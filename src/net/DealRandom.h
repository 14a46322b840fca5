// The draws of a fair deal: unbiased numbers below a bound, a Fisher-Yates permutation and
// random bytes, all from a generator handed in (the system's in the program, a seeded one in
// tests).
#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace net {

// A uniform number in [0, bound) for 0 < bound: draws above the largest multiple of bound
// below 2^32 are drawn again, so no value is favoured (QRandomGenerator::bounded() scales
// without rejecting, which favours some values by up to bound / 2^32).
quint32 uniformBelow(QRandomGenerator& generator, quint32 bound);

// A uniform permutation of 1..count by a Fisher-Yates shuffle: entry i (0-based) holds the
// value for key i + 1.
QList<int> shuffledPermutation(QRandomGenerator& generator, int count);

// count random bytes.
QByteArray randomBytes(QRandomGenerator& generator, int count);

} // namespace net
