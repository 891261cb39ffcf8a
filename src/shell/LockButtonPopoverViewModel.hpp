#pragma once
// What the lock popover shows: two sections of switch rows and the height it asks for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWToggleViewModels.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

// The popover's ideal height: large where the four lock rows are offered.
enum class ViewHeight : std::uint8_t {
    small,
    large,
};

constexpr double rawValue(ViewHeight height) { return height == ViewHeight::large ? 445.0 : 355.0; }
// Exactly the two heights convert back; any other number is no height.
constexpr std::optional<ViewHeight> viewHeight(double raw) {
    if (raw == rawValue(ViewHeight::small)) return ViewHeight::small;
    if (raw == rawValue(ViewHeight::large)) return ViewHeight::large;
    return std::nullopt;
}

// A row as the view sees it: title, identifier and the switch's state.
struct LockButtonPopoverViewModelItem {
    std::string title;
    std::string accessibilityIdentifier;
    std::shared_ptr<TWToggleButtonViewModel> viewModel;
};

struct LockButtonPopoverViewModelSection {
    std::int64_t id = 0;
    std::string footer;
    std::vector<LockButtonPopoverViewModelItem> items;
};

class LockButtonPopoverViewModel : public rx::ObservableObject {
public:
    LockButtonPopoverViewModel() = default;
    static std::shared_ptr<LockButtonPopoverViewModel> make() { return std::make_shared<LockButtonPopoverViewModel>(); }

    rx::Published<std::vector<LockButtonPopoverViewModelSection>> sections{this, {}};
    // Not published: it is set in the same refresh as the sections, whose redraw reads it.
    ViewHeight viewHeight = ViewHeight::small;
};

} // namespace ZRTonewrightUI
