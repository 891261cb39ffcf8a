#pragma once
// The dual slider's style made of pieces the caller draws: two handle views, a track view and a
// builder of the filled stretch between the handles, placed by metrics.
//
//   slider.modifier(dualSliderStyle(DualSliderGenericStyle(
//       DualSliderMetricsFactory::horizontal(4, 2, 2), lowerHandle, upperHandle, track,
//       [] { return ui::View(Fill{}); }, true, 10)));
//
// The track fills the space offered. A handle is `handleSize` thick along the track and as long
// as the track's thickness less `trackThicknessInset` on both sides; it travels between
// `trackLengthInset` from either end. The lower value lies at the leading end (horizontal) or at
// the bottom (vertical).
//
// Input: a press picks the handle nearer to it (on a tie, the one on the press's side) and the
// value follows the pointer, on the step grid, until the release; every change of value is one
// binding write, the drag framed by one editing callback pair. A second press while one drags
// is ignored. Each handle is an adjustable accessibility element stepping by the step (a tenth
// of the range without one), each step a whole edit. In the bounded mode a handle stops
// `minimumValueDistance` short of the other. While not enabled the style takes no input.

#include <functional>

#include "ui/ui.hpp"
#include "vistaform/DualSlider.hpp"

namespace ZRVistaformControls {

enum class DualSliderOrientation : std::uint8_t { horizontal, vertical };

struct DualSliderMetrics {
    DualSliderOrientation orientation = DualSliderOrientation::horizontal;
    double handleSize = 8;
    double trackThicknessInset = 2;
    double trackLengthInset = 2;
    friend bool operator==(const DualSliderMetrics&, const DualSliderMetrics&) = default;
};

struct DualSliderMetricsFactory {
    static DualSliderMetrics horizontal(double handleSize, double trackThicknessInset, double trackLengthInset);
    static DualSliderMetrics vertical(double handleSize, double trackThicknessInset, double trackLengthInset);
};

class DualSliderGenericStyle final : public DualSliderStyle {
public:
    DualSliderGenericStyle(DualSliderMetrics metrics, ui::View lowerHandle, ui::View upperHandle, ui::View track,
                           std::function<ui::View()> trackFill, bool isEnabled, double minimumValueDistance);

    // The library's own pieces, drawn from the slider colours: a rounded groove, a filled stretch
    // and bar handles, 8 points thick, 20 points high.
    static DualSliderGenericStyle standard();

    ui::View makeBody(const DualSliderStyleConfiguration& configuration) const override;

    const DualSliderMetrics& metrics() const { return metrics_; }
    bool isEnabled() const { return isEnabled_; }
    double minimumValueDistance() const { return minimumValueDistance_; }
    const ui::View& lowerHandle() const { return lowerHandle_; }
    const ui::View& upperHandle() const { return upperHandle_; }
    const ui::View& track() const { return track_; }
    ui::View trackFill() const { return trackFill_ ? trackFill_() : ui::EmptyView(); }

private:
    DualSliderMetrics metrics_;
    ui::View lowerHandle_;
    ui::View upperHandle_;
    ui::View track_;
    std::function<ui::View()> trackFill_;
    bool isEnabled_;
    double minimumValueDistance_;
};

// The values a handle may take: the whole range, or in the bounded mode up to (lower handle) or
// down to (upper handle) the other handle less the distance, never outside the range.
ClosedRange<double> allowedRange(DualSliderEdit edit, const ClosedRange<double>& bounds, DualSliderMode mode,
                                 double otherValue, double minimumDistance);

} // namespace ZRVistaformControls
