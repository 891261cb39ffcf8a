/*
 * Joins the page picker's view model with one builder function per page, each of which makes its
 * page when called.
 */
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactory.hpp"

#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"

namespace ZRTonewrightUI {

TWEditorAreaView TWSynthChordStabsEditorViewFactory::makeView() const {
    // The builders capture this copy instead of the this pointer, so they can still run after the
    // view factory itself is gone.
    const auto self = *this;
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainViewFactory.makeView(); },
        [self] { return self.detailsViewFactory.makeView(); }, [self] { return self.lfoViewFactory.makeView(); },
        [self] { return ui::View(TWManualModeContainerView{self.manualModeFactory->manualModeViewModel()}); },
        [self] { return ui::View(self.demoViewFactory.makeParameterListView()); }, [] { return ui::View(); });
}

} // namespace ZRTonewrightUI
