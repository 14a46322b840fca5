// Real time for a game: QElapsedTimer, Qt's event loop and two QTimers (QtCore only, so a
// game without a window runs on it as the main window does).
#pragma once

#include "EventClock.h"

#include <QElapsedTimer>
#include <QTimer>

class QtEventClock : public EventClock {
public:
    QtEventClock();

    double now() const override;
    void waitAndServe(double deadline) override;
    void setTimerActive(GameTimer timer, bool active) override;
    bool timerActive(GameTimer timer) const override;

private:
    QTimer& timer(GameTimer which) { return which == GameTimer::Timer1 ? m_timer1 : m_timer2; }
    const QTimer& timer(GameTimer which) const {
        return which == GameTimer::Timer1 ? m_timer1 : m_timer2;
    }

    QElapsedTimer m_clock;
    QTimer m_timer1;
    QTimer m_timer2;
};
