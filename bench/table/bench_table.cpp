// Full-table redraws at three window sizes: DrawPlayTable(TableDraw::Clear) with a cold and a
// warm card cache, beside the floor of blitting 52 ready card images of the same size, and the
// cost of drawing one face the first time. Medians over repeated runs.
#include "CardLib.h"
#include "CardTable.h"
#include "CommonVariables.h"
#include "Random.h"
#include "TableCanvas.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMicros(int runs, const std::function<void()>& work,
                    const std::function<void()>& before = {}) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(runs));
    for (int n = 0; n < runs; ++n) {
        if (before)
            before();
        QElapsedTimer clock;
        clock.start();
        work();
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(samples.begin(), samples.begin() + runs / 2, samples.end());
    return samples[static_cast<size_t>(runs / 2)];
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::printf("%-11s %6s %12s %12s %12s %8s %14s\n", "table", "card", "cold (us)", "warm (us)",
                "floor (us)", "warm/fl", "1st face (us)");
    const QSize sizes[] = {{621, 405}, {1920, 1080}, {3840, 2160}};
    for (const QSize size : sizes) {
        CommonVariables common;
        cardsInit(common.CardWidth, common.CardHeight);
        CardTable cards;
        Random random(Random::fixedSeeds(1));
        cards.ShuffleTheDeck(random);
        cards.ResetCardStates();
        // Half the cards face up, so faces and backs are both drawn.
        for (int p = 1; p <= kPositions; p += 2)
            cards(p, CardFaceDown) = 0;
        TableCanvas canvas(cards, common);
        canvas.setGeometry(size.width(), size.height(), 20, 1.0);

        const auto redraw = [&] {
            canvas.DrawPlayTable(TableDraw::Clear);
        };
        const double cold = medianMicros(9, redraw, [&] {
            cardsTerm();
            canvas.releaseTiles();
        });
        redraw();
        const double warm = medianMicros(101, redraw);

        // The floor: 52 ready images of the card size blitted onto an image of the table.
        QImage target(canvas.image().size(), QImage::Format_RGB32);
        QImage card(common.CardWidth, common.CardHeight, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&card);
            cardsDraw(painter, 0, 0, card.width(), card.height(), 64, kModeBack);
        }
        const double floor = medianMicros(101, [&] {
            QPainter painter(&target);
            for (int p = 1; p <= kPositions; ++p)
                painter.drawImage(cards(p, CardLeft), cards(p, CardTop), card);
        });

        const double firstFace = medianMicros(
            9,
            [&] {
                QPainter painter(&target);
                cardsDraw(painter, 0, 0, common.CardWidth, common.CardHeight, 50, kModeFace);
            },
            [] { cardsTerm(); });

        std::printf("%4dx%-6d %3dx%-3d %12.0f %12.0f %12.0f %8.2f %14.0f\n", size.width(),
                    size.height(), common.CardWidth, common.CardHeight, cold, warm, floor,
                    warm / floor, firstFace);
    }
    return 0;
}
