// A thread that runs jobs one after another, for library calls that block. Whoever posts can
// wait a bounded time for the queue to empty; a worker still stuck in a call when it is
// destroyed is left to finish on its own (it owns what its jobs use), so that no one ever
// waits on a router that does not answer for longer than they chose.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace portmap {

class SerialWorker {
public:
    SerialWorker();
    // Waits for nothing: the jobs left run, then the thread ends.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);
    // Waits until every job posted so far has run, at most for bound; true when they have.
    bool waitIdle(std::chrono::milliseconds bound);

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace portmap
