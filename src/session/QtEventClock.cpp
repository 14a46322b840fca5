#include "QtEventClock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cmath>

QtEventClock::QtEventClock() {
    m_clock.start();
    for (const GameTimer which : {GameTimer::Timer1, GameTimer::Timer2}) {
        timer(which).setInterval(static_cast<int>(std::lround(intervalOf(which) * 1000.0)));
        QObject::connect(&timer(which), &QTimer::timeout, [this, which] {
            if (onTick)
                onTick(which);
        });
    }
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

void QtEventClock::setTimerActive(GameTimer number, bool active) {
    if (active)
        timer(number).start();
    else
        timer(number).stop();
}

bool QtEventClock::timerActive(GameTimer number) const {
    return timer(number).isActive();
}
