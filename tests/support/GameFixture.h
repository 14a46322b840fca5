// A whole game without a window: the game session on a VirtualHost, its virtual clock and a
// table that draws nothing, with a seeded generator. Only the rules run: no records follow
// these games unless a test hands the engine an observer of its own.
#pragma once

#include "GameSession.h"
#include "PlayerNames.h"
#include "TableSurface.h"
#include "VirtualHost.h"

#include <QStringList>

#include <vector>

struct GameFixture {
    explicit GameFixture(uint64_t seed = 1)
        : session(host, host.clock, makeTable(), servicesFor(seed)) {
        engine.setObserver(nullptr);
        common.CardWidth = 64;
        common.CardHeight = 96;
        common.CardAspect = 1.5f;
    }

    // The start: names derived, flags cleared, the first deal.
    void start() {
        SetPlayerNames(options, common);
        session.start();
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

    VirtualHost host;
    HeadlessTable* headless = nullptr; // made by the session, below
    GameSession session;
    CommonVariables& common = session.common();
    OptionValues& options = session.options();
    CardTable& cards = session.cards();
    HeadlessTable& table = *headless;
    TurnEngine& engine = session.engine();

private:
    static GameSessionServices servicesFor(uint64_t seed) {
        GameSessionServices services;
        services.seeds = Random::fixedSeeds(seed);
        return services;
    }
    GameSession::TableMaker makeTable() {
        return [this](CardTable& sessionCards, CommonVariables& sessionCommon) {
            auto made = std::make_unique<HeadlessTable>(sessionCards, sessionCommon);
            headless = made.get();
            return made;
        };
    }
};
