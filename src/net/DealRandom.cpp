// The draws of a fair deal.
#include "DealRandom.h"

#include <cstring>
#include <numeric>
#include <utility>

namespace net {

quint32 uniformBelow(QRandomGenerator& generator, quint32 bound) {
    Q_ASSERT(bound > 0);
    // 2^32 mod bound draws at the top would make the low values one draw likelier.
    const quint64 range = quint64(1) << 32;
    const quint64 limit = range - range % bound;
    for (;;) {
        const quint64 draw = generator.generate();
        if (draw < limit)
            return quint32(draw % bound);
    }
}

QList<int> shuffledPermutation(QRandomGenerator& generator, int count) {
    QList<int> values(count);
    std::iota(values.begin(), values.end(), 1);
    for (int i = count - 1; i > 0; --i) {
        const auto j = qsizetype(uniformBelow(generator, quint32(i + 1)));
        std::swap(values[i], values[j]);
    }
    return values;
}

QByteArray randomBytes(QRandomGenerator& generator, int count) {
    QList<quint32> words((count + 3) / 4);
    generator.fillRange(words.data(), words.size());
    QByteArray bytes(count, Qt::Uninitialized);
    std::memcpy(bytes.data(), words.constData(), size_t(count));
    return bytes;
}

} // namespace net
