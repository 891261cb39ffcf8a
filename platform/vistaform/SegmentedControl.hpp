#pragma once
// A row of segments, one of them selected. The control draws through the segmented-control style
// in the environment (`DefaultSegmentedControlStyle` where nobody set one); the style reports a
// pick by writing the selection binding between the editing callback's true and false:
//
//   SegmentedControl("", selection, items, [](bool editing) { ... })
//   row.modifier(segmentedControlStyle(MyStyle{}))
//
// The control never moves the selection itself: it shows what the binding reads.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

struct SegmentedControlItem {
    std::string title;
    std::optional<std::string> shortTitle = {};
    std::optional<std::string> hintcardIdentifier = {};
    // Shown in place of the title when present (a glyph, for instance).
    std::optional<ui::View> content = {};
};

struct SegmentedControlStyleConfiguration {
    std::vector<SegmentedControlItem> items;
    ui::Binding<std::int64_t> selection;
    std::function<void(bool)> onEditingChanged;

    // A pick as every style reports it: one edit around one write, also of the selected index.
    void select(std::int64_t index) const {
        onEditingChanged(true);
        selection.set(index);
        onEditingChanged(false);
    }
};

class SegmentedControlStyle {
public:
    virtual ~SegmentedControlStyle() = default;
    virtual ui::View makeBody(const SegmentedControlStyleConfiguration& configuration) const = 0;
};

struct SegmentedControlStyleKey {
    using Value = std::shared_ptr<const SegmentedControlStyle>;
    static Value defaultValue();
};

struct SegmentedControlStyleModifier {
    static constexpr std::string_view name = "segmentedControlStyle";
    std::shared_ptr<const SegmentedControlStyle> style;

    std::string describe() const { return ui::styleName(style); }
    // A null style leaves the one above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (style) environment.set<SegmentedControlStyleKey>(style);
    }
};

inline SegmentedControlStyleModifier segmentedControlStyle(std::shared_ptr<const SegmentedControlStyle> style) {
    return SegmentedControlStyleModifier{std::move(style)};
}
template <class Style>
    requires std::derived_from<Style, SegmentedControlStyle>
SegmentedControlStyleModifier segmentedControlStyle(Style style) {
    return SegmentedControlStyleModifier{std::make_shared<const Style>(std::move(style))};
}

struct SegmentedControl : ui::Modifiable<SegmentedControl> {
    static constexpr std::string_view name = "SegmentedControl";

    std::string title;
    ui::Binding<std::int64_t> selection;
    std::vector<SegmentedControlItem> items;
    std::function<void(bool)> onEditingChanged;

    SegmentedControl(std::string controlTitle, ui::Binding<std::int64_t> selected, std::vector<SegmentedControlItem> segments,
                     std::function<void(bool)> editingChanged = {})
        : title(std::move(controlTitle)),
          selection(std::move(selected)),
          items(std::move(segments)),
          onEditingChanged(std::move(editingChanged)) {}

    std::string describe() const;
    // The style's row; a non-empty title names the control for assistive technologies.
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRVistaformControls
