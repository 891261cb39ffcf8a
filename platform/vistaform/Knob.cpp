#include "vistaform/Knob.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "vistaform/KnobColors.hpp"
#include "vistaform/KnobMath.hpp"
#include "vistaform/KnobStyle.hpp"

namespace ZRVistaformControls {

namespace {

// What one drag keeps between its events, owned by the knob's identity, so that a rebuild of the
// knob in the middle of a drag carries on from where it was. The drag writes and ends through the bindings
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
};

struct KnobInput {
    ui::Binding<double> value;
    std::shared_ptr<DragSession> session;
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
        if (writes && drag.value) drag.value->set(next);
    }

    void began(const ui::DragValue& event) const {
        // A second pointer's press leaves the held drag alone.
        if (session->isActive || !isEnabled) return;
        const double current = KnobMath::snapped(value.get(), range, step);
        *session = DragSession{true, value, onEditingChanged, event.startLocation, event.startLocation, current, current};
        editing(true);
        if (event.location != event.startLocation) changed(event);
    }

    bool holds(const ui::DragValue& event) const { return session->isActive && event.startLocation == session->start; }

    void changed(const ui::DragValue& event) const {
        if (holds(event)) follow(*session, event);
    }

    void ended(const ui::DragValue& event) const {
        if (!holds(event)) return;
        follow(*session, event);
        const auto began = std::move(session->onEditingChanged);
        *session = DragSession{};
        if (began) began(false);
    }

    // One complete edit to `target`, unless a drag holds the knob.
    void edit(double target) const {
        if (!isEnabled || session->isActive) return;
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
        .session = ctx.stateObject<DragSession>("drag", [] { return std::make_shared<DragSession>(); }),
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
