// The real sounds with no sound server to play them on: a whole deal with sounds on plays
// to its end, every sound is handed over and dropped or sent nowhere, and nothing is shown.
#include "EffectSounds.h"
#include "PlayTable.h"
#include "PlayerNames.h"
#include "TablePlay.h"
#include "VirtualClock.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts what the window asks for and passes it on.
struct CountingSounds : SoundPlayer {
    explicit CountingSounds(std::shared_ptr<EffectSounds> sounds)
        : inner(std::move(sounds)) {}
    void play(TableSound sound) override {
        ++asked;
        inner->play(sound);
    }
    std::shared_ptr<EffectSounds> inner;
    int asked = 0;
};

} // namespace

class SilentSoundsTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeDealWithSoundsOnPlaysSilently() {
        auto effects = std::make_shared<EffectSounds>();
        auto counting = std::make_shared<CountingSounds>(effects);
        auto clock = std::make_shared<VirtualClock>();
        PlayTableServices services;
        services.seeds = Random::fixedSeeds(5);
        services.clock = clock;
        services.processSettings = [](SettingsMode) {
        };
        services.endProcess = [] {
        };
        services.sounds = counting;
        PlayTable window(std::move(services));
        QVERIFY(tableplay::showAtDesignSize(&window));
        QVERIFY(window.soundsOn());
        OptionValues& options = window.options();
        options.player[1].kind = PlayerKind::Computer;
        options.player[2].kind = PlayerKind::Computer;
        for (int slot = 1; slot <= 4; ++slot)
            options.delayText(slot) = QStringLiteral("0");
        SetPlayerNames(options, window.common());
        window.engine().NewGame();
        QVERIFY(clock->runUntil([&] { return window.winnerVisible(); }, 10000));
        QVERIFY(counting->asked >= 26 * 2 + 26 + 1);
        // Every sound reached the sound thread, which found nowhere to play it.
        QTRY_COMPARE_WITH_TIMEOUT(effects->heard() + effects->dropped(), counting->asked, 20000);
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(widget == &window || !widget->isVisible(), qPrintable(widget->objectName()));
    }
};

int main(int argc, char* argv[]) {
    // No sound server: the one named here does not exist (and a named one is never started).
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", "unix:" + nowhere.filePath(QStringLiteral("no-server")).toUtf8());
    QApplication app(argc, argv);
    SilentSoundsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_silent_sounds.moc"
