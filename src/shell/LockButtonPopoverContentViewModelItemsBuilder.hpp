#pragma once
// The six rows of the lock popover, each made on first use and kept, and which of them a player
// kind offers. A row's interactor subscribes to the host when the row is made, so a row made once
// follows its host value for the builder's life.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWSettingsToggleButtonInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "shell/LockButtonPopoverViewModel.hpp"

namespace ZRTonewrightUI {

class LockButtonPopoverContentViewModelItemsBuilder {
public:
    explicit LockButtonPopoverContentViewModelItemsBuilder(std::shared_ptr<TonewrightUIDatasource> datasource);
    virtual ~LockButtonPopoverContentViewModelItemsBuilder() = default;
    LockButtonPopoverContentViewModelItemsBuilder(const LockButtonPopoverContentViewModelItemsBuilder&) = delete;
    LockButtonPopoverContentViewModelItemsBuilder& operator=(const LockButtonPopoverContentViewModelItemsBuilder&) = delete;

    // Always two sections: id 0 the lock rows, id 1 the keep rows (either may be empty).
    virtual std::vector<LockButtonPopoverViewModelSection> sections(CharacterType kind);

private:
    struct Item {
        std::string title;
        std::string accessibilityIdentifier;
        std::shared_ptr<TWSettingsToggleButtonInteractor> interactor;
        std::shared_ptr<TWToggleButtonViewModel> viewModel;
    };

    const Item& fillLock();
    const Item& swingLock();
    const Item& humanizeLock();
    const Item& phraseVariationLock();
    const Item& keepSettings();
    const Item& keepDrumKit();

    std::vector<Item> lockItems(CharacterType kind);
    std::vector<Item> keepItems(CharacterType kind);

    using MakeInteractor =
        std::function<std::shared_ptr<TWSettingsToggleButtonInteractor>(std::shared_ptr<TWToggleButtonViewModel>)>;
    // The row in slot, made with its interactor and first read when it has none yet.
    const Item& keptItem(std::optional<Item>& slot, const std::string& title, const char* identifier,
                         const MakeInteractor& makeInteractor);
    const Item& parameterItem(std::optional<Item>& slot, const std::string& title, const char* identifier,
                              std::string_view parameterID);
    const Item& propertyItem(std::optional<Item>& slot, const std::string& title, const char* identifier,
                             TWDatasourceBoolKeyPath keyPath);

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::optional<Item> fillLock_;
    std::optional<Item> swingLock_;
    std::optional<Item> humanizeLock_;
    std::optional<Item> phraseVariationLock_;
    std::optional<Item> keepSettings_;
    std::optional<Item> keepDrumKit_;
};

} // namespace ZRTonewrightUI
