// What the performance programs share: the clocks, the process's CPU time and peak memory,
// a watch for a widget's first paint, and the runs every program goes through. Figures are
// printed one to a line as "name value" for bench/run-performance to read.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace perf {

// CLOCK_MONOTONIC in seconds.
double monotonicSeconds();
// Seconds since the launcher took the monotonic clock just before spawning us (passed in
// PAIRLORE_PERF_T0 as nanoseconds); negative when we were not started by it.
double secondsSinceLaunch();
// Seconds since the kernel started this process (/proc/self/stat against the boot-time
// clock); only as fine as the kernel's clock tick, usually 10 ms.
double secondsSinceProcessStart();
// User plus system CPU time of the whole process.
double cpuSeconds();
// A "VmXXX:" line of /proc/self/status in kB, or -1.
long statusKb(const char* field);

// Prints "name value" and flushes, so a figure is out even if the process ends next.
void report(const char* name, double value);
void report(const char* name, long value);
void note(const char* text);
// Prints "NAME_ms" with the time since the launch (or the process's start) in milliseconds:
// where the start goes.
void mark(const char* name);

// Where the single-instance locks of performance runs live, and the folder (one per
// process) whose lock a run takes.
QString lockFolder();
QString lockKey();

// What a run needs from the window under test.
struct Subject {
    // The widget whose first paint ends the start.
    QWidget* paintTarget = nullptr;
    // The waiting pause: sets up, calls begin() right before the wait, and done() when the
    // wait is over (the game waits inside its own call; the floor just idles).
    std::function<void(int seconds, std::function<void()> begin, std::function<void()> done)> pause;
    // Lets two computers play with the given delays (the floor keeps idling).
    std::function<void(const QStringList& delays)> startComputers;
    // Games finished since the start (the floor plays none).
    std::function<long()> gamesFinished;
    // Cards still on the table of the game being played (the floor has none).
    std::function<long()> cardsOnTable;
};

// Watches `widget` for its first paint, lets it paint, then calls `then` once.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* widget, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

// Runs the mode asked for on the command line; call before the window is shown, then
// return its result from main(). Modes:
//   start                  first paint, print the start time, end
//   run PAUSE PLAY         first paint, 2 s settle, peak memory, a waiting pause of PAUSE
//                          seconds, PLAY seconds of two computers at 1 s delays, end
//   soak MINUTES           two computers at 0 s delays and 1 s between games, RSS every minute
class Runner {
public:
    Runner(const QStringList& arguments, Subject subject);
    ~Runner();
    int exec();

private:
    void started();
    void settled();
    void pauseDone();
    void computersDone();
    void soakMinute();
    [[noreturn]] void finish();

    Subject m_subject;
    QStringList m_args;
    FirstPaint* m_watch = nullptr;
    int m_pauseSeconds = 10;
    int m_playSeconds = 25;
    int m_soakMinutes = 10;
    int m_minute = 0;
    double m_cpu0 = 0;
    double m_wall0 = 0;
    double m_innerCpu0 = 0;
    double m_innerWall0 = 0;
    double m_innerCpu1 = 0;
    double m_innerWall1 = 0;
};

} // namespace perf
