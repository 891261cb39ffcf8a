#pragma once
// The bar over the lanes: the length menu, one thumbnail per page and the more menu while manual
// mode is on, a prompt while it is off. The selected page is the one the lanes and page commands use.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binding/TWParameterIDsReceiver.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "manual_pattern/TWManualModeLane.hpp"
#include "rx/Published.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWManualModePageOverviewViewModel : public rx::ObservableObject {
public:
    TWManualModePageOverviewViewModel() = default;
    static std::shared_ptr<TWManualModePageOverviewViewModel> make() {
        return std::make_shared<TWManualModePageOverviewViewModel>();
    }

    // 0 when the pattern has fewer than two pages.
    rx::Published<std::int64_t> numberOfPages{this, 0};
    rx::Published<std::int64_t> selectedPage{this, 0};
};

class TWManualModePageOverviewActions {
public:
    virtual ~TWManualModePageOverviewActions() = default;
    virtual void selectPage(std::int64_t page) = 0;
};

// Listens to no single parameter: only all-values messages refresh it.
class TWManualModePageOverviewInteractor : public TWWritableParameterIDsReceiver, public TWManualModePageOverviewActions {
    struct Token {};

public:
    TWManualModePageOverviewInteractor(Token, std::shared_ptr<TWManualModePageOverviewViewModel> viewModel,
                                       std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider);
    static std::shared_ptr<TWManualModePageOverviewInteractor> make(
        std::shared_ptr<TWManualModePageOverviewViewModel> viewModel,
        std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider);

    // Readers of the selection handle a page that does not exist themselves.
    void selectPage(std::int64_t page) override;
    virtual void refresh();
    void valueDidChange(const std::string&) override {}
    void allValuesDidChange() override { refresh(); }

private:
    std::shared_ptr<TWManualModePageOverviewViewModel> viewModel_;
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider_;
};

// One lane of a thumbnail, drawn from the lane's own view model.
struct TWManualModeOverviewLaneView {
    std::shared_ptr<TWManualModeLaneViewModel> viewModel;
    ui::View body(ui::Context& ctx) const;
};

// One thumbnail: its lanes, top to bottom.
struct TWManualModePageOverviewView {
    std::vector<TWManualModeOverviewLaneView> laneViews;
    ui::View body(ui::Context& ctx) const;
};

struct TWManualModePagesOverviewView {
    std::shared_ptr<TWManualModePageOverviewViewModel> viewModel;
    std::shared_ptr<TWManualModePageOverviewActions> controller;
    ui::View patternLengthPickerView;
    std::vector<TWManualModePageOverviewView> pageOverviewViews;
    ui::View moreMenu;
    ui::View body(ui::Context& ctx) const;
};

struct TWManualModePromptView {
    std::shared_ptr<TWManualModeEditorViewModel> viewModel;
    ui::View body(ui::Context& ctx) const;
};

struct TWManualModeEnableManualModePromptView {
    ui::View body(ui::Context& ctx) const;
};

// The prompt while manual mode is off, the pages bar while it is on.
struct TWManualModePageOverviewContainerView {
    std::shared_ptr<TWManualModeEditorViewModel> editorViewModel;
    std::shared_ptr<TWManualModePageOverviewViewModel> viewModel;
    ui::View pagesOverviewView;
    ui::View promptView;
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
