/*
 * Passes the data source, number formatter and menu configuration on to the shared hand controls,
 * and keeps the dispatcher and the page picker's view model here for the views to read.
 * Construction ends by registering the hand controls, so a finished factory is already wired to
 * its dispatcher.
 */
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"

namespace ZRTonewrightUI {

TWSynthChordStabsEditorFactory::TWSynthChordStabsEditorFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration)
    : TWKeyboardHandControls(std::move(datasource), std::move(accessibilityFormatter), std::move(configuration)),
      dispatcher_(std::move(dispatcher)), editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    // Uses the member because the dispatcher parameter was moved from in the initializer list and
    // is null by now. The base class is complete before this body runs.
    registerHandControls(*dispatcher_);
}

std::shared_ptr<TWSynthChordStabsEditorFactory> TWSynthChordStabsEditorFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration) {
    return std::make_shared<TWSynthChordStabsEditorFactory>(std::move(datasource), std::move(dispatcher),
                                                            std::move(editorAreaPickerViewModel),
                                                            std::move(accessibilityFormatter), std::move(configuration));
}

} // namespace ZRTonewrightUI
