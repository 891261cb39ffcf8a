/*
 * Carries the data source's state to view models, either as a three-way enum or as a Bool on a
 * view model of the caller's choice. The interactors share one pattern: they register interest in
 * the enabled flag, and on a notification they read state() afresh and overwrite their target.
 * User actions go the other way, to the data source and on to the host, and never write the target
 * directly. Creating an interactor fills nothing in; the target keeps its initial value until the
 * first notification, so an interactor must be registered with a dispatcher that then announces
 * all values.
 */
#pragma once
// Whether manual mode is never used, off or on, for the manual page and for any Bool property
// that mirrors it. All of these follow only the host's announcement of the enabled flag.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWViewModelKeyPath.hpp"
#include "core/TWParameterIDs.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

// The view's counterpart of the data source's Kind, without the length payload that the prompt has
// no use for.
enum class TWManualModeState : std::uint8_t { disabledAndFirstUsage, disabled, enabled };

class TWManualModeEditorViewModel : public rx::ObservableObject {
public:
    TWManualModeEditorViewModel() = default;
    static std::shared_ptr<TWManualModeEditorViewModel> make() { return std::make_shared<TWManualModeEditorViewModel>(); }

    // Starts as first use, which is also what a default data source state says, until the first
    // refresh replaces it.
    rx::Published<TWManualModeState> manualModeState{this, TWManualModeState::disabledAndFirstUsage};
    // The prompt above the lanes; empty while manual mode is on.
    std::string promptText() const;
};

// Lets a view ask for manual mode without seeing the interactor's notification side.
class TWManualModeEditorInteractorActions {
public:
    virtual ~TWManualModeEditorInteractorActions() = default;
    virtual void enableManualMode() = 0;
};

class TWManualModeEditorInteractor : public TWParameterIDsReceiver, public TWManualModeEditorInteractorActions {
    // Only make() can name this type, so the public constructor that std::make_shared requires
    // cannot be used from elsewhere.
    struct Token {};

public:
    TWManualModeEditorInteractor(Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                                 std::shared_ptr<TWManualModeEditorViewModel> viewModel);
    static std::shared_ptr<TWManualModeEditorInteractor> make(
        std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
        std::shared_ptr<TWManualModeEditorViewModel> viewModel);

    void allValuesDidChange() override { refresh(); }
    // The ID is ignored: the receiver asked for a single parameter, and the answer depends on the
    // stored signature as well as on it.
    void valueDidChange(const std::string&) override { refresh(); }
    void enableManualMode() override;

private:
    void refresh();

    std::shared_ptr<TWManualModeEditorViewModel> viewModel_;
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
};

namespace TWManualModeStates {
inline bool isFirstUsage(const TWManualModeDatasourceState& state) {
    return state.kind == TWManualModeDatasourceState::Kind::firstUsage;
}
inline bool isEnabled(const TWManualModeDatasourceState& state) {
    return state.kind == TWManualModeDatasourceState::Kind::enabled;
}
// This one ID is enough for first use too. Each batch that enabling sends contains the flag, even
// when the flag was already on and only the first bar was still to be stored.
inline TWParameterIDSet enabledFlagOnly() {
    return {std::string(ZRTonewrightCore::TWParameterIDs::Common::manualModeEnabled)};
}
} // namespace TWManualModeStates

// Sets the property to whether this region has never used manual mode.
template <class VM>
class TWManualModeIsFirstUsageInteractor final : public TWParameterIDsReceiver {
    struct Token {};

public:
    // The key path names a Bool of VM, so the same class can drive any view model that has such a
    // property.
    TWManualModeIsFirstUsageInteractor(Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                                       std::shared_ptr<VM> viewModel, TWViewModelKeyPath<VM, bool> property)
        : TWParameterIDsReceiver(TWManualModeStates::enabledFlagOnly()),
          manualModeDatasource_(std::move(manualModeDatasource)), viewModel_(std::move(viewModel)),
          property_(std::move(property)) {}
    static std::shared_ptr<TWManualModeIsFirstUsageInteractor> make(
        std::shared_ptr<TWManualModeDatasource> manualModeDatasource, std::shared_ptr<VM> viewModel,
        TWViewModelKeyPath<VM, bool> property) {
        return std::make_shared<TWManualModeIsFirstUsageInteractor>(Token{}, std::move(manualModeDatasource),
                                                                    std::move(viewModel), std::move(property));
    }

    void allValuesDidChange() override { refresh(); }
    void valueDidChange(const std::string&) override { refresh(); }

private:
    // True whenever no signature is stored, even if the enabled flag is already on.
    void refresh() { property_.set(*viewModel_, TWManualModeStates::isFirstUsage(manualModeDatasource_->state())); }

    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
    // Shared ownership: the view model stays valid for each refresh as long as the interactor
    // lives.
    std::shared_ptr<VM> viewModel_;
    TWViewModelKeyPath<VM, bool> property_;
};

// Sets the property to whether manual mode is on, and switches it.
template <class VM>
class TWManualModeEnabledToggleInteractor final : public TWParameterIDsReceiver,
                                                  public TWGenericToggleInteractorActions {
    struct Token {};

public:
    // Listens and writes like the first-use interactor above; the difference is the question put
    // to the state and the added switch actions.
    TWManualModeEnabledToggleInteractor(Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                                        std::shared_ptr<VM> viewModel, TWViewModelKeyPath<VM, bool> property)
        : TWParameterIDsReceiver(TWManualModeStates::enabledFlagOnly()),
          manualModeDatasource_(std::move(manualModeDatasource)), viewModel_(std::move(viewModel)),
          property_(std::move(property)) {}
    static std::shared_ptr<TWManualModeEnabledToggleInteractor> make(
        std::shared_ptr<TWManualModeDatasource> manualModeDatasource, std::shared_ptr<VM> viewModel,
        TWViewModelKeyPath<VM, bool> property) {
        return std::make_shared<TWManualModeEnabledToggleInteractor>(Token{}, std::move(manualModeDatasource),
                                                                     std::move(viewModel), std::move(property));
    }

    void allValuesDidChange() override { refresh(); }
    void valueDidChange(const std::string&) override { refresh(); }

    // Each keeps the data source alive while the host announces, which may release this object.
    void switchOn() override {
        // The property is not set here. It follows when the announced flag leads to refresh(), so
        // a request without effect leaves the toggle as it was.
        auto datasource = manualModeDatasource_;
        datasource->enableManualMode();
    }
    void switchOff() override {
        auto datasource = manualModeDatasource_;
        // Clears only the flag. Length, signature and patterns stay with the host, so switching on
        // again brings them back and stores no new first bar.
        datasource->disableManualMode();
    }
    void toggle() override {
        auto datasource = manualModeDatasource_;
        // Decided from the host's current state and not from the property, which may lag behind
        // it. First use counts as not enabled, so a region whose flag is on but which lacks a
        // signature goes to enableManualMode() and gets its first bar once the host has a
        // signature.
        if (TWManualModeStates::isEnabled(datasource->state())) {
            datasource->disableManualMode();
        } else {
            datasource->enableManualMode();
        }
    }

private:
    // False in first use even when the stored flag is on, because the state's kind is then
    // firstUsage.
    void refresh() { property_.set(*viewModel_, TWManualModeStates::isEnabled(manualModeDatasource_->state())); }

    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
    std::shared_ptr<VM> viewModel_;
    TWViewModelKeyPath<VM, bool> property_;
};

} // namespace ZRTonewrightUI
