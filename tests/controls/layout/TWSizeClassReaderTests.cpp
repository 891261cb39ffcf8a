/*
 * Checks that the reader classifies the size it is offered and hands the classes down through the
 * environment. A probe view inside it records what it sees when its body is built, and the tests
 * read that record after the host is created. Without a reader the probe sees the defaults of the
 * environment keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWSizeClassReader.hpp"

namespace {

using namespace ZRTonewrightUI;

struct SizeClassProbe {
    // Empty until body() has run, so a probe that was never built can be told from one that saw
    // some class. Tests must check has_value() before they dereference it.
    std::shared_ptr<std::optional<std::pair<TWHorizontalSizeClass, TWVerticalSizeClass>>> seen;
    ui::View body(ui::Context& ctx) const {
        seen->emplace(ctx.environment<TWHorizontalSizeClassKey>(), ctx.environment<TWVerticalSizeClassKey>());
        return ui::Text("probe");
    }
};

// Each axis is classified by itself: 1000 by 228 is large and regular. Heights 227 and 228 lie on
// either side of the limit between compact and regular.
TEST(TWSizeClassReader, WritesTheClassesOfTheOfferedSize) {
    const struct {
        ui::Size window;
        TWHorizontalSizeClass horizontal;
        TWVerticalSizeClass vertical;
    } cases[] = {
        {{320, 170}, TWHorizontalSizeClass::xsmall, TWVerticalSizeClass::minimal},
        {{444, 227}, TWHorizontalSizeClass::small, TWVerticalSizeClass::compact},
        {{700, 300}, TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular},
        {{1000, 228}, TWHorizontalSizeClass::large, TWVerticalSizeClass::regular},
        {{1400, 900}, TWHorizontalSizeClass::xlarge, TWVerticalSizeClass::regular},
    };
    for (const auto& c : cases) {
        auto seen = std::make_shared<std::optional<std::pair<TWHorizontalSizeClass, TWVerticalSizeClass>>>();
        ui::ViewHost host(TWSizeClassReader{SizeClassProbe{seen}}, c.window);
        ASSERT_TRUE(seen->has_value());
        EXPECT_EQ((*seen)->first, c.horizontal) << c.window.width;
        EXPECT_EQ((*seen)->second, c.vertical) << c.window.height;
    }
}

TEST(TWSizeClassReader, NarrowsTheSizeByPaddingsAbove) {
    auto seen = std::make_shared<std::optional<std::pair<TWHorizontalSizeClass, TWVerticalSizeClass>>>();
    // 800 wide less 2 x 200 is 400: small.
    ui::ViewHost host(ui::View(TWSizeClassReader{SizeClassProbe{seen}}).padding(ui::Edges::horizontal, 200),
                      {800, 600});
    // Unpadded, 800 would be large, so small shows that the offered width counts and not the
    // window's.
    ASSERT_TRUE(seen->has_value());
    EXPECT_EQ((*seen)->first, TWHorizontalSizeClass::small);
}

// A window of 100 by 100 would be xsmall and minimal if it were classified.
TEST(SizeClassEnvironment, OutsideTheReaderViewsSeeTheWidestAndTallestClasses) {
    auto seen = std::make_shared<std::optional<std::pair<TWHorizontalSizeClass, TWVerticalSizeClass>>>();
    ui::ViewHost host(SizeClassProbe{seen}, {100, 100});
    ASSERT_TRUE(seen->has_value());
    EXPECT_EQ((*seen)->first, TWHorizontalSizeClass::xlarge);
    EXPECT_EQ((*seen)->second, TWVerticalSizeClass::regular);
}

} // namespace
