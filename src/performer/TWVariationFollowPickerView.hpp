#pragma once
// The follow picker button: the selected variation's number and dot grid, or the pencil and
// "Manual Pattern" over an empty grid while the manual pattern is on, with a line below that says
// what the player follows. A click opens the follow popover. The view never writes the host.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "binding/TWToggleViewModels.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI::TWVariation {

struct FollowPickerView {
    FollowPicker picker;
    // On exactly while the popover is shown.
    std::shared_ptr<TWGenericBooleanViewModel> selectionState;
    // Handed to the popover: whether, and what, the editor shows above the follow section.
    std::shared_ptr<TWGenericBooleanViewModel> additionalViewVisibilityViewModel;
    std::function<ui::View()> additionalView;

    ui::View body(ui::Context& ctx) const;
};

// "Pattern <n>" for a numbered glyph, "Manual Pattern" for the pencil, else empty; then, when the
// player follows something, "," and the following prompt of the whole follow line.
std::string followPickerAccessibilityValue(const std::string& glyph, const std::optional<std::string>& followString);

// The follow line: "Follow:" (its first occurrence) in the control-label colour, the rest in yellow.
std::vector<ui::TextRun> followLineRuns(const std::string& followString);

} // namespace ZRTonewrightUI::TWVariation
