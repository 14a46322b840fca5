// The host's one-time tickets: each invitation carries one, and the guest who comes with it over
// the encrypted connection is the invited friend. A ticket lets in once; all of them expire when
// hosting stops, and only the newest few are open at once, so a host that hands out many links
// keeps a bounded book.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace net {

class TicketBook {
public:
    // Tickets come from generator (the kernel's for QRandomGenerator::system(), see DealRandom).
    explicit TicketBook(QRandomGenerator& generator)
        : m_generator(generator) {}

    // At most this many tickets are open; issuing one more lets the oldest go.
    static constexpr int kMaxOpen = 16;

    // A new ticket of kTicketBytes.
    QByteArray issue();
    // True once for a ticket issued and not yet redeemed or gone; the ticket is spent then.
    // Compared without stopping at the first differing byte, so the time taken says nothing of
    // how much of a guessed ticket was right.
    bool redeem(const QByteArray& ticket);
    // Every open ticket expires.
    void clear() { m_open.clear(); }
    int openCount() const { return int(m_open.size()); }

private:
    QRandomGenerator& m_generator;
    QList<QByteArray> m_open; // oldest first
};

} // namespace net
