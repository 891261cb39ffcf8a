/*
 * Builds pattern lists in the form of a host value and records what the variation interactors
 * report or request. Each recorder appends to a public vector in call order, so a test can compare
 * the whole sequence, including calls that should not have happened.
 */
#pragma once
// Pattern lists and recording presenters for the variation picker tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/AnyValue.hpp"
#include "performer/TWVariationLaneEnabled.hpp"
#include "performer/TWVariationSelectionProtocols.hpp"

namespace performer_test {

using Lanes = std::vector<std::string>;
using PatternList = std::vector<Lanes>;

// Keeps the nesting: the outer list has one entry per variation, and each entry is a list with one
// string per lane. An empty variation stays in place as an empty list, so later variations keep
// their positions.
inline base::AnyValue patternListValue(const PatternList& patterns) {
    base::AnyValue::List variations;
    for (const auto& lanes : patterns) {
        base::AnyValue::List strings(lanes.begin(), lanes.end());
        variations.emplace_back(std::move(strings));
    }
    return base::AnyValue(std::move(variations));
}

// n variations of one lane each: "x" at step i of variation i (from 1), so every variation differs.
inline PatternList numberedPatterns(int count) {
    // A count of 3 gives "x", ".x" and "..x". As i starts at 1, i - 1 is not negative when it is
    // cast; a count of 0 or less gives an empty list.
    PatternList patterns;
    for (int i = 1; i <= count; ++i) patterns.push_back({std::string(static_cast<std::size_t>(i - 1), '.') + "x"});
    return patterns;
}

// Range and value go into one log, so a test can see which of them was reported first.
struct RecordingSliderPresenter : ZRTonewrightUI::TWVariationSliderInteractorCallback {
    void sliderRangeDidChange(std::int64_t minValue, std::int64_t maxValue) override {
        events.push_back("range(" + std::to_string(minValue) + ", " + std::to_string(maxValue) + ")");
    }
    void sliderValueDidChange(std::int64_t n) override { events.push_back("value(" + std::to_string(n) + ")"); }
    std::vector<std::string> events;
};

struct RecordingButtonPresenter : ZRTonewrightUI::TWVariationPickerButtonInteractorCallback {
    void selectedVariationDidChange(std::int64_t n) override { numbers.push_back(n); }
    std::vector<std::int64_t> numbers;
};

// The states arrive by reference, so each report is stored as a copy and later changes by the
// sender do not alter it.
struct RecordingLanePresenter : ZRTonewrightUI::TWVariationPickerPatternLaneEnabledCallback {
    void laneEnabledStateDidChange(const std::vector<bool>& states) override { received.push_back(states); }
    std::vector<std::vector<bool>> received;
};

} // namespace performer_test

namespace performer_test {

// Plays the receiving side of the slider's actions. Logging all three together shows whether a
// selection lies between the begin and the end of an edit.
struct RecordingVariationController : ZRTonewrightUI::TWVariationSliderInteractorActions {
    void beginEditing() override { calls.push_back("beginEditing"); }
    void selectVariation(std::int64_t n) override { calls.push_back("selectVariation(" + std::to_string(n) + ")"); }
    void endEditing() override { calls.push_back("endEditing"); }
    std::vector<std::string> calls;
};

} // namespace performer_test
