#include "QtEventClock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTimer1IntervalMs = 500;
constexpr int kTimer2IntervalMs = 100;

} // namespace

QtEventClock::QtEventClock() {
    m_clock.start();
    m_timer1.setInterval(kTimer1IntervalMs);
    m_timer2.setInterval(kTimer2IntervalMs);
    QObject::connect(&m_timer1, &QTimer::timeout, [this] {
        if (onTick)
            onTick(1);
    });
    QObject::connect(&m_timer2, &QTimer::timeout, [this] {
        if (onTick)
            onTick(2);
    });
}

double QtEventClock::now() const {
    return static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}

void QtEventClock::waitAndServe(double deadline) {
    // Sleep in the event loop until something arrives; a precise single-shot timer is the
    // alarm that ends the wait on time when nothing else happens. No spinning.
    const double remainingMs = std::ceil((deadline - now()) * 1000.0);
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(static_cast<int>(std::clamp(remainingMs, 0.0, 86'400'000.0)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void QtEventClock::setTimerActive(int number, bool active) {
    if (active)
        timer(number).start();
    else
        timer(number).stop();
}

bool QtEventClock::timerActive(int number) const {
    return timer(number).isActive();
}
