/*
 * Builds fixed-size glyph toggles from a view model and a controller joined in one binding, then
 * attaches the style that draws the glyph. A click runs from the style's button through the
 * binding to the controller's toggle(). Nothing here writes the view model, so the icon keeps its
 * colour until the state changes and the observing body runs again.
 */
#include "controls/buttons/TWGlyphToggleViews.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWGlyphToggleStyles.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;

namespace {

// Reads the state; a write, whatever its value, is one toggle request.
template <class VM>
ui::Binding<bool> toggleRequest(const std::shared_ptr<VM>& viewModel,
                                const std::shared_ptr<TWGenericToggleInteractorActions>& controller) {
    // Both lambdas hold their shared pointer by value, so the view model and controller live as
    // long as the binding, even after the view struct is gone. The controller must be set, as
    // toggle() is called on it directly.
    return ui::Binding<bool>([viewModel] { return viewModel->state.get(); }, [controller](bool) { controller->toggle(); });
}

} // namespace

ui::View TWGlyphToggleView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto glyph = viewModel->glyphDescription;
    // Built in place, so the style and identifier sit on the toggle itself: it is the identified element.
    return GlyphToggleInternalView{glyph.accessibilityLabel, glyphSize, toggleRequest(viewModel, controller)}
        .body(ctx)
        .toggleStyle(std::make_shared<const TWVariationToggleStyle>(glyph))
        .modifier(ax::zrAccessibilityIdentifier(glyph.iconName, false, ax::IdentifierScope::element));
}

ui::View TWGlyphSymbolToggleView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& symbol = viewModel->symbol;
    return GlyphToggleInternalView{symbol.accessibilityLabel, glyphSize, toggleRequest(viewModel, controller)}
        .body(ctx)
        .toggleStyle(std::make_shared<const TWSystemGlyphToggleStyle>(symbol.systemName, TWSystemGlyphToggleStyle::defaultFont(),
                                                                      symbol.flipHorizontally));
}

ui::View GlyphToggleInternalView::body(ui::Context&) const {
    // The size governs how large a bundle icon is drawn, since that image is resizable; a system
    // symbol takes its size from its font.
    return ui::Toggle(label, isOn).frame(size.width, size.height).labelsHidden().accessibilityLabel(label);
}

} // namespace ZRTonewrightUI
