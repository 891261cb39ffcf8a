#pragma once
// Every colour of the editor. Views never name a colour value themselves: they take a member here.
// Most members are named colour assets of the library's bundle; each is created on first use and
// kept.

#include "ui/ui.hpp"

namespace ZRTonewrightUI::TWColors {

// The opacity of a dimmed (locked) control; full strength is 1.
inline constexpr double lockedOpacity = 0.35;

const ui::Color& gray();
const ui::Color& buttonPlatter();
const ui::Color& controlButtonLabelOff();
const ui::Color& controlButtonLabelOn();
const ui::Color& controlButtonOff();
const ui::Color& controlButtonOn();
const ui::Color& controlButtonPressed();
const ui::Color& controlFill();
const ui::Color& controlKnob();
const ui::Color& controlLabel();
const ui::Color& controlThumb();
const ui::Color& controlTick();
const ui::Color& controlTickLabel();
const ui::Color& controlTrackBackground();
const ui::Color& controlValue();
const ui::Color& controlMenuChevron();
const ui::Color& divider();
const ui::Color& off();
const ui::Color& yellow();
const ui::Color& editorContainerBackground();
const ui::Color& editorViewBackground1();
const ui::Color& editorViewBackground2();
const ui::Color& editorViewDivider();
const ui::Color& editorAreaShadow();
// White to black at 3 percent, top to bottom: the border of buttons, toggles and pickers.
const ui::LinearGradient& controlBorderGradient();
// The editor area's 1-point border, top to bottom.
const ui::LinearGradient& editorAreaBorderGradient();

// The empty-selection prompt and the legacy-region notice.
namespace EmptyEditor {
const ui::Color& buttonExplanationText();
const ui::Color& buttonBackground();
const ui::Color& buttonHighlight();
const ui::Color& buttonLabel();
const ui::Color& buttonOutline();
const ui::Color& buttonShadow();
} // namespace EmptyEditor

// The editor page picker.
namespace EditorPicker {
const ui::Color& labelOn();
const ui::Color& labelOff();
const ui::Color& divider();
const ui::Color& background();
const ui::Color& onButton();
} // namespace EditorPicker

// The octave-range control and the LFO shape control.
namespace SegmentedControl {
const ui::Color& background();
const ui::Color& title();
const ui::Color& selectionTitle();
const ui::Color& selection();
const ui::Color& divider();
const ui::Color& label();
const ui::LinearGradient& borderGradient();
} // namespace SegmentedControl

// Horizontal sliders, the note-range and the hand-position sliders.
namespace Slider {
const ui::Color& track();
const ui::Color& trackShadow();
const ui::Color& fillLight();
const ui::Color& fill();
} // namespace Slider

// The LFO shape control.
namespace LFO {
const ui::Color& segmentedBackground();
const ui::Color& segmentedDivider();
} // namespace LFO

// The LFO and slides displays.
namespace Displays {
const ui::Color& grid();
} // namespace Displays

// The range sliders.
namespace DualSlider {
const ui::Color& track();
const ui::Color& thumbGlyph();
const ui::Color& tickGlyph();
const ui::Color& tickGlyphOff();
const ui::Color& rangeCenterDot();
const ui::Color& rangeFillOn();
const ui::Color& rangeFillOff();
} // namespace DualSlider

// The XY pad.
namespace XYPad {
const ui::Color& background();
const ui::Color& handle();
const ui::Color& label();
} // namespace XYPad

// The variation picker button, its number and its dot-grid preview.
namespace VariationPicker {
const ui::Color& number();
const ui::Color& numberBackground();
const ui::Color& numberActive();
const ui::Color& numberBackgroundActive();
const ui::Color& numberBackground2();
const ui::Color& divider();
const ui::Color& dots();
const ui::Color& dotActive();
const ui::Color& dotActive2();
const ui::Color& dotInactive();
const ui::Color& dotInactive2();
} // namespace VariationPicker

// The variation popover's cells, numbers and circles.
namespace VariationPopover {
const ui::Color& activeCellOutline();
const ui::Color& activeCell();
const ui::Color& activeNumber();
const ui::Color& defaultNumber();
const ui::Color& defaultCellOutline();
const ui::Color& defaultCell();
const ui::Color& circleSeparator();
const ui::Color& circleBig();
const ui::Color& circleBig2();
const ui::Color& circleSmall();
const ui::Color& circleSeparatorSelected();
const ui::Color& circleBigSelected();
const ui::Color& circleBigSelected2();
const ui::Color& circleSmallSelected();
} // namespace VariationPopover

// The steps of the manual-pattern page.
namespace ManualMode {
const ui::Color& stepOn();
const ui::Color& stepOnBorder();
const ui::Color& stepOff();
const ui::Color& stepOffBorder();
const ui::Color& stepOnDisabled();
const ui::Color& stepOffDisabled();
// The fill of a step: on or off, drawn dimmer while the page is disabled.
const ui::Color& stepFill(bool isEnabled, bool isOn);
} // namespace ManualMode

} // namespace ZRTonewrightUI::TWColors
