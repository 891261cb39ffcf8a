/*
 * Fills in the knob group views from the callers' arguments and moves view models, strings and
 * bindings into them. Optional parts are settled here, so that the views need not test for them: a
 * null lock becomes a lock that is off, and absent captions become two empty strings. The slider
 * view model is passed on as given and must not be null, since the views' bodies read through it.
 */
#include "controls/knobs/TWKnobGroupFactory.hpp"

#include <utility>

#include "binding/TWLabelViewModels.hpp"

namespace ZRTonewrightUI {

std::shared_ptr<TWGenericBooleanViewModel> TWKnobGroupFactory::defaultLockViewModel() {
    // Called anew for each group that needs it, so groups without a lock of their own do not share
    // one.
    return TWGenericBooleanViewModel::make(false);
}

TWValueTransformerRef<double> TWKnobGroupFactory::defaultTransformer() { return TWValueTransformerIdentity<double>::makeDefault(); }

TWKnobGroupStandardView TWKnobGroupFactory::makeStandardKnobGroup(std::string label,
                                                                  std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                                                  std::shared_ptr<TWGenericBooleanViewModel> lockViewModel,
                                                                  TWValueTransformerRef<double> transformer,
                                                                  std::optional<TWKnobBottomLabelStrings> bottomLabelStrings,
                                                                  std::string accessibilityIdentifier, double additionalWidth) {
    // The fixed name is wrapped in a label view model because the standard view reads its name
    // through one. In the lock's conditional the null test is complete before the chosen branch
    // moves the pointer. Passing an explicit null lock therefore gives the same result as leaving
    // the argument out.
    return TWKnobGroupStandardView{
        .viewModel = std::move(viewModel),
        .labelViewModel = TWGenericLabelViewModel::make(std::move(label)),
        // A caller that hands in no lock gets a knob without one.
        .isLockedViewModel = lockViewModel ? std::move(lockViewModel) : defaultLockViewModel(),
        .transformer = orIdentity(std::move(transformer)),
        .additionalWidth = additionalWidth,
        .bottomLabelStrings = bottomLabelStrings.value_or(TWKnobBottomLabelStrings{}),
        .accessibilityIdentifier = std::move(accessibilityIdentifier),
    };
}

TWKnobGroupStaticLabelScrubberView TWKnobGroupFactory::makeStaticLabelScrubberKnobGroup(
    std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel, ui::Binding<std::string> stringBinding,
    std::string accessibilityIdentifier, std::optional<ZRVistaformControls::ParameterUnit> unit, double additionalWidth) {
    // The captions stay empty, which makes the caption view collapse to nothing. No lock is asked
    // for because this view binds its lock to a constant false.
    return TWKnobGroupStaticLabelScrubberView{
        .viewModel = std::move(viewModel),
        .label = std::move(label),
        .stringBinding = std::move(stringBinding),
        .additionalWidth = additionalWidth,
        .bottomLabelStrings = {},
        .accessibilityIdentifier = std::move(accessibilityIdentifier),
        .unit = std::move(unit),
    };
}

// The controller has no default: with a null one the group still shows the lock's state, but a
// click on it does nothing.
TWKnobLockToggleGlyphGroup<TWEditorControlLabelView> TWKnobGroupFactory::makeLockToggleGlyphKnobGroup(
    std::string title, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel, std::shared_ptr<TWGenericBooleanViewModel> lockViewModel,
    std::shared_ptr<TWGenericToggleInteractorActions> lockController, TWValueTransformerRef<double> transformer,
    std::optional<TWKnobBottomLabelStrings> bottomLabelStrings, std::string accessibilityLockLabel, std::string accessibilityIdentifier) {
    // Copies the title before the initialiser below moves it away; built after that move, the
    // closure could capture an emptied string.
    auto labelView = [title] { return TWEditorControlLabelView(title); };
    return TWKnobLockToggleGlyphGroup<TWEditorControlLabelView>{
        .viewModel = std::move(viewModel),
        .lockViewModel = lockViewModel ? std::move(lockViewModel) : defaultLockViewModel(),
        .controller = std::move(lockController),
        .labelView = labelView,
        .title = std::move(title),
        .transformer = orIdentity(std::move(transformer)),
        .bottomLabelStrings = bottomLabelStrings.value_or(TWKnobBottomLabelStrings{}),
        .accessibilityIdentifier = std::move(accessibilityIdentifier),
        .accessibilityLockLabel = std::move(accessibilityLockLabel),
    };
}

} // namespace ZRTonewrightUI
