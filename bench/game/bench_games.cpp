// Plays computer-against-computer games headless with zero delays (no window, no drawing)
// and prints how many games a second the rules manage, then how often each skill beats
// each other skill.
#include "GameFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

enum class Outcome { FirstWins, SecondWins, Tie };

// One game between skill `a` (player 1) and skill `b` (player 2).
Outcome playGame(uint64_t seed, int a, int b) {
    GameFixture game(seed);
    game.setKinds(PlayerKind::Computer, PlayerKind::Computer);
    game.options.player[1].skill = a;
    game.options.player[2].skill = b;
    game.setDelays("0", "0", "0", "0");
    game.start();
    game.host.runUntil([&] { return game.host.winnerShown; }, 1e9);
    const int first = game.engine.score(1);
    const int second = game.engine.score(2);
    if (first > second)
        return Outcome::FirstWins;
    return second > first ? Outcome::SecondWins : Outcome::Tie;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int gamesPerCell = argc > 1 ? std::atoi(argv[1]) : 4000;

    QElapsedTimer clock;
    clock.start();
    constexpr int kSpeedGames = 5000;
    for (int n = 0; n < kSpeedGames; ++n)
        playGame(1000 + static_cast<uint64_t>(n), 5, 5);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::printf("games per second (skill 5 against 5, zero delays): %.0f\n", kSpeedGames / seconds);

    // Each pairing plays half its games with either skill moving first, so the advantage of
    // the opening move cancels out.
    const int skills[] = {0, 2, 5, 8, 10};
    std::printf("\nwins of the row skill against the column skill, %d games each "
                "(ties count half):\n      ",
                gamesPerCell);
    for (int t : skills)
        std::printf("%7d", t);
    std::printf("\n");
    uint64_t seed = 1;
    for (int s : skills) {
        std::printf("%5d ", s);
        for (int t : skills) {
            double points = 0;
            for (int n = 0; n < gamesPerCell; ++n) {
                const bool rowFirst = n % 2 == 0;
                const Outcome o = rowFirst ? playGame(seed++, s, t) : playGame(seed++, t, s);
                if (o == Outcome::Tie)
                    points += 0.5;
                else if ((o == Outcome::FirstWins) == rowFirst)
                    points += 1;
            }
            std::printf("%6.1f%%", 100.0 * points / gamesPerCell);
        }
        std::printf("\n");
    }
    return 0;
}
