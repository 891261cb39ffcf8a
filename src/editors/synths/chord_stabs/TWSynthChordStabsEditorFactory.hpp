#pragma once
// View models and interactors of the synth chord stabs' main page, for one build of its editor:
// the two hand buttons, the hand-position range, the variation picker and the four hand menus,
// the keyboard players' shared controls. Creating the factory registers the interactors with the
// editor's dispatcher in a fixed order; the caller's all-values message is their first read. The
// menus' entries come from the keyboard configuration. Each member is made on first read and kept.

#include <memory>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControls.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWSynthChordStabsEditorFactory final : public TWKeyboardHandControls {
public:
    TWSynthChordStabsEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                   std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                   Configuration configuration);
    static std::shared_ptr<TWSynthChordStabsEditorFactory> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration);

    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

private:
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;
};

} // namespace ZRTonewrightUI
