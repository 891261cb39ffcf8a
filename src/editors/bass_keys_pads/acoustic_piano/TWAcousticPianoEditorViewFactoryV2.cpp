/*
 * Assembles the piano's pages as nested view builders over the editor factory's view models and
 * interactors. The page area receives closures instead of finished pages, and each closure that
 * needs the factories holds its own copy of this struct, so the shared pointers inside stay valid
 * after the original is gone. The pages in turn pass builders for their side panels and controls.
 * Values shown by the controls come from the editor factory; this code keeps no control state of
 * its own.
 */
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorViewFactoryV2.hpp"

#include <cmath>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "base/NumberFormatter.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControlsViews.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandMenuView.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsAcousticPiano.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

// The control is taken by value and moved into the modifier chain, so callers that hold a named
// view pass it with std::move. The identifier is scoped to the element itself.
ui::View identified(ui::View control, const std::string& identifier) {
    return std::move(control).modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

// Attaches the value as an extra parameter beside the identifier, which keeps the identifier
// itself constant while the value changes.
ui::View withValue(ui::View control, const std::string& value) {
    return std::move(control).modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", value)}));
}

// The knob's value in whole hundredths. The product is rounded to nine places first, so that a
// value such as 0.29, which doubles hold as 0.28999..., reads as 29 and not 28. The host's value is
// unbounded: beyond the integer range the report is the nearest end.
std::int64_t wholeHundredths(double value) {
    // For 0.29 the product is 28.999999999999996. Scaled by 1e9 and rounded it becomes
    // 29000000000, and dividing back gives exactly 29.
    const double hundredths = value * 100;
    const double nudged = std::round(hundredths * 1e9) / 1e9;
    // A very large value can overflow in the rounding step although its product is still finite:
    // 1e300 gives 1e302, and 1e302 * 1e9 is infinite. The unrounded product is used then, as a
    // fraction no longer matters at that size.
    return base::Number(std::isfinite(nudged) ? nudged : hundredths).integerValue();
}

// Its "value" parameter is the knob's value in hundredths.
struct GraceNotesKnob {
    static constexpr std::string_view name = "GraceNotesKnob";
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;

    ui::View body(ui::Context& ctx) const {
        // The "value" text below is a string computed while the body runs, so the view model has
        // to be observed for that text to follow the knob.
        ctx.observe(viewModel);
        auto knob = ui::View(TWKnobGroupFactory::makeStandardKnobGroup(
            LocStrings::AcousticPiano::graceNotes(), viewModel, TWKnobGroupFactory::defaultLockViewModel(),
            TWKnobGroupFactory::defaultTransformer(), std::nullopt, "", 30));
        // The view model's raw value is reported, not the knob's own display text: 0.5 gives "50".
        return withValue(identified(std::move(knob), "graceNotesKnob"), std::to_string(wholeHundredths(viewModel->value.get())))
            .modifier(hintcardID("BDE_080_GraceNotesKnob"));
    }
};

// Groups the content under one label while its children stay separate accessibility elements, so
// the controls inside can still be reached one by one.
ui::View container(ui::View content, const std::string& label) {
    return std::move(content).accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel(label);
}

} // namespace

TWEditorAreaView TWAcousticPianoEditorViewFactoryV2::makeEditorAreaView() const {
    // Copied because the builders can run after this call has returned. Capturing this instead
    // would leave them with a dangling pointer.
    const auto self = *this;
    // The builders are matched to pages by position alone and have similar types, so swapping two
    // of them would compile and show the wrong page.
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainPage(); }, [self] { return self.detailsPage(); },
        [self] { return ui::View(TWManualModeContainerView{self.manualModeFactory->manualModeViewModel()}); },
        [self] { return ui::View(self.demoViewFactory.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); });
}

// The piano's factory is itself a TWKeyboardHandControls, so it is handed straight to the shared
// hand views. The variation picker is the piano's own part and goes in as a builder.
ui::View TWAcousticPianoEditorViewFactoryV2::mainPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.mainSidePanelRegular(); },
                               [self] { return self.commonViewFactory.mainSidePanelAlternative(); }),
        [self] { return TWKeyboardHandControlsViews{self.factory}.mainEditor([self] { return self.variationPicker(); }, false); });
}

ui::View TWAcousticPianoEditorViewFactoryV2::detailsPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.detailsSidePanelRegular(); },
                               [self] { return self.commonViewFactory.detailsSidePanelAlternative(); }),
        [self] {
            // The label goes on a container around the whole layout, so it names the knob and the
            // menu together and replaces neither one's own description.
            return container(TWKeyboardDetailsEditorLayout([self] { return self.graceNotesKnob(); },
                                                           [self] { return self.additionalMenu(); }),
                             AxStrings::detailsEditorGroupLabel());
        });
}

// The steady-eighths toggle is passed as a builder next to the view model that decides its
// visibility; this method does not test the visibility itself. The boolean view model made here
// starts at false and is new on each call, so unlike the factory's view models it carries nothing
// over from an earlier call.
ui::View TWAcousticPianoEditorViewFactoryV2::variationPicker() const {
    const auto self = *this;
    return identified(TWVariation::FollowPickerView{factory->variationPicker(), TWGenericBooleanViewModel::make(false),
                                                    factory->additionalPopoverElementVisibilityViewModel(),
                                                    [self] { return self.steadyEighthsToggle(); }},
                      "variations")
        .modifier(hintcardID("BDE_017_VariationSelecter"));
}

// View model and interactor must come from the same factory, since the interactor is tied to that
// factory's view model.
ui::View TWAcousticPianoEditorViewFactoryV2::steadyEighthsToggle() const {
    return TWToggleView{LocStrings::AcousticPiano::toggleLabelSteady8ths(), factory->steadyEightsStateViewModel(),
                        factory->steadyEightsStateInteractor()};
}

ui::View TWAcousticPianoEditorViewFactoryV2::graceNotesKnob() const { return GraceNotesKnob{factory->graceNotesAmountViewModel()}; }

ui::View TWAcousticPianoEditorViewFactoryV2::additionalMenu() const {
    // The reference points into the factory's kept configuration. For a character without an
    // additional menu it is a default-made configuration, and the menu view is still built from
    // it.
    const auto& configuration = factory->additionalMenuConfiguration();
    return TWKeyboardHandMenuView{configuration.title,
                                  factory->additionalMenuContentViewModel(),
                                  factory->additionalMenuContentInteractor(),
                                  configuration.accessibilityIdentifier,
                                  configuration.hintcardID,
                                  ""};
}

} // namespace ZRTonewrightUI
