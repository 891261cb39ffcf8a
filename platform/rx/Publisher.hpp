#pragma once
// Publishers that never fail. Subscribers are called in subscription order. A send iterates a
// snapshot of the subscribers: one cancelled during the send is not called afterwards, one added
// during the send is not called by it, and a subscriber may cancel itself from its own callback.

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

template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    struct Subscriber {
        CallbackOf<T> callback;
        bool active = true;
    };

    AnyCancellable add(CallbackOf<T> callback) {
        auto subscriber = std::make_shared<Subscriber>(Subscriber{std::move(callback)});
        subscribers_.push_back(subscriber);
        std::weak_ptr<SubjectCore> weakCore = this->shared_from_this();
        std::weak_ptr<Subscriber> weakSubscriber = subscriber;
        return AnyCancellable([weakCore, weakSubscriber] {
            auto subscriber = weakSubscriber.lock();
            if (!subscriber) return;
            subscriber->active = false;
            if (auto core = weakCore.lock()) core->remove(subscriber.get());
        });
    }

    template <class... Args>
    void send(const Args&... value) {
        const auto snapshot = subscribers_;
        for (const auto& subscriber : snapshot) {
            if (subscriber->active) subscriber->callback(value...);
        }
    }

    std::size_t count() const { return subscribers_.size(); }

private:
    void remove(const Subscriber* subscriber) {
        std::erase_if(subscribers_, [subscriber](const auto& entry) { return entry.get() == subscriber; });
    }

    std::vector<std::shared_ptr<Subscriber>> subscribers_;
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
