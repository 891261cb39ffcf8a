#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactoryMain.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControlsViews.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;

ui::View TWSynthChordStabsEditorViewFactoryMain::makeView() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.mainSidePanelRegular(); },
                               [self] { return self.commonViewFactory.mainSidePanelAlternative(); }),
        // The movement menu keeps its place, unseen and unusable: the chord stabs offer no movement.
        [self] { return TWKeyboardHandControlsViews{self.factory}.mainEditor([self] { return self.variationPicker(); }, true); });
}

ui::View TWSynthChordStabsEditorViewFactoryMain::variationPicker() const {
    // No extra element in the popover: its visibility stays off and its view is empty.
    return ui::View(TWVariation::FollowPickerView{factory->variationPicker(), TWGenericBooleanViewModel::make(false),
                                                  TWGenericBooleanViewModel::make(false), [] { return ui::View(ui::EmptyView()); }})
        .modifier(ax::zrAccessibilityIdentifier("variations", false, ax::IdentifierScope::element))
        .modifier(ZRVistaformControls::hintcardID("BDE_017_VariationSelecter"));
}

} // namespace ZRTonewrightUI
