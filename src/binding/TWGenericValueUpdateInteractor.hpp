/*
 * Two receivers turn a host message into one property write through a key path. The first reads a
 * single parameter from the datasource; the second calls a function and so holds no datasource.
 * Neither looks at the identifier a message names, since both kinds of message lead to the same
 * recomputation. Neither writes at construction, so the property keeps its earlier content until
 * the first message arrives.
 */
#pragma once
// Read-only receivers that keep one property of a view model in step with the host. The property
// is written on every message, also when the value is unchanged.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWValueReading.hpp"
#include "binding/TWViewModelKeyPath.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

// Copies one parameter; defaultValue when the parameter gives no V.
template <class VM, class V>
class TWGenericValueUpdateInteractor final : public TWParameterIDsReceiver {
    // Private, so outside code cannot name it, while the constructor stays public because
    // make_shared has to reach it.
    struct Token {};

public:
    // The base is initialised first and copies parameterID; only then is the string moved into
    // parameterID_.
    TWGenericValueUpdateInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                   std::shared_ptr<VM> viewModel, TWViewModelKeyPath<VM, V> keyPath,
                                   std::string parameterID, V defaultValue)
        : TWParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
          keyPath_(std::move(keyPath)), parameterID_(std::move(parameterID)), defaultValue_(std::move(defaultValue)) {}

    static std::shared_ptr<TWGenericValueUpdateInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                std::shared_ptr<VM> viewModel,
                                                                TWViewModelKeyPath<VM, V> keyPath,
                                                                std::string parameterID, V defaultValue) {
        return std::make_shared<TWGenericValueUpdateInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                                std::move(keyPath), std::move(parameterID),
                                                                std::move(defaultValue));
    }

    void valueDidChange(const std::string&) override { update(); }
    void allValuesDidChange() override { update(); }

private:
    void update() {
        // The default replaces an unreadable value instead of leaving the old one: with V = bool
        // and default false, a property showing true drops to false once the parameter no longer
        // reads as a Bool. Both pointers are dereferenced unchecked, so make needs non-null ones.
        keyPath_.set(*viewModel_, readAs<V>(datasource_->value(parameterID_)).value_or(defaultValue_));
    }

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    // Shared ownership: the view model lives at least as long as this interactor.
    std::shared_ptr<VM> viewModel_;
    TWViewModelKeyPath<VM, V> keyPath_;
    std::string parameterID_;
    V defaultValue_;
};

// Sets the property to what the provider computes; the provider captures what it reads.
template <class V, class VM>
class TWGenericUpdateProviderInteractor final : public TWParameterIDsReceiver {
    struct Token {};

public:
    TWGenericUpdateProviderInteractor(Token, std::shared_ptr<VM> viewModel, TWViewModelKeyPath<VM, V> keyPath,
                                      std::function<V()> provider, TWParameterIDSet supportedValueDidChangeParameterIDs)
        : TWParameterIDsReceiver(std::move(supportedValueDidChangeParameterIDs)), viewModel_(std::move(viewModel)),
          keyPath_(std::move(keyPath)), provider_(std::move(provider)) {}

    // With no identifiers only all-values messages reach it.
    static std::shared_ptr<TWGenericUpdateProviderInteractor> make(
        std::shared_ptr<VM> viewModel, TWViewModelKeyPath<VM, V> keyPath, std::function<V()> provider,
        TWParameterIDSet supportedValueDidChangeParameterIDs = {}) {
        return std::make_shared<TWGenericUpdateProviderInteractor>(Token{}, std::move(viewModel), std::move(keyPath),
                                                                   std::move(provider),
                                                                   std::move(supportedValueDidChangeParameterIDs));
    }

    void valueDidChange(const std::string&) override { update(); }
    void allValuesDidChange() override { update(); }

private:
    void update() {
        // Calling an empty std::function would throw, so without a provider the property is left
        // as it was.
        if (provider_) keyPath_.set(*viewModel_, provider_());
    }

    std::shared_ptr<VM> viewModel_;
    TWViewModelKeyPath<VM, V> keyPath_;
    // Kept for the interactor's whole life and run on each message: what it captures by reference
    // must outlive the interactor, and capturing a shared_ptr to the interactor itself would keep
    // both alive for good.
    std::function<V()> provider_;
};

} // namespace ZRTonewrightUI
