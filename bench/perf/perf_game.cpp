// The game window under measurement, started the way the program starts it (one copy at a
// time, then the main window), with no settings file so nothing of the user's is read or
// written. See PerfProbe.h for the modes.
#include "PerfProbe.h"

#include "PlayTable.h"
#include "PlayerNames.h"
#include "ProgramModules.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

namespace {

// Counts the winner label's appearances: one per finished game, with no polling.
class GameCounter : public QObject {
public:
    explicit GameCounter(QWidget* table)
        : QObject(table) {
        for (QLabel* label : table->findChildren<QLabel*>())
            label->installEventFilter(this);
    }
    long games = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++games;
        return false;
    }
};

// The centre of position p on the table.
QPointF centreOf(const CardTable& cards, int p) {
    return {(cards(p, CardLeft) + cards(p, CardRight)) / 2.0,
            (cards(p, CardTop) + cards(p, CardBottom)) / 2.0};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    perf::mark("app");
    QApplication::setApplicationName(QStringLiteral("Pairlore"));
    QApplication::setApplicationVersion(QStringLiteral("perf"));

    // The lock is taken as the game takes it, on a settings folder of this run's own.
    QDir().mkpath(perf::lockKey());
    SingleInstance instance(perf::lockKey() + QStringLiteral("/Pairlore.ini"));
    if (instance.acquire() == SingleInstance::Claim::HeldByAnother) {
        std::fprintf(stderr, "perf_game: the lock on %s is held\n", qPrintable(perf::lockKey()));
        return 1;
    }

    PlayTableServices services; // no settingsPath: no settings file is read or written
    // The sound player and the network game as the program has them: each module is loaded
    // when first needed (the sounds' when the computers play).
    services.sounds = programSounds();
    services.network = programNetwork();
    services.endProcess = [] {
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    };
    PlayTable window(std::move(services));
    auto* counter = new GameCounter(window.tableWidget());

    perf::Subject subject;
    subject.paintTarget = window.tableWidget();
    subject.pause = [&window](int seconds, std::function<void()> begin,
                              std::function<void()> done) {
        // A person's turn: two cards of different ranks face up, then the no-match delay.
        CardTable& cards = window.cards();
        int first = 0;
        int second = 0;
        for (int p = 1; p <= kPositions && second == 0; ++p) {
            if (!cards.isOnTable(p) || cards(p, CardFaceDown) == 0)
                continue;
            if (first == 0)
                first = p;
            else if (cards(p, CardRank) != cards(first, CardRank))
                second = p;
        }
        window.options().delayText(FlipTimeOnNoMatch) = QString::number(seconds);
        const QPointF a = centreOf(cards, first);
        const QPointF b = centreOf(cards, second);
        window.engine().MouseDown(static_cast<float>(a.x()), static_cast<float>(a.y()));
        if (cards.faceUpCount() != 1)
            perf::note("the first card did not turn");
        begin();
        // Turns the second card and waits the no-match delay in here.
        window.engine().MouseDown(static_cast<float>(b.x()), static_cast<float>(b.y()));
        done();
        if (cards.faceUpCount() != 0 || window.engine().currentPlayer() != 2)
            perf::note("the turn did not pass after the no-match delay");
    };
    subject.startComputers = [&window](const QStringList& delays) {
        OptionValues& options = window.options();
        options.player[1].kind = PlayerKind::Computer;
        options.player[2].kind = PlayerKind::Computer;
        for (int slot = FlipTimeOnMatch; slot <= TimeBetweenComputerMatches; ++slot)
            options.delayText(slot) = delays.value(slot - 1);
        SetPlayerNames(options, window.common());
        window.engine().NewGame();
    };
    subject.gamesFinished = [counter] {
        return counter->games;
    };
    subject.cardsOnTable = [&window] {
        return static_cast<long>(window.cards().onTableCount());
    };

    perf::mark("window");
    perf::Runner runner(QApplication::arguments(), std::move(subject));
    window.show();
    perf::mark("shown");
    return runner.exec();
}
