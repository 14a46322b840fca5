// The salted commitment to one entry of a side's secret permutation, and the deal's
// identifier that binds every commitment to one deal.
#pragma once

#include "NetProtocol.h"

#include <QByteArray>

namespace net {

// SHA-256(hostNonce || guestNonce): both nonces are kNonceSize bytes.
QByteArray dealIdOf(const QByteArray& hostNonce, const QByteArray& guestNonce);

// SHA-256("pairlore-deal-v1" || dealId || side || key || value || salt), every field of fixed
// length: dealId kHashSize bytes, side one byte ('H' or 'G'), key and value one byte each
// (1..kCardCount), salt kSaltSize bytes.
QByteArray commitmentOf(const QByteArray& dealId, Side side, int key, int value,
                        const QByteArray& salt);

} // namespace net
