// The worker thread of one router backend.
#include "SerialWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace portmap {

struct SerialWorker::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool running = false; // a job is under way
    bool quit = false;
};

SerialWorker::SerialWorker()
    : m_state(std::make_shared<State>()) {
    // The thread holds the state too: it may outlive this object.
    m_thread = std::thread([state = m_state] {
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->changed.wait(lock, [&] { return state->quit || !state->jobs.empty(); });
            if (state->jobs.empty())
                return;
            std::function<void()> job = std::move(state->jobs.front());
            state->jobs.pop_front();
            state->running = true;
            lock.unlock();
            job();
            job = nullptr; // what it held goes on this thread, before the next
            lock.lock();
            state->running = false;
            state->changed.notify_all();
        }
    });
}

SerialWorker::~SerialWorker() {
    bool idle = false;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->quit = true;
        idle = m_state->jobs.empty() && !m_state->running;
    }
    m_state->changed.notify_all();
    if (idle)
        m_thread.join();
    else
        m_thread.detach();
}

void SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->jobs.push_back(std::move(job));
    }
    m_state->changed.notify_all();
}

bool SerialWorker::waitIdle(std::chrono::milliseconds bound) {
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, bound,
                                     [&] { return m_state->jobs.empty() && !m_state->running; });
}

} // namespace portmap
