#pragma once
// The padding box of a button or toggle drawn by the library's own styles.

#include <optional>

namespace ZRTonewrightUI {

struct TWButtonMetrics {
    double horizontalPadding = 0;
    double verticalPadding = 0;
    std::optional<double> minWidth;
    std::optional<double> height;
    double cornerRadius = 0;

    // Defaults of the toggle style and of the button style; equal today, separate on purpose.
    static const TWButtonMetrics toggle;
    static const TWButtonMetrics button;

    friend bool operator==(const TWButtonMetrics&, const TWButtonMetrics&) = default;
};

inline constexpr TWButtonMetrics TWButtonMetrics::toggle{
    .horizontalPadding = 7, .verticalPadding = 3, .minWidth = 50, .height = std::nullopt, .cornerRadius = 4};
inline constexpr TWButtonMetrics TWButtonMetrics::button{
    .horizontalPadding = 7, .verticalPadding = 3, .minWidth = 50, .height = std::nullopt, .cornerRadius = 4};

} // namespace ZRTonewrightUI
