// The sound player the window holds from the start, standing in for the real one until the
// first sound: only then is the real player found (in the program, a module that links Qt
// Multimedia and the sound server's libraries), so the table is painted before any of that
// is mapped. The finding runs in a thread of its own; the sounds asked for meanwhile play as
// soon as the player is there. A player that cannot be found leaves the game silent, as a
// missing sound device does.
#pragma once

#include "SoundPlayer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

class LazySounds : public SoundPlayer {
public:
    // Makes the real player; called in the window's thread.
    using Maker = std::function<std::unique_ptr<SoundPlayer>()>;
    // Finds the real player, in a thread of its own, once: returns what makes it, or nothing
    // with the reason in `why`.
    using Finder = std::function<Maker(QString& why)>;

    explicit LazySounds(Finder find);
    ~LazySounds() override;
    LazySounds(const LazySounds&) = delete;
    LazySounds& operator=(const LazySounds&) = delete;

    void play(TableSound sound) override;

    enum class State { NotFound, Finding, Ready, Silent };
    State state() const { return m_state; }
    // Why the game is silent, once it is.
    QString whySilent() const { return m_whySilent; }

private:
    void found(const Maker& make, const QString& why);

    Finder m_find;
    State m_state = State::NotFound;
    std::unique_ptr<SoundPlayer> m_player;
    std::vector<TableSound> m_waiting;
    QString m_whySilent;
    std::thread m_finder;
    QObject m_context; // the found player is made here, in the window's thread
};
