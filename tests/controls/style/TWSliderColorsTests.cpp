#include <gtest/gtest.h>

#include "controls/style/TWColors.hpp"
#include "controls/style/TWSliderColors.hpp"

namespace {

using namespace ZRTonewrightUI;

TEST(TWSliderColorsDeskora, DimsOnlyTheFillAndTheIndicator) {
    const TWSliderColorsDeskora locked(TWColors::lockedOpacity);
    EXPECT_EQ(locked.thumb(), TWColors::controlThumb());
    EXPECT_EQ(locked.track(), TWColors::controlTrackBackground());
    EXPECT_EQ(locked.trackFill(), TWColors::controlFill().opacity(0.35));
    EXPECT_EQ(locked.indicator(), TWColors::controlTick().opacity(0.35));
    EXPECT_EQ(TWSliderColorsDeskora(1).trackFill(), TWColors::controlFill());
}

TEST(TWSliderColorsDeskora, FillsAreTransparentAndTheRestKeepTheLibrarysLook) {
    const TWSliderColorsDeskora colors(1);
    const ZRVistaformControls::DefaultSliderColors library;
    EXPECT_EQ(colors.fillTop(), ui::Color::clear());
    EXPECT_EQ(colors.fillBottom(), ui::Color::clear());
    EXPECT_EQ(colors.borderTop(), library.borderTop());
    EXPECT_EQ(colors.trackShadow(), library.trackShadow());
    EXPECT_EQ(colors.modulationLine(), library.modulationLine());
}

TEST(TWSliderColorsTablora, HasNoBordersOrShadows) {
    const TWSliderColorsTablora colors(TWColors::lockedOpacity);
    const ZRVistaformControls::DefaultSliderColors library;
    EXPECT_EQ(colors.trackFill(), TWColors::controlFill().opacity(0.35));
    EXPECT_EQ(colors.thumb(), TWColors::controlThumb());
    for (const auto& color : {colors.borderTop(), colors.borderBottom(), colors.fillTop(), colors.fillBottom(),
                              colors.handleShadow(), colors.trackShadow()}) {
        EXPECT_EQ(color, ui::Color::clear());
    }
    EXPECT_EQ(colors.tickmark(), library.tickmark());
}

} // namespace
