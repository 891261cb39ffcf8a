#pragma once
// A knob column whose name carries a clickable lock: clicking it asks the lock's controller to
// toggle the host's lock parameter, and the glyph changes only when the host answers. While
// locked only the knob is dimmed and disabled; the name row and its lock stay usable, so that
// the user can unlock. Assistive technologies meet the lock toggle and the knob, in that order.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TWValueTransformer.hpp"
#include "controls/knobs/TWGenericKnobGroup.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

namespace TWKnobLockToggleGlyphGroupParts {

struct Arguments {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    std::shared_ptr<TWGenericBooleanViewModel> lockViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;
    std::string title;
    TWValueTransformerRef<double> transformer;
    TWKnobBottomLabelStrings bottomLabelStrings;
    std::string accessibilityIdentifier;
    std::string accessibilityLockLabel;
};
ui::View body(ui::Context& ctx, const Arguments& arguments);

} // namespace TWKnobLockToggleGlyphGroupParts

template <class LabelView>
struct TWKnobLockToggleGlyphGroup {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    // On: the parameter is locked.
    std::shared_ptr<TWGenericBooleanViewModel> lockViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;
    // Kept as given; the name row is built from `title`.
    std::function<LabelView()> labelView;
    std::string title;
    TWValueTransformerRef<double> transformer;
    TWKnobBottomLabelStrings bottomLabelStrings;
    std::string accessibilityIdentifier;
    // The name row's label for assistive technologies ("Fills Lock").
    std::string accessibilityLockLabel;

    ui::View body(ui::Context& ctx) const {
        return TWKnobLockToggleGlyphGroupParts::body(ctx, {viewModel, lockViewModel, controller, title, transformer,
                                                           bottomLabelStrings, accessibilityIdentifier,
                                                           accessibilityLockLabel});
    }
};

} // namespace ZRTonewrightUI
