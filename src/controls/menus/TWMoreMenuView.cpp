/*
 * Draws the ellipsis and attaches either a platform menu or a popover to it. Both buttons share
 * TWMoreMenuLabelView and the highlight hover effect. The popover variant keeps its open state in
 * the context and passes the chosen presentation style down to its content.
 */
#include "controls/menus/TWMoreMenuView.hpp"

#include <memory>
#include <string>

#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

ui::View TWMoreMenuLabelView::body(ui::Context&) const {
    return font(ui::View(ui::Image::system("ellipsis.circle")), TWFont::accent)
        .fontWeight(ui::FontWeight::regular)
        .foregroundColor(TWColors::controlLabel());
}

ui::View TWMoreMenuViewButtonStyle::makeBody(const ui::ButtonStyleConfiguration&) const {
    // The configuration is ignored, so the label handed to the menu is replaced by a fresh
    // ellipsis. The hover callback is empty because only the effect is wanted.
    return vf::withHoverEffect(TWMoreMenuLabelView{}, vf::InternalHoverEffect::highlight, [](bool) {});
}

ui::View TWMoreMenuView::body(ui::Context&) const {
    // The platform's own indicator is hidden, leaving the ellipsis as the only symbol.
    return ui::View(ui::Menu(menuContent, TWMoreMenuLabelView{}))
        .buttonStyle(std::make_shared<TWMoreMenuViewButtonStyle>())
        .menuIndicator(ui::Visibility::hidden);
}

ui::View TWPopoverMoreMenuView::body(ui::Context& ctx) const {
    // Kept in the context under a fixed name, since this view is a value and body is const.
    auto isPresented = ctx.state<bool>(std::string(presentedStateName), false);
    const auto sizeClass = ctx.environment<ui::HorizontalSizeClassKey>();
    const auto style = sizeClass == ui::UserInterfaceSizeClass::compact ? vf::PresentationStyle::sheet : vf::PresentationStyle::popover;
    // Only the platform closes it, by writing false.
    auto button = ui::Button([isPresented] { isPresented.set(true); }, TWMoreMenuLabelView{})
                      .buttonStyle(std::make_shared<ui::BorderlessButtonStyle>())
                      .tint(TWColors::controlLabel());
    // The popover is attached outside the hover effect, so the highlight covers the button and not
    // the popover's content.
    return vf::withHoverEffect(button, vf::InternalHoverEffect::highlight, [](bool) {})
        .popover(isPresented, ui::PopoverOptions{}, [content = content, style] {
            // TWPopoverFormView reads this value to decide whether it needs a Done button.
            return content.modifier(vf::presentationStyle(style));
        });
}

} // namespace ZRTonewrightUI
