#pragma once
// What a pop-up menu bound to an integer parameter shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {

// One entry as a provider supplies it.
struct TWMenuPickerItem {
    std::string label;
    std::optional<std::string> shortLabel; // shown as the menu's value while selected
    std::string hintcardIdentifier;
    friend bool operator==(const TWMenuPickerItem&, const TWMenuPickerItem&) = default;
};

// One entry as the view shows it. Entries are equal when their labels are.
struct TWMenuPickerViewModelItem {
    std::string label;
    std::string hintcardIdentifier;
    friend bool operator==(const TWMenuPickerViewModelItem& lhs, const TWMenuPickerViewModelItem& rhs) {
        return lhs.label == rhs.label;
    }
};

class TWMenuPickerViewModel : public rx::ObservableObject {
public:
    TWMenuPickerViewModel() = default;
    static std::shared_ptr<TWMenuPickerViewModel> make() { return std::make_shared<TWMenuPickerViewModel>(); }

    rx::Published<std::optional<std::int64_t>> selectedIndex{this, std::nullopt};
    rx::Published<std::vector<TWMenuPickerViewModelItem>> items{this, {}};
    rx::Published<std::string> selectedItemLabel{this, {}};
};

// A menu whose own title and help identifier follow a parameter.
class TWDynamicMenuViewModel : public rx::ObservableObject {
public:
    TWDynamicMenuViewModel() = default;
    static std::shared_ptr<TWDynamicMenuViewModel> make() { return std::make_shared<TWDynamicMenuViewModel>(); }

    rx::Published<std::string> label{this, {}};
    rx::Published<std::string> hintcardID{this, {}};
    rx::Published<std::int64_t> selectedIndex{this, 0};
};

} // namespace ZRTonewrightUI
