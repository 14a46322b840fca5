// A whole game without a window: the rules wired to a VirtualHost and a seeded generator.
#pragma once

#include "CardTable.h"
#include "CommonVariables.h"
#include "OptionValues.h"
#include "PlayerNames.h"
#include "Random.h"
#include "TableSurface.h"
#include "TurnEngine.h"
#include "VirtualHost.h"

#include <QStringList>

#include <vector>

struct GameFixture {
    explicit GameFixture(uint64_t seed = 1)
        : random(Random::fixedSeeds(seed)) {
        host.engine = &engine;
        common.CardWidth = 64;
        common.CardHeight = 96;
        common.CardAspect = 1.5f;
    }

    // The start: flags cleared, names derived, the first deal.
    void start() {
        engine.resetTurnFlags();
        SetPlayerNames(options, common);
        engine.NewGame();
    }

    void setKinds(PlayerKind one, PlayerKind two) {
        options.player[1].kind = one;
        options.player[2].kind = two;
        SetPlayerNames(options, common);
    }

    void setDelays(const QString& match, const QString& noMatch, const QString& between,
                   const QString& matches) {
        options.delayText(FlipTimeOnMatch) = match;
        options.delayText(FlipTimeOnNoMatch) = noMatch;
        options.delayText(FlipTimeBetweenComputerSelections) = between;
        options.delayText(TimeBetweenComputerMatches) = matches;
    }

    QStringList delayTexts() const {
        return {options.delayText(1), options.delayText(2), options.delayText(3),
                options.delayText(4)};
    }

    std::vector<int> positionsOfRank(int rank) const {
        std::vector<int> found;
        for (int p = 1; p <= kPositions; ++p)
            if (cards(p, CardRank) == rank)
                found.push_back(p);
        return found;
    }

    // Two positions of different ranks, both on the table.
    std::pair<int, int> aMiss() const {
        for (int p = 2; p <= kPositions; ++p)
            if (cards.isOnTable(1) && cards.isOnTable(p) &&
                cards(p, CardRank) != cards(1, CardRank))
                return {1, p};
        return {0, 0};
    }

    void press(int position) {
        engine.MouseDown(static_cast<float>(cards(position, CardLeft) + 1),
                         static_cast<float>(cards(position, CardTop) + 1));
    }

    // Leaves only the four cards of `rank` on the table, as if the rest had been won.
    void clearAllBut(int rank) {
        for (int p = 1; p <= kPositions; ++p)
            if (cards(p, CardRank) != rank)
                cards(p, CardRemoved) = 1;
    }

    CommonVariables common;
    OptionValues options;
    CardTable cards;
    Random random;
    HeadlessTable table{cards, common};
    VirtualHost host;
    TurnEngine engine{host, table, options, common, random};
};
