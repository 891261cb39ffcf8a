#pragma once
// Following another track of the host: the menu's model, the interactor that follows or stops and
// reports the followed track, and the one that hides the track elements when the host asks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

struct TWFollowTrackData {
    std::string label;
    std::string uuid;
    friend bool operator==(const TWFollowTrackData&, const TWFollowTrackData&) = default;
};

class TWFollowMenuViewModel : public rx::ObservableObject {
public:
    TWFollowMenuViewModel() = default;
    static std::shared_ptr<TWFollowMenuViewModel> make() { return std::make_shared<TWFollowMenuViewModel>(); }

    rx::Published<std::string> label{this, {}};
    rx::Published<std::string> selectedUUID{this, {}};
    rx::Published<bool> isFollowingTrack{this, false};
    // Lists the tracks the host offers; asked each time the menu opens.
    std::function<std::vector<TWFollowTrackData>()> followTracksProvider = [] { return std::vector<TWFollowTrackData>{}; };
};

class TWFollowElementsVisibilityViewModel : public rx::ObservableObject {
public:
    TWFollowElementsVisibilityViewModel() = default;
    static std::shared_ptr<TWFollowElementsVisibilityViewModel> make() {
        return std::make_shared<TWFollowElementsVisibilityViewModel>();
    }

    rx::Published<bool> shouldDisplayFollowElements{this, true};
};

class TWFollowMenuInteractorActions {
public:
    virtual ~TWFollowMenuInteractorActions() = default;
    virtual void followTrack(const std::string& uuid) = 0;
    virtual void stopFollowing() = 0;
};

class TWFollowMenuInteractorCallback {
public:
    virtual ~TWFollowMenuInteractorCallback() = default;
    virtual void followedTrackDidChange(const std::optional<std::string>& uuid, const std::optional<std::string>& label) = 0;
    virtual void followingStateDidChange(bool isFollowing) = 0;
};

// Listens to the follow flag and the followed track's identifier, and to the host's list of tracks.
class TWFollowMenuInteractor : public TWParameterIDsReceiver, public TWFollowMenuInteractorActions {
protected:
    struct Token {};

public:
    TWFollowMenuInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                           std::shared_ptr<TWFollowMenuInteractorCallback> presenter);
    static std::shared_ptr<TWFollowMenuInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                        std::shared_ptr<TWFollowMenuInteractorCallback> presenter);

    // One edit: the track, then the follow flag on.
    void followTrack(const std::string& uuid) override;
    // The follow flag off, with no edit bracket; the track identifier stays.
    void stopFollowing() override;

    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;
    virtual void refresh();
    virtual void refreshFollowedTrack();

protected:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWFollowMenuInteractorCallback> presenter_;
    std::vector<rx::AnyCancellable> subscriptions_;
};

// Refreshes on every region selection; listens to no parameter.
class TWFollowElementsVisibilityInteractor : public TWParameterIDsReceiver {
protected:
    struct Token {};

public:
    TWFollowElementsVisibilityInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                         std::shared_ptr<TWFollowElementsVisibilityViewModel> viewModel);
    static std::shared_ptr<TWFollowElementsVisibilityInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWFollowElementsVisibilityViewModel> viewModel);

    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;
    // Writes the view model only when the host's answer differs from it.
    virtual void refresh();

protected:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWFollowElementsVisibilityViewModel> viewModel_;
    std::vector<rx::AnyCancellable> subscriptions_;
};

} // namespace ZRTonewrightUI
