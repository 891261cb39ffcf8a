/*
 * Passes each choice made in the popover on to the interactor responsible for it. Nothing is
 * stored or returned here, so a caller cannot tell from a call whether the host accepted the
 * change.
 */
#include "performer/TWVariationFollowPopoverController.hpp"

namespace ZRTonewrightUI::TWVariation {

FollowPopoverController::FollowPopoverController(std::shared_ptr<TWFollowMenuInteractorActions> followController,
                                                 std::shared_ptr<TWVariationSliderInteractorActions> variationController,
                                                 std::shared_ptr<TWGenericToggleInteractorActions> followChordsController,
                                                 std::shared_ptr<TWGenericToggleInteractorActions> manualModeController)
    : followController(std::move(followController)), variationController(std::move(variationController)),
      followChordsController(std::move(followChordsController)), manualModeController(std::move(manualModeController)) {}

// Each action holds its controllers while it runs: a host announcement may rebuild the popover.
void FollowPopoverController::enableManualMode() {
    auto controller = manualModeController;
    controller->switchOn();
}

void FollowPopoverController::enableFollowChords() {
    auto controller = followChordsController;
    controller->switchOn();
}

void FollowPopoverController::disableFollowChords() {
    auto controller = followChordsController;
    controller->switchOff();
}

// The uuid goes on unchecked; ending the follow is a call of its own.
void FollowPopoverController::followTrack(const std::string& uuid) {
    auto controller = followController;
    controller->followTrack(uuid);
}

void FollowPopoverController::stopFollowing() {
    auto controller = followController;
    controller->stopFollowing();
}

void FollowPopoverController::selectVariation(std::int64_t n) {
    // Both pointers are copied before the first call, since that call may lead to this object's
    // destruction, after which manualModeController could no longer be read.
    auto variation = variationController;
    auto manualMode = manualModeController;
    // The variation goes first: if the host answers in this order, the presenters already hold the
    // new number when manual mode ends and do not show the old one in between.
    variation->selectVariation(n);
    manualMode->switchOff();
}

} // namespace ZRTonewrightUI::TWVariation
