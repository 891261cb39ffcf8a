#pragma once
// The modifier keys held during a pointer event, a set.

#include <cstdint>

namespace ui {

enum class EventModifiers : std::uint8_t {
    none = 0,
    shift = 1,
    control = 2,
    option = 4,
    command = 8,
};
constexpr EventModifiers operator|(EventModifiers a, EventModifiers b) {
    return static_cast<EventModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool contains(EventModifiers set, EventModifiers keys) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(keys)) == static_cast<std::uint8_t>(keys);
}

} // namespace ui
