/*
 * Checks the two slider colour sets against the palette and the library's defaults. The opacity
 * passed to a set reaches only the track fill and the indicator, so a locked slider keeps its
 * thumb and track at full strength. The sets differ in which of the remaining colours they clear
 * and which they inherit.
 */
#include <gtest/gtest.h>

#include "controls/style/TWColors.hpp"
#include "controls/style/TWSliderColors.hpp"

namespace {

using namespace ZRTonewrightUI;

TEST(SliderColorSets, DimOnlyTheFillAndTheIndicator) {
    const TWSliderColorsDeskora deskora(TWColors::lockedOpacity);
    const TWSliderColorsTablora tablora(TWColors::lockedOpacity);
    // Read through the library's base type, as a slider would read them, so the same checks run on
    // both sets.
    const ZRVistaformControls::SliderColors* sets[] = {&deskora, &tablora};
    for (const auto* locked : sets) {
        EXPECT_EQ(locked->thumb(), TWColors::controlThumb());
        EXPECT_EQ(locked->track(), TWColors::controlTrackBackground());
        // The literal 0.35 also pins the value of lockedOpacity; changing that constant must
        // change this test.
        EXPECT_EQ(locked->trackFill(), TWColors::controlFill().opacity(0.35));
        EXPECT_EQ(locked->indicator(), TWColors::controlTick().opacity(0.35));
    }
    // An opacity of 1 must give exactly the palette's colour, with no trace of the dimming.
    EXPECT_EQ(TWSliderColorsDeskora(1).trackFill(), TWColors::controlFill());
    EXPECT_EQ(TWSliderColorsDeskora(1).indicator(), TWColors::controlTick());
}

TEST(TWSliderColorsDeskora, FillsAreTransparentAndTheRestKeepTheLibrarysLook) {
    const TWSliderColorsDeskora colors(1);
    // A default-built library set supplies the expected values, so inherited colours are compared
    // without being spelled out here.
    const ZRVistaformControls::DefaultSliderColors library;
    EXPECT_EQ(colors.fillTop(), ui::Color::clear());
    EXPECT_EQ(colors.fillBottom(), ui::Color::clear());
    EXPECT_EQ(colors.borderTop(), library.borderTop());
    EXPECT_EQ(colors.borderBottom(), library.borderBottom());
    EXPECT_EQ(colors.handleShadow(), library.handleShadow());
    EXPECT_EQ(colors.trackShadow(), library.trackShadow());
    EXPECT_EQ(colors.tickmark(), library.tickmark());
    EXPECT_EQ(colors.tickmarkEmphasized(), library.tickmarkEmphasized());
    EXPECT_EQ(colors.modulationLine(), library.modulationLine());
}

TEST(TWSliderColorsTablora, HasNoBordersFillsOrShadows) {
    const TWSliderColorsTablora colors(1);
    const ZRVistaformControls::DefaultSliderColors library;
    for (const auto& color : {colors.borderTop(), colors.borderBottom(), colors.fillTop(), colors.fillBottom(),
                              colors.handleShadow(), colors.trackShadow()}) {
        EXPECT_EQ(color, ui::Color::clear());
    }
    EXPECT_EQ(colors.tickmark(), library.tickmark());
    EXPECT_EQ(colors.tickmarkEmphasized(), library.tickmarkEmphasized());
    EXPECT_EQ(colors.modulationLine(), library.modulationLine());
}

} // namespace
