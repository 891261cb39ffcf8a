#pragma once
// The page picker: one segment per offered page, in the offered order, the selected page marked.
// A click hands the segment's position to the view model's action; the mark moves only when the
// host publishes the page back. With fewer than two pages it is hidden but keeps its place.

#include <memory>
#include <string>

#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorAreaSegmentedPickerControl {
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel;
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
