/*
 * Lays out one page from small view-building methods: a row for the variation picker above a row
 * with the pad on one side and two sliders on the other. makeView gives the container two side
 * panel builders and one content builder, and the content builder calls the piece methods when it
 * runs. Each piece asks the editor factory for its view models and adds a hint card. The builders
 * hold copies, not this, so they do not depend on this struct outliving the call.
 */
#include "editors/synths/bass/TWSynthBassEditorViewFactoryMain.hpp"

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/dual/TWXYPad.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWPaddingModifiers.hpp"
#include "controls/layout/TWVariationIconCenterAlignedHStack.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/sliders/TWHorizontalNoteRangeSliderGroup.hpp"
#include "controls/sliders/TWHorizontalSliderGroup.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "editors/synths/envelope/TWIdentifiedWithValue.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"
#include "texts/LocStringsSynthStepBass.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthStepBass;
namespace Keyboard = LocStrings::SharedKeyboardPlayer;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

// Keeps the flag and the element scope the same for the pieces that get an identifier here; the
// note range does not pass through it.
ui::View identified(const ui::View& view, const std::string& identifier) {
    return view.modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

} // namespace

ui::View TWSynthBassEditorViewFactoryMain::variationPicker() const {
    const auto f = factory;
    // The boolean view model is made afresh on each call, so unlike those taken from the factory
    // it is not shared between pages. The menu builder captures its own shared pointer, which
    // keeps the editor factory alive for as long as the builder exists.
    const ui::View picker = TWVariation::FollowPickerView{
        f->variationPicker(), TWGenericBooleanViewModel::make(false), f->addSubDivisionsVisibilityViewModel(), [f] {
            return ui::View(TWPopoverMenuPickerView{Texts::addSubdivisionsMenuLabel(), f->addSubDivisionsMenuPickerViewModel(),
                                                    f->addSubDivisionsMenuPickerInteractor()})
                .modifier(hintcardID("BDE_182_AddNotes"));
        }};
    return identified(picker, "variation").modifier(hintcardID("BDE_017_VariationSelecter"));
}

ui::View TWSynthBassEditorViewFactoryMain::xyPad() const {
    const auto viewModel = factory->xyPadViewModel();
    // lowerValue goes out as x and upperValue as y. They are read inside the builder, so each run
    // puts the current values into the accessibility parameters; read outside, they would stay at
    // what they were when the page was built. The frame sets a least height of 76 and an ideal
    // height of 153 - 2 * 11 = 131, with no maximum.
    return ui::View(TWFollowingModel{viewModel, [viewModel] {
               return identified(ui::View(TWXYPad{viewModel, {Texts::xyPadMelodyLabel(), Texts::xyPadOctaveLabel()}})
                                     .modifier(hintcardID("BDE_141_XYpad")),
                                 "puckXY")
                   .modifier(ax::zrIdentifierAdditionalParameters(
                       {ax::IdentifierParameter::make("x", std::to_string(viewModel->lowerValue.get())),
                        ax::IdentifierParameter::make("y", std::to_string(viewModel->upperValue.get()))}));
           }})
        .frame(ui::FlexibleFrame{.minHeight = 76, .idealHeight = padIdealHeight});
}

ui::View TWSynthBassEditorViewFactoryMain::noteRange() const {
    // The slider takes the view model directly, without the following wrapper used for the pad and
    // the note length, since no value is written into its accessibility data here.
    return TWHorizontalNoteRangeSliderGroup::makeRangeSlider(Texts::noteRangeControlLabel(), Keyboard::labelLowestNote(),
                                                             Keyboard::labelHighestNote(), factory->noteRangeDualSliderViewModel(), "", "")
        .modifier(hintcardID("BDE_139_NoteRange"));
}

ui::View TWSynthBassEditorViewFactoryMain::noteLength() const {
    const auto viewModel = factory->noteLengthSliderViewModel();
    return TWFollowingModel{viewModel, [viewModel] {
        // The hint card goes on first, then the identifier and the value parameter, which is
        // formatted from the model's current value on each run of the builder.
        const auto slider =
            TWHorizontalSliderGroup::makeNoteLengthSlider(Texts::noteLength(), viewModel, "", "").modifier(hintcardID("BDE_140_NoteLength"));
        return identified(slider, "noteLength")
            .modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", decimalTextWithFraction(viewModel->value.get()))}));
    }};
}

ui::View TWSynthBassEditorViewFactoryMain::makeView() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.mainSidePanelRegular(); },
                               [self] { return self.commonViewFactory.mainSidePanelAlternative(); }),
        [self] {
            const ui::View variationRow = ui::View(TWVariationIconCenterAlignedHStack{self.variationPicker()})
                                              .frame(ui::FlexibleFrame{.minHeight = variationRowMinHeight, .maxHeight = variationRowMaxHeight});
            // The framed spacers are fixed gaps: 18 high between the two sliders, and 15 wide
            // between the pad and the sliders in the row below.
            const ui::View sliders = ui::VStack(ui::alignment::hCenter, std::nullopt,
                                                {self.noteRange(), ui::View(ui::Spacer()).frame(std::nullopt, 18), self.noteLength()});
            // The vertical padding sits inside the frame, so the row's limits include it: at 153
            // the pad and sliders get 153 - 22 = 131, at 201 they get 179. Framing first would add
            // the 22 on top of the limits. The priority is set last, on the finished row, because
            // that is the view the outer stack lays out.
            const ui::View controlsRow =
                defaultSynthEditorHorizontalPadding(
                    ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt, {self.xyPad(), ui::View(ui::Spacer()).frame(15, std::nullopt), sliders}))
                        .padding(ui::Edges::vertical, 11))
                    .frame(ui::FlexibleFrame{.minHeight = controlsRowMinHeight, .maxHeight = controlsRowMaxHeight})
                    .layoutPriority(1);
            // The two rows stop growing at 76 + 201 = 277, plus the divider and any stack spacing;
            // the unbounded frame takes up the space beyond that.
            return ui::View(ui::VStack(ui::alignment::hCenter, std::nullopt, {variationRow, TWEditorViewDivider{}, controlsRow}))
                .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
        });
}

} // namespace ZRTonewrightUI
