#include "texts/TWLocalizedText.hpp"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "base/LocalizedString.hpp"
#include "texts/TWFrameworkBundle.hpp"
#include "texts/TWTextsTesting.hpp"

namespace ZRTonewrightUI {

namespace {

struct Slot {
    std::atomic<bool> resolved{false};
    std::string value;
};

struct Resolution {
    std::array<Slot, twTextCatalogue.size()> slots;
    // One guard for every first read: a second reader of the same text waits for the first.
    std::mutex mutex;
    std::optional<base::Bundle> libraryBundle;
    std::function<void(const TWTextEntry&)> observer;
};

Resolution& resolution() {
    static Resolution shared;
    return shared;
}

std::string lookUp(const TWTextEntry& entry, Resolution& state) {
    if (state.observer) state.observer(entry);
    auto bundle = entry.bundle == TWTextBundle::hostApplication ? base::Bundle::main()
                  : state.libraryBundle                          ? *state.libraryBundle
                                                                 : local();
    return base::localizedString(entry.key, std::nullopt, bundle, entry.defaultValue, entry.comment);
}

} // namespace

const std::string& twResolvedText(std::size_t index) {
    auto& state = resolution();
    auto& slot = state.slots.at(index);
    if (slot.resolved.load(std::memory_order_acquire)) return slot.value;

    const auto& entry = twTextCatalogue[index];
    if (entry.isAlias()) {
        // The target resolves under its own first read, outside this text's guard.
        const auto& target = twResolvedText(twTextPosition(entry.aliasOf));
        std::lock_guard lock(state.mutex);
        if (!slot.resolved.load(std::memory_order_relaxed)) {
            slot.value = target;
            slot.resolved.store(true, std::memory_order_release);
        }
        return slot.value;
    }
    std::lock_guard lock(state.mutex);
    if (!slot.resolved.load(std::memory_order_relaxed)) {
        slot.value = lookUp(entry, state);
        slot.resolved.store(true, std::memory_order_release);
    }
    return slot.value;
}

std::string twFormattedText(std::size_t index, std::initializer_list<base::FormatArgument> arguments) {
    const auto& format = twResolvedText(index);
    return base::formatLocalized(format, twTextCatalogue[index].defaultValue,
                                 std::span<const base::FormatArgument>(arguments.begin(), arguments.size()));
}

namespace TWTextsTesting {

void setLibraryBundle(std::optional<base::Bundle> bundle) {
    auto& state = resolution();
    std::lock_guard lock(state.mutex);
    state.libraryBundle = std::move(bundle);
}

void setLookupObserver(std::function<void(const TWTextEntry&)> observer) {
    auto& state = resolution();
    std::lock_guard lock(state.mutex);
    state.observer = std::move(observer);
}

void forgetResolvedTexts() {
    auto& state = resolution();
    std::lock_guard lock(state.mutex);
    for (auto& slot : state.slots) slot.resolved.store(false, std::memory_order_release);
}

} // namespace TWTextsTesting

} // namespace ZRTonewrightUI
