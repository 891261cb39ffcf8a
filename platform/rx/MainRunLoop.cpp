/*
 * Runs posted tasks from the front of the queue until none are left, or up to a count.
 */
#include "rx/MainRunLoop.hpp"

namespace rx {

MainRunLoop& MainRunLoop::main() {
    static MainRunLoop loop;
    return loop;
}

std::size_t MainRunLoop::drain() {
    std::size_t ran = 0;
    while (!tasks_.empty()) {
        // Moved out first, since the task may post or clear the queue.
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
        ++ran;
    }
    return ran;
}

std::size_t MainRunLoop::runOnce() {
    std::size_t count = tasks_.size();
    std::size_t ran = 0;
    while (ran < count && !tasks_.empty()) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
        ++ran;
    }
    return ran;
}

} // namespace rx
