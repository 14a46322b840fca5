// The stand-in sound player: nothing is looked for before the first sound, the looking
// happens once and off the window's thread, the sounds asked for meanwhile are played when
// the player is there (a few, in order), and a player that cannot be found leaves the game
// silent for good. The window may go while the player is still being looked for.
#include "LazySounds.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace {

// Records what it is asked to play.
struct RecordingPlayer : SoundPlayer {
    explicit RecordingPlayer(std::vector<TableSound>& into)
        : heard(into) {}
    void play(TableSound sound) override { heard.push_back(sound); }
    std::vector<TableSound>& heard;
};

// A finder that waits for the test's go before it answers, and counts its calls and where
// they ran.
struct HeldFinder {
    std::atomic<int> calls{0};
    std::atomic<bool> offMainThread{false};
    std::promise<void> go;
    std::shared_future<void> released{go.get_future().share()};
    bool finds = true;
    std::vector<TableSound> heard;
    int made = 0;
    bool madeOnMainThread = false;

    LazySounds::Finder finder() {
        return [this](QString& why) -> LazySounds::Maker {
            ++calls;
            offMainThread = QThread::currentThread() != QCoreApplication::instance()->thread();
            released.wait();
            if (!finds) {
                why = QStringLiteral("no such module");
                return {};
            }
            return [this] {
                ++made;
                madeOnMainThread =
                    QThread::currentThread() == QCoreApplication::instance()->thread();
                return std::make_unique<RecordingPlayer>(heard);
            };
        };
    }
};

} // namespace

class TestLazySounds : public QObject {
    Q_OBJECT

private slots:
    void theFirstSoundFindsThePlayerOnce() {
        HeldFinder held;
        LazySounds sounds(held.finder());
        QCOMPARE(sounds.state(), LazySounds::State::NotFound);
        QTest::qWait(20);
        QCOMPARE(held.calls.load(), 0);

        sounds.play(TableSound::CardTurned);
        QCOMPARE(sounds.state(), LazySounds::State::Finding);
        // Asked for while the player is looked for: kept, at most three in all.
        sounds.play(TableSound::PairTaken);
        sounds.play(TableSound::GameWon);
        sounds.play(TableSound::CardTurned);
        held.go.set_value();
        QTRY_COMPARE(sounds.state(), LazySounds::State::Ready);
        QCOMPARE(held.calls.load(), 1);
        QVERIFY(held.offMainThread);
        QCOMPARE(held.made, 1);
        QVERIFY(held.madeOnMainThread);
        QCOMPARE(held.heard, (std::vector<TableSound>{TableSound::CardTurned, TableSound::PairTaken,
                                                      TableSound::GameWon}));

        // From now on each sound goes straight to the player.
        sounds.play(TableSound::PairTaken);
        QCOMPARE(held.heard.size(), size_t{4});
        QCOMPARE(held.heard.back(), TableSound::PairTaken);
        QCOMPARE(held.calls.load(), 1);
    }

    void noPlayerLeavesTheGameSilent() {
        HeldFinder held;
        held.finds = false;
        held.go.set_value();
        LazySounds sounds(held.finder());
        sounds.play(TableSound::CardTurned);
        QTRY_COMPARE(sounds.state(), LazySounds::State::Silent);
        QCOMPARE(sounds.whySilent(), QStringLiteral("no such module"));
        for (int n = 0; n < 5; ++n)
            sounds.play(TableSound::PairTaken);
        QTest::qWait(20);
        QCOMPARE(sounds.state(), LazySounds::State::Silent);
        QCOMPARE(held.calls.load(), 1);
        QCOMPARE(held.made, 0);
    }

    void theWindowMayGoWhileThePlayerIsLookedFor() {
        HeldFinder held;
        std::thread release;
        {
            LazySounds sounds(held.finder());
            sounds.play(TableSound::CardTurned);
            QTRY_COMPARE(held.calls.load(), 1);
            // Answers a moment after the stand-in has begun to go.
            release = std::thread([&held] {
                QThread::msleep(50);
                held.go.set_value();
            });
        }
        release.join();
        // The answer found nobody to make a player for.
        QTest::qWait(50);
        QCOMPARE(held.made, 0);
        QVERIFY(held.heard.empty());
    }
};

QTEST_GUILESS_MAIN(TestLazySounds)
#include "test_lazy_sounds.moc"
