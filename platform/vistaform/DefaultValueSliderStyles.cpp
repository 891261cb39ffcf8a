/*
 * Builds the views of a horizontal and a vertical slider that hold one value. Each makeBody puts a
 * copy of the configuration behind a shared pointer and returns a geometry reader. Once the size
 * is known, the reader's closure turns the value and the fill's starting value into distances
 * along the track and places groove, fill and thumb by them. The same configuration feeds the drag
 * and reset gestures, so drawing and input work from one set of bindings and bounds. Only the
 * horizontal style has a type that decides where the fill starts.
 */
#include "vistaform/DefaultValueSliderStyles.hpp"

#include <algorithm>
#include <memory>

#include "vistaform/PointerModifiers.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/SliderMath.hpp"

namespace ZRVistaformControls {

namespace {

// Where the fill starts: the lower bound, or the neutral value for a bipolar slider.
double fillOrigin(const ValueSliderStyleConfiguration& configuration, SliderType type) {
    // The neutral value is passed on as given, with no clamping to the bounds here.
    return type == SliderType::bipolar ? configuration.neutralValue : configuration.bounds.lowerBound;
}

struct DefaultSliderTrackView {
    bool horizontal = true;
    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<SliderColorsKey>();
        // Only the horizontal groove shifts its inner shadow by a point; the upright one passes 0
        // for both offsets.
        return ui::Capsule().fill(ui::Paint(colors->track()).innerShadow(colors->trackShadow(), 1, 0, horizontal ? 1 : 0));
    }
};

struct DefaultSliderFillView {
    ui::View body(ui::Context& ctx) const { return ui::Capsule().fill(ctx.environment<SliderColorsKey>()->trackFill()); }
};

struct DefaultSliderThumbView {
    bool horizontal = true;
    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<SliderColorsKey>();
        const auto paint = ui::Paint(colors->thumb()).dropShadow(colors->handleShadow(), 2, 0, 1);
        if (horizontal) return ui::Circle().fill(paint);
        // A bar with a line across its middle that marks the value.
        return ui::ZStack({ui::RoundedRectangle(2).fill(paint), ui::Rectangle().fill(colors->indicator()).frame(std::nullopt, 1).padding(ui::Edges::horizontal, 3)});
    }
};

// A drawn part of the slider: it shows, takes no hits of its own (the whole slider takes them).
ui::View part(ui::View view, double width, double height, double x, double y) {
    // The offsets count from the top left corner, which holds only while the enclosing stack is
    // aligned to topLeading.
    return std::move(view).frame(width, height).offset(x, y).allowsHitTesting(false);
}

} // namespace

std::string_view nameOf(SliderType type) {
    switch (type) {
    case SliderType::regular: return "regular";
    case SliderType::bipolar: return "bipolar";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

ui::View DefaultHorizontalValueSliderStyle::makeBody(const ValueSliderStyleConfiguration& configuration) const {
    const auto sliderType = type;
    const DefaultHorizontalValueSliderStyle style = *this;
    // The reader's closure outlives this call, so it must own what it reads: the configuration
    // through this pointer, the style as a copy. Capturing the parameter or `this` would leave it
    // dangling.
    auto shared = std::make_shared<const ValueSliderStyleConfiguration>(configuration);
    return ui::GeometryReader([shared, sliderType, style](const ui::GeometryProxy& proxy) {
               const auto& configuration = *shared;
               const double w = proxy.size.width;
               // The thumb's centre stays half a thumb inside either end, so a width of 200 leaves
               // 186 points of travel. The floor of 0 covers widths below 14.
               const double available = std::max(0.0, w - thumbDiameter);
               const double inset = thumbDiameter * 0.5;
               auto at = [&](double value) { return inset + SliderMath::distanceFrom(value, available, configuration.bounds, inset); };
               const double thumb = at(configuration.value.get());
               // The fill joins two centres in either order, hence the min and abs below. With the
               // thumb at 50 and the origin at 100 it starts at 50 and is 50 wide, while the thumb
               // itself is drawn from 43.
               const double origin = at(fillOrigin(configuration, sliderType));
               return ui::View(ui::ZStack(ui::Alignment::topLeading(),
                                          {
                                              ui::View(DefaultSliderTrackView{true}).frame(w, trackThickness).offset(0, (height - trackThickness) / 2),
                                              part(DefaultSliderFillView{}, std::abs(thumb - origin), trackThickness,
                                                   std::min(thumb, origin), (height - trackThickness) / 2),
                                              part(DefaultSliderThumbView{true}, thumbDiameter, thumbDiameter, thumb - inset,
                                                   (height - thumbDiameter) / 2),
                                          }))
                   .frame(w, height, ui::Alignment::topLeading())
                   .contentShape(ui::Rectangle())
                   .modifier(acceptsFirstMouse())
                   .gesture(style.horizontalDragGesture(configuration, {w, height}, thumbDiameter))
                   .modifier(resetGestures(resetAction(shared)));
           })
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity})
        .frame(std::nullopt, height);
}

ui::View DefaultVerticalValueSliderStyle::makeBody(const ValueSliderStyleConfiguration& configuration) const {
    const DefaultVerticalValueSliderStyle style = *this;
    auto shared = std::make_shared<const ValueSliderStyleConfiguration>(configuration);
    return ui::GeometryReader([shared, style](const ui::GeometryProxy& proxy) {
               const auto& configuration = *shared;
               const double h = proxy.size.height;
               // The bar is 8 points thick along the track, so a height of 140 leaves 132 points
               // of travel, with the centre kept 4 points from either end.
               const double available = std::max(0.0, h - thumbThickness);
               const double inset = thumbThickness * 0.5;
               // Measured up from the bottom.
               auto at = [&](double value) { return inset + SliderMath::distanceFrom(value, available, configuration.bounds, inset); };
               // Distances grow upwards but offsets grow downwards, so the placing below subtracts
               // them from h. At a height of 140, a thumb centre at 70 and an origin at 4 give a
               // fill from y 70 to 136 and a bar from y 66 to 74.
               const double thumb = at(configuration.value.get());
               const double origin = at(configuration.bounds.lowerBound);
               const double trackX = (width - trackThickness) / 2;
               return ui::View(ui::ZStack(ui::Alignment::topLeading(),
                                          {
                                              ui::View(DefaultSliderTrackView{false}).frame(trackThickness, h).offset(trackX, 0),
                                              part(DefaultSliderFillView{}, trackThickness, std::abs(thumb - origin), trackX,
                                                   h - std::max(thumb, origin)),
                                              part(DefaultSliderThumbView{false}, thumbWidth, thumbThickness, (width - thumbWidth) / 2,
                                                   h - thumb - inset),
                                          }))
                   .frame(width, h, ui::Alignment::topLeading())
                   .contentShape(ui::Rectangle())
                   .modifier(acceptsFirstMouse())
                   .gesture(style.verticalDragGesture(configuration, {width, h}, thumbThickness))
                   .modifier(resetGestures(resetAction(shared)));
           })
        .frame(ui::FlexibleFrame{.minHeight = minimumHeight, .idealHeight = idealHeight, .maxHeight = ui::infinity})
        .frame(width, std::nullopt);
}

} // namespace ZRVistaformControls
