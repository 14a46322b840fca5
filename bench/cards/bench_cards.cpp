// Measures what one card costs to draw: the first time at a size (rendered from vectors,
// "cold") and afterwards (a blit of the cached picture, "warm"), for the card sizes the
// table uses in three window sizes. Prints medians in microseconds.
#include "CardLib.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct CardSize {
    int width;
    int height;
};

// The table's sizing rule: six rows must fit the height above a 20-pixel status bar and
// ten columns the width; the smaller card wins.
CardSize cardSizeFor(int windowWidth, int windowHeight) {
    const float aspect = 1.5f;
    const float h1 = std::floor((static_cast<float>(windowHeight) - 20.0f) / 6.0f);
    const float w1 = h1 / aspect;
    const float w2 = std::floor(static_cast<float>(windowWidth) / 10.0f);
    const float h2 = w2 * aspect;
    if (std::nearbyint(w1 * h1) < std::nearbyint(w2 * h2))
        return {static_cast<int>(std::nearbyint(w1)), static_cast<int>(h1)};
    return {static_cast<int>(w2), static_cast<int>(std::nearbyint(h2))};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Timing {
    double cold;
    double warm;
};

Timing measure(CardSize size, qreal ratio, int repeats) {
    QImage table(QSize(size.width + 8, size.height + 8) * ratio, QImage::Format_RGB32);
    table.setDevicePixelRatio(ratio);
    table.fill(QColor(0, 110, 60));
    QPainter p(&table);
    std::vector<double> cold;
    std::vector<double> warm;
    QElapsedTimer timer;
    for (int r = 0; r < repeats; ++r) {
        const int id = (r * 7) % 52; // a spread of pips and court cards
        cardsTerm();
        timer.start();
        cardsDraw(p, 4, 4, size.width, size.height, id, kModeFace, kCardColour);
        cold.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        for (int k = 0; k < 20; ++k) {
            timer.start();
            cardsDraw(p, 4, 4, size.width, size.height, id, kModeFace, kCardColour);
            warm.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        }
    }
    return {median(cold), median(warm)};
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    struct Window {
        int width;
        int height;
    };
    const Window windows[] = {{621, 405}, {1920, 1080}, {3840, 2160}};
    std::printf("%-11s %-9s %5s %12s %12s\n", "window", "card", "dpr", "cold_us", "warm_us");
    for (const Window& w : windows) {
        const CardSize size = cardSizeFor(w.width, w.height);
        for (const qreal ratio : {1.0, 2.0}) {
            const Timing t = measure(size, ratio, 41);
            std::printf("%5dx%-5d %4dx%-4d %5.1f %12.1f %12.2f\n", w.width, w.height, size.width,
                        size.height, ratio, t.cold, t.warm);
        }
    }
    // The size named for a full-HD table when cards fill the width.
    const Timing t = measure({192, 288}, 1.0, 41);
    std::printf("%-11s %4dx%-4d %5.1f %12.1f %12.2f\n", "(width fit)", 192, 288, 1.0, t.cold,
                t.warm);
    cardsTerm();
    return 0;
}
