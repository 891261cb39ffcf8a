/*
 * Checks how colour sets travel through the view environment to the controls below. The typed
 * tests run once for each listed interface, using a small traits struct that ties the interface to
 * its default, its key and its modifier. Probe views stand where a control would and record the
 * set they see once a host has built the tree. The plain tests at the end check that a partial set
 * inherits the remaining colours from the library's defaults.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EnvironmentProbe.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/ButtonColors.hpp"
#include "vistaform/KnobColors.hpp"
#include "vistaform/ScrubberColors.hpp"
#include "vistaform/SegmentedControlColors.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/ToggleColors.hpp"
#include "vistaform/XYPadColors.hpp"

namespace {

using namespace ZRVistaformControls;

// One colour set of each interface, its environment key and its modifier.
#define TW_COLOR_SET(Interface, modifierFunction)                                                                    \
    struct Interface##Set {                                                                                          \
        using InterfaceType = Interface;                                                                             \
        using DefaultType = Default##Interface;                                                                      \
        using KeyType = Interface##Key;                                                                              \
        static auto make(std::shared_ptr<const Interface> colors) { return modifierFunction(std::move(colors)); }   \
    };

// The macro builds names by pasting: KnobColors needs DefaultKnobColors and KnobColorsKey to exist
// and yields KnobColorsSet. A new interface needs a line here and an entry in the type list below,
// or its tests do not run.
TW_COLOR_SET(KnobColors, knobColors)
TW_COLOR_SET(SliderColors, sliderColors)
TW_COLOR_SET(ScrubberColors, scrubberColors)
TW_COLOR_SET(XYPadColors, xyPadColors)
TW_COLOR_SET(SegmentedControlColors, segmentedControlColors)
TW_COLOR_SET(ToggleColors, toggleColors)
TW_COLOR_SET(ButtonColors, buttonColors)

using ColorSets = ::testing::Types<KnobColorsSet, SliderColorsSet, ScrubberColorsSet, XYPadColorsSet,
                                   SegmentedControlColorsSet, ToggleColorsSet, ButtonColorsSet>;

// Holds no state; it only gives the typed suite a name to attach its tests to.
template <class Set>
class ColorSetEnvironment : public ::testing::Test {};
TYPED_TEST_SUITE(ColorSetEnvironment, ColorSets);

// No modifier is applied here, so the value seen comes from the key's own default.
TYPED_TEST(ColorSetEnvironment, ControlsSeeTheLibraryDefaultUntilAViewSetsASet) {
    using Key = typename TypeParam::KeyType;
    // The slot behind seen is an optional that the probe fills while the host builds the view, so
    // read it only after the host exists.
    auto [probe, seen] = vistaform_testing::makeProbe<Key>();
    ui::ViewHost host(probe, {800, 600});
    // Two things can be absent: the recorded value and the set inside it. Both are asserted first
    // because the cast below dereferences the slot.
    ASSERT_TRUE(seen->has_value() && **seen);
    EXPECT_TRUE(std::dynamic_pointer_cast<const typename TypeParam::DefaultType>(**seen));
}

// Two sibling stacks share an outer set. One adds its own set and must see that; the other passes
// null and must still see the outer one, not null and not the library default.
TYPED_TEST(ColorSetEnvironment, TheNearestSetWinsAndANullSetChangesNothing) {
    using Key = typename TypeParam::KeyType;
    using Default = typename TypeParam::DefaultType;
    // Both sets have the same type and the same colours, so only the identity of the pointers can
    // tell which one arrived. Comparing colours would pass with either.
    std::shared_ptr<const typename TypeParam::InterfaceType> outerSet = std::make_shared<const Default>();
    std::shared_ptr<const typename TypeParam::InterfaceType> innerSet = std::make_shared<const Default>();
    auto [inner, seenInner] = vistaform_testing::makeProbe<Key>();
    auto [kept, seenKept] = vistaform_testing::makeProbe<Key>();
    ui::ViewHost host(ui::VStack({
                          ui::VStack({inner}).modifier(TypeParam::make(innerSet)),
                          ui::VStack({kept}).modifier(TypeParam::make(nullptr)),
                      })
                          .modifier(TypeParam::make(outerSet)),
                      {800, 600});
    EXPECT_EQ(**seenInner, innerSet);
    EXPECT_EQ(**seenKept, outerSet);
}

// A set that changes two colours keeps the library's look for the others.
struct TwoColourSliderColors final : SliderColors {
    // Only these two are overridden; the other colours come from the SliderColors base, which
    // therefore has to implement them itself.
    ui::Color thumb() const override { return ui::Color::named("Thumb"); }
    ui::Color track() const override { return ui::Color::named("Track"); }
};

TEST(SliderColors, ASetOverridesOnlyWhatItChanges) {
    auto [probe, seen] = vistaform_testing::makeProbe<SliderColorsKey>();
    // The set is passed by value here, not as a shared pointer as in the typed tests, so this also
    // covers that form of the modifier.
    ui::ViewHost host(ui::VStack({probe}).modifier(sliderColors(TwoColourSliderColors{})), {800, 600});
    const auto& colors = **seen;
    const DefaultSliderColors library;
    EXPECT_EQ(colors->thumb(), ui::Color::named("Thumb"));
    EXPECT_EQ(colors->track(), ui::Color::named("Track"));
    // Colours left alone must equal those of a default set built directly, which ties the base
    // class to the library's look.
    EXPECT_EQ(colors->trackShadow(), library.trackShadow());
    EXPECT_EQ(colors->modulationLine(), library.modulationLine());
}

TEST(ScrubberColors, PopoverSetKeepsTheDefaultsItDoesNotChange) {
    const PopoverScrubberColors popover;
    const DefaultScrubberColors standard;
    // One colour must differ, or the equalities below would also hold for a popover set that
    // changed nothing.
    EXPECT_NE(popover.boxBackground(), standard.boxBackground());
    EXPECT_EQ(popover.outline(), standard.outline());
    EXPECT_EQ(popover.readOnlyValue(), standard.readOnlyValue());
}

} // namespace
