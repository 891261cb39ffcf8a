/*
 * Finds the selected page's position by searching the list on each call, so no stored index can
 * fall behind when the pages or the selection change.
 */
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

#include <algorithm>

namespace ZRTonewrightUI {

std::int64_t TWEditorAreaSegmentedControlViewModel::selectedIndex() const {
    const auto& pages = items.get();
    const auto found = std::find(pages.begin(), pages.end(), selectedPage.get());
    return found == pages.end() ? 0 : static_cast<std::int64_t>(found - pages.begin());
}

} // namespace ZRTonewrightUI
