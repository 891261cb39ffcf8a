#pragma once
// Subscription tokens: destroying a token ends its subscription.

#include <functional>
#include <utility>
#include <vector>

namespace rx {

class CancellableSet;

class AnyCancellable {
public:
    AnyCancellable() = default;
    explicit AnyCancellable(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    AnyCancellable(AnyCancellable&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    AnyCancellable& operator=(AnyCancellable&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    AnyCancellable(const AnyCancellable&) = delete;
    AnyCancellable& operator=(const AnyCancellable&) = delete;
    ~AnyCancellable() { cancel(); }

    // Idempotent; safe to call from inside the subscription's own callback.
    void cancel() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool isActive() const { return static_cast<bool>(cancel_); }

    void store(CancellableSet& set) &&;

private:
    std::function<void()> cancel_;
};

// Owns any number of subscriptions; clearing or destroying it cancels them all.
class CancellableSet {
public:
    void insert(AnyCancellable token) { tokens_.push_back(std::move(token)); }
    void clear() {
        // Move out first: a cancellation may run code that touches this set.
        auto tokens = std::move(tokens_);
        tokens_.clear();
    }
    std::size_t size() const { return tokens_.size(); }
    bool empty() const { return tokens_.empty(); }

private:
    std::vector<AnyCancellable> tokens_;
};

inline void AnyCancellable::store(CancellableSet& set) && { set.insert(std::move(*this)); }

} // namespace rx
