#include "LazySounds.h"

#include <cstdio>

namespace {

// The sounds asked for while the player is being found: a few, not a burst afterwards.
constexpr size_t kMostWaiting = 3;

} // namespace

LazySounds::LazySounds(Finder find)
    : m_find(std::move(find)) {
}

LazySounds::~LazySounds() {
    // Finding maps libraries and takes a moment at most; the answer is not waited for by
    // anyone once the window goes, but the thread must not outlive this object.
    if (m_finder.joinable())
        m_finder.join();
}

void LazySounds::play(TableSound sound) {
    switch (m_state) {
    case State::Ready:
        m_player->play(sound);
        return;
    case State::Silent:
        return;
    case State::Finding:
        if (m_waiting.size() < kMostWaiting)
            m_waiting.push_back(sound);
        return;
    case State::NotFound:
        break;
    }
    m_state = State::Finding;
    m_waiting.push_back(sound);
    m_finder = std::thread([this] {
        QString why;
        Maker make = m_find(why);
        QMetaObject::invokeMethod(
            &m_context, [this, make, why] { found(make, why); }, Qt::QueuedConnection);
    });
}

void LazySounds::found(const Maker& make, const QString& why) {
    if (m_finder.joinable())
        m_finder.join();
    if (make)
        m_player = make();
    if (!m_player) {
        m_state = State::Silent;
        m_whySilent = why.isEmpty() ? QStringLiteral("no sound player") : why;
        m_waiting.clear();
        // Said once, for whoever starts the game from a terminal: a missing module is a
        // broken installation, unlike a missing sound device, which stays unsaid.
        std::fprintf(stderr, "Pairlore: playing without sounds (%s)\n", qPrintable(m_whySilent));
        return;
    }
    m_state = State::Ready;
    for (const TableSound sound : std::exchange(m_waiting, {}))
        m_player->play(sound);
}
