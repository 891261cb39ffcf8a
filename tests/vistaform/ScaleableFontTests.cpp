#include <gtest/gtest.h>

#include "EnvironmentProbe.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/ScaleableFont.hpp"

namespace {

using namespace ZRVistaformControls;

TEST(ScaleableFont, SetsItsSystemFontForTheContentBelow) {
    auto [probe, seen] = vistaform_testing::makeProbe<ui::FontKey>();
    const auto font = ScaleableFont::system(11, ui::FontWeight::bold);
    ui::ViewHost host(ui::VStack({probe}).modifier(scaleableFont(font)), {800, 600});
    ASSERT_TRUE(seen->has_value() && (*seen)->has_value());
    EXPECT_EQ(***seen, ui::Font::system(11, ui::FontWeight::bold));
    EXPECT_EQ(ScaleableFont::system(13, ui::FontWeight::medium, ui::FontDesign::monospaced).font().design,
              ui::FontDesign::monospaced);
}

} // namespace
