/*
 * Lays out the pad page over the main factory's view models: note and swing knobs in the side
 * panels, and the hand icons, position slider and menus in the main area. makeMainPage is the
 * entry point and passes builders down; these call the section methods, which fetch what they need
 * from `factory`. As that factory returns the same objects each time, the regular and compact
 * panels show the same state however often they are rebuilt.
 */
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorViewFactoryMain.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsPadPlayer.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Keyboard = LocStrings::SharedKeyboardPlayer;
namespace Pad = LocStrings::PadPlayer;
using ZRVistaformControls::hintcardID;

// Re-evaluated whenever the selection changes, so that its "value" parameter is the label it shows.
struct IdentifiedMenu {
    std::string label;
    std::shared_ptr<TWMenuPickerViewModel> viewModel;
    // Typed as the actions interface, which is all the picker needs here; the menu methods pass in
    // the factory's concrete interactors.
    std::shared_ptr<TWMenuPickerInteractorActions> controller;
    // `identifier` names the element for accessibility and `helpIdentifier` selects the hint card.
    // Both are strings side by side in an aggregate, so their order at the call matters.
    std::string identifier;
    std::string helpIdentifier;

    ui::View body(ui::Context& ctx) const {
        // Without this the "value" parameter below would keep the label of the first pass.
        ctx.observe(viewModel);
        // Unlike TWKeyboardHandMenuView, this wrapper sets no accessibility label and does not
        // look at the item list, so a menu without items is not hidden by it.
        return ui::View(TWMenuPickerView{label, viewModel, controller})
            .modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element))
            .modifier(ax::zrIdentifierAdditionalParameters(
                {ax::IdentifierParameter::make("value", viewModel->selectedItemLabel.get())}))
            .modifier(hintcardID(helpIdentifier));
    }
};

// A visual heading only; it is kept out of the accessibility tree so that it does not become an
// element of its own.
ui::View sectionTitle(const std::string& title) {
    return ui::View(TWEditorControlLabelView{title}).fontWeight(ui::FontWeight::semibold).accessibilityHidden(true);
}

} // namespace

ui::View TWPadPlayerEditorViewFactoryMain::makeMainPage() const {
    // The nested builders capture this copy, so they do not depend on the lifetime of the object
    // makeMainPage was called on.
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels(
            [self] {
                // The regular panel. The compact one below takes the same three builders in the
                // same order, so a control added to one has to be added to the other as well.
                return ui::View(TWEditorMainPanelControlsView([self] { return self.noteStartKnob(); },
                                                              [self] { return self.noteLengthKnob(); },
                                                              [self] { return self.commonViewFactory.swingControlsCentered(); }));
            },
            [self] {
                return ui::View(TWEditorMainPanelControlsCompactView{
                    [self] { return self.noteStartKnob(); }, [self] { return self.noteLengthKnob(); },
                    [self] { return self.commonViewFactory.swingControlsCentered(); }});
            }),
        [self] {
            // The three builders fill the layout's slots in order: icons in the place of the
            // variation row, then the slider, then the menus.
            return ui::View(TWKeyboardMainEditorLayout([self] { return self.handIcons(); },
                                                       [self] { return self.handPositionSection(); },
                                                       [self] { return self.menusSection(); }));
        });
}

ui::View TWPadPlayerEditorViewFactoryMain::handIcons() const {
    // Both icons are built at once here, not through builders. The unlimited maximum height lets
    // the row take whatever height the layout offers, with the icons centred in it.
    return ui::View(ui::HStack(ui::alignment::vCenter, 12, {leftHandIcon(), rightHandIcon()}))
        .frame(ui::FlexibleFrame{.maxHeight = ui::infinity});
}

ui::View TWPadPlayerEditorViewFactoryMain::handPositionSection() const {
    // Gets the same toggle view models as the icons, so the slider and the icons refer to one
    // state per hand. No interactor is passed here.
    return handPositionHintcardAndAXId(TWHandPositionDualSlider{
        factory->noteRangeDualSliderViewModel(), Keyboard::labelLeftHand(), Keyboard::labelRightHand(),
        factory->leftHandMuteButtonViewModel(), factory->rightHandMuteButtonViewModel()});
}

ui::View TWPadPlayerEditorViewFactoryMain::menusSection() const {
    const auto self = *this;
    // The order is two titles, left voicing, right voicing, tie notes. The builders have the same
    // shape, so a swap compiles and shows up only on the page. Tie notes comes last because it
    // belongs to neither hand's column alone.
    return TWKeyboardMainEditorMenusLayout::make([] { return sectionTitle(Keyboard::labelLeftHand()); },
                                                 [] { return sectionTitle(Keyboard::labelRightHand()); },
                                                 [self] { return self.leftHandVoicingMenu(); },
                                                 [self] { return self.rightHandVoicingMenu(); },
                                                 [self] { return self.tieNotesMenu(); });
}

ui::View TWPadPlayerEditorViewFactoryMain::leftHandIcon() const {
    // The factory creates this pair together, so the interactor drives the very view model that is
    // drawn. The strings match those of the shared keyboard page.
    return ui::View(TWGlyphSymbolToggleView{factory->leftHandMuteButtonViewModel(), factory->leftHandMuteButtonInteractor()})
        .modifier(ax::zrAccessibilityIdentifier("leftHandIcon", false, ax::IdentifierScope::element))
        .modifier(hintcardID("BDE_055_LeftHandIcon"));
}

ui::View TWPadPlayerEditorViewFactoryMain::rightHandIcon() const {
    return ui::View(TWGlyphSymbolToggleView{factory->rightHandMuteButtonViewModel(), factory->rightHandMuteButtonInteractor()})
        .modifier(ax::zrAccessibilityIdentifier("rightHandIcon", false, ax::IdentifierScope::element))
        .modifier(hintcardID("BDE_056_RightHandIcon"));
}

ui::View TWPadPlayerEditorViewFactoryMain::leftHandVoicingMenu() const {
    // The title is the same for both hands; the identifier and the hint card ID tell the two menus
    // apart.
    return IdentifiedMenu{Keyboard::voicing(), factory->leftHandVoicingMenuPickerViewModel(),
                          factory->leftHandVoicingMenuPickerInteractor(), "leftHandVoicing",
                          "BDE_059_LeftHandVoicingPopupMenu"};
}

ui::View TWPadPlayerEditorViewFactoryMain::rightHandVoicingMenu() const {
    return IdentifiedMenu{Keyboard::voicing(), factory->rightHandVoicingMenuPickerViewModel(),
                          factory->rightHandVoicingMenuPickerInteractor(), "rightHandVoicing",
                          "BDE_074_RightHandVoicingPopupMenu"};
}

ui::View TWPadPlayerEditorViewFactoryMain::tieNotesMenu() const {
    // The label style is set from outside, around the finished menu, so it applies to this menu
    // alone and the two voicing menus keep theirs.
    return ui::View(IdentifiedMenu{Pad::tieNotes(), factory->tieNotesMenuPickerViewModel(),
                                   factory->tieNotesMenuPickerInteractor(), "tieNotes", "BDE_085_TieNotesPopupMenu"})
        .labeledContentStyle(std::make_shared<TWMenuPickerHorizontalLabelStyle>(8));
}

ui::View TWPadPlayerEditorViewFactoryMain::noteStartKnob() const {
    // The knob is given only the view model. Its interactor was made around that same object and
    // registered when the factory was created, so the link to the parameter already exists.
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(Pad::noteStart(), factory->noteStartOffsetSliderViewModel(),
                                                              TWKnobGroupFactory::defaultLockViewModel(),
                                                              TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                                                              "noteStartOffset", 0))
        .modifier(hintcardID("BDE_087_NoteOffsetKnob"));
}

ui::View TWPadPlayerEditorViewFactoryMain::noteLengthKnob() const {
    // The identifier is "noteLength", whereas the start knob's is "noteStartOffset" and the
    // parameter behind this one is noteLengthOffset. Look the knob up by the string given here.
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(Pad::noteLength(), factory->noteLengthSliderViewModel(),
                                                              TWKnobGroupFactory::defaultLockViewModel(),
                                                              TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                                                              "noteLength", 0))
        .modifier(hintcardID("BDE_088_NoteLengthKnob"));
}

} // namespace ZRTonewrightUI
