#pragma once
// The page picker's state, shared by the picker and every page area: the pages the current player
// offers, the page the host last published, and what a click on a segment does. The selection is
// the host's; nothing here moves it on a click.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rx/Published.hpp"
#include "shell/TWEditorPage.hpp"

namespace ZRTonewrightUI {

class TWEditorAreaSegmentedControlViewModel : public rx::ObservableObject {
public:
    explicit TWEditorAreaSegmentedControlViewModel(std::vector<TWEditorPage> items) : items(this, std::move(items)) {}
    static std::shared_ptr<TWEditorAreaSegmentedControlViewModel> make(std::vector<TWEditorPage> items = {}) {
        return std::make_shared<TWEditorAreaSegmentedControlViewModel>(std::move(items));
    }

    rx::Published<std::vector<TWEditorPage>> items;
    rx::Published<TWEditorPage> selectedPage{this, TWEditorPage::main};
    // Called with the clicked segment's position.
    std::function<void(std::int64_t)> action = [](std::int64_t) {};

    // The first position of the selected page in items; 0 when it is not there.
    std::int64_t selectedIndex() const;
};

} // namespace ZRTonewrightUI
