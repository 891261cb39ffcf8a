/*
 * Holds the observable state that passes from the presenters to the picker's views. Each class
 * creates its published fields with a pointer to itself as the owner, and its make function
 * returns a shared pointer so that a presenter and several views can use the same instance.
 * Constructor arguments are only starting values, replaced through the fields' set calls.
 */
#pragma once
// What the variation picker views draw: the button's number and glyph, its dot-grid pattern, the
// follow line, and the popover's rows and selection. The presenters set them from host state.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {
namespace TWVariation {

class LabelGlyphViewModel : public rx::ObservableObject {
public:
    // The parameters carry the fields' names; inside each initialiser the name means the
    // parameter, so it is the argument that is moved.
    LabelGlyphViewModel(std::string label, std::string glyph) : label(this, std::move(label)), glyph(this, std::move(glyph)) {}
    static std::shared_ptr<LabelGlyphViewModel> make(std::string label = {}, std::string glyph = {}) {
        return std::make_shared<LabelGlyphViewModel>(std::move(label), std::move(glyph));
    }

    // Source of the button's accessibility value, which uses the text before the first ".". The
    // button presenter sets it to the same number as the glyph.
    rx::Published<std::string> label;
    // Base name of the numbered circle symbol.
    rx::Published<std::string> glyph;
};

class PatternViewModel : public rx::ObservableObject {
public:
    // The pattern starts empty and is filled by the presenter's first variation update, while lane
    // states can be given at once.
    explicit PatternViewModel(std::vector<bool> laneEnabledState = {})
        : variationPattern(this, {}), laneEnabledState(this, std::move(laneEnabledState)) {}
    static std::shared_ptr<PatternViewModel> make(std::vector<bool> laneEnabledState = {}) {
        return std::make_shared<PatternViewModel>(std::move(laneEnabledState));
    }

    rx::Published<std::vector<std::string>> variationPattern;
    rx::Published<std::vector<bool>> laneEnabledState;
};

// Both texts are optional, so an absent text can be told apart from an empty one.
class FollowLabelViewModel : public rx::ObservableObject {
public:
    FollowLabelViewModel(std::optional<std::string> patternText = std::nullopt,
                         std::optional<std::string> followString = std::nullopt)
        : patternText(this, std::move(patternText)), followString(this, std::move(followString)) {}
    static std::shared_ptr<FollowLabelViewModel> make(std::optional<std::string> patternText = std::nullopt,
                                                      std::optional<std::string> followString = std::nullopt) {
        return std::make_shared<FollowLabelViewModel>(std::move(patternText), std::move(followString));
    }

    rx::Published<std::optional<std::string>> patternText;
    rx::Published<std::optional<std::string>> followString;
};

struct PickerPopoverVariationElement {
    // A numbered circle symbol: the decimal number followed by ".circle".
    std::string labelImageName;
    // Empty when the provider has no pattern at this position; the row still exists and can be
    // chosen.
    std::vector<std::string> pattern;
    // Compares symbol name and pattern, so two rows with the same lanes but different numbers are
    // unequal.
    friend bool operator==(const PickerPopoverVariationElement&, const PickerPopoverVariationElement&) = default;
};

class PickerPopoverVariationsViewModel : public rx::ObservableObject {
public:
    explicit PickerPopoverVariationsViewModel(std::vector<PickerPopoverVariationElement> variations = {})
        : variations(this, std::move(variations)), selectedIndex(this, std::nullopt) {}
    static std::shared_ptr<PickerPopoverVariationsViewModel> make(std::vector<PickerPopoverVariationElement> variations = {}) {
        return std::make_shared<PickerPopoverVariationsViewModel>(std::move(variations));
    }

    // Published separately from the selected index, so after the list shrinks the index can
    // briefly point past its end; a reader should not take it as in range.
    rx::Published<std::vector<PickerPopoverVariationElement>> variations;
    // The 0-based row of the selected variation; none selects no row.
    rx::Published<std::optional<std::int64_t>> selectedIndex;
};

} // namespace TWVariation

// A row of three glyph buttons.
enum class TWVariationButtonRowButtonID : std::uint8_t { left, middle, right };

// The three states are independent: nothing here turns one off when another goes on.
class TWVariationButtonRowViewModel : public rx::ObservableObject {
public:
    TWVariationButtonRowViewModel() : leftButtonState(this, false), middleButtonState(this, false), rightButtonState(this, false) {}
    static std::shared_ptr<TWVariationButtonRowViewModel> make() { return std::make_shared<TWVariationButtonRowViewModel>(); }

    // Starts as a function that does nothing, so it can be called before a handler is assigned. It
    // is a plain member, so assigning it publishes no change.
    std::function<void(TWVariationButtonRowButtonID)> buttonAction = [](TWVariationButtonRowButtonID) {};
    rx::Published<bool> leftButtonState;
    rx::Published<bool> middleButtonState;
    rx::Published<bool> rightButtonState;
};

} // namespace ZRTonewrightUI
