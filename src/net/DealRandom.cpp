// The draws of a fair deal.
#include "DealRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <utility>

namespace net {

namespace {

// One 32-bit word from the generator, or from the kernel for the system generator.
quint32 word(QRandomGenerator& generator) {
    if (!drawsFromKernel(generator))
        return generator.generate();
    quint32 value = 0;
    fillFromKernel(&value, sizeof value);
    return value;
}

} // namespace

bool drawsFromKernel(const QRandomGenerator& generator) {
    // Compares addresses, not contents: only the one system object counts, and a seeded generator
    // keeps its repeatable sequence.
    return &generator == QRandomGenerator::system();
}

void fillFromKernel(void* bytes, qsizetype count) {
    auto* out = static_cast<char*>(bytes);
    while (count > 0) {
        const ssize_t got = getrandom(out, size_t(count), 0);
        if (got < 0) {
            // A signal interrupted the call before any byte came, so it is simply made again.
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "pairlore: the kernel's random generator failed: %s\n",
                         std::strerror(errno));
            std::abort();
        }
        // The kernel may deliver fewer bytes than asked for, so the loop moves on by what came and
        // asks for the rest.
        out += got;
        count -= got;
    }
}

quint32 uniformBelow(QRandomGenerator& generator, quint32 bound) {
    Q_ASSERT(bound > 0);
    // 2^32 mod bound draws at the top would make the low values one draw likelier.
    const quint64 range = quint64(1) << 32;
    // For bound 52 the remainder is 48, so the limit is 4294967248 and the top 48 draws are
    // repeated. A power of two leaves no remainder and the limit is 2^32 itself, which needs the
    // 64-bit type.
    const quint64 limit = range - range % bound;
    for (;;) {
        const quint64 draw = word(generator);
        if (draw < limit)
            return quint32(draw % bound);
    }
}

QList<int> shuffledPermutation(QRandomGenerator& generator, int count) {
    QList<int> values(count);
    std::iota(values.begin(), values.end(), 1);
    for (int i = count - 1; i > 0; --i) {
        // The bound is i + 1 so that an entry may stay where it is; leaving i out would make some
        // permutations impossible.
        const auto j = qsizetype(uniformBelow(generator, quint32(i + 1)));
        std::swap(values[i], values[j]);
    }
    return values;
}

QByteArray randomBytes(QRandomGenerator& generator, int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    if (drawsFromKernel(generator)) {
        fillFromKernel(bytes.data(), count);
        return bytes;
    }
    // Rounds up to whole words: 5 bytes take 2 words, and the 3 spare bytes are dropped by the
    // copy.
    QList<quint32> words((count + 3) / 4);
    generator.fillRange(words.data(), words.size());
    std::memcpy(bytes.data(), words.constData(), size_t(count));
    return bytes;
}

} // namespace net
