/*
 * Joins a view model's segments to the library's segmented control and supplies a picker as its
 * accessibility counterpart. Both share one selection binding, so a pick made through either takes
 * the same path to the view model's action. The two are tied together by a matched-geometry group,
 * in which the visible control provides the frame and the picker adopts it. The octave-range
 * variant wraps this control and adds only a style and colours.
 */
#include "controls/segmented/TWSegmentedControl.hpp"

#include <cstdint>

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "base/UUID.hpp"
#include "controls/segmented/TWSegmentedControlItemProvider.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/DefaultSegmentedControlStyle.hpp"
#include "vistaform/SafeSubscript.hpp"
#include "vistaform/SegmentedControlColors.hpp"

namespace ZRTonewrightUI {

namespace {

using ZRAccessibility::IdentifierParameter;
using ZRAccessibility::IdentifierScope;
using ZRAccessibility::zrAccessibilityIdentifier;
using ZRAccessibility::zrIdentifierAdditionalParameters;

// Reads the view model's selection; a pick goes to its action, which the interactor installs.
ui::Binding<std::int64_t> selectionOf(const std::shared_ptr<TWGenericSegmentedControlViewModel>& viewModel) {
    // The setter leaves selectedIndex alone, so the getter goes on returning the old index until
    // the view model is updated. Both closures share ownership of the view model.
    return ui::Binding<std::int64_t>([viewModel] { return viewModel->selectedIndex.get(); },
                                     [viewModel](std::int64_t index) { viewModel->action(index); });
}

// Rows by position, so that segments of the same title stay apart.
ui::View accessibilityPicker(const TWGenericSegmentedControlViewModel& viewModel, const ui::Binding<std::int64_t>& selection) {
    // Items and selection are read once here, so the rows of one drawing agree on which of them is
    // on.
    const auto& items = viewModel.items.get();
    const auto selected = viewModel.selectedIndex.get();
    auto rows = ui::ForEachIndex(items.size(), [&](std::size_t position) {
        // The tag has the same 64-bit type as the selection binding, which lets the picker compare
        // the two.
        const auto index = static_cast<std::int64_t>(position);
        return ui::Text(items[position].title)
            .frame(ui::FlexibleFrame{.minWidth = 0, .maxWidth = ui::infinity, .minHeight = 0, .maxHeight = ui::infinity})
            .tag(ui::AnyEquatable(index))
            .modifier(zrAccessibilityIdentifier(items[position].accessibilityIdentifier, false, IdentifierScope::element))
            .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("isOn", index == selected)}));
    });
    // The selected row is decided by matching tags against the binding; the isOn parameter above
    // only adds that state to the row's identifier.
    return ui::Picker(selection, ui::View(std::move(rows)), ui::Text(""));
}

// The overrides ask the palette on every call and keep nothing, so the object has no state to go
// stale.
struct TWOctaveRangeSegmentedControlColors final : ZRVistaformControls::SegmentedControlColors {
    ui::Color background() const override { return TWColors::SegmentedControl::background(); }
    ui::Color title() const override { return TWColors::SegmentedControl::title(); }
    ui::Color selectionTitle() const override { return TWColors::SegmentedControl::selectionTitle(); }
    ui::Color selection() const override { return TWColors::SegmentedControl::selection(); }
    ui::Color divider() const override { return TWColors::SegmentedControl::divider(); }
    ui::Color label() const override { return TWColors::SegmentedControl::label(); }
    ui::LinearGradient borderGradient() const override { return TWColors::SegmentedControl::borderGradient(); }
};

} // namespace

ui::View TWSegmentedControl::body(ui::Context& ctx) const {
    // The view model changes outside this view, after the action has been handled, so observing it
    // is what brings the new selection to the screen.
    ctx.observe(viewModel);
    // A namespace of this view's own, kept while its identity holds.
    const auto container = ctx.state<std::string>("container", base::UUID().uuidString()).get();
    // One binding is made for both the picker and the visible control, which keeps their reads and
    // writes identical.
    const auto selection = selectionOf(viewModel);
    // The result can be empty, as when the index names no segment, so it is tested before its
    // identifier is used below.
    const auto selectedItem = ZRVistaformControls::safe(viewModel->items.get(), viewModel->selectedIndex.get());
    // The last argument marks the picker as a follower in the geometry group; the control below
    // passes true and is the source. Both must use the same id and the same namespace, or the
    // picker loses its link to the control's frame.
    const auto picker = accessibilityPicker(*viewModel, selection)
                            .matchedGeometryEffect(ui::AnyEquatable(containerId), container, false);
    // The editing callback does nothing, because a pick is reported through the selection binding
    // alone. The drawn segments are ignored as accessibility children, so assistive technologies
    // do not meet them in addition to the picker's rows.
    return ZRVistaformControls::SegmentedControl("", selection, TWSegmentedControlItemProvider{}.items(*viewModel),
                                                 [](bool) {})
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityRepresentation(picker)
        .accessibilityLabel(accessibilityLabel)
        .modifier(zrAccessibilityIdentifier(accessibilityIdentifier, false, IdentifierScope::element))
        .modifier(zrIdentifierAdditionalParameters(
            {IdentifierParameter::make("value", selectedItem ? selectedItem->accessibilityIdentifier : std::string())}))
        .matchedGeometryEffect(ui::AnyEquatable(containerId), container, true);
}

// The context is not needed, since the wrapped control observes the view model itself.
ui::View TWOctaveRangeSegmentedControl::body(ui::Context&) const {
    using namespace ZRVistaformControls;
    // Style and colours are set around the control, not inside it, so that the general control
    // stays free of any look and these reach it from outside.
    return ui::View(TWSegmentedControl(viewModel, accessibilityIdentifier, accessibilityLabel))
        .modifier(segmentedControlStyle(DefaultSegmentedControlStyle(26, ScaleableFont::system(13, ui::FontWeight::medium), 26,
                                                                     1, 5, 12, false, true)))
        .modifier(segmentedControlColors(TWOctaveRangeSegmentedControlColors{}));
}

} // namespace ZRTonewrightUI
