// The salted commitment to one entry of a side's secret permutation.
#include "Commitment.h"

#include <QCryptographicHash>

namespace net {

namespace {
constexpr char kDomainTag[] = "pairlore-deal-v1";
} // namespace

QByteArray dealIdOf(const QByteArray& hostNonce, const QByteArray& guestNonce) {
    Q_ASSERT(hostNonce.size() == kNonceSize && guestNonce.size() == kNonceSize);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The host's nonce goes first on both machines; in another order the two sides would compute
    // different identifiers.
    hash.addData(hostNonce);
    hash.addData(guestNonce);
    return hash.result();
}

QByteArray commitmentOf(const QByteArray& dealId, Side side, int key, int value,
                        const QByteArray& salt) {
    Q_ASSERT(dealId.size() == kHashSize && salt.size() == kSaltSize);
    Q_ASSERT(key >= 1 && key <= kCardCount && value >= 1 && value <= kCardCount);
    // Each number fits one byte since it is at most kCardCount. With every field of fixed length,
    // two different sets of inputs cannot run together into the same bytes.
    const char fields[] = {char(side), char(key), char(value)};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size less one leaves out the terminating null.
    hash.addData(QByteArrayView(kDomainTag, sizeof kDomainTag - 1));
    hash.addData(dealId);
    hash.addData(QByteArrayView(fields, sizeof fields));
    hash.addData(salt);
    return hash.result();
}

} // namespace net
