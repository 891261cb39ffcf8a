#pragma once
// The dot-grid model of one variation: 16 step columns, one circle per lane, with a divider before
// every fourth step. A lane string has one user-perceived character per step; "x" is a played step,
// "a" or "z" a played step of the second kind (either case), anything else or a missing step a rest.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/UUID.hpp"

namespace ZRTonewrightUI {

enum class TWVariationPatternCircleState : std::uint8_t { dot, active, active2 };

// Every circle made gets a new id, so two circles are equal only when they are the same circle.
struct TWPatternCircleViewModel {
    TWVariationPatternCircleState state = TWVariationPatternCircleState::dot;
    bool isEnabled = false;
    base::UUID id;

    friend bool operator==(const TWPatternCircleViewModel&, const TWPatternCircleViewModel&) = default;
};

struct TWVariationPatternColumnViewModel {
    std::vector<TWPatternCircleViewModel> rows;

    friend bool operator==(const TWVariationPatternColumnViewModel&, const TWVariationPatternColumnViewModel&) = default;
};

struct TWVariationPatternViewModel {
    struct Divider {
        friend bool operator==(const Divider&, const Divider&) = default;
    };
    using Element = std::variant<TWVariationPatternColumnViewModel, Divider>;

    std::vector<Element> elements;
    std::int64_t maxRows = 0;
};

namespace TWVariationPatternViewModelFactory {

inline constexpr std::size_t stepCount = 16;
inline constexpr std::size_t stepsPerGroup = 4;

// The state of one step character (compared in lower case).
TWVariationPatternCircleState circleState(std::string_view character);

// Exactly 16 columns; a lane without a state is disabled.
std::vector<TWVariationPatternColumnViewModel> makeColumns(const std::vector<std::string>& variationPattern,
                                                           const std::vector<bool>& laneEnabledState);

// The 16 columns with dividers before the 5th, 9th and 13th: always 19 elements.
TWVariationPatternViewModel makeElements(const std::vector<std::string>& variationPattern,
                                         const std::vector<bool>& laneEnabledState);

} // namespace TWVariationPatternViewModelFactory
} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWPatternCircleViewModel> {
    std::size_t operator()(const ZRTonewrightUI::TWPatternCircleViewModel& circle) const;
};
template <>
struct std::hash<ZRTonewrightUI::TWVariationPatternColumnViewModel> {
    std::size_t operator()(const ZRTonewrightUI::TWVariationPatternColumnViewModel& column) const;
};
