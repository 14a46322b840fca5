// The Records window with files a records file may hold within its 4 MB: a name of megabytes
// (from a file written elsewhere), as many small pairings as fit, and pairings with their
// history of games full. For each: the time to read the file, to show the window (built,
// shown and painted once) and to close it (closed and deleted). The files are written here as
// text, so the figures of one program can be set beside another's. Medians of a few runs.
#include "RecordStore.h"
#include "RecordsWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype kCap = 4 * 1024 * 1024;

QByteArray player(const QByteArray& name) {
    return "{\"kind\":\"person\",\"name\":\"" + name + "\"}";
}

// One pairing of a game each, Ann against `opponent`; `history` is put in as it stands.
QByteArray pairing(const QByteArray& ann, const QByteArray& opponent,
                   const QByteArray& history = {}) {
    return "{\"bestGame\":[14,12],\"games\":1," + history +
           "\"lastPlayed\":\"2024-05-01T20:15:00.000Z\",\"longestRun\":[4,3],"
           "\"longestStreak\":[1,0],\"pairs\":[14,12],\"players\":[" +
           player(ann) + "," + player(opponent) + "],\"streak\":[1,0],\"ties\":0,\"wins\":[1,0]}";
}

QByteArray fileOf(const std::vector<QByteArray>& pairings) {
    QByteArray list;
    for (const QByteArray& p : pairings) {
        const QByteArray more = (list.isEmpty() ? QByteArray() : QByteArray(",")) + p;
        if (list.size() + more.size() + 80 > kCap)
            break;
        list += more;
    }
    return "{\"format\":\"Pairlore records\",\"pairings\":[" + list + "],\"version\":1}";
}

QByteArray hugeName() {
    // One name of nearly the whole file, as a file written elsewhere may hold.
    return fileOf({pairing(QByteArray(kCap - 1024, 'M'), "Bob")});
}

QByteArray manyPairings() {
    std::vector<QByteArray> all;
    for (int i = 0; i < 20000; ++i)
        all.push_back(pairing("Ann", "Opponent number " + QByteArray::number(i)));
    return fileOf(all);
}

QByteArray fullHistories() {
    // Each pairing with 200 games in its history, as the program keeps them.
    QByteArray games;
    for (int g = 0; g < 200; ++g)
        games +=
            QByteArray(g ? "," : "") + "{\"ended\":\"2024-05-01T20:15:00.000Z\",\"pairs\":[14,12]}";
    std::vector<QByteArray> all;
    for (int i = 0; i < 1000; ++i)
        all.push_back(pairing("Ann", "Opponent number " + QByteArray::number(i),
                              "\"history\":[" + games + "],"));
    return fileOf(all);
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double millis(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;

    std::printf("%-24s %9s %8s %10s %10s %10s\n", "file", "bytes", "rows", "read (ms)", "show (ms)",
                "close (ms)");
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> cases{
        {"a name of megabytes", hugeName},
        {"small pairings, full", manyPairings},
        {"histories, full", fullHistories},
    };
    for (const auto& [label, make] : cases) {
        const QByteArray text = make();
        std::vector<double> read, show, close;
        int rows = 0;
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir dir;
            QFile file(QDir(dir.path()).filePath(QStringLiteral("records.json")));
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                return 1;
            file.close();

            QElapsedTimer clock;
            clock.start();
            RecordStore store(dir.path());
            rows = static_cast<int>(store.book().pairings().size());
            read.push_back(millis(clock));

            clock.restart();
            auto* window = new RecordsWindow(store, [] {
                return std::array<PlayerIdentity, 2>{PlayerIdentity::person(QStringLiteral("Ann")),
                                                     PlayerIdentity::person(QStringLiteral("Bob"))};
            });
            window->show();
            QApplication::processEvents();
            window->grab(); // painted once, as the screen shows it
            show.push_back(millis(clock));

            clock.restart();
            window->close(); // deleted on close
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            close.push_back(millis(clock));
        }
        std::printf("%-24s %9lld %8d %10.1f %10.1f %10.1f\n", label,
                    static_cast<long long>(text.size()), rows, median(read), median(show),
                    median(close));
    }
    return 0;
}
