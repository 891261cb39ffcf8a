#pragma once
// Builds the manual page's view from one build's objects: the top bar (length menu, page
// thumbnails, more menu, prompt) over the lanes of every page.

#include <vector>

#include "manual_pattern/TWManualModeLaneViews.hpp"
#include "manual_pattern/TWManualModeObjects.hpp"
#include "manual_pattern/TWManualModePageOverview.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWManualModeViewFactory {
public:
    TWManualModeViewFactory(TWManualModeObjects objects, std::vector<TWManualModeLaneObject> manualModeLaneObjects);
    virtual ~TWManualModeViewFactory() = default;

    virtual ui::View makeView() const;
    virtual std::vector<TWManualModePageOverviewView> makePageOverviewViews() const;
    virtual ui::View makeLengthMenu() const;
    virtual std::vector<TWManualModeLanesView> makeLanes() const;
    virtual ui::View makePagesOverviewView() const;

private:
    TWManualModeObjects objects_;
    std::vector<TWManualModeLaneObject> manualModeLaneObjects_;
};

} // namespace ZRTonewrightUI
