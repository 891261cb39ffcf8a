/*
 * Fills the pattern length menu and carries a choice back to the datasource. A refresh rebuilds
 * the bar and step entries, then reads the stored length to set the selected tag and the label.
 * Choosing an entry writes the length and leaves the view model as it is, so the selection moves
 * when a later refresh reads the state. Tags carry a kind and a count, which lets 4 bars and 4
 * steps be told apart.
 */
#include "manual_pattern/TWManualModeMenuPicker.hpp"

#include <utility>

#include "core/TWParameterIDs.hpp"
#include "texts/LocStringsEditorControls.hpp"

namespace ZRTonewrightUI {

namespace {
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;
namespace Texts = LocStrings::EditorControls;

// Makes 16 entries in a row from first on: first 17 gives 17 to 32, since the end value 33 is left
// out.
TWManualModeMenuPickerStepGroup stepGroup(const std::string& label, std::int64_t first) {
    TWManualModeMenuPickerStepGroup group{label, {}};
    for (std::int64_t n = first; n < first + 16; ++n) {
        group.stepItems.push_back({TWManualModeMenuPickerTag::stepCount(n), {Texts::manualPatternPatternLengthSteps(n), ""}});
    }
    return group;
}
} // namespace

TWManualModeMenuPickerInteractor::TWManualModeMenuPickerInteractor(
    Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
    std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel,
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider)
    : TWParameterIDsReceiver({std::string(Common::manualModeIsBars), std::string(Common::manualModeStepsCount)}),
      manualModeDatasource_(std::move(manualModeDatasource)), viewModel_(std::move(viewModel)),
      currentSignatureConfigurationProvider_(std::move(currentSignatureConfigurationProvider)) {}

std::shared_ptr<TWManualModeMenuPickerInteractor> TWManualModeMenuPickerInteractor::make(
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
    std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel,
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider) {
    return std::make_shared<TWManualModeMenuPickerInteractor>(Token{}, std::move(manualModeDatasource),
                                                              std::move(viewModel),
                                                              std::move(currentSignatureConfigurationProvider));
}

void TWManualModeMenuPickerInteractor::refresh() {
    makeBarItems();
    makeStepGroups();
    updateSelection();
}

void TWManualModeMenuPickerInteractor::makeBarItems() {
    // The upper limit is read on each refresh, so the list follows the current configuration. It
    // is inclusive: a maximum of 4 gives 1 to 4 bars, and a maximum below 1 gives an empty list.
    const auto maximumBars = currentSignatureConfigurationProvider_->currentConfiguration().maximumBars;
    std::vector<TWManualModeMenuPickerViewItem> items;
    for (std::int64_t n = 1; n <= maximumBars; ++n) {
        items.push_back({TWManualModeMenuPickerTag::barCount(n), {Texts::manualPatternPatternLengthBars(n), ""}});
    }
    viewModel_->barItems.set(std::move(items));
}

// Four groups of 16 whose first values are 16 apart, so together they cover 1 to 64 with no gap or
// overlap; a change to the group size in stepGroup must be matched here.
void TWManualModeMenuPickerInteractor::makeStepGroups() {
    viewModel_->stepGroups.set({
        stepGroup(Texts::manualPatternPatternLengthStepGroup1Label(), 1),
        stepGroup(Texts::manualPatternPatternLengthStepGroup2Label(), 17),
        stepGroup(Texts::manualPatternPatternLengthStepGroup3Label(), 33),
        stepGroup(Texts::manualPatternPatternLengthStepGroup4Label(), 49),
    });
}

void TWManualModeMenuPickerInteractor::updateSelection() {
    const auto state = manualModeDatasource_->state();
    // First use has no length to show.
    if (!state.stepsOrBar) return;
    // From here on the state has a length. When it has none, the early return leaves the previous
    // tag and label in place.
    const auto count = state.stepsOrBar->count;
    if (state.stepsOrBar->kind == TWManualModeDatasourceState::StepsOrBars::Kind::barsMode) {
        viewModel_->selectedTag.set(TWManualModeMenuPickerTag::barCount(count));
        viewModel_->menuLabel.set(Texts::manualPatternPatternLengthBars(count));
    } else {
        viewModel_->selectedTag.set(TWManualModeMenuPickerTag::stepCount(count));
        viewModel_->menuLabel.set(Texts::manualPatternPatternLengthSteps(count));
    }
}

void TWManualModeMenuPickerInteractor::select(const TWManualModeMenuPickerTag& tag) {
    // The write may make the host rebuild the page that owns this interactor.
    auto datasource = manualModeDatasource_;
    switch (tag.kind) {
    case TWManualModeMenuPickerTag::Kind::barCount: datasource->setBarsCount(tag.count); break;
    case TWManualModeMenuPickerTag::Kind::stepCount: datasource->setStepsCount(tag.count); break;
    // A tag of kind none carries no length, so nothing is written.
    case TWManualModeMenuPickerTag::Kind::none: break;
    }
}

} // namespace ZRTonewrightUI
