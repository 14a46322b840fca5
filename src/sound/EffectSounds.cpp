#include "EffectSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <array>
#include <atomic>

// Q_INIT_RESOURCE declares the resource's init function where it is used, so it must be
// called outside any namespace.
static void initSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

namespace {

constexpr float kVolume = 0.7f;
// How long the end of the program waits for the sound thread to finish.
constexpr int kThreadEndMs = 1000;

QUrl sourceOf(TableSound sound) {
    switch (sound) {
    case TableSound::CardTurned:
        return QUrl(QStringLiteral("qrc:/sounds/card-turned.wav"));
    case TableSound::PairTaken:
        return QUrl(QStringLiteral("qrc:/sounds/pair-taken.wav"));
    case TableSound::GameWon:
        break;
    }
    return QUrl(QStringLiteral("qrc:/sounds/game-won.wav"));
}

} // namespace

// Lives in the sound thread: makes the effects on first use and plays them.
class SoundWorker : public QObject {
public:
    void play(int index) {
        // No device (no sound server, or none it can play on): nothing to do, nothing to say.
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            ++dropped;
            return;
        }
        auto& effect = m_effects[static_cast<size_t>(index)];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(sourceOf(static_cast<TableSound>(index)));
            effect->setVolume(kVolume);
        }
        if (effect->status() == QSoundEffect::Error) {
            ++dropped;
            return;
        }
        // A sound still loading plays as soon as it is ready.
        effect->play();
        ++heard;
    }

    std::atomic<int> heard{0};
    std::atomic<int> dropped{0};

private:
    std::array<std::unique_ptr<QSoundEffect>, 3> m_effects;
};

EffectSounds::EffectSounds()
    : m_thread(new QThread)
    , m_worker(new SoundWorker) {
    initSoundResources();
    m_thread->setObjectName(QStringLiteral("Sounds"));
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

EffectSounds::~EffectSounds() {
    m_thread->quit();
    // A sound server that does not answer can keep the thread: it is left to the end of
    // the process rather than waited on.
    if (m_thread->wait(kThreadEndMs))
        delete m_thread;
}

void EffectSounds::play(TableSound sound) {
    const int index = static_cast<int>(sound);
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, index] { worker->play(index); });
}

int EffectSounds::heard() const {
    return m_worker->heard;
}

int EffectSounds::dropped() const {
    return m_worker->dropped;
}
