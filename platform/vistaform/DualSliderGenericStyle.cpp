/*
 * Draws a slider with two handles and turns presses and accessibility steps into edits of its two
 * bindings. makeBody wraps the style and the configuration in a body view, which fetches the drag
 * session and the spoken texts, waits for its size, and then lays out track, fill and handles. A
 * press picks the nearest handle and opens the session; later moves write snapped values through
 * it until the release ends the edit. Steps take a separate path but obey the same limits, and
 * they are refused while the session is open.
 */
#include "vistaform/DualSliderGenericStyle.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "vistaform/DualSliderAccessibility.hpp"
#include "vistaform/HeldDrag.hpp"
#include "vistaform/PlacedLayout.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/SliderMath.hpp"
#include "vistaform/SliderTravel.hpp"

namespace ZRVistaformControls {

std::string_view nameOf(DualSliderMode mode) {
    switch (mode) {
    case DualSliderMode::bounded: return "bounded";
    case DualSliderMode::unbounded: return "unbounded";
    }
    // Only a value outside the enumerators gets here.
    return "";
}

std::string_view nameOf(DualSliderEdit edit) {
    switch (edit) {
    case DualSliderEdit::upper: return "upper";
    case DualSliderEdit::lower: return "lower";
    }
    return "";
}

DualSliderMetrics DualSliderMetricsFactory::horizontal(double handleSize, double trackThicknessInset, double trackLengthInset) {
    return {DualSliderOrientation::horizontal, handleSize, trackThicknessInset, trackLengthInset};
}

DualSliderMetrics DualSliderMetricsFactory::vertical(double handleSize, double trackThicknessInset, double trackLengthInset) {
    return {DualSliderOrientation::vertical, handleSize, trackThicknessInset, trackLengthInset};
}

// The span one handle may move in, given where the other stands. With bounds 0 to 100 and a
// distance of 10, the lower handle gets 0 to 50 when the upper is at 60, and the upper gets 50 to
// 100 when the lower is at 40. The bounds must be in order, since std::clamp is undefined
// otherwise.
ClosedRange<double> allowedRange(DualSliderEdit edit, const ClosedRange<double>& bounds, DualSliderMode mode,
                                 double otherValue, double minimumDistance) {
    // A NaN would pass through std::clamp and become an end of the range, so it lifts the limit
    // instead.
    if (mode == DualSliderMode::unbounded || std::isnan(otherValue)) return bounds;
    // A negative, infinite or NaN distance counts as 0, which lets the handles meet.
    const double distance = minimumDistance > 0 && std::isfinite(minimumDistance) ? minimumDistance : 0.0;
    if (edit == DualSliderEdit::lower) {
        // With the upper handle at 5 and a distance of 10, the limit of -5 is raised to 0 and the
        // lower handle is pinned to its bound.
        return {bounds.lowerBound, std::clamp(otherValue - distance, bounds.lowerBound, bounds.upperBound)};
    }
    return {std::clamp(otherValue + distance, bounds.lowerBound, bounds.upperBound), bounds.upperBound};
}

namespace {

// The library's own pieces.
struct DefaultDualSliderTrack {
    static constexpr std::string_view name = "DefaultDualSliderTrack";
    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<SliderColorsKey>();
        return ui::RoundedRectangle(3, ui::RoundedCornerStyle::continuous)
            .fill(ui::Paint(colors->track()).innerShadow(colors->trackShadow(), 1));
    }
};
struct DefaultDualSliderFill {
    static constexpr std::string_view name = "DefaultDualSliderFill";
    ui::View body(ui::Context& ctx) const { return ui::Rectangle().fill(ctx.environment<SliderColorsKey>()->trackFill()); }
};
struct DefaultDualSliderHandle {
    static constexpr std::string_view name = "DefaultDualSliderHandle";
    ui::View body(ui::Context& ctx) const {
        return ui::RoundedRectangle(2, ui::RoundedCornerStyle::continuous).fill(ctx.environment<SliderColorsKey>()->thumb());
    }
};

// The drag under way: what it began with, so that its changes and its end reach the bindings
// and the callback its start reached, whatever the control is given meanwhile.
struct DragSession {
    struct Open {
        ui::Point start;
        DualSliderEdit edit;
        ui::Binding<double> binding;
        std::function<void(DualSliderEdit, bool)> onEditingChanged;
        // Starts as the binding's value at the press, then holds the last value sent, before the
        // binding has converted it.
        double lastWritten;
    };
    // Has a value while a handle is held; step() tests it.
    std::optional<Open> open;
};

bool isLower(DualSliderEdit edit) { return edit == DualSliderEdit::lower; }

// Holds its own copies of the style and the configuration. The closures it hands out capture a
// copy of the whole struct in turn, so none of them depends on this view staying alive.
struct DualSliderGenericBody {
    static constexpr std::string_view name = "DualSliderGenericBody";
    DualSliderGenericStyle style;
    DualSliderStyleConfiguration configuration;

    ui::View body(ui::Context& ctx) const {
        // Kept as state under a key, so that bodies built again in the middle of a drag find the
        // same open edit; a session made anew each time would lose it.
        auto session = ctx.stateObject<DragSession>("drag", [] { return std::make_shared<DragSession>(); });
        const auto texts = ctx.environment<DualSliderAccessibilityKey>();
        return ui::GeometryReader([self = *this, session, texts](const ui::GeometryProxy& proxy) {
            return self.layout(proxy.size, session, texts);
        });
    }

    const ui::Binding<double>& binding(DualSliderEdit edit) const {
        return isLower(edit) ? configuration.lowerValue : configuration.upperValue;
    }
    const ui::Binding<double>& other(DualSliderEdit edit) const {
        return isLower(edit) ? configuration.upperValue : configuration.lowerValue;
    }
    // Reads the other handle's binding at each call, so the limit follows that handle when it is
    // changed from elsewhere.
    ClosedRange<double> allowed(DualSliderEdit edit) const {
        return allowedRange(edit, configuration.bounds, configuration.mode, other(edit).get(), style.minimumValueDistance());
    }
    bool horizontal() const { return style.metrics().orientation == DualSliderOrientation::horizontal; }
    SliderTravel travel(ui::Size size) const {
        return {horizontal() ? size.width : size.height, style.metrics().handleSize, style.metrics().trackLengthInset};
    }
    // Along the track from its lower end: the leading edge, or the bottom.
    double along(ui::Point location, ui::Size size) const { return horizontal() ? location.x : size.height - location.y; }
    double handleCentre(double value, ui::Size size) const {
        const auto t = travel(size);
        // The offset is that of the handle's near edge; half the handle leads to its centre.
        return t.handleOffset(value, configuration.bounds) + t.handleSize / 2;
    }

    // Picks the handle whose centre is closer to the press. With centres at 20 and 60, a press at
    // 30 takes the lower one.
    DualSliderEdit handleNearest(double position, ui::Size size) const {
        const double lower = handleCentre(configuration.lowerValue.get(), size);
        const double upper = handleCentre(configuration.upperValue.get(), size);
        const double toLower = std::abs(position - lower);
        const double toUpper = std::abs(position - upper);
        if (toLower != toUpper) return toLower < toUpper ? DualSliderEdit::lower : DualSliderEdit::upper;
        // At equal distances the side of the press decides. With both handles at 50, a press at 70
        // takes the upper and one at 30 the lower, so the chosen handle can move towards the
        // pointer in bounded mode.
        if (position != upper) return position > upper ? DualSliderEdit::upper : DualSliderEdit::lower;
        // Handles on one spot under the press: the one that can still move away from the other.
        return configuration.upperValue.get() < configuration.bounds.upperBound ? DualSliderEdit::upper : DualSliderEdit::lower;
    }

    // Works from where the pointer is, not from how far it has moved since the press. Snapping
    // comes first and the limit last, so the limit wins over the step: with a step of 10 and the
    // upper handle at 45, a lower value snapped to 50 ends at 45, off the grid.
    double valueAtPointer(DualSliderEdit edit, ui::Point location, ui::Size size) const {
        const double value = SliderMath::snapped(travel(size).valueAt(along(location, size), configuration.bounds),
                                                 configuration.bounds, configuration.step);
        const auto range = allowed(edit);
        return std::clamp(value, range.lowerBound, range.upperBound);
    }

    void follow(DragSession::Open& open, ui::Point location, ui::Size size) const {
        const double value = valueAtPointer(open.edit, location, size);
        // Compared with the last value sent, not with the binding. An integer control keeps 4.4 as
        // 4, so a comparison with the binding would write again on each event even with the
        // pointer still.
        if (value == open.lastWritten) return;
        open.lastWritten = value;
        open.binding.set(value);
    }

    ui::DragGesture drag(const std::shared_ptr<DragSession>& session, ui::Size size) const {
        auto self = *this;
        return heldDrag(
            session,
            [self, size](const ui::DragValue& value, DragSession& held) {
                // Chosen once, from the press, and then fixed in the session; handles that cross
                // in unbounded mode don't swap in the middle of a drag.
                const auto edit = self.handleNearest(self.along(value.startLocation, size), size);
                const auto& binding = self.binding(edit);
                // The session is filled before the callback runs, so a step made from inside the
                // callback already finds the drag open.
                held.open = DragSession::Open{value.startLocation, edit, binding, self.configuration.onEditingChanged, binding.get()};
                held.open->onEditingChanged(edit, true);
            },
            [self, size](DragSession::Open& open, ui::Point location) { self.follow(open, location, size); },
            [](DragSession::Open& open) { open.onEditingChanged(open.edit, false); });
    }

    // One step of a handle as a whole edit; nothing at the end of its travel or while a drag holds
    // the control.
    void step(DualSliderEdit edit, ui::AccessibilityAdjustmentDirection direction,
              const std::shared_ptr<DragSession>& session) const {
        // Otherwise the step's begin and end calls would fall inside those of the drag.
        if (session->open) return;
        const auto& bounds = configuration.bounds;
        const double width = bounds.upperBound - bounds.lowerBound;
        // Without a usable step, a tenth of the range: 10 for 0 to 100.
        const double delta = configuration.step > 0 && std::isfinite(configuration.step) ? configuration.step : width / 10;
        // A range collapsed to one value has no width, so without a step there is nothing to move
        // by.
        if (!(delta > 0)) return;
        const double current = binding(edit).get();
        const double moved = direction == ui::AccessibilityAdjustmentDirection::increment ? current + delta : current - delta;
        const auto range = allowed(edit);
        // Snaps to the configured step, not to delta, and then applies the limit. A value that was
        // set outside its allowed range is brought back into it by a step either way.
        const double target = std::clamp(SliderMath::snapped(moved, bounds, configuration.step), range.lowerBound, range.upperBound);
        // Leaves before the callbacks, so a handle at its limit reports no edit.
        if (target == current) return;
        configuration.onEditingChanged(edit, true);
        binding(edit).set(target);
        configuration.onEditingChanged(edit, false);
    }

    ui::View handle(DualSliderEdit edit, const std::shared_ptr<DragSession>& session, const DualSliderAccessibility& texts) const {
        const bool lower = isLower(edit);
        auto view = lower ? style.lowerHandle() : style.upperHandle();
        const auto& label = lower ? texts.lowerLabel : texts.upperLabel;
        const auto& value = lower ? texts.lowerValue : texts.upperValue;
        if (label) view = std::move(view).accessibilityLabel(*label);
        view = std::move(view).accessibilityValue(value ? *value : ui::describe(binding(edit).get()));
        // A disabled slider still speaks its label and value but offers no adjustment.
        if (!style.isEnabled()) return view;
        auto self = *this;
        return std::move(view).accessibilityAdjustableAction(
            [self, edit, session](ui::AccessibilityAdjustmentDirection direction) { self.step(edit, direction, session); });
    }

    ui::View layout(ui::Size size, const std::shared_ptr<DragSession>& session, const DualSliderAccessibility& texts) const {
        const auto& m = style.metrics();
        const bool h = horizontal();
        const double length = h ? size.width : size.height;
        // A height of 20 with insets of 2 leaves 16; the floor of 0 keeps a very thin slider from
        // getting a negative size.
        const double thickness = std::max(0.0, (h ? size.height : size.width) - 2 * m.trackThicknessInset);
        const auto t = travel(size);
        // Lets the rest of the layout ignore orientation. Upright tracks are flipped, as y grows
        // downwards: on a length of 100, a start of 10 and an extent of 8 give a top edge at 82.
        auto place = [&](double start, double extent) {
            // `start` and `extent` along the track from its lower end.
            return h ? ui::Rect{{start, m.trackThicknessInset}, {extent, thickness}}
                     : ui::Rect{{m.trackThicknessInset, length - start - extent}, {thickness, extent}};
        };
        const double lowerStart = t.handleOffset(configuration.lowerValue.get(), configuration.bounds);
        const double upperStart = t.handleOffset(configuration.upperValue.get(), configuration.bounds);
        // Min and max are needed because unbounded handles can pass each other, which would make
        // the width negative.
        const double fillStart = std::min(lowerStart, upperStart);
        // The fill reaches the far edge of the farther handle: offsets of 20 and 60 with handles
        // of 8 give 20 to 68.
        const double fillEnd = std::max(lowerStart, upperStart) + m.handleSize;
        const auto fill = place(fillStart, fillEnd - fillStart);

        auto content = placed(size, {
                                        {style.track(), {{0, 0}, size}},
                                        {style.trackFill(), fill},
                                        {handle(DualSliderEdit::lower, session, texts), place(lowerStart, m.handleSize)},
                                        {handle(DualSliderEdit::upper, session, texts), place(upperStart, m.handleSize)},
                                    })
                           .contentShape(ui::Rectangle());
        // Without the gesture a disabled slider is drawn the same but can't be dragged.
        if (!style.isEnabled()) return content;
        return std::move(content).gesture(drag(session, size));
    }
};

} // namespace

DualSliderGenericStyle::DualSliderGenericStyle(DualSliderMetrics metrics, ui::View lowerHandle, ui::View upperHandle,
                                               ui::View track, std::function<ui::View()> trackFill, bool isEnabled,
                                               double minimumValueDistance)
    : metrics_(metrics), lowerHandle_(std::move(lowerHandle)), upperHandle_(std::move(upperHandle)), track_(std::move(track)),
      trackFill_(std::move(trackFill)), isEnabled_(isEnabled), minimumValueDistance_(minimumValueDistance) {}

// The minimum distance of 0 lets bounded handles share a value but not cross.
DualSliderGenericStyle DualSliderGenericStyle::standard() {
    return DualSliderGenericStyle(DualSliderMetricsFactory::horizontal(8, 2, 2), DefaultDualSliderHandle{},
                                  DefaultDualSliderHandle{}, DefaultDualSliderTrack{}, [] { return ui::View(DefaultDualSliderFill{}); },
                                  true, 0);
}

ui::View DualSliderGenericStyle::makeBody(const DualSliderStyleConfiguration& configuration) const {
    // The body must take the style by value: the default look below calls this on a temporary that
    // is gone before the view is laid out.
    return DualSliderGenericBody{*this, configuration};
}

DualSliderStyleKey::Value DualSliderStyleKey::defaultValue() {
    // The standard look at its own height; a style set by the caller takes the space offered.
    class Standard final : public DualSliderStyle {
    public:
        ui::View makeBody(const DualSliderStyleConfiguration& configuration) const override {
            // Fixes the height alone; the missing width leaves the slider as wide as it is
            // offered.
            return DualSliderGenericStyle::standard().makeBody(configuration).frame(std::nullopt, 20);
        }
    };
    // Built on the first call and shared by later ones, which works because the object is const
    // and has no state.
    static const Value style = std::make_shared<const Standard>();
    return style;
}

} // namespace ZRVistaformControls
