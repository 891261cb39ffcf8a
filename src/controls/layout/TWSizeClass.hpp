#pragma once
// The editor's own size classes, five steps across and three down, classified from the space the
// editor container is given. Each is ordered by its raw byte; the classifying constructors are
// their only conversion from other types.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace ZRTonewrightUI {

class TWHorizontalSizeClass {
    enum class Raw : std::uint8_t { xsmall = 0, small = 1, medium = 2, large = 3, xlarge = 4 };

public:
    static const TWHorizontalSizeClass xsmall, small, medium, large, xlarge;

    // Up to 322 points xsmall, 444 small, 786 medium, 1015 large; wider, or not a number, xlarge.
    explicit constexpr TWHorizontalSizeClass(double width) : raw_(classify(width)) {}

    constexpr std::uint8_t rawValue() const { return static_cast<std::uint8_t>(raw_); }
    // The case's name, for dumps.
    std::string description() const;
    friend constexpr auto operator<=>(TWHorizontalSizeClass, TWHorizontalSizeClass) = default;

private:
    constexpr TWHorizontalSizeClass(Raw raw) : raw_(raw) {}
    static constexpr Raw classify(double width) {
        if (width <= 322) return Raw::xsmall;
        if (width <= 444) return Raw::small;
        if (width <= 786) return Raw::medium;
        if (width <= 1015) return Raw::large;
        return Raw::xlarge;
    }
    Raw raw_;
};

inline constexpr TWHorizontalSizeClass TWHorizontalSizeClass::xsmall{Raw::xsmall};
inline constexpr TWHorizontalSizeClass TWHorizontalSizeClass::small{Raw::small};
inline constexpr TWHorizontalSizeClass TWHorizontalSizeClass::medium{Raw::medium};
inline constexpr TWHorizontalSizeClass TWHorizontalSizeClass::large{Raw::large};
inline constexpr TWHorizontalSizeClass TWHorizontalSizeClass::xlarge{Raw::xlarge};

class TWVerticalSizeClass {
    enum class Raw : std::uint8_t { minimal = 0, compact = 1, regular = 2 };

public:
    static const TWVerticalSizeClass minimal, compact, regular;

    // Up to 172 points minimal, 227 compact; taller, or not a number, regular.
    explicit constexpr TWVerticalSizeClass(double height) : raw_(classify(height)) {}

    constexpr std::uint8_t rawValue() const { return static_cast<std::uint8_t>(raw_); }
    // The case's name, for dumps.
    std::string description() const;
    friend constexpr auto operator<=>(TWVerticalSizeClass, TWVerticalSizeClass) = default;

private:
    constexpr TWVerticalSizeClass(Raw raw) : raw_(raw) {}
    static constexpr Raw classify(double height) {
        if (height <= 172) return Raw::minimal;
        if (height <= 227) return Raw::compact;
        return Raw::regular;
    }
    Raw raw_;
};

inline constexpr TWVerticalSizeClass TWVerticalSizeClass::minimal{Raw::minimal};
inline constexpr TWVerticalSizeClass TWVerticalSizeClass::compact{Raw::compact};
inline constexpr TWVerticalSizeClass TWVerticalSizeClass::regular{Raw::regular};

// Environment keys. Outside the editor container a view sees the widest and tallest classes.
struct TWHorizontalSizeClassKey {
    using Value = TWHorizontalSizeClass;
    static Value defaultValue() { return TWHorizontalSizeClass::xlarge; }
};

struct TWVerticalSizeClassKey {
    using Value = TWVerticalSizeClass;
    static Value defaultValue() { return TWVerticalSizeClass::regular; }
};

} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWHorizontalSizeClass> {
    std::size_t operator()(ZRTonewrightUI::TWHorizontalSizeClass value) const noexcept {
        return std::hash<std::uint8_t>{}(value.rawValue());
    }
};

template <>
struct std::hash<ZRTonewrightUI::TWVerticalSizeClass> {
    std::size_t operator()(ZRTonewrightUI::TWVerticalSizeClass value) const noexcept {
        return std::hash<std::uint8_t>{}(value.rawValue());
    }
};
