#include <gtest/gtest.h>

#include <string>

#include "ui/PangoText.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

ui::View box(double width, double height, const char* id) { return ui::Color::red().frame(width, height).accessibilityIdentifier(id); }

// A group opens up into its row, a spacer keeps no spacing beside it, a padded fixed frame knows
// its size: what layout tells by the kind of each view and modifier.
ui::View row() {
    return ui::HStack({ui::Group({box(10, 10, "a"), box(10, 10, "b")}), ui::Spacer(), box(10, 10, "c").padding(2)}).fixedSize();
}

std::string frameOf(const ui::ViewHost& host, const char* id) {
    const ui::Rect r = t::findByIdentifier(host, id)->frame();
    return std::to_string(r.origin.x) + "," + std::to_string(r.origin.y) + " " + std::to_string(r.size.width) + "x" + std::to_string(r.size.height);
}

struct Placed {
    std::string a, b, c;
    std::size_t fontFiles; // the pinned fonts the first text is measured with
};

Placed placed() {
    const std::size_t fontFiles = ui::pango::pinnedFontFiles().size();
    ui::ViewHost host(row(), {100, 40});
    return {frameOf(host, "a"), frameOf(host, "b"), frameOf(host, "c"), fontFiles};
}

// Made before the toolkit's own statics.
const Placed atStart = placed();

TEST(StaticStart, AViewHostedByAStaticLaysOutAsOneHostedLater) {
    const Placed later = placed();
    EXPECT_EQ(atStart.a, later.a);
    EXPECT_EQ(atStart.b, later.b);
    EXPECT_EQ(atStart.c, later.c);
    EXPECT_EQ(atStart.fontFiles, later.fontFiles);
}

} // namespace
