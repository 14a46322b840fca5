// The host's one-time tickets.
#include "TicketBook.h"

#include "DealRandom.h"
#include "Invitation.h"

namespace net {

namespace {

// Equal sizes and bytes, looking at every byte whatever the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QByteArray TicketBook::issue() {
    if (m_open.size() >= kMaxOpen)
        m_open.removeFirst();
    const QByteArray ticket = randomBytes(m_generator, kTicketBytes);
    m_open.append(ticket);
    return ticket;
}

bool TicketBook::redeem(const QByteArray& ticket) {
    qsizetype found = -1;
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (sameBytes(m_open[i], ticket))
            found = i;
    }
    if (found < 0)
        return false;
    m_open.removeAt(found);
    return true;
}

} // namespace net
