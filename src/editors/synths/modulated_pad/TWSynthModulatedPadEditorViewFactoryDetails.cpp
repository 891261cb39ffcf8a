/*
 * Builds the modulated pad's details page from the view models of its factory. Each control is
 * wrapped so that it carries an identifier and a text of its current value, then given its help
 * card. The page nests these pieces in layout builders that run later, so what they need is
 * captured by value.
 */
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorViewFactoryDetails.hpp"

#include <optional>
#include <string>

#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWDetailsSidePanels.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "editors/synths/envelope/TWIdentifiedWithValue.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorFactory.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthModulatedPad.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthModulatedPad;
using ZRVistaformControls::hintcardID;

// A knob without lock or bottom labels, named by the wrapper rather than by the group.
ui::View knob(const std::string& title, const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel, const std::string& identifier,
              const char* help) {
    // The empty string leaves the group without an identifier of its own, so the one on the
    // wrapper below is the only one set here.
    const ui::View group = TWKnobGroupFactory::makeStandardKnobGroup(title, viewModel, TWKnobGroupFactory::defaultLockViewModel(),
                                                                    TWKnobGroupFactory::defaultTransformer(), std::nullopt, "", 0);
    // The text comes from a function and not from a ready string, so each call reads the value the
    // knob has at that time.
    return ui::View(TWIdentifiedWithValue{viewModel, [viewModel] { return decimalTextWithFraction(viewModel->value.get()); }, identifier, group})
        .modifier(hintcardID(help));
}

} // namespace

ui::View TWSynthModulatedPadEditorViewFactoryDetails::strumKnob() const {
    return knob(Texts::strum(), factory->strumKnobViewModel(), "strum", "BDE_131_Strum");
}

ui::View TWSynthModulatedPadEditorViewFactoryDetails::velocityKnob() const {
    return knob(Texts::menuLabelVelocity(), factory->velocityKnobViewModel(), "Velocity", "BDE_132_Velocity");
}

// viewModel refers to the factory's own pointer, but the lambda captures it by value and so holds
// a share in the model. The value is an integer, so std::to_string gives plain digits: 3 reads as
// "3".
ui::View TWSynthModulatedPadEditorViewFactoryDetails::phraseVariationScrubber() const {
    const auto& viewModel = factory->phraseVariationScrubberViewModel();
    return ui::View(TWIdentifiedWithValue{viewModel, [viewModel] { return std::to_string(viewModel->value.get()); }, "phraseVariation",
                                          TWTitledScrubber<std::int64_t>(Texts::menuLabelPhraseVariation(), viewModel)})
        .modifier(hintcardID("BDE_133_PhaseVar"));
}

// Copies the common factory into a local first, because naming the member inside the lambdas would
// capture this and tie them to the struct's lifetime.
ui::View TWSynthModulatedPadEditorViewFactoryDetails::sidePanelRegular() const {
    const auto common = commonViewFactory;
    return TWDetailsEditorSidePanelControlsLeftLayout([common] { return common.humanizeKnob(); }, [common] { return common.speedMenu(); });
}

// Holds the same two controls as the regular panel, but stacked without a gap and built at once,
// so nothing has to be captured.
ui::View TWSynthModulatedPadEditorViewFactoryDetails::sidePanelAlternative() const {
    return ui::VStack(ui::alignment::hCenter, 0, {commonViewFactory.humanizeKnob(), commonViewFactory.speedMenu()});
}

// Every nested builder captures self, a copy of the struct, and so keeps the factory alive for as
// long as the view may call it.
ui::View TWSynthModulatedPadEditorViewFactoryDetails::makeView() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.sidePanelRegular(); }, [self] { return self.sidePanelAlternative(); }),
        [self] {
            // The layout takes three builders; this page has nothing for the third, so it gets an
            // empty view.
            return ui::View(TWSynthDetailsEditorAreaViewContentLayout(
                [self] {
                    return ui::View(TWEditorSynthDisplayFixedSizeColumnsHStack(
                        ui::alignment::vCenter, [self] { return self.strumKnob(); }, [self] { return self.velocityKnob(); }));
                },
                [self] { return self.phraseVariationScrubber(); }, [] { return ui::View(ui::EmptyView()); }));
        });
}

} // namespace ZRTonewrightUI
