/*
 * Checks that the scroll view is dark itself while its content keeps the surrounding colour
 * scheme, and that the content builder runs again with each build of the body. The second test
 * drives this through an observed row count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/layout/TWScrollView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(TWScrollView, DrawsItsIndicatorsDarkAndItsContentAsTheSurroundings) {
    // Both schemes are needed: in dark surroundings alone, a scheme that was merely inherited
    // would pass too.
    for (const auto surroundings : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        ui::ViewHost host(ui::View(TWScrollView{[] { return ui::View(ui::Text("rows")); }})
                              .environment<ui::ColorSchemeKey>(surroundings),
                          {800, 600});
        auto scroll = testing::findByType<ui::ScrollView>(host);
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->as<ui::ScrollView>()->axes, ui::Axes::vertical);
        EXPECT_TRUE(scroll->as<ui::ScrollView>()->showsIndicators);
        EXPECT_EQ(scroll->environment().get<ui::ColorSchemeKey>(), ui::ColorScheme::dark);
        EXPECT_EQ(testing::findByText(host, "rows")->environment().get<ui::ColorSchemeKey>(), surroundings);
    }
}

struct Rows : rx::ObservableObject {
    rx::Published<int> count{this, 1};
};

struct Scrolled {
    std::shared_ptr<Rows> rows;
    // Shared, because body() is const and the closure must add to the counter the test holds.
    std::shared_ptr<int> builds;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(rows);
        const int count = rows->count.get();
        return TWScrollView{[count, builds = builds] {
            ++*builds;
            return ui::View(ui::Text(std::to_string(count) + " rows"));
        }};
    }
};

TEST(TWScrollView, BuildsItsContentEachTimeItsBodyIsBuilt) {
    auto rows = std::make_shared<Rows>();
    auto builds = std::make_shared<int>(0);
    ui::ViewHost host(Scrolled{rows, builds}, {800, 600});
    EXPECT_EQ(*builds, 1);
    rows->count.set(2);
    host.update();
    // One build for hosting and one for the change; the new closure has captured the new count.
    EXPECT_EQ(*builds, 2);
    EXPECT_TRUE(testing::findByText(host, "2 rows"));
}

} // namespace
