// The table in motion, frame by frame, in the real window on the offscreen platform:
//   turn   a card turning over and a taken pair leaving, replayed at 60 frames a second on
//          a table of 1920x1080 and 3840x2160: the time to draw each frame (the moving
//          cards' area painted, as the frame timer asks); and a card turned at once.
//   --frames FOLDER   instead writes frames of a card turning over (0, 40, 80, 99, 120, 160
//          and 200 ms) and of a taken card leaving (every 60 ms), the card and its
//          neighbours on a 1920x1080 table, side by side in one PNG each.
//   drag   a corner dragged: the window grows by 8 pixels a frame for 40 frames, ending at
//          1920x1080 and at 3840x2160 (the table area), each frame a resize and its paint;
//          then the time from the last resize until the table is crisp again.
// The window runs on a clock of the bench's own, so a frame is drawn at an exact moment.
// Medians and worst frames in milliseconds.
#include "PlayTable.h"

#if __has_include("ImageMemory.h")
#include "ImageMemory.h"
#else
// Built on a tree from before the drag was tuned: large blocks as the C library gives them.
inline void reuseLargeImageMemory() {
}
#endif

#if __has_include("CardMotion.h")
#define PAIRLORE_MOTION 1
#include "CardMotion.h"
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Time stands still unless the bench moves it; a wait only serves what is posted.
class BenchClock : public EventClock {
public:
    double t = 0;
    double now() const override { return t; }
    void waitAndServe(double deadline) override {
        QCoreApplication::sendPostedEvents();
        t = std::max(t, deadline);
    }
    void setTimerActive(GameTimer timer, bool active) override {
        m_active[timer == GameTimer::Timer1 ? 0 : 1] = active;
    }
    bool timerActive(GameTimer timer) const override {
        return m_active[timer == GameTimer::Timer1 ? 0 : 1];
    }

private:
    bool m_active[2] = {false, false};
};

struct Figures {
    double median = 0;
    double p90 = 0;
    double worst = 0;
};

Figures summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back()};
}

double elapsedMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Serves events for `ms` milliseconds.
void serveFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Counts the table's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Bench {
    Bench() {
        PlayTableServices services;
        services.seeds = Random::fixedSeeds(22);
        services.clock = clock;
        services.processSettings = [](SettingsMode) {
        };
        services.endProcess = [] {
        };
        window = new PlayTable(std::move(services));
        window->tableWidget()->installEventFilter(&counter);
        window->show();
        for (int n = 0; n < 200 && !window->windowHandle()->isExposed(); ++n)
            serveFor(5);
    }
    ~Bench() { delete window; }

    // Gives the table `size` and lets everything settle, crisp.
    void tableSize(QSize size) {
        window->resize(size.width(), window->menuBar()->height() + size.height() + 20);
        settle();
    }
    void settle() {
        serveFor(200);
        window->tableWidget()->repaint();
    }

    // Card positions: `up` face-down cards on the table.
    std::vector<int> faceDown(int count) {
        std::vector<int> found;
        for (int p = 1; p <= kPositions && static_cast<int>(found.size()) < count; ++p)
            if (window->cards().isOnTable(p) && window->cards()(p, CardFaceDown) == 1)
                found.push_back(p);
        return found;
    }

    std::shared_ptr<BenchClock> clock = std::make_shared<BenchClock>();
    PlayTable* window = nullptr;
    PaintCounter counter;
};

QRect cellOf(PlayTable* window, int p) {
    CardTable& cards = window->cards();
    return QRect(QPoint(cards(p, CardLeft), cards(p, CardTop)),
                 QPoint(cards(p, CardRight), cards(p, CardBottom)));
}

// A card shown at once: the change drawn into the image and its cell painted.
Figures instantTurns(Bench& bench) {
    std::vector<double> ms;
    for (int p : bench.faceDown(12)) {
        QElapsedTimer timer;
        timer.start();
        bench.window->canvas().ShowCard(p);
        bench.window->tableWidget()->repaint(cellOf(bench.window, p));
        ms.push_back(elapsedMs(timer));
    }
    return summarise(ms);
}

#ifdef PAIRLORE_MOTION
// Frames at 60 a second while `start` sets cards moving, until all are at rest.
Figures movingFrames(Bench& bench, const std::function<void()>& start) {
    PlayTable* window = bench.window;
    std::vector<double> ms;
    start();
    for (int frame = 1; frame <= 60 && window->canvas().moving(); ++frame) {
        bench.clock->t += 1.0 / 60.0;
        QElapsedTimer timer;
        timer.start();
        window->tableWidget()->repaint(window->canvas().advanceMotion());
        ms.push_back(elapsedMs(timer));
    }
    return summarise(ms);
}
#endif

struct DragFigures {
    Figures frame;
    double crispMs = 0;
};

// The corner dragged 8 pixels a frame in both directions, ending at `end`.
DragFigures drag(Bench& bench, QSize end) {
    constexpr int kFrames = 40;
    constexpr int kStep = 8;
    PlayTable* window = bench.window;
    bench.tableSize(end - QSize(kFrames * kStep, kFrames * kStep));
    const int chrome = window->menuBar()->height() + 20;
    std::vector<double> ms;
    QElapsedTimer sinceLast;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const QSize table = end - QSize((kFrames - frame) * kStep, (kFrames - frame) * kStep);
        QElapsedTimer timer;
        timer.start();
        // The resize and the paint it asks for, as the event loop serves them; painted here
        // when the loop did not.
        const int paintsBefore = bench.counter.paints;
        window->resize(table.width(), table.height() + chrome);
        QCoreApplication::processEvents();
        if (bench.counter.paints == paintsBefore)
            window->tableWidget()->repaint();
        ms.push_back(elapsedMs(timer));
        if (qEnvironmentVariableIsSet("BENCH_FRAMES"))
            std::printf("  frame %d %dx%d %.2f ms, %d paints%s\n", frame, table.width(),
                        table.height(), ms.back(), bench.counter.paints - paintsBefore,
                        window->canvas().showsDrafts() ? ", drafts" : "");
        sinceLast.start();
    }
    DragFigures figures{summarise(ms), 0};
#ifdef PAIRLORE_MOTION
    // Crisp once the size has kept still: the settle timer's wait and the redraw. The drag
    // ends with a step of 24 pixels, so the last size surely has cards of a new size.
    sinceLast.start();
    window->resize(end.width() + 24, end.height() + 24 + chrome);
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("BENCH_FRAMES"))
        std::printf("  last resize %.2f ms%s\n", elapsedMs(sinceLast),
                    window->canvas().showsDrafts() ? ", drafts" : "");
    while (window->canvas().showsDrafts() && sinceLast.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    window->tableWidget()->repaint();
    figures.crispMs = elapsedMs(sinceLast);
#endif
    return figures;
}

#ifdef PAIRLORE_MOTION
// Frames of the table around `p` at the given moments after `start`, side by side in
// NAME-frames.png.
void writeFrames(Bench& bench, int p, const QString& folder, const QString& name,
                 const std::function<void()>& start, const std::vector<double>& moments) {
    PlayTable* window = bench.window;
    const QRect cell = cellOf(window, p);
    const QRect around = cell.adjusted(-cell.width() / 2, -12, cell.width() / 2, 12);
    const double t0 = bench.clock->t;
    start();
    std::vector<QImage> frames;
    for (const double moment : moments) {
        bench.clock->t = t0 + moment;
        frames.push_back(window->tableWidget()->grab(around).toImage());
    }
    QImage strip(around.width() * static_cast<int>(frames.size()), around.height(),
                 QImage::Format_RGB32);
    QPainter painter(&strip);
    for (size_t k = 0; k < frames.size(); ++k) {
        painter.drawImage(static_cast<int>(k) * around.width(), 0, frames[k]);
    }
    painter.end();
    strip.save(QStringLiteral("%1/%2-frames.png").arg(folder, name));
    bench.clock->t = t0 + 1;
    window->canvas().advanceMotion();
}

int writeAllFrames(const QString& folder) {
    Bench bench;
    bench.tableSize({1920, 1080});
    bench.window->setAnimateCards(true);
    const int p = 14;
    const std::vector<double> turn{0.0, 0.04, 0.08, 0.099, 0.12, 0.16, 0.2};
    writeFrames(
        bench, p, folder, QStringLiteral("turn"), [&] { bench.window->canvas().ShowCard(p); },
        turn);
    const std::vector<double> leave{0.0, 0.06, 0.12, 0.18, 0.24, 0.25};
    writeFrames(
        bench, p, folder, QStringLiteral("leave"), [&] { bench.window->canvas().RemoveCard(p); },
        leave);
    return 0;
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    reuseLargeImageMemory(); // as the program's main() does
    QApplication app(argc, argv);
#ifdef PAIRLORE_MOTION
    if (argc == 3 && QByteArray(argv[1]) == "--frames")
        return writeAllFrames(QString::fromLocal8Bit(argv[2]));
#endif
    const QSize sizes[] = {{1920, 1080}, {3840, 2160}};

    std::printf("turn: ms per frame, median / worst\n");
    std::printf("%-11s %18s %18s %18s\n", "table", "turned at once", "turning over",
                "pair leaving");
    for (const QSize size : sizes) {
        Bench bench;
        bench.tableSize(size);
        const Figures instant = instantTurns(bench);
        Figures turning;
        Figures leaving;
#ifdef PAIRLORE_MOTION
        bench.window->setAnimateCards(true);
        std::vector<double> turnMs;
        std::vector<double> leaveMs;
        std::vector<Figures> turns;
        for (int p : bench.faceDown(8))
            turns.push_back(movingFrames(bench, [&] { bench.window->canvas().ShowCard(p); }));
        std::vector<Figures> leaves;
        for (int p : bench.faceDown(8)) {
            bench.window->canvas().ShowCard(p);
            bench.clock->t += 1;
            bench.window->canvas().advanceMotion();
            leaves.push_back(movingFrames(bench, [&] { bench.window->canvas().RemoveCard(p); }));
        }
        for (const Figures& f : turns)
            turnMs.push_back(f.median), turnMs.push_back(f.worst);
        for (const Figures& f : leaves)
            leaveMs.push_back(f.median), leaveMs.push_back(f.worst);
        turning = summarise(turnMs);
        leaving = summarise(leaveMs);
        turning.median = turns[turns.size() / 2].median;
        leaving.median = leaves[leaves.size() / 2].median;
#endif
        std::printf("%4dx%-6d %8.3f / %-7.3f %8.3f / %-7.3f %8.3f / %-7.3f\n", size.width(),
                    size.height(), instant.median, instant.worst, turning.median, turning.worst,
                    leaving.median, leaving.worst);
    }

    std::printf("\ndrag: ms per frame, median / 90th percentile / worst, frames a second at the "
                "median, ms from the last resize to crisp cards\n");
    for (const QSize size : sizes) {
        Bench bench;
        // A table in play: a few cards face up among the backs.
        for (int p : bench.faceDown(52))
            if (p % 7 == 0)
                bench.window->canvas().ShowCard(p);
        const DragFigures f = drag(bench, size);
        std::printf("%4dx%-6d %8.2f / %6.2f / %-8.2f %6.1f fps %8.1f\n", size.width(),
                    size.height(), f.frame.median, f.frame.p90, f.frame.worst,
                    1000.0 / f.frame.median, f.crispMs);
    }
    return 0;
}
