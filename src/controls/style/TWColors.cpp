/*
 * Supplies the editor's colours and gradients as functions that return const references. Most look
 * up an asset with namedColor; the rest build a toolkit colour or gradient in a function-local
 * static, which is constructed on the first call and lives until the program ends. That keeps the
 * references valid and lets one colour build on another without any start-up order between them.
 * Several accessors share one asset, so a changed asset can show in more than one control.
 */
#include "controls/style/TWColors.hpp"

#include "controls/style/TWColorAsset.hpp"

namespace ZRTonewrightUI::TWColors {

// Comes from the toolkit instead of the assets, so it needs a static of its own; a reference to a
// temporary would dangle.
const ui::Color& gray() {
    static const ui::Color color = ui::Color::systemGray();
    return color;
}
// The one-line accessors hold no static: they pass on the reference from namedColor, so the
// enumerator is the only thing to change when a member should use another asset.
const ui::Color& buttonPlatter() { return namedColor(TWColorAsset::ButtonPlatter); }
const ui::Color& controlButtonLabelOff() { return namedColor(TWColorAsset::TWEditorControlButtonLabelOff); }
const ui::Color& controlButtonLabelOn() { return namedColor(TWColorAsset::TWEditorControlButtonLabelOn); }
const ui::Color& controlButtonOff() { return namedColor(TWColorAsset::TWEditorControlButtonOff); }
const ui::Color& controlButtonOn() { return namedColor(TWColorAsset::TWEditorControlButtonOn); }
const ui::Color& controlButtonPressed() { return namedColor(TWColorAsset::TWEditorControlButtonPressed); }
const ui::Color& controlFill() { return namedColor(TWColorAsset::TWEditorControlFill); }
const ui::Color& controlKnob() { return namedColor(TWColorAsset::TWEditorControlKnob); }
const ui::Color& controlLabel() { return namedColor(TWColorAsset::TWEditorControlLabel); }
const ui::Color& controlThumb() { return namedColor(TWColorAsset::TWEditorControlThumb); }
const ui::Color& controlTick() { return namedColor(TWColorAsset::TWEditorControlTick); }
const ui::Color& controlTickLabel() { return namedColor(TWColorAsset::TWEditorControlTickLabel); }
const ui::Color& controlTrackBackground() { return namedColor(TWColorAsset::TWEditorControlTrackBackground); }
const ui::Color& controlValue() { return namedColor(TWColorAsset::TWEditorControlValue); }
const ui::Color& controlMenuChevron() { return namedColor(TWColorAsset::TWEditorControlMenuChevron); }
const ui::Color& divider() { return namedColor(TWColorAsset::TWEditorDivider); }
const ui::Color& off() { return namedColor(TWColorAsset::TWEditorOff); }
const ui::Color& yellow() { return namedColor(TWColorAsset::TWEditorYellow); }
const ui::Color& editorContainerBackground() { return namedColor(TWColorAsset::TWEditorContainerBackground); }
const ui::Color& editorViewBackground1() { return namedColor(TWColorAsset::TWEditorViewBackground1); }
const ui::Color& editorViewBackground2() { return namedColor(TWColorAsset::TWEditorViewBackground2); }
const ui::Color& editorViewDivider() { return namedColor(TWColorAsset::TWEditorViewDivider); }
const ui::Color& editorAreaShadow() {
    static const ui::Color color = ui::Color::black().opacity(0.1);
    return color;
}

// Colours and points are listed in matching order: white belongs to the top and black to the
// bottom. Swapping just one of the two pairs turns the shading upside down.
const ui::LinearGradient& controlBorderGradient() {
    static const ui::LinearGradient gradient({ui::Color::white().opacity(0.03), ui::Color::black().opacity(0.03)},
                                             ui::UnitPoint::top(), ui::UnitPoint::bottom());
    return gradient;
}

const ui::LinearGradient& editorAreaBorderGradient() {
    // Both assets are looked up on the first call only; later calls return the stored gradient.
    static const ui::LinearGradient gradient({namedColor(TWColorAsset::TWEditorViewBorderTop),
                                              namedColor(TWColorAsset::TWEditorViewBorderBottom)},
                                             ui::UnitPoint::top(), ui::UnitPoint::bottom());
    return gradient;
}

namespace EmptyEditor {

const ui::Color& buttonExplanationText() { return namedColor(TWColorAsset::TWEditorEmptyButtonExplText); }
const ui::Color& buttonBackground() { return namedColor(TWColorAsset::TWEditorEmptyButtonBackground); }
const ui::Color& buttonHighlight() { return namedColor(TWColorAsset::TWEditorEmptyButtonHighlight); }
const ui::Color& buttonLabel() { return namedColor(TWColorAsset::TWEditorEmptyButtonLabel); }
const ui::Color& buttonOutline() { return namedColor(TWColorAsset::TWEditorEmptyButtonOutline); }
const ui::Color& buttonShadow() { return namedColor(TWColorAsset::TWEditorEmptyButtonShadow); }

} // namespace EmptyEditor

namespace EditorPicker {

// TWEditorPickerControlColors::standard() copies the five colours of this namespace once, so a
// picker using that preset keeps the values from its first use.
const ui::Color& labelOn() { return namedColor(TWColorAsset::TWEditorSegmentedLabelOn); }
const ui::Color& labelOff() { return namedColor(TWColorAsset::TWEditorSegmentedLabelOff); }
const ui::Color& divider() { return namedColor(TWColorAsset::TWEditorSegmentedDivider); }
const ui::Color& background() { return namedColor(TWColorAsset::TWEditorSegmentedBackground); }
const ui::Color& onButton() { return namedColor(TWColorAsset::TWEditorSegmentedOnButton); }

} // namespace EditorPicker

namespace SegmentedControl {

// The same asset backs Slider::track, DualSlider::track and XYPad::background, so recolouring it
// changes all four together.
const ui::Color& background() { return namedColor(TWColorAsset::TWEditorControlSliderTrackBG); }
// Shares its asset with TWColors::controlLabel, which keeps these titles in step with ordinary
// control labels.
const ui::Color& title() { return namedColor(TWColorAsset::TWEditorControlLabel); }
// Shares its asset with VariationPicker::numberActive, so a selected title and an active variation
// number match.
const ui::Color& selectionTitle() { return namedColor(TWColorAsset::TWEditorVariationNumberActive); }
const ui::Color& selection() {
    static const ui::Color color = TWColors::yellow();
    return color;
}
const ui::Color& divider() {
    // The qualified name is essential: a bare divider() would find this very function and re-enter
    // the static while it is being initialised, which is undefined behaviour. The source is the
    // page picker's TWEditorSegmentedDivider, not the general TWEditorDivider.
    static const ui::Color color = TWColors::EditorPicker::divider();
    return color;
}
const ui::Color& label() {
    static const ui::Color color = ui::Color::red();
    return color;
}
const ui::LinearGradient& borderGradient() {
    // Copies the shared gradient into a second object. The call builds the shared static first if
    // nothing has used it yet, so it does not matter which of the two is asked for first.
    static const ui::LinearGradient gradient = controlBorderGradient();
    return gradient;
}

} // namespace SegmentedControl

namespace Slider {

const ui::Color& track() { return namedColor(TWColorAsset::TWEditorControlSliderTrackBG); }
const ui::Color& trackShadow() {
    static const ui::Color color = ui::Color::gray(0, 0.05);
    return color;
}
const ui::Color& fillLight() { return namedColor(TWColorAsset::TWEditorControlSliderFillLight); }
// The same asset as TWColors::controlFill, whereas fillLight has one of its own; changing the
// general fill therefore changes this one but not the light one.
const ui::Color& fill() { return namedColor(TWColorAsset::TWEditorControlFill); }

} // namespace Slider

namespace LFO {

// These assets are separate from the SegmentedControl ones, so the LFO background and divider can
// change without touching the octave-range control.
const ui::Color& segmentedBackground() { return namedColor(TWColorAsset::TWEditorLFOSegmentedBG); }
const ui::Color& segmentedDivider() { return namedColor(TWColorAsset::TWEditorLFOSegmentedDivider); }

} // namespace LFO

namespace Displays {

const ui::Color& grid() { return namedColor(TWColorAsset::BandlingDisplayGrid); }

} // namespace Displays

namespace DualSlider {

const ui::Color& track() { return namedColor(TWColorAsset::TWEditorControlSliderTrackBG); }
const ui::Color& thumbGlyph() { return namedColor(TWColorAsset::TWEditorControlThumbGlyph); }
// XYPad::handle uses this asset too, so the pad's handle and these tick glyphs change together.
const ui::Color& tickGlyph() { return namedColor(TWColorAsset::TWEditorControlTickGlyph); }
const ui::Color& tickGlyphOff() { return namedColor(TWColorAsset::TWEditorControlTickGlyphOff); }
const ui::Color& rangeCenterDot() { return namedColor(TWColorAsset::TWEditorControlRangeSliderCenterDot); }
const ui::Color& rangeFillOn() { return namedColor(TWColorAsset::TWEditorControlRangeSliderFillOn); }
const ui::Color& rangeFillOff() { return namedColor(TWColorAsset::TWEditorControlRangeSliderFillOff); }

} // namespace DualSlider

namespace XYPad {

const ui::Color& background() { return namedColor(TWColorAsset::TWEditorControlSliderTrackBG); }
const ui::Color& handle() { return namedColor(TWColorAsset::TWEditorControlTickGlyph); }
const ui::Color& label() { return namedColor(TWColorAsset::TWEditorXYLabel); }

} // namespace XYPad

namespace VariationPicker {

const ui::Color& number() { return namedColor(TWColorAsset::TWEditorVariationNumber); }
const ui::Color& numberBackground() { return namedColor(TWColorAsset::TWEditorVariationNumberBG); }
const ui::Color& numberActive() { return namedColor(TWColorAsset::TWEditorVariationNumberActive); }
const ui::Color& numberBackgroundActive() { return namedColor(TWColorAsset::TWEditorVariationNumberBGActive); }
const ui::Color& numberBackground2() { return namedColor(TWColorAsset::TWEditorVariationNumberBG2); }
// The same asset as the top-level divider, which this declaration hides inside the namespace.
const ui::Color& divider() { return namedColor(TWColorAsset::TWEditorDivider); }
const ui::Color& dots() { return namedColor(TWColorAsset::TWEditorVariationDots); }
const ui::Color& dotActive() { return namedColor(TWColorAsset::TWEditorVariationDotActive); }
const ui::Color& dotActive2() { return namedColor(TWColorAsset::TWEditorVariationDotActive2); }
const ui::Color& dotInactive() { return namedColor(TWColorAsset::TWEditorVariationDotInactive); }
const ui::Color& dotInactive2() { return namedColor(TWColorAsset::TWEditorVariationDotInactive2); }

} // namespace VariationPicker

namespace VariationPopover {

// Cells, outlines and numbers have an active and a default variant, while circles have a plain and
// a selected one. None of these functions takes a state, so the caller picks the variant.
const ui::Color& activeCellOutline() { return namedColor(TWColorAsset::VariationPopoverActiveCellOutline); }
const ui::Color& activeCell() { return namedColor(TWColorAsset::VariationPopoverActiveCell); }
const ui::Color& activeNumber() { return namedColor(TWColorAsset::VariationPopoverActiveNumber); }
const ui::Color& defaultNumber() { return namedColor(TWColorAsset::VariationPopoverDefaultNumber); }
const ui::Color& defaultCellOutline() { return namedColor(TWColorAsset::VariationPopoverDefaultCellOutline); }
const ui::Color& defaultCell() { return namedColor(TWColorAsset::VariationPopoverDefaultCell); }
const ui::Color& circleSeparator() { return namedColor(TWColorAsset::VariationPopoverCircleSeperator); }
const ui::Color& circleBig() { return namedColor(TWColorAsset::VariationPopoverCircleBig); }
const ui::Color& circleBig2() { return namedColor(TWColorAsset::VariationPopoverCircleBig2); }
const ui::Color& circleSmall() { return namedColor(TWColorAsset::VariationPopoverCircleSmall); }
const ui::Color& circleSeparatorSelected() { return namedColor(TWColorAsset::VariationPopoverCircleSeperatorSelected); }
const ui::Color& circleBigSelected() { return namedColor(TWColorAsset::VariationPopoverCircleBigSelected); }
const ui::Color& circleBigSelected2() { return namedColor(TWColorAsset::VariationPopoverCircleBigSelected2); }
const ui::Color& circleSmallSelected() { return namedColor(TWColorAsset::VariationPopoverCircleSmallSelected); }

} // namespace VariationPopover

namespace ManualMode {

// Only the fills have disabled variants. There is no such counterpart for stepOnBorder or
// stepOffBorder, and stepFill leaves the choice of border to the caller.
const ui::Color& stepOn() { return namedColor(TWColorAsset::TWEditorStepOn); }
const ui::Color& stepOnBorder() { return namedColor(TWColorAsset::TWEditorStepOnBorder); }
const ui::Color& stepOff() { return namedColor(TWColorAsset::TWEditorStepOff); }
const ui::Color& stepOffBorder() { return namedColor(TWColorAsset::TWEditorStepOffBorder); }
const ui::Color& stepOnDisabled() { return namedColor(TWColorAsset::TWEditorStepOnDisabled); }
const ui::Color& stepOffDisabled() { return namedColor(TWColorAsset::TWEditorStepOffDisabled); }

// Tests the page state first, then the step. With isEnabled true, an on step gets stepOn and an
// off step stepOff; with isEnabled false they get stepOnDisabled and stepOffDisabled. A disabled
// page therefore still shows which steps are on. The chosen accessor's reference is passed on
// without a copy.
const ui::Color& stepFill(bool isEnabled, bool isOn) {
    if (isEnabled) return isOn ? stepOn() : stepOff();
    return isOn ? stepOnDisabled() : stepOffDisabled();
}

} // namespace ManualMode

} // namespace ZRTonewrightUI::TWColors
