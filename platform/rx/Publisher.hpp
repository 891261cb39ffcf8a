#pragma once
// Publishers that never fail. Subscribers are called in subscription order. A send iterates a
// snapshot of the subscribers: one cancelled during the send is not called afterwards, one added
// during the send is not called by it, and a subscriber may cancel itself from its own callback.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "rx/Cancellable.hpp"
#include "rx/MainRunLoop.hpp"

namespace rx {

template <class T>
struct Callback {
    using type = std::function<void(const T&)>;
};
template <>
struct Callback<void> {
    using type = std::function<void()>;
};
template <class T>
using CallbackOf = typename Callback<T>::type;

template <class F, class T>
struct MapResult {
    using type = std::decay_t<std::invoke_result_t<F, const T&>>;
};
template <class F>
struct MapResult<F, void> {
    using type = std::decay_t<std::invoke_result_t<F>>;
};

template <class T>
class AnyPublisher {
public:
    using Subscribe = std::function<AnyCancellable(CallbackOf<T>)>;

    AnyPublisher() : subscribe_([](CallbackOf<T>) { return AnyCancellable{}; }) {}
    explicit AnyPublisher(Subscribe subscribe) : subscribe_(std::move(subscribe)) {}

    [[nodiscard]] AnyCancellable sink(CallbackOf<T> callback) const { return subscribe_(std::move(callback)); }

    // Re-delivers every event as a task on the main run loop; an event still queued when the
    // subscription ends is dropped.
    AnyPublisher<T> receiveOnMain() const {
        auto upstream = subscribe_;
        return AnyPublisher<T>([upstream](CallbackOf<T> callback) {
            auto target = std::make_shared<CallbackOf<T>>(std::move(callback));
            std::weak_ptr<CallbackOf<T>> weakTarget = target;
            AnyCancellable inner;
            if constexpr (std::is_void_v<T>) {
                inner = upstream([weakTarget] {
                    MainRunLoop::main().post([weakTarget] {
                        if (auto call = weakTarget.lock()) (*call)();
                    });
                });
            } else {
                inner = upstream([weakTarget](const T& value) {
                    MainRunLoop::main().post([weakTarget, value] {
                        if (auto call = weakTarget.lock()) (*call)(value);
                    });
                });
            }
            auto holder = std::make_shared<AnyCancellable>(std::move(inner));
            return AnyCancellable([target, holder]() mutable {
                holder->cancel();
                target.reset();
            });
        });
    }

    template <class F>
    auto map(F transform) const {
        using R = typename MapResult<F, T>::type;
        auto upstream = subscribe_;
        return AnyPublisher<R>([upstream, transform](CallbackOf<R> callback) {
            if constexpr (std::is_void_v<T>) {
                return upstream([transform, callback] { callback(transform()); });
            } else {
                return upstream([transform, callback](const T& value) { callback(transform(value)); });
            }
        });
    }

    template <class F>
    AnyPublisher<T> filter(F predicate) const {
        static_assert(!std::is_void_v<T>, "filter needs a value");
        auto upstream = subscribe_;
        return AnyPublisher<T>([upstream, predicate](CallbackOf<T> callback) {
            return upstream([predicate, callback](const T& value) {
                if (predicate(value)) callback(value);
            });
        });
    }

private:
    Subscribe subscribe_;
};

namespace detail {

// Pointers in order, the first two in place: a subject mostly has one subscriber or two (a view
// observing its model), and both subscribing and every send's snapshot of the list then
// allocate nothing. Beyond two, all of them are on the heap.
template <class P>
class SmallPointerList {
public:
    SmallPointerList() = default;
    SmallPointerList(const SmallPointerList& other) : heap_(other.heap_), inlineCount_(other.inlineCount_) {
        std::copy(other.inline_, other.inline_ + other.inlineCount_, inline_);
    }
    SmallPointerList& operator=(const SmallPointerList&) = delete;
    SmallPointerList(SmallPointerList&& other) noexcept
        : heap_(std::move(other.heap_)), inlineCount_(std::exchange(other.inlineCount_, 0)) {
        other.heap_.clear();
        std::copy(other.inline_, other.inline_ + inlineCount_, inline_);
    }
    SmallPointerList& operator=(SmallPointerList&&) = delete;

    std::size_t size() const { return heap_.empty() ? inlineCount_ : heap_.size(); }
    P* begin() { return heap_.empty() ? inline_ : heap_.data(); }
    P* end() { return begin() + size(); }
    const P* begin() const { return heap_.empty() ? inline_ : heap_.data(); }
    const P* end() const { return begin() + size(); }

    void push_back(P pointer) {
        if (!heap_.empty()) {
            heap_.push_back(pointer);
        } else if (inlineCount_ < inlineCapacity) {
            inline_[inlineCount_++] = pointer;
        } else {
            heap_.reserve(inlineCapacity * 2);
            heap_.assign(inline_, inline_ + inlineCount_);
            heap_.push_back(pointer);
            inlineCount_ = 0;
        }
    }
    // Whether it was there.
    bool erase(P pointer) {
        if (!heap_.empty()) {
            auto found = std::find(heap_.begin(), heap_.end(), pointer);
            if (found == heap_.end()) return false;
            heap_.erase(found);
            return true;
        }
        auto* found = std::find(inline_, inline_ + inlineCount_, pointer);
        if (found == inline_ + inlineCount_) return false;
        std::copy(found + 1, inline_ + inlineCount_, found);
        --inlineCount_;
        return true;
    }

private:
    static constexpr std::size_t inlineCapacity = 2;
    // In use when not empty; the inline ones are then not.
    std::vector<P> heap_;
    P inline_[inlineCapacity] = {};
    std::size_t inlineCount_ = 0;
};

// A subscriber's closure lives while the subject lists it or a send is calling it; its record
// lives until its token is gone too. Like the subjects, not for use across threads.
template <class T>
class SubjectCore {
public:
    SubjectCore() = default;
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;
    ~SubjectCore() {
        // Every subscriber learns first that the subject is gone: freeing one may end another's token.
        const auto subscribers = std::move(subscribers_);
        for (Subscriber* subscriber : subscribers) subscriber->core = nullptr;
        for (Subscriber* subscriber : subscribers) release(subscriber);
    }

    AnyCancellable add(CallbackOf<T> callback) {
        auto* subscriber = new Subscriber{std::move(callback), this};
        try {
            subscribers_.push_back(subscriber);
        } catch (...) {
            delete subscriber;
            throw;
        }
        return AnyCancellable(Cancel{subscriber});
    }

    template <class... Args>
    void send(const Args&... value) {
        const Snapshot snapshot(subscribers_);
        for (Subscriber* subscriber : snapshot.subscribers) {
            if (subscriber->active) subscriber->callback(value...);
        }
    }

    std::size_t count() const { return subscribers_.size(); }

private:
    struct Subscriber {
        CallbackOf<T> callback;
        SubjectCore* core; // null once the subject is gone
        std::size_t holders = 1; // the list and the sends in progress
        bool active = true;
        bool tokenGone = false;
    };
    // The last holder frees the closure (which may end the token), and the record once the token is gone.
    static void release(Subscriber* subscriber) noexcept {
        if (--subscriber->holders > 0) return;
        auto callback = std::move(subscriber->callback);
        subscriber->callback = nullptr;
        if (subscriber->tokenGone) delete subscriber;
    }
    // A plain pointer, so that the token keeps it without an allocation; a token calls it once.
    struct Cancel {
        Subscriber* subscriber;
        void operator()() const {
            subscriber->active = false;
            subscriber->tokenGone = true;
            if (subscriber->core) {
                subscriber->core->remove(subscriber);
            } else if (subscriber->holders == 0) {
                delete subscriber;
            }
        }
    };
    struct Snapshot {
        explicit Snapshot(const SmallPointerList<Subscriber*>& list) : subscribers(list) {
            for (Subscriber* subscriber : subscribers) ++subscriber->holders;
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot() {
            for (Subscriber* subscriber : subscribers) release(subscriber);
        }
        SmallPointerList<Subscriber*> subscribers;
    };

    void remove(Subscriber* subscriber) {
        if (subscribers_.erase(subscriber)) release(subscriber);
    }

    SmallPointerList<Subscriber*> subscribers_;
};

} // namespace detail

// A subject that passes every event to its current subscribers and keeps nothing.
template <class T>
class PassthroughSubject {
public:
    PassthroughSubject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    PassthroughSubject(const PassthroughSubject&) = delete;
    PassthroughSubject& operator=(const PassthroughSubject&) = delete;

    void send(const T& value) const { core_->send(value); }
    // Subscribes directly, without making a publisher.
    [[nodiscard]] AnyCancellable sink(CallbackOf<T> callback) const { return core_->add(std::move(callback)); }

    AnyPublisher<T> eraseToAnyPublisher() const {
        std::weak_ptr<detail::SubjectCore<T>> weakCore = core_;
        return AnyPublisher<T>([weakCore](CallbackOf<T> callback) {
            if (auto core = weakCore.lock()) return core->add(std::move(callback));
            return AnyCancellable{};
        });
    }

    std::size_t subscriberCount() const { return core_->count(); }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

template <>
class PassthroughSubject<void> {
public:
    PassthroughSubject() : core_(std::make_shared<detail::SubjectCore<void>>()) {}
    PassthroughSubject(const PassthroughSubject&) = delete;
    PassthroughSubject& operator=(const PassthroughSubject&) = delete;

    void send() const { core_->send(); }
    // Subscribes directly, without making a publisher.
    [[nodiscard]] AnyCancellable sink(CallbackOf<void> callback) const { return core_->add(std::move(callback)); }

    AnyPublisher<void> eraseToAnyPublisher() const {
        std::weak_ptr<detail::SubjectCore<void>> weakCore = core_;
        return AnyPublisher<void>([weakCore](CallbackOf<void> callback) {
            if (auto core = weakCore.lock()) return core->add(std::move(callback));
            return AnyCancellable{};
        });
    }

    std::size_t subscriberCount() const { return core_->count(); }

private:
    std::shared_ptr<detail::SubjectCore<void>> core_;
};

using SignalPublisher = AnyPublisher<void>;
using SignalSubject = PassthroughSubject<void>;

} // namespace rx
