// Measures what one card costs to draw: the first time at a size (rendered from vectors,
// "cold") and afterwards (a blit of the cached picture, "warm"), for the card sizes the
// table uses in three window sizes. Prints medians in microseconds: over a spread of all
// faces, then over the pip cards and aces alone and over the court cards alone, since the
// courts carry by far the most drawing.
#include "CardLib.h"
#include "Layout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct CardSize {
    int width;
    int height;
};

// The card size the table lays out for a window whose bottom 20 pixels are the status bar.
CardSize cardSizeFor(int windowWidth, int windowHeight) {
    const TableLayout layout = ComputeLayout(static_cast<float>(windowWidth),
                                             static_cast<float>(windowHeight), 20.0f, 1.5f);
    return {layout.cardWidth, layout.cardHeight};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Timing {
    double cold;
    double warm;
};

// Draws each of `ids` once from an empty cache and then 20 times from the cache, `rounds`
// times over.
Timing measure(CardSize size, qreal ratio, const std::vector<int>& ids, int rounds) {
    QImage table(QSize(size.width + 8, size.height + 8) * ratio, QImage::Format_RGB32);
    table.setDevicePixelRatio(ratio);
    table.fill(QColor(0, 110, 60));
    QPainter p(&table);
    std::vector<double> cold;
    std::vector<double> warm;
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        for (const int id : ids) {
            cardsTerm();
            timer.start();
            cardsDraw(p, 4, 4, size.width, size.height, id, kModeFace);
            cold.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
            for (int k = 0; k < 20; ++k) {
                timer.start();
                cardsDraw(p, 4, 4, size.width, size.height, id, kModeFace);
                warm.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
            }
        }
    }
    return {median(cold), median(warm)};
}

void report(const char* window, CardSize size, qreal ratio) {
    std::vector<int> spread; // a mix of pips and court cards, as the table deals them
    for (int r = 0; r < 41; ++r)
        spread.push_back((r * 7) % 52);
    std::vector<int> pips;
    std::vector<int> courts;
    for (int id = 0; id < 52; ++id)
        (id / 4 >= 10 ? courts : pips).push_back(id);
    const Timing all = measure(size, ratio, spread, 1);
    const Timing pip = measure(size, ratio, pips, 1);
    const Timing court = measure(size, ratio, courts, 3);
    std::printf("%-11s %4dx%-4d %5.1f %10.1f %10.1f %10.1f %9.2f\n", window, size.width,
                size.height, ratio, all.cold, pip.cold, court.cold, all.warm);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    struct Window {
        int width;
        int height;
    };
    const Window windows[] = {{621, 405}, {1920, 1080}, {3840, 2160}};
    std::printf("%-11s %-9s %5s %10s %10s %10s %9s\n", "window", "card", "dpr", "cold_us",
                "cold_pips", "cold_court", "warm_us");
    for (const Window& w : windows) {
        const CardSize size = cardSizeFor(w.width, w.height);
        char name[32];
        std::snprintf(name, sizeof name, "%dx%d", w.width, w.height);
        for (const qreal ratio : {1.0, 2.0})
            report(name, size, ratio);
    }
    // The size named for a full-HD table when cards fill the width.
    report("(width fit)", {192, 288}, 1.0);
    report("(large)", {400, 600}, 1.0);
    cardsTerm();
    return 0;
}
