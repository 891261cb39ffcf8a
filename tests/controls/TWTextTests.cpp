#include <gtest/gtest.h>

#include "controls/TWText.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(TWText, ShowsItsTextAsGivenInItsColour) {
    // Nothing in the text is read as a format or a key.
    ui::ViewHost host(TWText{"%@ 100% Twr_Editor_Done", TWColors::yellow()}, {800, 600});
    auto text = testing::findByText(host, "%@ 100% Twr_Editor_Done");
    ASSERT_TRUE(text);
    const auto* style = testing::modifier<ui::ForegroundStyle>(text);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->paint, ui::Paint(TWColors::yellow()));
}

} // namespace
