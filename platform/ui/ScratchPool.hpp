#pragma once
// A value for the scratch data of one layout call that grows (a list of parts, a grid's plan),
// taken from the thread's spare ones and given back cleared with its room, so that measuring and
// placing allocate nothing once the first layout has made enough. Layout calls nest, so each call
// takes its own. `T` has `clear()`.

#include <utility>
#include <vector>

namespace ui::detail {

template <class T>
class Scratch {
public:
    Scratch() {
        auto& spare = pool();
        if (!spare.empty()) {
            value_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~Scratch() {
        value_.clear();
        // A value the pool has no room for is dropped: the next call makes another.
        try {
            pool().push_back(std::move(value_));
        } catch (...) {
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    static std::vector<T>& pool() {
        thread_local std::vector<T> spare;
        return spare;
    }
    T value_;
};

} // namespace ui::detail
