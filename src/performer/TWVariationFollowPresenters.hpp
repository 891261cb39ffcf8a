/*
 * Declares the two presenters that stand between the host's callbacks and the picker's view
 * models, one for the button and one for the popover. Each is created through make, which also
 * connects its published flags to its refresh. They keep separate copies of the host state and do
 * not know each other, so each has to receive the announcements and flag writes itself.
 */
#pragma once
// The follow picker's presenters: each caches the last host state it was told and rebuilds its view
// models from the whole cache on every input. The two Bool fields are written by interactors
// through key paths; each write refreshes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWToggleViewModels.hpp"
#include "performer/TWFollowMenu.hpp"
#include "performer/TWVariationLaneEnabled.hpp"
#include "performer/TWVariationPatternProvider.hpp"
#include "performer/TWVariationSelection.hpp"
#include "performer/TWVariationSelectionProtocols.hpp"
#include "performer/TWVariationViewModels.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI::TWVariation {

// The track as last announced; either part may be missing. Whether it is being followed is held in
// a separate flag, so the track outlasts a pause in following.
struct FollowingTrack {
    std::optional<std::string> uuid;
    std::optional<std::string> label;
    friend bool operator==(const FollowingTrack&, const FollowingTrack&) = default;
};

// Feeds the label, the pattern grid and the follow line of the button. The view models are shared
// with the views, which observe what is written here.
class FollowPickerButtonPresenter final : public rx::ObservableObject,
                                          public TWVariationPickerButtonInteractorCallback,
                                          public TWVariationPickerPatternLaneEnabledCallback,
                                          public TWFollowMenuInteractorCallback {
    // Private, so outside code cannot name it, while the constructor stays public as make_shared
    // requires. Creation is thereby steered to make, without which flag writes would not refresh
    // anything.
    struct Token {};

public:
    FollowPickerButtonPresenter(Token, std::shared_ptr<LabelGlyphViewModel> labelViewModel,
                                std::shared_ptr<PatternViewModel> patternViewModel,
                                std::shared_ptr<FollowLabelViewModel> followLabelViewModel,
                                std::shared_ptr<const TWVariationPatternProvider> patternProvider);
    static std::shared_ptr<FollowPickerButtonPresenter> make(std::shared_ptr<LabelGlyphViewModel> labelViewModel,
                                                             std::shared_ptr<PatternViewModel> patternViewModel,
                                                             std::shared_ptr<FollowLabelViewModel> followLabelViewModel,
                                                             std::shared_ptr<const TWVariationPatternProvider> patternProvider);

    void selectedVariationDidChange(std::int64_t n) override;
    void laneEnabledStateDidChange(const std::vector<bool>& states) override;
    void followedTrackDidChange(const std::optional<std::string>& uuid, const std::optional<std::string>& label) override;
    void followingStateDidChange(bool isFollowing) override;

    // Tied to this object, so a write is signalled through objectDidChange. The refresh reads the
    // flags back with get and therefore needs the new value to be stored before the signal.
    rx::Published<bool> isManualModeEnabled{this, false};
    rx::Published<bool> isFollowChordsEnabled{this, false};

    // The lowest variation number: smaller ones are raised to it, and it is subtracted to get the
    // index into the patterns.
    static constexpr std::int64_t startIndex = 1;

private:
    void refresh();
    void refreshLabel();
    void refreshPattern();
    void refreshFollowLabel();

    std::shared_ptr<LabelGlyphViewModel> labelViewModel_;
    std::shared_ptr<PatternViewModel> patternViewModel_;
    std::shared_ptr<FollowLabelViewModel> followLabelViewModel_;
    std::shared_ptr<const TWVariationPatternProvider> patternProvider_;
    // Empty until the host names a variation, and kept during manual mode so that the picker can
    // return to it.
    std::optional<std::int64_t> selectedVariation_;
    bool isFollowingTrackEnabled_ = false;
    FollowingTrack followingTrack_;
    // Declared last and so destroyed first, while the members that a refresh uses still exist.
    rx::AnyCancellable fieldWrites_;
};

// The bounds as the host gave them, with no check that minValue is the smaller.
struct SliderRange {
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;
};

// Leaves the variation rows to variationsPresenter_ and writes the manual-mode, chord and track
// view models itself.
class FollowPickerPopoverPresenter final : public rx::ObservableObject,
                                           public TWVariationSliderInteractorCallback,
                                           public TWFollowMenuInteractorCallback {
    struct Token {};

public:
    FollowPickerPopoverPresenter(Token, std::shared_ptr<PickerPopoverPresenter> variationsPresenter,
                                 std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel,
                                 std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel,
                                 std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel,
                                 std::shared_ptr<const TWVariationPatternProvider> patternProvider);
    static std::shared_ptr<FollowPickerPopoverPresenter> make(
        std::shared_ptr<PickerPopoverPresenter> variationsPresenter,
        std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel,
        std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel,
        std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel,
        std::shared_ptr<const TWVariationPatternProvider> patternProvider);

    void sliderRangeDidChange(std::int64_t minValue, std::int64_t maxValue) override;
    void sliderValueDidChange(std::int64_t n) override;
    void followedTrackDidChange(const std::optional<std::string>& uuid, const std::optional<std::string>& label) override;
    void followingStateDidChange(bool isFollowing) override;

    rx::Published<bool> isManualModeEnabled{this, false};
    rx::Published<bool> isFollowChordsEnabled{this, false};

    static constexpr std::int64_t startIndex = 1;

private:
    // The one place where the popover's view models are written; callbacks only store their values
    // and then call it.
    void update();

    std::shared_ptr<PickerPopoverPresenter> variationsPresenter_;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel_;
    std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel_;
    std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel_;
    std::shared_ptr<const TWVariationPatternProvider> patternProvider_;
    // Optional, so that no range yet differs from a real range of 0 to 0.
    std::optional<SliderRange> sliderRange_;
    // Empty until the first announcement; without a number, or in manual mode, the rows' selection
    // is cleared.
    std::optional<std::int64_t> selectedVariation_;
    bool isFollowingTrackEnabled_ = false;
    FollowingTrack followingTrack_;
    // Keeps the flag subscription alive for as long as the presenter lives.
    rx::AnyCancellable fieldWrites_;
};

} // namespace ZRTonewrightUI::TWVariation
