/*
 * Lays out the details page as two rows inside the shared editor container and fills them with
 * controls bound to the details factory. Container, layout and rows receive builder functions, so
 * makeView() leads to the rows and these to the single controls. Each control is wrapped with its
 * view model, a function giving its value as text, an identifier and a help identifier.
 */
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactoryDetails.hpp"

#include <functional>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactoryDetails.hpp"
#include "editors/synths/envelope/TWIdentifiedWithValue.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthChordStabs.hpp"
#include "texts/LocStringsSynthStepBass.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthChordStabs;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

// The text function holds its own pointer to the view model and reads the value when called, so it
// gives the current value and not the one from when the knob was built. Lock and transformer are
// the knob group's defaults.
ui::View knob(const std::string& label, const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel,
              const std::string& identifier, const std::string& help) {
    const ui::View group = TWKnobGroupFactory::makeStandardKnobGroup(label, viewModel, TWKnobGroupFactory::defaultLockViewModel(),
                                                                    TWKnobGroupFactory::defaultTransformer(), std::nullopt, "", 0);
    return TWIdentifiedWithValue{viewModel, [viewModel] { return decimalTextWithFraction(viewModel->value.get()); }, identifier,
                                 group, help};
}

// The integer counterpart of knob(): the value is written as a plain whole number, so 3 gives "3",
// with no fraction.
ui::View scrubber(const std::string& title, const std::shared_ptr<TWGenericSliderViewModel<std::int64_t>>& viewModel,
                  const std::string& identifier, const std::string& help) {
    return TWIdentifiedWithValue{viewModel, [viewModel] { return std::to_string(viewModel->value.get()); }, identifier,
                                 TWTitledScrubber<std::int64_t>(title, viewModel), help};
}

} // namespace

ui::View TWSynthChordStabsEditorViewFactoryDetails::makeView() const {
    // Copied so that the nested builders own what they use; capturing this would leave them
    // dangling once the view factory is destroyed. The copy shares the details factory through its
    // pointer, so the controls still bind to the same view models.
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.detailsSidePanelRegular(); },
                               [self] { return self.commonViewFactory.detailsSidePanelAlternative(); }),
        [self] {
            // No more menu and no top headline; the middle headline is the step bass's text.
            return ui::View(TWSynthDetailsEditorAreaViewContentLayout([self] { return self.topRow(); },
                                                                      [self] { return self.bottomRow(); },
                                                                      [] { return ui::View(ui::EmptyView()); }, std::nullopt,
                                                                      LocStrings::SynthStepBass::phraseVariation()));
        });
}

// Three columns lined up at their tops, while the bottom row has two columns centred vertically.
// The order of the builders is the order of the columns.
ui::View TWSynthChordStabsEditorViewFactoryDetails::topRow() const {
    const auto self = *this;
    return TWEditorSynthDisplayFixedSizeColumnsHStack(
        ui::alignment::top, [self] { return self.phrasingMenu(); }, [self] { return self.noteLengthKnob(); },
        [self] { return self.strumKnob(); });
}

ui::View TWSynthChordStabsEditorViewFactoryDetails::bottomRow() const {
    const auto self = *this;
    return TWEditorSynthDisplayFixedSizeColumnsHStack(ui::alignment::vCenter, [self] { return self.fillsScrubber(); },
                                                      [self] { return self.rhythmScrubber(); });
}

// The local is a reference into the factory's slot, but the text function captures it by value and
// so holds a shared pointer of its own. The label style goes on the menu before the wrapping, so
// it is applied to the menu alone. Menu and interactor come from the same slot, which keeps the
// shown selection and the handling of a choice on one view model.
ui::View TWSynthChordStabsEditorViewFactoryDetails::phrasingMenu() const {
    const auto& viewModel = factory->phrasingMenuPickerViewModel();
    const ui::View menu = ui::View(TWMenuPickerView{Texts::menuLabelPhrasing(), viewModel, factory->phrasingMenuPickerInteractor()})
                              .labeledContentStyle(std::make_shared<const TWMenuPickerVerticalCenteredLabelStyle>());
    return TWIdentifiedWithValue{viewModel, [viewModel] { return viewModel->selectedItemLabel.get(); }, "phrasing", menu,
                                 "BDE_134_Phrasing"};
}

ui::View TWSynthChordStabsEditorViewFactoryDetails::noteLengthKnob() const {
    return knob(Texts::noteLength(), factory->noteLengthKnobViewModel(), "noteLength", "BDE_135_NoteLength");
}

// The value shown here belongs to the chordRoll parameter, which the details factory ties to this
// view model.
ui::View TWSynthChordStabsEditorViewFactoryDetails::strumKnob() const {
    return knob(Texts::strum(), factory->strumKnobViewModel(), "strum", "BDE_131_Strum");
}

ui::View TWSynthChordStabsEditorViewFactoryDetails::fillsScrubber() const {
    return scrubber(Texts::menuLabelFills(), factory->fillsScrubberViewModel(), "phraseFills", "BDE_137_FillsValue");
}

// Bound to the phraseVariation parameter; the identifier "phraseRhythm" names only the control.
ui::View TWSynthChordStabsEditorViewFactoryDetails::rhythmScrubber() const {
    return scrubber(Texts::menuLabelRhythm(), factory->rhythmScrubberViewModel(), "phraseRhythm", "BDE_138_RhythmValue");
}

} // namespace ZRTonewrightUI
