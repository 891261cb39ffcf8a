#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactoryMain.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandMenuView.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Keyboard = LocStrings::SharedKeyboardPlayer;
using ZRVistaformControls::hintcardID;

ui::View identified(const ui::View& control, const std::string& identifier) {
    return control.modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

ui::View columnTitle(const std::string& text) {
    return ui::View(TWEditorControlLabelView(text)).fontWeight(ui::FontWeight::semibold).accessibilityHidden(true);
}

ui::View container(ui::View content, const std::string& label) {
    return std::move(content).accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel(label);
}

} // namespace

ui::View TWSynthChordStabsEditorViewFactoryMain::makeView() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.mainSidePanelRegular(); },
                               [self] { return self.commonViewFactory.mainSidePanelAlternative(); }),
        [self] {
            return container(TWKeyboardMainEditorLayout([self] { return self.variationRow(); },
                                                         [self] { return self.handPositionSection(); },
                                                         [self] { return self.menusSection(); }),
                             AxStrings::mainEditorGroupLabel());
        });
}

ui::View TWSynthChordStabsEditorViewFactoryMain::variationRow() const {
    const auto self = *this;
    return TWKeyboardVariationRowLayout([self] { return self.leftHandIcon(); }, [self] { return self.rightHandIcon(); },
                                        [self] { return self.variationPicker(); }, true);
}

ui::View TWSynthChordStabsEditorViewFactoryMain::handPositionSection() const {
    auto slider = handPositionHintcardAndAXId(TWHandPositionDualSlider{factory->noteRangeDualSliderViewModel(),
                                                                       Keyboard::labelLeftHand(), Keyboard::labelRightHand(),
                                                                       factory->leftHandMuteButtonViewModel(),
                                                                       factory->rightHandMuteButtonViewModel()});
    return container(std::move(slider), AxStrings::handsPositionGroupLabel());
}

ui::View TWSynthChordStabsEditorViewFactoryMain::menusSection() const {
    const auto self = *this;
    return container(TWKeyboardTwoColumnMenusLayout([] { return columnTitle(Keyboard::labelLeftHand()); },
                                                    [] { return columnTitle(Keyboard::labelRightHand()); },
                                                    [self] { return self.leftHandVoicingMenu(); },
                                                    [self] { return self.leftHandStyleMenu(); },
                                                    [self] { return self.rightHandVoicingMenu(); },
                                                    [self] { return self.rightHandMovementMenu(); }),
                     AxStrings::optionsLabel());
}

ui::View TWSynthChordStabsEditorViewFactoryMain::leftHandIcon() const {
    return identified(TWGlyphSymbolToggleView{factory->leftHandMuteButtonViewModel(), factory->leftHandMuteButtonInteractor()},
                      "leftHandIcon")
        .modifier(hintcardID("BDE_055_LeftHandIcon"));
}

ui::View TWSynthChordStabsEditorViewFactoryMain::rightHandIcon() const {
    return identified(TWGlyphSymbolToggleView{factory->rightHandMuteButtonViewModel(), factory->rightHandMuteButtonInteractor()},
                      "rightHandIcon")
        .modifier(hintcardID("BDE_056_RightHandIcon"));
}

ui::View TWSynthChordStabsEditorViewFactoryMain::variationPicker() const {
    // No extra element in the popover: its visibility stays off and its view is empty.
    return identified(TWVariation::FollowPickerView{factory->variationPicker(), TWGenericBooleanViewModel::make(false),
                                                    TWGenericBooleanViewModel::make(false),
                                                    [] { return ui::View(ui::EmptyView()); }},
                      "variations")
        .modifier(hintcardID("BDE_017_VariationSelecter"));
}

ui::View TWSynthChordStabsEditorViewFactoryMain::leftHandVoicingMenu() const {
    return TWKeyboardHandMenuView{Keyboard::voicing(), factory->leftHandVoicingMenuPickerViewModel(),
                                  factory->leftHandVoicingMenuPickerInteractor(), "leftHandVoicing",
                                  "BDE_059_LeftHandVoicingPopupMenu", AxStrings::leftHandVoicingPopupLabel()};
}

ui::View TWSynthChordStabsEditorViewFactoryMain::leftHandStyleMenu() const {
    return TWKeyboardHandMenuView{Keyboard::playingStyle(), factory->leftHandPlayingStyleMenuPickerViewModel(),
                                  factory->leftHandPlayingStyleMenuPickerInteractor(), "leftHandStyle",
                                  "BDE_064_LeftHandStylePopupMenu", AxStrings::leftHandStylePopupLabel()};
}

ui::View TWSynthChordStabsEditorViewFactoryMain::rightHandVoicingMenu() const {
    return TWKeyboardHandMenuView{Keyboard::voicing(), factory->rightHandVoicingMenuPickerViewModel(),
                                  factory->rightHandVoicingMenuPickerInteractor(), "rightHandVoicing",
                                  "BDE_074_RightHandVoicingPopupMenu", AxStrings::rightHandVoicingPopupLabel()};
}

// The chord stabs offer no melodic movement: the menu keeps its place in the column, unseen and
// unusable, as the piano's does while its list is empty.
ui::View TWSynthChordStabsEditorViewFactoryMain::rightHandMovementMenu() const {
    return TWKeyboardHandMenuView{Keyboard::melodyMovement(),
                                  factory->rightHandMelodicMovementMenuPickerViewModel(),
                                  factory->rightHandMelodicMovementMenuPickerInteractor(),
                                  "rightHandMovement",
                                  "BDE_069_RightHandMovementPopupMenu",
                                  AxStrings::rightHandMovementPopupLabel()};
}

} // namespace ZRTonewrightUI
