// The slider drawing pieces: what each draws, in which colour of the slider colours above it, and
// where the handle's fixed shape lies in the space it is offered.

#include <gtest/gtest.h>

#include "controls/sliders/TWSliderPieces.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/SliderColors.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
using ZRVistaformControls::sliderColors;

// A colour per requirement the pieces read, each told apart from the library's defaults.
struct MarkedSliderColors final : ZRVistaformControls::SliderColors {
    // The handle reads the thumb colour, the groove reads the track and its shadow, and the fill
    // reads the track fill. With four different colours, a piece that reads the wrong one fails
    // its comparison.
    ui::Color thumb() const override { return ui::Color::rgb(1, 0, 0, 1); }
    ui::Color track() const override { return ui::Color::rgb(0, 1, 0, 1); }
    ui::Color trackFill() const override { return ui::Color::rgb(0, 0, 1, 1); }
    // Half transparent, so a shadow drawn with its opacity lost or changed would not compare
    // equal.
    ui::Color trackShadow() const override { return ui::Color::rgb(1, 1, 0, 0.5); }
};

// Returns the first shape found in the host. The reference points into the host's tree, so the
// host must outlive it.
const ui::ShapeView& shapeOf(const ui::ViewHost& host) {
    const auto node = t::findByType<ui::ShapeView>(host);
    // An ASSERT macro returns without a value and cannot be used in a function that returns one,
    // so a missing shape is reported here without leaving the function.
    EXPECT_TRUE(node);
    return *node->as<ui::ShapeView>();
}

TEST(TWSliderTrack, IsAContinuousRoundedGrooveInTheTrackColourWithASoftInnerShadowOfNoOffset) {
    ui::ViewHost host(ui::View(TWSliderTrack(3)).modifier(sliderColors(MarkedSliderColors{})), {120, 30});
    const auto& shape = shapeOf(host);
    EXPECT_EQ(shape.shape, ui::RoundedRectangle(3, ui::RoundedCornerStyle::continuous));
    ASSERT_TRUE(shape.fill);
    EXPECT_EQ(std::get<ui::Color>(shape.fill->value), MarkedSliderColors{}.track());
    // The fill and its shadow may be absent, so each is asserted before it is read; reading on
    // without them would break the test run instead of failing the test.
    ASSERT_TRUE(shape.fill->shadow);
    EXPECT_TRUE(shape.fill->shadow->inner);
    EXPECT_EQ(shape.fill->shadow->color, MarkedSliderColors{}.trackShadow());
    EXPECT_EQ(shape.fill->shadow->radius, 1);
    // With no offset on either axis the inner shadow falls evenly along all sides of the groove.
    EXPECT_EQ(shape.fill->shadow->x, 0);
    EXPECT_EQ(shape.fill->shadow->y, 0);
    EXPECT_FALSE(shape.fillStyle.evenOdd);
    EXPECT_TRUE(shape.fillStyle.antialiased);
    EXPECT_EQ(t::findByType<ui::ShapeView>(host)->frame(), (ui::Rect{{0, 0}, {120, 30}})) << "fills all it is offered";
}

TEST(TWSliderTrack, DrawsTheLibraryColoursWhereNobodySetAny) {
    // No colour modifier stands above the track here, so its colour has to come from the
    // environment's default.
    ui::ViewHost host(TWSliderTrack(2), {50, 10});
    EXPECT_EQ(std::get<ui::Color>(shapeOf(host).fill->value), ZRVistaformControls::DefaultSliderColors{}.track());
}

TEST(TWSliderHandle, SwapsItsSidesWhenVertical) {
    struct Case {
        bool isHorizontal;
        double width, height;
    };
    // The same 4 and 26 are passed both times. They are the sides of a horizontal handle, and a
    // vertical one becomes 26 wide and 4 high.
    for (const auto& c : {Case{true, 4, 26}, Case{false, 26, 4}}) {
        const TWSliderHandle handle(c.isHorizontal, 4, 26, 2);
        EXPECT_EQ(handle.width, c.width) << c.isHorizontal;
        EXPECT_EQ(handle.height, c.height) << c.isHorizontal;
    }
}

TEST(TWSliderHandle, DrawsItsFixedShapeFromTheTopLeadingCornerOfTheSpaceItTakes) {
    // The padding of 10 leaves 180 by 30 of the 200 by 50 points. The handle takes that whole
    // space, while its 4 by 26 shape stays in the top leading corner; centred, it would begin at
    // 98, 12 instead of 10, 10.
    ui::ViewHost host(ui::View(TWSliderHandle(true, 4, 26, 2)).modifier(sliderColors(MarkedSliderColors{})).padding(10),
                      {200, 50});
    const auto shapeNode = t::findByType<ui::ShapeView>(host);
    EXPECT_EQ(shapeNode->contentFrame(), (ui::Rect{{10, 10}, {4, 26}}));
    EXPECT_EQ(t::findByType<TWSliderHandle>(host)->contentFrame(), (ui::Rect{{10, 10}, {180, 30}}));
    const auto& shape = *shapeNode->as<ui::ShapeView>();
    EXPECT_EQ(shape.shape, ui::RoundedRectangle(2, ui::RoundedCornerStyle::continuous));
    EXPECT_EQ(std::get<ui::Color>(shape.fill->value), MarkedSliderColors{}.thumb());
    // Unlike the groove, the handle is a plain fill.
    EXPECT_FALSE(shape.fill->shadow);
}

TEST(TWSliderTrackFill, FillsItsSpaceWithTheTrackFillColour) {
    ui::ViewHost host(ui::View(TWSliderTrackFill{}).modifier(sliderColors(MarkedSliderColors{})), {80, 6});
    const auto& shape = shapeOf(host);
    // The corners are square, in contrast to the rounded groove and handle, and the fill takes the
    // full 80 by 6 points without a size of its own.
    EXPECT_EQ(shape.shape, ui::Rectangle());
    EXPECT_EQ(std::get<ui::Color>(shape.fill->value), MarkedSliderColors{}.trackFill());
    EXPECT_EQ(t::findByType<ui::ShapeView>(host)->frame(), (ui::Rect{{0, 0}, {80, 6}}));
}

} // namespace
