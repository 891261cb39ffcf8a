#pragma once
// The main thread's task queue. The library creates no threads; the host (or a test) drains it.

#include <cstddef>
#include <deque>
#include <functional>

namespace rx {

class MainRunLoop {
public:
    static MainRunLoop& main();

    void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }

    // Runs queued tasks in FIFO order, including those posted while draining; returns how many ran.
    std::size_t drain();
    // Runs only the tasks queued now.
    std::size_t runOnce();

    std::size_t pending() const { return tasks_.size(); }
    void discardAll() { tasks_.clear(); }

private:
    std::deque<std::function<void()>> tasks_;
};

} // namespace rx
