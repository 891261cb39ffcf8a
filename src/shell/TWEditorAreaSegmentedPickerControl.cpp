/*
 * Translates the shared page state into a generic segmented control, built anew on each pass from
 * the pages, the action and the selected index. Clicks go straight to the shared action, and the
 * selection shown is read back from the shared view model.
 */
#include "shell/TWEditorAreaSegmentedPickerControl.hpp"

#include <vector>

#include "binding/TWGenericSegmentedControl.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/segmented/TWEditorPickerSegmentedControlStyleDeskora.hpp"
#include "controls/segmented/TWSegmentedControl.hpp"
#include "controls/style/TWEditorPickerControlColors.hpp"

namespace ZRTonewrightUI {

ui::View TWEditorAreaSegmentedPickerControl::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& pages = viewModel->items.get();
    std::vector<TWSegmentedControlItem> items;
    items.reserve(pages.size());
    for (const auto page : pages) {
        // The qualified name reaches the free function; unqualified, it would find this struct's
        // own accessibilityIdentifier, which is used for the whole control below.
        items.push_back({title(page), std::nullopt, std::string(hintcardID(page)), std::string(ZRTonewrightUI::accessibilityIdentifier(page))});
    }
    auto segments = TWGenericSegmentedControlViewModel::make(std::move(items));
    segments->action = viewModel->action;
    segments->selectedIndex.set(viewModel->selectedIndex());

    // Made on the first call and shared by all later ones.
    static const auto colors = std::make_shared<const TWEditorPickerControlColors>(TWEditorPickerControlColors::standard());
    const auto control = ui::View(TWSegmentedControl(segments, accessibilityIdentifier, accessibilityLabel))
                             .modifier(ZRVistaformControls::segmentedControlColors(colors))
                             .modifier(ZRVistaformControls::segmentedControlStyle(TWEditorPickerSegmentedControlStyleDeskora{}));
    // With one page or none there is nothing to choose, so the control shows from two pages up.
    return ui::VStack(ui::alignment::hCenter, 0,
                      {hidden(control, pages.size() < 2).padding(ui::Edges::top, 12).padding(ui::Edges::bottom, 8)});
}

} // namespace ZRTonewrightUI
