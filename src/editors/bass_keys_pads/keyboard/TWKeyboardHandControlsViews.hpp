#pragma once
// The main-page content the acoustic piano and the chord stabs build alike over their shared hand
// controls: the variation row (the hand icons and the player's own variation picker) over the
// hand-position slider over the two columns of hand menus, gathered as one "Main Editor" element.

#include <functional>
#include <memory>

#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControls.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWKeyboardHandControlsViews {
    std::shared_ptr<const TWKeyboardHandControls> controls;

    // `includeTrailingSpacer` as the variation row takes it.
    ui::View mainEditor(const std::function<ui::View()>& makeVariationPicker, bool includeTrailingSpacer) const;

    ui::View handPositionSection() const;
    ui::View menusSection() const;
    ui::View leftHandIcon() const;
    ui::View rightHandIcon() const;
    ui::View leftHandVoicingMenu() const;
    ui::View leftHandStyleMenu() const;
    ui::View rightHandVoicingMenu() const;
    // Unseen and unusable, in its place, while the configuration offers no movement.
    ui::View rightHandMovementMenu() const;
};

} // namespace ZRTonewrightUI
