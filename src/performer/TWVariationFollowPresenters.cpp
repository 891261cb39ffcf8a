/*
 * Turns host announcements into the values that the button and the popover show. Each presenter
 * stores an announcement first and then recomputes its view models from everything stored, so
 * announcements may arrive in any order. Writes to the two published flags reach the same
 * recomputation through a subscription that make sets up. Manual mode overrides the selected
 * variation in both presenters but does not erase it, so the variation returns when the mode ends.
 */
#include "performer/TWVariationFollowPresenters.hpp"

#include "texts/LocStringsPopover.hpp"
#include "texts/LocStringsVariations.hpp"

namespace ZRTonewrightUI::TWVariation {

FollowPickerButtonPresenter::FollowPickerButtonPresenter(Token, std::shared_ptr<LabelGlyphViewModel> labelViewModel,
                                                         std::shared_ptr<PatternViewModel> patternViewModel,
                                                         std::shared_ptr<FollowLabelViewModel> followLabelViewModel,
                                                         std::shared_ptr<const TWVariationPatternProvider> patternProvider)
    : labelViewModel_(std::move(labelViewModel)), patternViewModel_(std::move(patternViewModel)),
      followLabelViewModel_(std::move(followLabelViewModel)), patternProvider_(std::move(patternProvider)) {}

// Subscribing needs a weak pointer to the finished object, which does not exist inside the
// constructor; hence this factory. It pushes nothing itself, so the view models keep their initial
// values until the first input.
std::shared_ptr<FollowPickerButtonPresenter> FollowPickerButtonPresenter::make(
    std::shared_ptr<LabelGlyphViewModel> labelViewModel, std::shared_ptr<PatternViewModel> patternViewModel,
    std::shared_ptr<FollowLabelViewModel> followLabelViewModel,
    std::shared_ptr<const TWVariationPatternProvider> patternProvider) {
    auto presenter = std::make_shared<FollowPickerButtonPresenter>(Token{}, std::move(labelViewModel),
                                                                   std::move(patternViewModel),
                                                                   std::move(followLabelViewModel), std::move(patternProvider));
    // The presenter owns the subscription, so a strong capture would form a cycle and neither
    // would be freed.
    std::weak_ptr<FollowPickerButtonPresenter> weakPresenter = presenter;
    presenter->fieldWrites_ = presenter->objectDidChange().sink([weakPresenter] {
        if (auto strong = weakPresenter.lock()) strong->refresh();
    });
    return presenter;
}

void FollowPickerButtonPresenter::selectedVariationDidChange(std::int64_t n) {
    // Numbers below 1 become 1. Otherwise 0 would give index -1 in refreshPattern, which turns
    // into a huge value once unsigned.
    selectedVariation_ = n < startIndex ? startIndex : n;
    refresh();
}

void FollowPickerButtonPresenter::laneEnabledStateDidChange(const std::vector<bool>& states) {
    // Lane states pass straight through without being cached, as none of the refresh steps depends
    // on them.
    patternViewModel_->laneEnabledState.set(states);
}

void FollowPickerButtonPresenter::followedTrackDidChange(const std::optional<std::string>& uuid,
                                                         const std::optional<std::string>& label) {
    followingTrack_ = {uuid, label};
    refresh();
}

void FollowPickerButtonPresenter::followingStateDidChange(bool isFollowing) {
    isFollowingTrackEnabled_ = isFollowing;
    refresh();
}

// The three steps read only stored state and write different fields, so the final result does not
// depend on their order.
void FollowPickerButtonPresenter::refresh() {
    refreshLabel();
    refreshPattern();
    refreshFollowLabel();
}

// Until a first variation number has arrived, and with manual mode off, the label is left as it
// is.
void FollowPickerButtonPresenter::refreshLabel() {
    if (isManualModeEnabled.get()) {
        labelViewModel_->glyph.set("pencil");
        labelViewModel_->label.set(LocStrings::Variations::manualPatternLabel());
    } else if (selectedVariation_) {
        const auto text = std::to_string(*selectedVariation_);
        labelViewModel_->glyph.set(text);
        labelViewModel_->label.set(text);
    }
}

void FollowPickerButtonPresenter::refreshPattern() {
    if (isManualModeEnabled.get()) {
        // The dot grid keeps the last variation's pattern.
        followLabelViewModel_->patternText.set(LocStrings::Variations::manualPatternLabel());
    } else if (selectedVariation_) {
        const auto patterns = patternProvider_->variationPatterns();
        // Variation numbers start at 1, the vector at 0: variation 3 reads patterns[2]. With 8
        // patterns, variation 9 gives index 8, which fails the bounds check and shows an empty
        // pattern.
        const auto index = static_cast<std::uint64_t>(*selectedVariation_ - startIndex);
        patternViewModel_->variationPattern.set(index < patterns.size() ? patterns[index] : std::vector<std::string>{});
        // A null text makes the button's content view return from the placeholder to the real
        // grid.
        followLabelViewModel_->patternText.set(std::nullopt);
    }
}

void FollowPickerButtonPresenter::refreshFollowLabel() {
    // Manual mode hides the followed track but not the chords: with both on, the line falls back
    // to the chords-only text.
    const bool trackCounts = isFollowingTrackEnabled_ && !isManualModeEnabled.get();
    std::string name;
    if (trackCounts) {
        // A missing or empty track name is replaced by the menu's off text, so the line never has
        // a gap where the name belongs.
        name = followingTrack_.label && !followingTrack_.label->empty() ? *followingTrack_.label
                                                                         : LocStrings::Popover::followMenuOff();
    }
    if (isFollowChordsEnabled.get()) {
        followLabelViewModel_->followString.set(trackCounts ? LocStrings::Variations::followChordsAndTrack(name)
                                                            : LocStrings::Variations::followChords());
    } else {
        // With neither chords nor track the string is null, not empty; the button then leaves out
        // the follow line altogether.
        followLabelViewModel_->followString.set(trackCounts ? std::optional(LocStrings::Variations::followTrack(name))
                                                            : std::nullopt);
    }
}

FollowPickerPopoverPresenter::FollowPickerPopoverPresenter(
    Token, std::shared_ptr<PickerPopoverPresenter> variationsPresenter,
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel,
    std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel,
    std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel, std::shared_ptr<const TWVariationPatternProvider> patternProvider)
    : variationsPresenter_(std::move(variationsPresenter)), manualModeViewModel_(std::move(manualModeViewModel)),
      followChordsViewModel_(std::move(followChordsViewModel)), followTrackViewModel_(std::move(followTrackViewModel)),
      patternProvider_(std::move(patternProvider)) {}

std::shared_ptr<FollowPickerPopoverPresenter> FollowPickerPopoverPresenter::make(
    std::shared_ptr<PickerPopoverPresenter> variationsPresenter,
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel,
    std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel,
    std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel, std::shared_ptr<const TWVariationPatternProvider> patternProvider) {
    auto presenter = std::make_shared<FollowPickerPopoverPresenter>(
        Token{}, std::move(variationsPresenter), std::move(manualModeViewModel), std::move(followChordsViewModel),
        std::move(followTrackViewModel), std::move(patternProvider));
    // Weak for the same reason as in the button presenter: the subscription is stored in the
    // object it calls.
    std::weak_ptr<FollowPickerPopoverPresenter> weakPresenter = presenter;
    presenter->fieldWrites_ = presenter->objectDidChange().sink([weakPresenter] {
        if (auto strong = weakPresenter.lock()) strong->update();
    });
    return presenter;
}

void FollowPickerPopoverPresenter::sliderRangeDidChange(std::int64_t minValue, std::int64_t maxValue) {
    sliderRange_ = SliderRange{minValue, maxValue};
    update();
}

void FollowPickerPopoverPresenter::sliderValueDidChange(std::int64_t n) {
    // While manual mode is on the number is only remembered; its row is marked once the mode ends.
    selectedVariation_ = n;
    update();
}

void FollowPickerPopoverPresenter::followedTrackDidChange(const std::optional<std::string>& uuid,
                                                          const std::optional<std::string>& label) {
    followingTrack_ = {uuid, label};
    update();
}

void FollowPickerPopoverPresenter::followingStateDidChange(bool isFollowing) {
    isFollowingTrackEnabled_ = isFollowing;
    update();
}

// Sends the whole state each time, so a change of one flag also repeats the last range and
// selection to the rows presenter.
void FollowPickerPopoverPresenter::update() {
    // Nothing is sent before the first range is known.
    if (sliderRange_) variationsPresenter_->sliderRangeDidChange(sliderRange_->minValue, sliderRange_->maxValue);
    // No row is marked while the manual pattern plays.
    if (selectedVariation_ && !isManualModeEnabled.get()) {
        variationsPresenter_->sliderValueDidChange(*selectedVariation_);
    } else {
        variationsPresenter_->clearSelection();
    }
    manualModeViewModel_->isOn.set(isManualModeEnabled.get());
    followChordsViewModel_->isOn.set(isFollowChordsEnabled.get());
    followTrackViewModel_->isFollowingTrack.set(isFollowingTrackEnabled_);
    // The name is kept while following is off, so turning it on again shows the last track without
    // a new announcement. Off, or without a name, the menu shows its off text.
    followTrackViewModel_->label.set(isFollowingTrackEnabled_ && followingTrack_.label ? *followingTrack_.label
                                                                                     : LocStrings::Popover::followMenuOff());
    // Without a uuid the menu keeps its previous selectedUUID; whether following is on is told by
    // isFollowingTrack alone.
    if (followingTrack_.uuid) followTrackViewModel_->selectedUUID.set(*followingTrack_.uuid);
}

} // namespace ZRTonewrightUI::TWVariation
