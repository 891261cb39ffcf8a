/*
 * Draws the two-axis pad and turns drags and accessibility steps into framed edits of its
 * bindings. The style's makeBody wraps itself and the configuration in a body, whose layout
 * derives the handle's position from the current values. Pointer positions take the opposite path:
 * mapped to each axis's range, snapped, then written if changed. One drag session is shared by the
 * gesture and both accessibility elements, so stepping stays off while a drag is open.
 */
#include "vistaform/XYPad.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "vistaform/HeldDrag.hpp"
#include "vistaform/PlacedLayout.hpp"
#include "vistaform/SliderMath.hpp"
#include "vistaform/XYPadColors.hpp"

namespace ZRVistaformControls {

std::string_view nameOf(XYPadSize size) {
    switch (size) {
    case XYPadSize::small: return "small";
    case XYPadSize::medium: return "medium";
    case XYPadSize::large: return "large";
    }
    return "";
}

double DefaultXYPadStyle::handleDiameter() const {
    switch (size_) {
    case XYPadSize::small: return 10;
    case XYPadSize::medium: return 14;
    case XYPadSize::large: return 18;
    }
    // Reached only by a value outside the enumeration, which gets the medium diameter.
    return 14;
}

namespace {

// The handle keeps this clear of the pad's edges.
constexpr double edgeInset = 2;
constexpr double cornerRadius = 6;
constexpr double labelSpacing = 2;

// The drag under way, with the bindings and callbacks its start reached.
struct PadDragSession {
    // Copies of both axes, so the moves and the end of a drag use the bindings and callbacks that
    // its press began with, even if the view is rebuilt meanwhile.
    struct Open {
        ui::Point start;
        XYPadAxisConfiguration x;
        XYPadAxisConfiguration y;
        // The axis values at the press, later the last ones written. A press that maps to the
        // current value therefore writes nothing.
        double lastX;
        double lastY;
    };
    std::optional<Open> open;
};

// How far the labels stand in from the field's sides.
double labelPadding(XYPadSize size) {
    switch (size) {
    case XYPadSize::small: return 4;
    case XYPadSize::medium: return 5;
    case XYPadSize::large: return 6;
    }
    return 5;
}

// Offers the full label first and the short one second, each with the value text: "Melody 40"
// gives way to "X 40" where the width is lacking.
ui::View axisLabel(const XYPadAxisConfiguration& axis) {
    auto text = [&axis](const std::string& label) {
        return ui::View(ui::Text(axis.valueString.empty() ? label : label + " " + axis.valueString)).lineLimit(1);
    };
    return ui::ViewThatFits(ui::Axes::horizontal, {text(axis.label), text(axis.shortLabel)});
}

// One step of an axis as a whole edit; nothing at the end of its range.
void step(const XYPadAxisConfiguration& axis, ui::AccessibilityAdjustmentDirection direction) {
    const double width = axis.bounds.upperBound - axis.bounds.lowerBound;
    // A zero, negative or non-finite step falls back to a tenth of the range: bounds 0 to 1 move
    // by 0.1. A collapsed range then gives 0 and stops at the next check.
    const double delta = axis.step > 0 && std::isfinite(axis.step) ? axis.step : width / 10;
    if (!(delta > 0)) return;
    const double current = axis.value.get();
    const double target =
        SliderMath::snapped(direction == ui::AccessibilityAdjustmentDirection::increment ? current + delta : current - delta,
                            axis.bounds, axis.step);
    // Compared before the edit opens, so no empty edit is reported: with bounds 0 to 100 and step
    // 1, an increment at 100 asks for 101 and snaps back to 100.
    if (target == current) return;
    // The callback must be callable, as an empty std::function throws here;
    // XYPadAxis::configuration() puts a no-op in place of a missing one.
    axis.onEditingChanged(true);
    axis.value.set(target);
    axis.onEditingChanged(false);
}

struct DefaultXYPadBody {
    static constexpr std::string_view name = "DefaultXYPadBody";
    DefaultXYPadStyle style;
    XYPadStyleConfiguration configuration;

    ui::View body(ui::Context& ctx) const {
        auto session = ctx.stateObject<PadDragSession>("drag", [] { return std::make_shared<PadDragSession>(); });
        auto colors = ctx.environment<XYPadColorsKey>();
        auto label = [&](const XYPadAxisConfiguration& axis, ui::Alignment alignment) {
            return axisLabel(axis)
                .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = alignment})
                .padding(ui::Edges::horizontal, labelPadding(style.size()))
                .accessibilityHidden(true);
        };
        // The labels stand outside the field, so that the handle never hides them.
        return ui::View(ui::VStack(ui::alignment::leading, labelSpacing,
                                   {label(configuration.y, ui::Alignment::leading()),
                                    ui::GeometryReader([self = *this, session, colors](const ui::GeometryProxy& proxy) {
                                        return self.layout(proxy.size, session, *colors);
                                    }),
                                    label(configuration.x, ui::Alignment::trailing())}))
            .modifier(scaleableFont(style.font()))
            .foregroundColor(colors->label());
    }

    SliderTravel across(ui::Size size) const { return {size.width, style.handleDiameter(), edgeInset}; }
    SliderTravel up(ui::Size size) const { return {size.height, style.handleDiameter(), edgeInset}; }

    // Each axis is compared on its own, so a purely horizontal move writes x alone. The last value
    // is stored before the write, so a nested call with the same value does not repeat it.
    static void follow(PadDragSession::Open& open, double x, double y) {
        if (x != open.lastX) {
            open.lastX = x;
            open.x.value.set(x);
        }
        if (y != open.lastY) {
            open.lastY = y;
            open.y.value.set(y);
        }
    }
    // Range and step come from this body's configuration, while the writes go through the bindings
    // held in the session. Pointer y grows downwards, so it is flipped: in a field 200 high, a
    // pointer at 150 counts as 50 up.
    void follow(PadDragSession::Open& open, ui::Point location, ui::Size size) const {
        const auto& x = configuration.x;
        const auto& y = configuration.y;
        follow(open, SliderMath::snapped(across(size).valueAt(location.x, x.bounds), x.bounds, x.step),
               SliderMath::snapped(up(size).valueAt(size.height - location.y, y.bounds), y.bounds, y.step));
    }

    ui::DragGesture drag(const std::shared_ptr<PadDragSession>& session, ui::Size size) const {
        auto self = *this;
        return heldDrag(
            session,
            [self](const ui::DragValue& value, PadDragSession& held) {
                const auto& c = self.configuration;
                // The session is filled before either callback runs, so code they reach already
                // finds the drag open.
                held.open = PadDragSession::Open{value.startLocation, c.x, c.y, c.x.value.get(), c.y.value.get()};
                held.open->x.onEditingChanged(true);
                // Checked again because x's callback may have closed the session.
                if (held.open) held.open->y.onEditingChanged(true);
            },
            [self, size](PadDragSession::Open& open, ui::Point location) { self.follow(open, location, size); },
            [](PadDragSession::Open& open) {
                open.x.onEditingChanged(false);
                open.y.onEditingChanged(false);
            });
    }

    // An invisible element over the whole pad that carries one axis for assistive technologies.
    // Hit testing is off so that it does not take presses meant for the drag.
    static ui::View axisElement(const XYPadAxisConfiguration& axis, const std::shared_ptr<PadDragSession>& session) {
        return ui::Color::clear()
            .allowsHitTesting(false)
            .accessibilityLabel(axis.label)
            .accessibilityValue(axis.valueString.empty() ? ui::describe(axis.value.get()) : axis.valueString)
            .accessibilityAdjustableAction([axis, session](ui::AccessibilityAdjustmentDirection direction) {
                // Read when the action fires, not when the view is built; a step during a drag
                // would open a second edit inside the first.
                if (!session->open) step(axis, direction);
            });
    }

    ui::View layout(ui::Size size, const std::shared_ptr<PadDragSession>& session, const XYPadColors& colors) const {
        const double diameter = style.handleDiameter();
        const double handleX = across(size).handleOffset(configuration.x.value.get(), configuration.x.bounds);
        // The offset counts up from the bottom, but the frame needs the handle's top. At 200 high
        // with diameter 14, an offset of 2 gives 200 - 14 - 2 = 184, leaving 2 below the handle.
        const double handleY = size.height - diameter - up(size).handleOffset(configuration.y.value.get(), configuration.y.bounds);
        auto field = ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous)
                         .fill(ui::Paint(colors.background()).innerShadow(colors.shadow(), 2))
                         .overlay(ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous).strokeBorder(colors.border(), 1));
        auto handle = ui::Circle().fill(ui::Paint(colors.handle()).dropShadow(colors.shadow(), 2, 0, 1));
        const ui::Rect whole{{0, 0}, size};
        return placed(size, {
                                {std::move(field), whole},
                                {std::move(handle), {{handleX, handleY}, {diameter, diameter}}},
                                {axisElement(configuration.x, session), whole},
                                {axisElement(configuration.y, session), whole},
                            })
            .contentShape(ui::Rectangle())
            .gesture(drag(session, size));
    }
};

} // namespace

ui::View DefaultXYPadStyle::makeBody(const XYPadStyleConfiguration& configuration) const {
    return DefaultXYPadBody{*this, configuration};
}

XYPadStyleKey::Value XYPadStyleKey::defaultValue() {
    static const Value style =
        std::make_shared<const DefaultXYPadStyle>(XYPadSize::medium, ScaleableFont::system(11, ui::FontWeight::regular));
    return style;
}

} // namespace ZRVistaformControls
