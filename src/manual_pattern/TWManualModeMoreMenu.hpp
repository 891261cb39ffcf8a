#pragma once
// The manual page's copy, paste and reset commands. The clipboard and the edits are the host's:
// the presenter names the command and, for a page command, the steps the selected page covers;
// the paste entries follow what the host says it can paste.

#include <memory>
#include <vector>

#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "manual_pattern/TWManualModePageOverview.hpp"
#include "rx/Cancellable.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

class TWManualModeMoreMenuActions {
public:
    virtual ~TWManualModeMoreMenuActions() = default;
    virtual void copyPattern() = 0;
    virtual void pastePattern() = 0;
    virtual void copyPage() = 0;
    virtual void pastePage() = 0;
    virtual void reset() = 0;
};

class TWManualModeMoreMenuPresenterProtocol {
public:
    virtual ~TWManualModeMoreMenuPresenterProtocol() = default;
    virtual void update() = 0;
};

class TWManualModeMoreMenuViewModel : public rx::ObservableObject {
public:
    TWManualModeMoreMenuViewModel() = default;
    static std::shared_ptr<TWManualModeMoreMenuViewModel> make() { return std::make_shared<TWManualModeMoreMenuViewModel>(); }

    rx::Published<bool> canPastePattern{this, false};
    rx::Published<bool> canPastePage{this, false};
};

class TWManualModeMoreMenuPresenter : public TWManualModeMoreMenuActions, public TWManualModeMoreMenuPresenterProtocol {
public:
    TWManualModeMoreMenuPresenter(std::shared_ptr<TWManualModeMoreMenuViewModel> viewModel,
                                  std::shared_ptr<TWManualModePageOverviewViewModel> pageOverviewViewModel,
                                  std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider,
                                  std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource);

    void copyPattern() override;
    void pastePattern() override;
    // Both act on the selected page as the display configuration has it now; nothing happens for a
    // selected page it does not have.
    void copyPage() override;
    void pastePage() override;
    void reset() override;
    void update() override;

private:
    std::optional<TWManualModeDisplayConfiguration::Page> selectedPage() const;

    std::shared_ptr<TWManualModeMoreMenuViewModel> viewModel_;
    std::shared_ptr<TWManualModePageOverviewViewModel> pageOverviewViewModel_;
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider_;
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource_;
};

// Tells the presenter to re-read the paste flags whenever the host's clipboard changes.
class TWManualModeMoreMenuInteractor {
    struct Token {};

public:
    TWManualModeMoreMenuInteractor(Token, std::shared_ptr<TWManualModeMoreMenuPresenterProtocol> presenter,
                                   std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource);
    // Subscribes once the object is shared.
    static std::shared_ptr<TWManualModeMoreMenuInteractor> make(
        std::shared_ptr<TWManualModeMoreMenuPresenterProtocol> presenter,
        std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource);
    virtual ~TWManualModeMoreMenuInteractor() = default;

    virtual void update();

private:
    std::shared_ptr<TWManualModeMoreMenuPresenterProtocol> presenter_;
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource_;
    std::vector<rx::AnyCancellable> subscriptions_;
};

} // namespace ZRTonewrightUI
