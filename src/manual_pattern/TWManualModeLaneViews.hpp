#pragma once
// The manual page below its top bar: the lanes of the selected page, each a row of step cells
// after its mute glyph, dimmed while manual mode is off; and the frame that stacks bar and lanes.

#include <memory>
#include <vector>

#include "binding/TWToggleViewModels.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "manual_pattern/TWManualModeLane.hpp"
#include "manual_pattern/TWManualModePageOverview.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWManualModeStepColor {
    ui::Color onBackground;
    ui::Color onBorder;
    ui::Color offBackground;
    ui::Color offBorder;

    static const TWManualModeStepColor& enabled();
    // Only the fills differ from the enabled set.
    static const TWManualModeStepColor& disabled();
};

struct TWManualModeStepColorEnvironmentKey {
    using Value = TWManualModeStepColor;
    static Value defaultValue() { return TWManualModeStepColor::enabled(); }
};

class TWManualModeStepToggleStyle final : public ui::ToggleStyle {
public:
    TWManualModeStepToggleStyle(TWManualModeStepColor manualModeStepColors, double cornerRadius)
        : manualModeStepColors_(std::move(manualModeStepColors)), cornerRadius_(cornerRadius) {}
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;

private:
    TWManualModeStepColor manualModeStepColors_;
    double cornerRadius_;
};

// A tapped cell asks the interactor; the cell changes only when the host reports the new pattern.
struct TWManualModeLaneView {
    std::shared_ptr<TWManualModeLaneViewModel> viewModel;
    std::shared_ptr<TWManualModeInteractorActions> controller;
    std::shared_ptr<TWGlyphToggleViewModel> glyphViewModel;
    ui::View body(ui::Context& ctx) const;
};

struct TWManualModeLanesView {
    std::vector<TWGlyphToggleView> muteButtons;
    std::vector<TWManualModeLaneView> laneViews;
    ui::View body(ui::Context& ctx) const;
};

struct TWManualModeLaneContainerView {
    std::shared_ptr<TWManualModeEditorViewModel> editorViewModel;
    std::shared_ptr<TWManualModePageOverviewViewModel> viewModel;
    std::vector<TWManualModeLanesView> lanesViews;
    std::shared_ptr<TWManualModeEditorInteractorActions> controller;
    ui::View body(ui::Context& ctx) const;
};

// The top view takes 30 % of the height, kept within the range; the bottom view the rest.
class TWManualModeViewLayout final : public ui::Layout {
public:
    TWManualModeViewLayout(double lowerBound, double upperBound) : lowerBound_(lowerBound), upperBound_(upperBound) {}
    ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) const override;
    void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) const override;

private:
    double lowerBound_;
    double upperBound_;
};

struct TWManualModeView {
    ui::View pageOverviewContainerView;
    ui::View laneContainerView;
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
