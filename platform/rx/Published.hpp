#pragma once
// Observable objects: every set of a published property notifies the owner's change publisher,
// equal values included.

#include <utility>

#include "rx/Publisher.hpp"

namespace rx {

class ObservableObject {
public:
    ObservableObject() = default;
    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;
    virtual ~ObservableObject() = default;

    // Sent after any published property of this object was set.
    AnyPublisher<void> objectDidChange() const { return changed_.eraseToAnyPublisher(); }
    // The same subscription without a publisher made for it.
    [[nodiscard]] AnyCancellable sinkObjectDidChange(CallbackOf<void> callback) const { return changed_.sink(std::move(callback)); }
    void sendObjectDidChange() const { changed_.send(); }

private:
    PassthroughSubject<void> changed_;
};

template <class T>
class Published {
public:
    Published(ObservableObject* owner, T initial)
        : owner_(owner), state_(std::make_shared<State>(std::move(initial))) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& get() const { return state_->value; }
    const T& operator()() const { return state_->value; }

    void set(T value) {
        state_->value = std::move(value);
        state_->values.send(state_->value);
        if (owner_) owner_->sendObjectDidChange();
    }

    // Emits the current value on subscription, then every set; outlives the property safely.
    AnyPublisher<T> publisher() const {
        std::weak_ptr<State> weakState = state_;
        return AnyPublisher<T>([weakState](CallbackOf<T> callback) {
            auto state = weakState.lock();
            if (!state) return AnyCancellable{};
            callback(state->value);
            return state->values.eraseToAnyPublisher().sink(std::move(callback));
        });
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        PassthroughSubject<T> values;
    };

    ObservableObject* owner_;
    std::shared_ptr<State> state_;
};

} // namespace rx
