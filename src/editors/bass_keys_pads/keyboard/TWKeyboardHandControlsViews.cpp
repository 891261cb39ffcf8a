/*
 * Builds the part of a keyboard page that shows two hands, as a tree of views over one set of hand
 * controls. mainEditor is the entry point: it gives the layout a builder for the variation row,
 * one for the hand-position section and one for the menus. Those call the smaller methods, where
 * an icon or menu is joined to its view model and interactor from `controls`. The builders hold a
 * copy of this struct, so its shared pointer keeps the controls alive for as long as a builder
 * exists.
 */
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControlsViews.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandMenuView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Keyboard = LocStrings::SharedKeyboardPlayer;
using ZRVistaformControls::hintcardID;

// Tags a single control at element scope. The icon methods add the hint card ID after this call,
// so that modifier wraps the view that already has its identifier.
ui::View identified(const ui::View& control, const std::string& identifier) {
    return control.modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

// The title is for the eye only. The menus beneath it are given accessibility labels of their own,
// so a screen reader need not stop at the heading as well.
ui::View columnTitle(const std::string& text) {
    return semiboldFontWeight(TWEditorControlLabelView(text)).accessibilityHidden(true);
}

// `contain` makes a labelled group whose children stay reachable one by one. Merging or ignoring
// the children instead would take the toggles, the slider and the menus away from assistive
// technology.
ui::View container(ui::View content, const std::string& label) {
    return std::move(content).accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel(label);
}

} // namespace

ui::View TWKeyboardHandControlsViews::mainEditor(const std::function<ui::View()>& makeVariationPicker,
                                                 bool includeTrailingSpacer) const {
    // The builders capture this copy, not `this`, so they stay valid even if the layout runs them
    // after the object is gone. The copy is cheap: one shared pointer.
    const auto self = *this;
    return container(TWKeyboardMainEditorLayout(
                         [self, makeVariationPicker, includeTrailingSpacer] {
                             // makeVariationPicker is handed on as a builder and not called here.
                             // The enclosing closure captures it by value because the parameter is
                             // only a reference to the caller's function.
                             return TWKeyboardVariationRowLayout([self] { return self.leftHandIcon(); },
                                                                 [self] { return self.rightHandIcon(); }, makeVariationPicker,
                                                                 includeTrailingSpacer);
                         },
                         [self] { return self.handPositionSection(); }, [self] { return self.menusSection(); }),
                     AxStrings::mainEditorGroupLabel());
}

ui::View TWKeyboardHandControlsViews::handPositionSection() const {
    // The slider receives both mute view models but not their interactors; those go to the icons.
    // The hint card and identifier are put on the slider itself, and the labelled group is wrapped
    // around the result.
    auto slider = handPositionHintcardAndAXId(TWHandPositionDualSlider{controls->noteRangeDualSliderViewModel(),
                                                                       Keyboard::labelLeftHand(), Keyboard::labelRightHand(),
                                                                       controls->leftHandMuteButtonViewModel(),
                                                                       controls->rightHandMuteButtonViewModel()});
    return container(std::move(slider), AxStrings::handsPositionGroupLabel());
}

ui::View TWKeyboardHandControlsViews::menusSection() const {
    const auto self = *this;
    // The order is titles, then the left column's two menus, then the right column's two. The
    // arguments are all closures without parameters that return a view, so swapping two of them
    // still compiles and puts a menu under the wrong hand.
    return container(TWKeyboardTwoColumnMenusLayout([] { return columnTitle(Keyboard::labelLeftHand()); },
                                                    [] { return columnTitle(Keyboard::labelRightHand()); },
                                                    [self] { return self.leftHandVoicingMenu(); },
                                                    [self] { return self.leftHandStyleMenu(); },
                                                    [self] { return self.rightHandVoicingMenu(); },
                                                    [self] { return self.rightHandMovementMenu(); }),
                     AxStrings::optionsLabel());
}

ui::View TWKeyboardHandControlsViews::leftHandIcon() const {
    // View model and interactor must belong to the same hand; the view takes the same two types
    // for either hand, so a mixed pair would go unnoticed by the compiler.
    return identified(TWGlyphSymbolToggleView{controls->leftHandMuteButtonViewModel(), controls->leftHandMuteButtonInteractor()},
                      "leftHandIcon")
        .modifier(hintcardID("BDE_055_LeftHandIcon"));
}

// The identifier and the hint card ID are the same strings that the pad page gives its own
// right-hand toggle, so one lookup serves both pages.
ui::View TWKeyboardHandControlsViews::rightHandIcon() const {
    return identified(TWGlyphSymbolToggleView{controls->rightHandMuteButtonViewModel(), controls->rightHandMuteButtonInteractor()},
                      "rightHandIcon")
        .modifier(hintcardID("BDE_056_RightHandIcon"));
}

ui::View TWKeyboardHandControlsViews::leftHandVoicingMenu() const {
    // The visible title is the same text as in the right-hand voicing menu. The identifier, help
    // ID and accessibility label are what tell the two menus apart.
    return TWKeyboardHandMenuView{Keyboard::voicing(), controls->leftHandVoicingMenuPickerViewModel(),
                                  controls->leftHandVoicingMenuPickerInteractor(), "leftHandVoicing",
                                  "BDE_059_LeftHandVoicingPopupMenu", AxStrings::leftHandVoicingPopupLabel()};
}

ui::View TWKeyboardHandControlsViews::leftHandStyleMenu() const {
    return TWKeyboardHandMenuView{Keyboard::playingStyle(), controls->leftHandPlayingStyleMenuPickerViewModel(),
                                  controls->leftHandPlayingStyleMenuPickerInteractor(), "leftHandStyle",
                                  "BDE_064_LeftHandStylePopupMenu", AxStrings::leftHandStylePopupLabel()};
}

ui::View TWKeyboardHandControlsViews::rightHandVoicingMenu() const {
    return TWKeyboardHandMenuView{Keyboard::voicing(), controls->rightHandVoicingMenuPickerViewModel(),
                                  controls->rightHandVoicingMenuPickerInteractor(), "rightHandVoicing",
                                  "BDE_074_RightHandVoicingPopupMenu", AxStrings::rightHandVoicingPopupLabel()};
}

// Built without asking whether there are movements to choose from. TWKeyboardHandMenuView checks
// its item list on each pass and hides itself when that is empty, so the column keeps its shape
// and the menu comes back once items arrive.
ui::View TWKeyboardHandControlsViews::rightHandMovementMenu() const {
    return TWKeyboardHandMenuView{Keyboard::melodyMovement(),
                                  controls->rightHandMelodicMovementMenuPickerViewModel(),
                                  controls->rightHandMelodicMovementMenuPickerInteractor(),
                                  "rightHandMovement",
                                  "BDE_069_RightHandMovementPopupMenu",
                                  AxStrings::rightHandMovementPopupLabel()};
}

} // namespace ZRTonewrightUI
