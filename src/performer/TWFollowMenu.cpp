/*
 * Links the host's track following to the menu and to the elements the host may want hidden.
 * Commands go to the datasource, and its state comes back to a presenter or a view model after a
 * parameter message, an all-values call or a subscription event. The state is read from the
 * datasource afresh each time, so these classes keep no copy of it.
 */
#include "performer/TWFollowMenu.hpp"

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightUI {

TWFollowMenuInteractor::TWFollowMenuInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                               std::shared_ptr<TWFollowMenuInteractorCallback> presenter)
    : TWParameterIDsReceiver({std::string(TWParameterIDs::Common::follow), std::string(TWParameterIDs::Common::followUUID)}),
      datasource_(std::move(datasource)), presenter_(std::move(presenter)) {}

std::shared_ptr<TWFollowMenuInteractor> TWFollowMenuInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWFollowMenuInteractorCallback> presenter) {
    auto interactor = std::make_shared<TWFollowMenuInteractor>(Token{}, std::move(datasource), std::move(presenter));
    // A weak pointer needs an owning shared_ptr first, so the subscription is made here and not in
    // the constructor. A strong capture would let the interactor keep itself alive through its own
    // subscriptions_.
    std::weak_ptr<TWFollowMenuInteractor> weakInteractor = interactor;
    interactor->subscriptions_.push_back(interactor->datasource_->followTracksDidChange().sink([weakInteractor] {
        if (auto strong = weakInteractor.lock()) strong->refresh();
    }));
    return interactor;
}

void TWFollowMenuInteractor::followTrack(const std::string& uuid) {
    // The host may announce synchronously and release this interactor.
    auto datasource = datasource_;
    datasource->startEditing();
    datasource->followTrack(uuid);
    datasource->setValue(base::AnyValue(true), std::string(TWParameterIDs::Common::follow));
    datasource->endEditing();
}

void TWFollowMenuInteractor::stopFollowing() {
    // The local copy keeps the datasource alive should the call release this interactor.
    auto datasource = datasource_;
    datasource->setValue(base::AnyValue(false), std::string(TWParameterIDs::Common::follow));
}

// The message carries no value, so the id only selects what to read again; other ids are ignored.
void TWFollowMenuInteractor::valueDidChange(const std::string& parameterID) {
    if (parameterID == TWParameterIDs::Common::follow) {
        presenter_->followingStateDidChange(datasource_->isFollowingTrack());
    } else if (parameterID == TWParameterIDs::Common::followUUID) {
        refreshFollowedTrack();
    }
}

void TWFollowMenuInteractor::allValuesDidChange() { refresh(); }

void TWFollowMenuInteractor::refresh() {
    // The track goes first, so the presenter has its label before it hears whether following is
    // on.
    refreshFollowedTrack();
    presenter_->followingStateDidChange(datasource_->isFollowingTrack());
}

void TWFollowMenuInteractor::refreshFollowedTrack() {
    if (auto track = datasource_->followedTrack()) {
        presenter_->followedTrackDidChange(track->identifier, track->label);
    } else {
        // Two empty optionals mean there is no followed track; identifier and label are given or
        // cleared together.
        presenter_->followedTrackDidChange(std::nullopt, std::nullopt);
    }
}

TWFollowElementsVisibilityInteractor::TWFollowElementsVisibilityInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWFollowElementsVisibilityViewModel> viewModel)
    : TWParameterIDsReceiver({}), datasource_(std::move(datasource)), viewModel_(std::move(viewModel)) {}

std::shared_ptr<TWFollowElementsVisibilityInteractor> TWFollowElementsVisibilityInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWFollowElementsVisibilityViewModel> viewModel) {
    auto interactor =
        std::make_shared<TWFollowElementsVisibilityInteractor>(Token{}, std::move(datasource), std::move(viewModel));
    std::weak_ptr<TWFollowElementsVisibilityInteractor> weakInteractor = interactor;
    interactor->subscriptions_.push_back(interactor->datasource_->regionSelectionDidChange().sink([weakInteractor] {
        if (auto strong = weakInteractor.lock()) strong->refresh();
    }));
    return interactor;
}

void TWFollowElementsVisibilityInteractor::valueDidChange(const std::string&) {}

void TWFollowElementsVisibilityInteractor::allValuesDidChange() { refresh(); }

void TWFollowElementsVisibilityInteractor::refresh() {
    const bool shows = !datasource_->hidesFollowElements();
    // The model starts at true, so a host that hides nothing causes no write. The first answer to
    // hide sets it to false, and repeats of that answer are skipped.
    if (viewModel_->shouldDisplayFollowElements.get() != shows) viewModel_->shouldDisplayFollowElements.set(shows);
}

} // namespace ZRTonewrightUI
