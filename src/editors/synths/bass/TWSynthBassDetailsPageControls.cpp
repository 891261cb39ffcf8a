/*
 * Makes the knobs, scrubbers, menus and popover button of the bass details pages from view models
 * that the factories supply. scrubber, menu and knob follow one path: build the bare control, then
 * pass it to identified with the view model to observe, a function that reads the current value as
 * text, an identifier and a help identifier. The page-level functions pick the view models and the
 * fixed texts. moreMenu stands apart and tags the popover's content directly.
 */
#include "editors/synths/bass/TWSynthBassDetailsPageControls.hpp"

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/synths/bass/TWSynthBassDetailsMoreMenuView.hpp"
#include "editors/synths/envelope/TWIdentifiedWithValue.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "texts/LocStringsSynthStepBass.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI::TWSynthBassDetailsPageControls {

namespace {

namespace Texts = LocStrings::SynthStepBass;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

// The observed object arrives as its base type, so view models of different kinds share this one
// wrapper. value has to read from that same object, or the text would not match what is being
// observed.
ui::View identified(const ui::View& view, const std::string& identifier, std::shared_ptr<rx::ObservableObject> observed,
                    std::function<std::string()> value, const std::string& help) {
    return TWIdentifiedWithValue{std::move(observed), std::move(value), identifier, view, help};
}

// The lambda holds its own shared pointer, so the view model lives for as long as the wrapper can
// ask for the value, which is reported as a plain whole number such as 42.
ui::View scrubber(const std::string& title, const std::shared_ptr<TWGenericSliderViewModel<std::int64_t>>& viewModel,
                  const std::string& identifier, const std::string& help) {
    return identified(TWTitledScrubber<std::int64_t>(title, viewModel), identifier, viewModel,
                      [viewModel] { return std::to_string(viewModel->value.get()); }, help);
}

ui::View menu(const std::string& label, const std::shared_ptr<TWMenuPickerViewModel>& viewModel,
              const std::shared_ptr<TWMenuPickerInteractor>& controller, const std::string& identifier, const std::string& help) {
    // The label style goes on before the wrapping, so identified receives the finished control.
    const ui::View picker = ui::View(TWMenuPickerView{label, viewModel, controller})
                                .labeledContentStyle(std::make_shared<const TWMenuPickerVerticalCenteredLabelStyle>());
    // The reported value is the selected item's label, not its position, so it changes with the
    // menu's texts.
    return identified(picker, identifier, viewModel, [viewModel] { return viewModel->selectedItemLabel.get(); }, help);
}

} // namespace

ui::View knob(const std::string& label, const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel, const std::string& identifier,
              const std::string& hintcardID) {
    const ui::View group = TWKnobGroupFactory::makeStandardKnobGroup(label, viewModel, TWKnobGroupFactory::defaultLockViewModel(),
                                                                    TWKnobGroupFactory::defaultTransformer(), std::nullopt, "", 0);
    // The value text is made from the view model's own value through decimalTextWithFraction,
    // independently of the transformer given to the knob group.
    return identified(group, identifier, viewModel, [viewModel] { return decimalTextWithFraction(viewModel->value.get()); },
                      hintcardID);
}

ui::View phraseVariationRow(const TWSynthBassEditorFactoryDetails& factory) {
    const auto rhythm = factory.rhythmScrubberViewModel(), octave = factory.octaveScrubberViewModel(), melody = factory.melodyScrubberViewModel();
    return TWEditorSynthDisplayFixedSizeColumnsHStack(
        ui::alignment::vCenter, [&] { return scrubber(Texts::rhythmLabel(), rhythm, "Rhythm", "BDE_153_Rhythm"); },
        [&] { return scrubber(Texts::octaveLabel(), octave, "Octave", "BDE_154_Octave"); },
        [&] { return scrubber(Texts::melodyLabel(), melody, "Melody", "BDE_155_Melody"); });
}

ui::View phraseLengthMenu(const TWSynthBassEditorFactoryDetails& factory) {
    return menu(Texts::restartLabel(), factory.restartPickerViewModel(), factory.restartPickerInteractor(), "Restart", "BDE_156_Restart");
}

// The factory and the identifier call this picker transpose, while its label and help identifier
// speak of chord response; both names mean the same control.
ui::View chordResponseMenu(const TWSynthBassEditorFactoryDetails& factory) {
    return menu(Texts::chordResponseLabel(), factory.transposePickerViewModel(), factory.transposePickerInteractor(), "Transpose",
                "BDE_164_ChordResponse");
}

ui::View moreMenu(const std::shared_ptr<TWSynthBassEditorFactoryMoreMenu>& factory, const std::string& title, const std::string& offsetTitle,
                  const std::optional<std::string>& help) {
    return TWPopoverMoreMenuView([&] {
        ui::View content = ui::View(TWSynthBassDetailsMoreMenuView(factory->moreMenuViewModels(), title, offsetTitle))
                               .modifier(ax::zrAccessibilityIdentifier("moreMenu", false, ax::IdentifierScope::element));
        // Without a help identifier the content keeps its accessibility identifier alone; with
        // one, the help modifier is added outermost.
        return help ? content.modifier(hintcardID(*help)) : content;
    });
}

} // namespace ZRTonewrightUI::TWSynthBassDetailsPageControls
