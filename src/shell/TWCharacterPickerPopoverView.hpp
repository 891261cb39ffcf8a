#pragma once
// The player picker in the editor's header: the player picker button and the popover it opens.
// The content is built anew each time the popover is, so every opening starts from the host's
// present state. A press opens it (again pressing leaves it open); only the platform closes it.

#include <functional>
#include <memory>
#include <string_view>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "shell/TWCharacterPickerButtonView.hpp"
#include "shell/TWCharacterPickerViewModelV2.hpp"
#include "ui/ui.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRTonewrightUI {

// How content in the player picker's popover is presented, by the toolkit's horizontal size class.
inline ZRVistaformControls::PresentationStyle characterPickerPresentationStyle(std::optional<ui::UserInterfaceSizeClass> sizeClass) {
    return sizeClass == ui::UserInterfaceSizeClass::compact ? ZRVistaformControls::PresentationStyle::sheet
                                                            : ZRVistaformControls::PresentationStyle::popover;
}

template <class Content>
struct TWCharacterPickerPopoverView {
    std::shared_ptr<TWCharacterPickerViewModelV2> characterPickerViewModel;
    std::function<Content()> popoverContent;

    static constexpr std::string_view showPickerPopoverStateName = "showPickerPopover";

    ui::View body(ui::Context& ctx) const {
        auto showPickerPopover = ctx.state<bool>(std::string(showPickerPopoverStateName), false);
        const auto style = characterPickerPresentationStyle(ctx.environment<ui::HorizontalSizeClassKey>());
        auto content = popoverContent;
        return ui::View(TWCharacterPickerButtonView(characterPickerViewModel, [showPickerPopover] { showPickerPopover.set(true); }))
            .popover(showPickerPopover, ui::PopoverOptions{.arrowEdge = std::nullopt, .detachable = false},
                     [content, style] {
                         return ui::View(content ? ui::View(content()) : ui::View())
                             .modifier(ZRVistaformControls::presentationStyle(style));
                     })
            .modifier(ZRAccessibility::zrAccessibilityIdentifier("playerMenu", false, ZRAccessibility::IdentifierScope::element))
            .modifier(ZRAccessibility::zrIdentifierAdditionalParameters(
                {ZRAccessibility::IdentifierParameter::make("isOn", showPickerPopover.get())}));
    }
};

} // namespace ZRTonewrightUI
