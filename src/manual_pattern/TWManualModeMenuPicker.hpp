/*
 * Carries a length choice between the menu and the host as a tag, and holds what the menu shows.
 * The view model publishes the rows, the step groups, the marked tag and the closed menu's title.
 * A pick comes in through the actions interface, while parameter messages come in through the
 * receiver interface. The view depends on the actions interface and the view model, not on the
 * interactor class.
 */
#pragma once
// The pattern length menu: bar counts up to what the host's signature allows, and 1 to 64 steps
// in four submenus. A choice goes to the host; the mark follows what the host reports back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TWParameterIDsReceiver.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

struct TWManualModeMenuPickerTag {
    enum class Kind : std::uint8_t { barCount, stepCount, none };
    // These defaults are what none() returns, so a value-initialised tag already means "no
    // choice".
    Kind kind = Kind::none;
    std::int64_t count = 0;

    static TWManualModeMenuPickerTag barCount(std::int64_t n) { return {Kind::barCount, n}; }
    static TWManualModeMenuPickerTag stepCount(std::int64_t n) { return {Kind::stepCount, n}; }
    static TWManualModeMenuPickerTag none() { return {}; }
    // Two none tags match whatever their counts hold. Otherwise kind and count must both agree:
    // barCount(4) and stepCount(4) are different choices.
    friend bool operator==(const TWManualModeMenuPickerTag& a, const TWManualModeMenuPickerTag& b) {
        return a.kind == b.kind && (a.kind == Kind::none || a.count == b.count);
    }
};

// The tag is what a pick hands to select; the item carries what the row displays.
struct TWManualModeMenuPickerViewItem {
    TWManualModeMenuPickerTag tag;
    TWMenuPickerViewModelItem item;
    friend bool operator==(const TWManualModeMenuPickerViewItem&, const TWManualModeMenuPickerViewItem&) = default;
};

struct TWManualModeMenuPickerStepGroup {
    std::string label;
    std::vector<TWManualModeMenuPickerViewItem> stepItems;
    friend bool operator==(const TWManualModeMenuPickerStepGroup&, const TWManualModeMenuPickerStepGroup&) = default;
};

class TWManualModeMenuPickerViewModel : public rx::ObservableObject {
public:
    TWManualModeMenuPickerViewModel() = default;
    static std::shared_ptr<TWManualModeMenuPickerViewModel> make() { return std::make_shared<TWManualModeMenuPickerViewModel>(); }

    // Starts at none, which equals no bar or step tag, so no such row is checked until a selection
    // is set.
    rx::Published<TWManualModeMenuPickerTag> selectedTag{this, TWManualModeMenuPickerTag::none()};
    rx::Published<std::vector<TWManualModeMenuPickerViewItem>> barItems{this, {}};
    rx::Published<std::vector<TWManualModeMenuPickerStepGroup>> stepGroups{this, {}};
    rx::Published<std::string> menuLabel{this, {}};
};

class TWManualModeMenuPickerInteractorActions {
public:
    virtual ~TWManualModeMenuPickerInteractorActions() = default;
    virtual void select(const TWManualModeMenuPickerTag& tag) = 0;
};

class TWManualModeMenuPickerInteractor : public TWParameterIDsReceiver, public TWManualModeMenuPickerInteractorActions {
    // The private name steers callers to make, while the constructor stays public because
    // std::make_shared needs that.
    struct Token {};

public:
    TWManualModeMenuPickerInteractor(
        Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
        std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel,
        std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider);
    static std::shared_ptr<TWManualModeMenuPickerInteractor> make(
        std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
        std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel,
        std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider);

    virtual void refresh();
    void select(const TWManualModeMenuPickerTag& tag) override;
    virtual void updateSelection();
    virtual void makeBarItems();
    virtual void makeStepGroups();
    // The ID is ignored: whichever parameter changed, the selection is brought up to date without
    // asking for a full refresh.
    void valueDidChange(const std::string&) override { updateSelection(); }
    void allValuesDidChange() override { refresh(); }

private:
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
    std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel_;
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider_;
};

} // namespace ZRTonewrightUI
