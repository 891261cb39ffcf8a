/*
 * Sets the two captions either side of a clear marker that carries the knob-centre guide, so the
 * column lines up the gap and not the middle of the row.
 */
#include "controls/knobs/TWKnobBottomLabels.hpp"

#include "controls/knobs/TWKnobHCenterAlignment.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"

namespace ZRTonewrightUI {

ui::View TWKnobBottomLabels::body(ui::Context&) const {
    if (leftLabel.empty() && rightLabel.empty()) return ui::EmptyView();
    // With captions 30 and 50 points wide the row's middle is at 50.5, but the guide sits at 30 +
    // 10.5 = 40.5.
    const ui::View row = ui::HStack(ui::alignment::vCenter, 0,
                                    {ui::Text(leftLabel), alignedOnKnobCentre(ui::Color::clear().frame(markerWidth, 1)), ui::Text(rightLabel)});
    return font(row, TWFont::label2)
        .lineLimit(2)
        .truncationMode(ui::TruncationMode::middle)
        .foregroundColor(TWColors::controlTickLabel())
        .accessibilityHidden(true);
}

} // namespace ZRTonewrightUI
