#include "vistaform/Knob.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "vistaform/KnobColors.hpp"
#include "vistaform/KnobMath.hpp"
#include "vistaform/KnobStyle.hpp"

namespace ZRVistaformControls {

namespace {

// What one drag keeps between its events, as view state, so that a rebuild of the knob in the
// middle of a drag carries on from where it was. The drag writes and ends through the bindings
// it began with, so that an edit opened on one target is closed there, whatever the knob was
// rebuilt over since.
struct DragSession {
    bool isActive = false;
    std::optional<ui::Binding<double>> value = {};
    std::function<void(bool)> onEditingChanged = {};
    ui::Point start = {}; // tells this drag's events from a second pointer's
    ui::Point last = {};
    double unsnapped = 0; // follows the pointer between steps
    double written = 0;
    int otherPointers = 0;
};

struct KnobInput {
    ui::Binding<double> value;
    ui::Binding<DragSession> session;
    std::function<void(bool)> onEditingChanged;
    ClosedRange<double> range;
    double step = 0;
    double defaultValue = 0;
    bool isEnabled = true;

    void editing(bool isEditing) const {
        if (onEditingChanged) onEditingChanged(isEditing);
    }

    void follow(DragSession& drag, const ui::DragValue& event) const {
        const double span = range.upperBound - range.lowerBound;
        const double scale = span / Knob::dragDistance *
                             (ui::contains(event.modifiers, ui::EventModifiers::shift) ? Knob::fineDragFactor : 1.0);
        const double rise = drag.last.y - event.location.y;
        drag.last = event.location;
        if (std::isfinite(rise)) {
            drag.unsnapped = std::clamp(drag.unsnapped + rise * scale, range.lowerBound, range.upperBound);
        }
        const double next = KnobMath::snapped(drag.unsnapped, range, step);
        const bool writes = isEnabled && next != drag.written;
        if (writes) drag.written = next;
        session.set(drag);
        if (writes && drag.value) drag.value->set(next);
    }

    void began(const ui::DragValue& event) const {
        auto drag = session.get();
        if (drag.isActive) {
            ++drag.otherPointers;
            session.set(drag);
            return;
        }
        if (!isEnabled) return;
        const double current = KnobMath::snapped(value.get(), range, step);
        drag = DragSession{true, value, onEditingChanged, event.startLocation, event.startLocation, current, current, 0};
        session.set(drag);
        editing(true);
        if (event.location != event.startLocation) changed(event);
    }

    void changed(const ui::DragValue& event) const {
        auto drag = session.get();
        if (!drag.isActive || event.startLocation != drag.start) return;
        follow(drag, event);
    }

    void ended(const ui::DragValue& event) const {
        auto drag = session.get();
        if (drag.isActive && event.startLocation == drag.start) {
            follow(drag, event);
            const auto began = drag.onEditingChanged;
            drag = DragSession{.otherPointers = drag.otherPointers};
            session.set(drag);
            if (began) began(false);
        } else if (drag.otherPointers > 0) {
            --drag.otherPointers;
            session.set(drag);
        }
    }

    // One complete edit to `target`, unless a drag holds the knob.
    void edit(double target) const {
        if (!isEnabled || session.get().isActive) return;
        editing(true);
        value.set(target);
        editing(false);
    }

    void adjust(ui::AccessibilityAdjustmentDirection direction) const {
        // At least a hundredth of the range, so that fine steps do not make assistive stepping crawl.
        const double span = range.upperBound - range.lowerBound;
        const double stride = std::max(step > 0 && std::isfinite(step) ? step : 0.0, span / 100);
        const double current = KnobMath::snapped(value.get(), range, step);
        const double proposed = direction == ui::AccessibilityAdjustmentDirection::increment ? current + stride : current - stride;
        const double target = KnobMath::snapped(proposed, range, step);
        if (target != current) edit(target);
    }
};

} // namespace

std::string Knob::percentText(double value, ClosedRange<double> bounds) {
    const double fraction = KnobMath::fraction(value, bounds);
    return std::to_string(static_cast<int>(std::trunc(fraction * 100))) + "%";
}

ui::View Knob::body(ui::Context& ctx) const {
    const auto usable = KnobMath::usableRange(range);
    const auto input = std::make_shared<const KnobInput>(KnobInput{
        .value = value,
        .session = ctx.state<DragSession>("drag", DragSession{}),
        .onEditingChanged = onEditingChanged,
        .range = usable,
        .step = step,
        .defaultValue = KnobMath::snapped(defaultValue, usable, step),
        .isEnabled = ctx.environment<ui::IsEnabledKey>(),
    });
    const double current = value.get();
    const auto style = ctx.environment<KnobStyleKey>();
    const KnobStyleConfiguration configuration{
        .value = current,
        .range = usable,
        .neutralValue = neutralValue,
        .colors = ctx.environment<KnobColorsKey>(),
    };
    return style->makeBody(configuration)
        .gesture(ui::DragGesture{
            .minimumDistance = 1,
            .onBegan = [input](const ui::DragValue& event) { input->began(event); },
            .onChanged = [input](const ui::DragValue& event) { input->changed(event); },
            .onEnded = [input](const ui::DragValue& event) { input->ended(event); },
        })
        .onTapGesture(2, [input] { input->edit(input->defaultValue); })
        .accessibilityElement()
        .accessibilityValue(percentText(current, usable))
        .accessibilityAdjustableAction([input](ui::AccessibilityAdjustmentDirection direction) { input->adjust(direction); });
}

} // namespace ZRVistaformControls
