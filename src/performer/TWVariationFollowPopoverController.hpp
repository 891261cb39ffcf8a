/*
 * Separates the popover view, which knows only the abstract protocol, from the interactors that
 * carry out its choices. FopoverController implements the protocol with four shared interactors,
 * one for each concern, and the effect of a call shows up later through the view models.
 */
#pragma once
// What the follow popover calls: the variation, the chord rhythm, the followed track and manual mode.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "performer/TWFollowMenu.hpp"
#include "performer/TWVariationSelectionProtocols.hpp"

namespace ZRTonewrightUI {

// The calls return nothing, so a view must not assume that a choice took effect; it waits for its
// view models to change.
class TWVariationFollowPopoverControllerProtocol {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~TWVariationFollowPopoverControllerProtocol() = default;
    virtual void enableManualMode() = 0;
    virtual void enableFollowChords() = 0;
    virtual void disableFollowChords() = 0;
    virtual void followTrack(const std::string& uuid) = 0;
    virtual void stopFollowing() = 0;
    // Selects the variation and leaves manual mode.
    virtual void selectVariation(std::int64_t n) = 0;
};

namespace TWVariation {

class FollowPopoverController final : public TWVariationFollowPopoverControllerProtocol {
public:
    FollowPopoverController(std::shared_ptr<TWFollowMenuInteractorActions> followController,
                            std::shared_ptr<TWVariationSliderInteractorActions> variationController,
                            std::shared_ptr<TWGenericToggleInteractorActions> followChordsController,
                            std::shared_ptr<TWGenericToggleInteractorActions> manualModeController);

    void enableManualMode() override;
    void enableFollowChords() override;
    void disableFollowChords() override;
    void followTrack(const std::string& uuid) override;
    void stopFollowing() override;
    void selectVariation(std::int64_t n) override;

    // Set by the constructor and dereferenced without a check, so each pointer must be non-null
    // when its action runs.
    std::shared_ptr<TWFollowMenuInteractorActions> followController;
    std::shared_ptr<TWVariationSliderInteractorActions> variationController;
    std::shared_ptr<TWGenericToggleInteractorActions> followChordsController;
    // Serves two actions: enableManualMode switches it on, selectVariation switches it off.
    std::shared_ptr<TWGenericToggleInteractorActions> manualModeController;
};

} // namespace TWVariation
} // namespace ZRTonewrightUI
