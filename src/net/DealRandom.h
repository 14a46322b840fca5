// The draws of a fair deal: unbiased numbers below a bound, a Fisher-Yates permutation and
// random bytes, all from a generator handed in. The program hands in QRandomGenerator::system()
// and gets the kernel's generator (getrandom) for it; tests hand in a seeded one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace net {

// Whether draws from generator come from the kernel's generator: true for
// QRandomGenerator::system(), whose own source is the processor's instruction where there is one
// (RDSEED, RDRAND), a single source nobody outside the chip can check; the kernel mixes it with
// its others. Any other generator is drawn from as it is.
bool drawsFromKernel(const QRandomGenerator& generator);

// Fills bytes from the kernel's generator (getrandom(2), waiting until the kernel has gathered
// enough entropy once after boot); aborts the program if the kernel cannot give them, as there is
// no fair deal without them.
void fillFromKernel(void* bytes, qsizetype count);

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
