/*
 * Times a widget's first paint, then measures the memory and processor use of its program through
 * a pause, a stretch of computer play or a long soak, printing plain "name value" lines. Runner
 * plants a FirstPaint filter on the subject's widget, and that paint starts everything. From there
 * timers and callbacks lead from step to step: a run goes through settled, pauseDone and
 * computersDone, a soak repeats soakMinute, and each mode ends in finish. The steps share one pair
 * of baselines, m_cpu0 and m_wall0, so a new stretch must reset them before it is measured.
 */
#include "PerfProbe.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace perf {

namespace {

double clockSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double tvSeconds(const timeval& tv) {
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
}

} // namespace

double monotonicSeconds() {
    return clockSeconds(CLOCK_MONOTONIC);
}

// Returns -1 when the variable is unset or empty, which callers test for with a sign check.
double secondsSinceLaunch() {
    const char* t0 = std::getenv("PAIRLORE_PERF_T0");
    if (t0 == nullptr || *t0 == '\0')
        return -1.0;
    // The variable holds nanoseconds on the monotonic clock, so 5000000000 is second 5.0. A
    // launcher that used the wall clock would give a meaningless difference.
    const double start = static_cast<double>(std::strtoll(t0, nullptr, 10)) / 1e9;
    return monotonicSeconds() - start;
}

double secondsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    // The command name may hold spaces; the fields after it are counted from its ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1.0;
    // Skips the ')' and the space after it, so that the first word read is field 3.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // Field 3 (state) comes first; the start time is field 22.
    for (int n = 3; n <= 22 && fields >> field; ++n) {
        if (n == 22) {
            // The kernel counts the start in clock ticks since boot, including time suspended,
            // hence CLOCK_BOOTTIME. At 100 ticks a second, 12345 ticks is 123.45 s.
            const double ticks = std::strtod(field.c_str(), nullptr);
            return clockSeconds(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    return -1.0;
}

// User and system time of all threads together, so a share worked out from it can pass 100
// percent.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return tvSeconds(usage.ru_utime) + tvSeconds(usage.ru_stime);
}

// Gives -1 if no line has that field.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(in, line)) {
        // The colon must follow directly, so a name that merely begins another field's name does
        // not match. strtol skips the padding and stops at the unit: "VmHWM:   5120 kB" gives
        // 5120.
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    }
    return -1;
}

// Flushed at once, so a reader on a pipe gets the line as it is measured and a killed run keeps
// what it has printed.
void report(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

void report(const char* name, long value) {
    std::printf("%s %ld\n", name, value);
    std::fflush(stdout);
}

void note(const char* text) {
    std::printf("# %s\n", text);
    std::fflush(stdout);
}

// Counts from the launch if that is known, otherwise from the process start, which leaves out
// whatever the launcher did before.
void mark(const char* name) {
    const double since = secondsSinceLaunch();
    std::printf("%s_ms %.3f\n", name, 1000.0 * (since >= 0 ? since : secondsSinceProcessStart()));
    std::fflush(stdout);
}

QString lockFolder() {
    const QByteArray folder = qgetenv("PAIRLORE_PERF_LOCKDIR");
    if (!folder.isEmpty())
        return QString::fromLocal8Bit(folder);
    return QDir::tempPath() + QStringLiteral("/pairlore-perf-locks");
}

QString lockKey() {
    // One lock per process, so runs side by side (a soak beside the figures) do not meet.
    return QDir(lockFolder())
        .filePath(QStringLiteral("perf-%1").arg(QCoreApplication::applicationPid()));
}

// The widget becomes the parent and so deletes the filter.
FirstPaint::FirstPaint(QWidget* widget, std::function<void()> then)
    : QObject(widget)
    , m_then(std::move(then)) {
    widget->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (m_seen || event->type() != QEvent::Paint)
        return false;
    // Set before the paint is passed on, so m_then can run only once.
    m_seen = true;
    watched->removeEventFilter(this);
    // Let the widget paint first (inside the same paint the toolkit set up), so the time
    // taken is that of a painted widget.
    watched->event(event);
    m_then();
    // The widget has already handled this event above; returning false would paint it a second
    // time.
    return true;
}

Runner::Runner(const QStringList& arguments, Subject subject)
    : m_subject(std::move(subject))
    , m_args(arguments) {
    // Reads m_subject because the parameter has been moved from. The callback holds this, so the
    // Runner must outlive the first paint.
    m_watch = new FirstPaint(m_subject.paintTarget, [this] { started(); });
    if (m_args.value(1) == QStringLiteral("run")) {
        // The defaults stand in only for missing arguments; text that is not a number becomes 0.
        m_pauseSeconds = m_args.value(2, QStringLiteral("10")).toInt();
        m_playSeconds = m_args.value(3, QStringLiteral("25")).toInt();
    } else if (m_args.value(1) == QStringLiteral("soak")) {
        m_soakMinutes = m_args.value(2, QStringLiteral("10")).toInt();
    }
}

Runner::~Runner() = default;

int Runner::exec() {
    const QString mode = m_args.value(1);
    if (mode != QStringLiteral("start") && mode != QStringLiteral("run") &&
        mode != QStringLiteral("soak")) {
        std::fprintf(stderr, "usage: %s start | run PAUSE_SECONDS PLAY_SECONDS | soak MINUTES\n",
                     qPrintable(m_args.value(0)));
        return 2;
    }
    return QApplication::exec();
}

void Runner::started() {
    const double sinceLaunch = secondsSinceLaunch();
    const double sinceStart = secondsSinceProcessStart();
    if (sinceLaunch >= 0)
        report("first_paint_ms", sinceLaunch * 1000.0);
    report("first_paint_proc_ms", sinceStart * 1000.0);
    report("hwm_first_paint_kb", statusKb("VmHWM"));
    const QString mode = m_args.value(1);
    // finish ends the process, so nothing below runs in this mode.
    if (mode == QStringLiteral("start"))
        finish();
    if (mode == QStringLiteral("run")) {
        QTimer::singleShot(2000, Qt::PreciseTimer, [this] { settled(); });
        return;
    }
    // Soak: from the next event on, two computers play with no waits but the one between
    // games.
    QTimer::singleShot(0, [this] {
        m_subject.startComputers(
            {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")});
        // Taken after the start call, so work done inside that call is not charged to the first
        // minute.
        m_cpu0 = cpuSeconds();
        m_wall0 = monotonicSeconds();
        std::printf("soak minute 0 rss_kb %ld hwm_kb %ld games 0\n", statusKb("VmRSS"),
                    statusKb("VmHWM"));
        std::fflush(stdout);
        auto* minute = new QTimer(m_watch);
        minute->setTimerType(Qt::PreciseTimer);
        QObject::connect(minute, &QTimer::timeout, m_watch, [this] { soakMinute(); });
        minute->start(60'000);
    });
}

void Runner::settled() {
    report("hwm_settled_kb", statusKb("VmHWM"));
    report("rss_settled_kb", statusKb("VmRSS"));
    const int pauseMs = m_pauseSeconds * 1000;
    auto begin = [this, pauseMs] {
        m_cpu0 = cpuSeconds();
        m_wall0 = monotonicSeconds();
        // The middle of the wait, away from the turning of the cards at either end.
        QTimer::singleShot(500, Qt::PreciseTimer, [this] {
            m_innerCpu0 = cpuSeconds();
            m_innerWall0 = monotonicSeconds();
        });
        // A pause of 10 s is sampled at 0.5 s and 9.5 s, leaving an inner window of 9 s.
        QTimer::singleShot(pauseMs - 500, Qt::PreciseTimer, [this] {
            m_innerCpu1 = cpuSeconds();
            m_innerWall1 = monotonicSeconds();
        });
    };
    auto done = [this] {
        const double cpu = cpuSeconds() - m_cpu0;
        const double wall = monotonicSeconds() - m_wall0;
        report("pause_wall_s", wall);
        report("pause_cpu_s", cpu);
        report("pause_cpu_pct", 100.0 * cpu / wall);
        // In a very short pause the samples may not be in order, or not both taken; the figure is
        // then left out, which also avoids dividing by zero.
        if (m_innerWall1 > m_innerWall0)
            report("pause_inner_cpu_pct",
                   100.0 * (m_innerCpu1 - m_innerCpu0) / (m_innerWall1 - m_innerWall0));
        // Runs from the event loop, not inside the subject's call of done.
        QTimer::singleShot(0, [this] { pauseDone(); });
    };
    m_subject.pause(m_pauseSeconds, begin, done);
}

void Runner::pauseDone() {
    m_subject.startComputers(
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    m_cpu0 = cpuSeconds();
    m_wall0 = monotonicSeconds();
    QTimer::singleShot(m_playSeconds * 1000, Qt::PreciseTimer, [this] { computersDone(); });
}

void Runner::computersDone() {
    const double cpu = cpuSeconds() - m_cpu0;
    const double wall = monotonicSeconds() - m_wall0;
    report("computers_wall_s", wall);
    report("computers_cpu_s", cpu);
    report("computers_cpu_pct", 100.0 * cpu / wall);
    // A subject that supplies no counter is reported as 0.
    report("computers_games", m_subject.gamesFinished ? m_subject.gamesFinished() : 0L);
    report("computers_cards_left", m_subject.cardsOnTable ? m_subject.cardsOnTable() : 0L);
    report("hwm_end_kb", statusKb("VmHWM"));
    report("rss_end_kb", statusKb("VmRSS"));
    finish();
}

void Runner::soakMinute() {
    ++m_minute;
    const double cpu = cpuSeconds();
    const double wall = monotonicSeconds();
    std::printf("soak minute %d rss_kb %ld hwm_kb %ld games %ld cards_left %ld cpu_pct %.2f\n",
                m_minute, statusKb("VmRSS"), statusKb("VmHWM"),
                m_subject.gamesFinished ? m_subject.gamesFinished() : 0L,
                m_subject.cardsOnTable ? m_subject.cardsOnTable() : 0L,
                100.0 * (cpu - m_cpu0) / (wall - m_wall0));
    std::fflush(stdout);
    // Moves the baseline on, so each percentage covers its own minute: 30 s of processor time in
    // 60 s prints 50.00.
    m_cpu0 = cpu;
    m_wall0 = wall;
    if (m_minute >= m_soakMinutes)
        finish();
}

void Runner::finish() {
    // The game itself ends this way (its orderly exit ends the process at once, even from
    // inside a pause), so the runs do the same.
    std::fflush(stdout);
    // Skips destructors and exit handlers and need not flush stdio, hence the flush just before.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace perf
