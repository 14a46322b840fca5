// The ways the session ends the program from outside, turned into one exit request that the
// event loop delivers: SIGTERM (logout, shutdown, `kill`), SIGHUP (the starting terminal
// closed), SIGINT (Ctrl+C there) and the session manager's request to save its clients' data.
#pragma once

#include <QList>
#include <QObject>

#include <memory>

class QSocketNotifier;

class ExitRequests : public QObject {
    Q_OBJECT

public:
    // Catches the signals for as long as it lives; one at a time in a process.
    explicit ExitRequests(QObject* parent = nullptr);
    ~ExitRequests() override;
    ExitRequests(const ExitRequests&) = delete;
    ExitRequests& operator=(const ExitRequests&) = delete;

    // The signal numbers it catches unless they were ignored when it started; none where the
    // system has no such signals.
    static QList<int> caughtSignals();

signals:
    // Emitted from the event loop (also a nested one, as inside a pause), never from a
    // signal handler. Signals that arrive before the loop wakes come as one request.
    void exitRequested();

private:
    void readPendingSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<int> m_caught;
};
