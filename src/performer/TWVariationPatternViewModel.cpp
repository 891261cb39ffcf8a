/*
 * Turns a variation's lane strings into the columns the dot grid draws, reading one character of
 * each lane per step, and puts dividers between groups of steps. It also hashes circles and
 * columns, including the circles' ids, which are new at each build.
 */
#include "performer/TWVariationPatternViewModel.hpp"

#include "base/Graphemes.hpp"

namespace ZRTonewrightUI::TWVariationPatternViewModelFactory {

TWVariationPatternCircleState circleState(std::string_view character) {
    // Only single ASCII letters can map to a played step: no other character lower-cases to them.
    if (character.size() != 1) return TWVariationPatternCircleState::dot;
    switch (character.front()) {
    case 'x':
    case 'X': return TWVariationPatternCircleState::active;
    case 'a':
    case 'A':
    case 'z':
    case 'Z': return TWVariationPatternCircleState::active2;
    default: return TWVariationPatternCircleState::dot;
    }
}

std::vector<TWVariationPatternColumnViewModel> makeColumns(const std::vector<std::string>& variationPattern,
                                                           const std::vector<bool>& laneEnabledState) {
    std::vector<std::vector<std::string_view>> lanes;
    lanes.reserve(variationPattern.size());
    // Splits by grapheme, so a character of several bytes takes one step. The views own no text;
    // the strings in variationPattern must outlive them.
    for (const auto& lane : variationPattern) lanes.push_back(base::graphemes(lane));

    // The column count is fixed: a longer lane is cut off at stepCount, and a shorter one is
    // filled up with dots.
    std::vector<TWVariationPatternColumnViewModel> columns(stepCount);
    for (std::size_t step = 0; step < stepCount; ++step) {
        auto& rows = columns[step].rows;
        rows.reserve(lanes.size());
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            // Lanes beyond the end of the state list count as disabled, so with states {true} and
            // three lanes only the first is enabled.
            const bool isEnabled = lane < laneEnabledState.size() && laneEnabledState[lane];
            const auto state = step < lanes[lane].size() ? circleState(lanes[lane][step]) : TWVariationPatternCircleState::dot;
            rows.push_back(TWPatternCircleViewModel{state, isEnabled, base::UUID()});
        }
    }
    return columns;
}

TWVariationPatternViewModel makeElements(const std::vector<std::string>& variationPattern,
                                         const std::vector<bool>& laneEnabledState) {
    auto columns = makeColumns(variationPattern, laneEnabledState);
    TWVariationPatternViewModel model;
    model.maxRows = static_cast<std::int64_t>(variationPattern.size());
    model.elements.reserve(columns.size() + columns.size() / stepsPerGroup);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // With groups of 4, dividers go before columns 4, 8 and so on, but not before the first
        // column or after the last.
        if (i != 0 && i % stepsPerGroup == 0) model.elements.emplace_back(TWVariationPatternViewModel::Divider{});
        model.elements.emplace_back(std::move(columns[i]));
    }
    return model;
}

} // namespace ZRTonewrightUI::TWVariationPatternViewModelFactory

namespace {
// Mixing in the running seed makes the result depend on order, so the same rows in another order
// generally hash differently. Unsigned overflow here wraps by definition.
std::size_t combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
} // namespace

std::size_t std::hash<ZRTonewrightUI::TWPatternCircleViewModel>::operator()(
    const ZRTonewrightUI::TWPatternCircleViewModel& circle) const {
    std::size_t seed = combine(static_cast<std::size_t>(circle.state), circle.isEnabled ? 1 : 0);
    for (auto byte : circle.id.bytes()) seed = combine(seed, byte);
    return seed;
}

std::size_t std::hash<ZRTonewrightUI::TWVariationPatternColumnViewModel>::operator()(
    const ZRTonewrightUI::TWVariationPatternColumnViewModel& column) const {
    // Starting from the row count makes an empty column hash to 0.
    std::size_t seed = column.rows.size();
    for (const auto& circle : column.rows) seed = combine(seed, std::hash<ZRTonewrightUI::TWPatternCircleViewModel>{}(circle));
    return seed;
}
