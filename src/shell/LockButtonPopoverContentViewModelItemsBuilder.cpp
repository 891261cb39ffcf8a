/*
 * Decides which toggle rows a character type gets and creates them on demand. sections asks
 * lockItems and keepItems, which call one accessor per row; the accessors go through parameterItem
 * or propertyItem to keptItem, which fills the row's slot or returns what it holds. The view model
 * receives slimmer rows that share the toggle's view model, while the interactor stays in the slot
 * here.
 */
#include "shell/LockButtonPopoverContentViewModelItemsBuilder.hpp"

#include "core/TWParameterIDs.hpp"
#include "shell/TWLockParameterIDs.hpp"
#include "texts/LocStringsLockSettings.hpp"

namespace ZRTonewrightUI {

namespace IDs = ZRTonewrightCore::TWParameterIDs;
namespace Texts = LocStrings::LockSettings;

LockButtonPopoverContentViewModelItemsBuilder::LockButtonPopoverContentViewModelItemsBuilder(
    std::shared_ptr<TonewrightUIDatasource> datasource)
    : datasource_(std::move(datasource)) {}

// Once the slot is filled, the title, identifier and factory arguments are ignored, so a slot must
// be used with the same arguments throughout. The returned reference points into the slot.
const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::keptItem(
    std::optional<Item>& slot, const std::string& title, const char* identifier, const MakeInteractor& makeInteractor) {
    if (!slot) {
        auto viewModel = TWToggleButtonViewModel::make(false);
        auto interactor = makeInteractor(viewModel);
        // The toggle starts as off and is refreshed before it is stored. If creation throws, the
        // slot stays empty and the next call tries again.
        interactor->refresh();
        slot = Item{title, identifier, std::move(interactor), std::move(viewModel)};
    }
    return *slot;
}

const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::parameterItem(
    std::optional<Item>& slot, const std::string& title, const char* identifier, std::string_view parameterID) {
    // Capturing by reference is fine, since keptItem calls the lambda before it returns or not at
    // all.
    return keptItem(slot, title, identifier, [&](std::shared_ptr<TWToggleButtonViewModel> viewModel) {
        return TWSettingsToggleButtonParameterIdInteractor::make(datasource_, std::move(viewModel), std::string(parameterID));
    });
}

const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::propertyItem(
    std::optional<Item>& slot, const std::string& title, const char* identifier, TWDatasourceBoolKeyPath keyPath) {
    return keptItem(slot, title, identifier, [&](std::shared_ptr<TWToggleButtonViewModel> viewModel) {
        return TWSettingsToggleButtonPropertyInteractor::make(datasource_, std::move(viewModel), keyPath);
    });
}

const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::fillLock() {
    return parameterItem(fillLock_, Texts::fills(), "fillsButton", IDs::Common::fillLock);
}
const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::swingLock() {
    return parameterItem(swingLock_, Texts::swing(), "swingButton", IDs::Common::swingLock);
}
// The remaining rows get identifiers of the same pattern, so automation can tell every row apart.
const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::humanizeLock() {
    return parameterItem(humanizeLock_, Texts::humanize(), "humanizeButton", IDs::acoustic::humanizeLock);
}
const LockButtonPopoverContentViewModelItemsBuilder::Item&
LockButtonPopoverContentViewModelItemsBuilder::phraseVariationLock() {
    // The row titled phrase variation is bound to the parameter named evolutionLock.
    return parameterItem(phraseVariationLock_, Texts::phraseVariation(), "phraseVariationButton",
                         IDs::electronic::evolutionLock);
}
const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::keepSettings() {
    return propertyItem(keepSettings_, Texts::settings(), "settingsButton",
                        TWDatasourceKeyPaths::keepsSettingsOnCharacterChange);
}
const LockButtonPopoverContentViewModelItemsBuilder::Item& LockButtonPopoverContentViewModelItemsBuilder::keepDrumKit() {
    return propertyItem(keepDrumKit_, Texts::drumKit(), "drumKitButton", TWDatasourceKeyPaths::keepsKitOnCharacterChange);
}

// The order here is the order on screen. The vector holds copies, but they share interactor and
// view model with the slots, so a toggle keeps its state across refreshes.
std::vector<LockButtonPopoverContentViewModelItemsBuilder::Item> LockButtonPopoverContentViewModelItemsBuilder::lockItems(
    CharacterType kind) {
    switch (rawValue(kind)) {
    case 0: return {};
    case 2:
    case 3: return {fillLock(), swingLock(), humanizeLock(), phraseVariationLock()};
    // A kind without a case of its own, say 5, gets the two common locks, and the other two rows
    // are not created for it.
    default: return {fillLock(), swingLock()};
    }
}

std::vector<LockButtonPopoverContentViewModelItemsBuilder::Item> LockButtonPopoverContentViewModelItemsBuilder::keepItems(
    CharacterType kind) {
    // Tested first, so kind 0 gets no rows whatever isV1Character answers.
    if (rawValue(kind) == 0) return {};
    if (ZRTonewrightCore::isV1Character(kind)) return {keepSettings(), keepDrumKit()};
    return {keepSettings()};
}

namespace {
// A template because Item is a private nested type that a free function cannot name; it is deduced
// from the argument instead.
template <class Item>
std::vector<LockButtonPopoverViewModelItem> rows(const std::vector<Item>& items) {
    std::vector<LockButtonPopoverViewModelItem> result;
    result.reserve(items.size());
    for (const auto& item : items) result.push_back({item.title, item.accessibilityIdentifier, item.viewModel});
    return result;
}
} // namespace

// The view uses the ids as section identities, so they must stay distinct and unchanged between
// refreshes.
std::vector<LockButtonPopoverViewModelSection> LockButtonPopoverContentViewModelItemsBuilder::sections(CharacterType kind) {
    return {
        {0, Texts::parametersSectionFooter(), rows(lockItems(kind))},
        {1, Texts::generalSectionFooter(), rows(keepItems(kind))},
    };
}

} // namespace ZRTonewrightUI
