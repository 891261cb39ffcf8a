/*
 * Checks that the picker's standard colours come from the palette, while the label and the shadow,
 * which it leaves alone, equal those of the library's default segmented control.
 */
#include <gtest/gtest.h>

#include "controls/style/TWColors.hpp"
#include "controls/style/TWEditorPickerControlColors.hpp"

namespace {

using namespace ZRTonewrightUI;

TEST(TWEditorPickerControlColors, StandardTakesThePickerColoursAndKeepsTheLibrarysLabelAndShadow) {
    const auto& colors = TWEditorPickerControlColors::standard();
    EXPECT_EQ(colors.title(), TWColors::EditorPicker::labelOff());
    EXPECT_EQ(colors.selectionTitle(), TWColors::EditorPicker::labelOn());
    EXPECT_EQ(colors.selection(), TWColors::EditorPicker::onButton());
    EXPECT_EQ(colors.background(), TWColors::EditorPicker::background());
    EXPECT_EQ(colors.borderGradient(), TWColors::controlBorderGradient());
    EXPECT_EQ(colors.divider(), TWColors::EditorPicker::divider());
    const ZRVistaformControls::DefaultSegmentedControlColors library;
    EXPECT_EQ(colors.label(), library.label());
    EXPECT_EQ(colors.shadow(), library.shadow());
    // Compares addresses: standard() must hand out one shared object and not build a new one on
    // each call.
    EXPECT_EQ(&TWEditorPickerControlColors::standard(), &colors);
}

} // namespace
