/*
 * Composes the envelope page from the view models kept by the factory. Small builder methods each
 * make one control and attach its identifier and help identifier, and makeView arranges them into
 * side panels and a main area. Layout closures hold a copy of this object and call the builders
 * when they run, and each copy refers to the same factory, so rebuilt controls meet the same
 * state. Values for test automation are also read through closures, so they are current at each
 * evaluation.
 */
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"

#include <charconv>
#include <cmath>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleButtonView.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/synths/envelope/EnvelopeMoreMenuView.hpp"
#include "editors/synths/envelope/TWEnvelopeView.hpp"
#include "editors/synths/envelope/TWIdentifiedWithValue.hpp"
#include "editors/synths/envelope/TWSynthEditorFactoryEnvelope.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayView.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthModulatedPad.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthModulatedPad;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

// Wraps a titled scrubber so that its identifier carries the current whole number as text. The
// closure copies the shared pointer, because it outlives this call and the parameter is only a
// reference.
ui::View scrubber(const std::string& title, const std::shared_ptr<TWGenericSliderViewModel<std::int64_t>>& viewModel,
                  const std::string& identifier, const char* help) {
    return ui::View(TWIdentifiedWithValue{viewModel, [viewModel] { return std::to_string(viewModel->value.get()); }, identifier,
                                        TWTitledScrubber<std::int64_t>(title, viewModel)})
        .modifier(hintcardID(help));
}

} // namespace

// Gives the shortest decimal text that reads back as the same double, with a fraction added to
// whole numbers: 0.5 stays "0.5", while 3 becomes "3.0". Infinity and NaN give an empty string.
std::string decimalTextWithFraction(double value) {
    if (!std::isfinite(value)) return {};
    // Ample room, as the shortest form of a finite double takes fewer than thirty characters.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return {};
    // to_chars writes no terminator, so the end pointer has to set the length.
    std::string text(buffer, end);
    // An exponent counts as well as a point: 1e+30 is left alone, since "1e+30.0" would not be a
    // number.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

ui::View TWSynthEditorViewFactoryEnvelope::variationPicker() const {
    // Both flags are new view models at each call, and no interactor of the factory drives them.
    return ui::View(TWVariation::FollowPickerView{factory->variationPicker(), TWGenericBooleanViewModel::make(false),
                                                  TWGenericBooleanViewModel::make(false), [] { return ui::View(ui::EmptyView()); }})
        .modifier(ax::zrAccessibilityIdentifier("variation", false, ax::IdentifierScope::element))
        .modifier(hintcardID("BDE_017_VariationSelecter"));
}

// This view model, like those of hold and decay, is also given to the display, so moving a handle
// there changes the number here and the other way round.
ui::View TWSynthEditorViewFactoryEnvelope::attackScrubber() const {
    return scrubber(Texts::envelopeAttack(), factory->envAttackScrubberViewModel(), "attack", "BDE_123_Attack");
}

ui::View TWSynthEditorViewFactoryEnvelope::holdScrubber() const {
    return scrubber(Texts::envelopeHold(), factory->envHoldScrubberViewModel(), "hold", "BDE_124_Hold");
}

ui::View TWSynthEditorViewFactoryEnvelope::decayScrubber() const {
    return scrubber(Texts::envelopeDecay(), factory->envDecayScrubberViewModel(), "decay", "BDE_125_Decay");
}

ui::View TWSynthEditorViewFactoryEnvelope::display() const {
    const auto& f = *factory;
    // The two curve view models have no scrubber on this page; this display is where they are
    // edited.
    return ui::View(TWEnvelopeView<std::int64_t>{f.envAttackScrubberViewModel(), f.envAttackCurveScrubberViewModel(), f.envHoldScrubberViewModel(),
                                                 f.envDecayScrubberViewModel(), f.envDecayCurveScrubberViewModel()})
        .modifier(hintcardID("BDE_126_EnvelopeDisp"));
}

ui::View TWSynthEditorViewFactoryEnvelope::moreMenu() const {
    // A local copy lets the closure hold the factory itself instead of capturing this object.
    const auto f = factory;
    // The bundle is read when the popover's content is built, not before.
    return ui::View(TWPopoverMoreMenuView([f] { return ui::View(EnvelopeMoreMenuView(f->moreMenuViewModels())); }))
        .modifier(ax::zrAccessibilityIdentifier("moreMenu", false, ax::IdentifierScope::element))
        .modifier(hintcardID("BDE_130_EnvMore"));
}

ui::View TWSynthEditorViewFactoryEnvelope::startKnob() const {
    const auto& viewModel = factory->envPhaseKnobViewModel();
    const ui::View knob = TWKnobGroupFactory::makeStandardKnobGroup(Texts::envelopeStart(), viewModel, TWKnobGroupFactory::defaultLockViewModel(),
                                                                   TWKnobGroupFactory::defaultTransformer(), std::nullopt, "", 0);
    // Goes through decimalTextWithFraction so that a whole start value still reads as a real
    // number, "1.0" and not "1".
    return ui::View(TWIdentifiedWithValue{viewModel, [viewModel] { return decimalTextWithFraction(viewModel->value.get()); }, "start", knob})
        .modifier(hintcardID("BDE_127_Start"));
}

ui::View TWSynthEditorViewFactoryEnvelope::alignMenu() const {
    const auto& viewModel = factory->envAlignPickerViewModel();
    // The style is applied to the picker before it is wrapped, so it covers only the picker's own
    // label and content.
    const ui::View menu = ui::View(TWMenuPickerView{Texts::envelopeSync(), viewModel, factory->envAlignPickerInteractor()})
                              .labeledContentStyle(std::make_shared<const TWMenuPickerVerticalCenteredLabelStyle>());
    // Reports the selected item's label, the text the user sees, not its position in the list.
    return ui::View(TWIdentifiedWithValue{viewModel, [viewModel] { return viewModel->selectedItemLabel.get(); }, "sync", menu})
        .modifier(hintcardID("BDE_128_EnvSync"));
}

ui::View TWSynthEditorViewFactoryEnvelope::invertButton() const {
    const auto& viewModel = factory->invertButtonViewModel();
    const ui::View button = TWToggleButtonView(Texts::envelopeInvert(), viewModel, factory->invertButtonInteractor(), "");
    // The value parameter is text, so the flag is written as "1" or "0".
    return ui::View(TWIdentifiedWithValue{viewModel, [viewModel] { return std::string(viewModel->isOn.get() ? "1" : "0"); }, "", button})
        .modifier(hintcardID("BDE_129_Invert"));
}

ui::View TWSynthEditorViewFactoryEnvelope::makeView() const {
    // The closures may run after this call has returned, so they capture a copy and not this
    // object.
    const auto self = *this;
    // The side panels get two arrangements of the same three controls, a column first and a row
    // second. Each closure builds its own controls, but both sets use the same view models.
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels(
            [self] {
                // The spacer takes the height left over and so keeps the controls together at the
                // top.
                const ui::View column = ui::VStack(ui::alignment::hCenter, 0,
                                                   {self.startKnob(), self.alignMenu(), self.invertButton(), ui::Spacer()});
                // The bottom padding may shrink to nothing, whereas the top keeps at least 12 of
                // its 24.
                return ui::View(TWAdaptiveVerticalPaddingContainer{.topMinHeight = 12,
                                                                   .topMaxHeight = 24,
                                                                   .bottomMinHeight = 0,
                                                                   .bottomMaxHeight = 24,
                                                                   .content = ui::HStack(ui::alignment::top, std::nullopt, {column})});
            },
            [self] {
                // Only the height is fixed, at 150; the width is left to the layout.
                return ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt, {self.startKnob(), self.alignMenu(), self.invertButton()}))
                    .frame(std::nullopt, 150);
            }),
        [self] {
            // The closures go in by position: variation picker, scrubbers, display, more menu.
            return ui::View(TWEditorSynthDisplayView(
                [self] { return self.variationPicker(); },
                [self] {
                    // Scrubbers stand in the order in which the display draws their stages.
                    return ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt,
                                               {self.attackScrubber(), self.holdScrubber(), self.decayScrubber()}));
                },
                [self] { return self.display(); }, [self] { return self.moreMenu(); }));
        });
}

} // namespace ZRTonewrightUI
