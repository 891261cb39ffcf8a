#pragma once
// Menus bound to one integer parameter. The entries come from a provider, asked again on every
// all-values message; the selection follows the parameter through an integer transformer whose
// forward conversion gives the entry position. A pick writes one setValue and changes nothing else.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWValueTransformer.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

class TWMenuPickerInteractorActions {
public:
    virtual ~TWMenuPickerInteractorActions() = default;
    // The user picked the entry at this position.
    virtual void select(std::int64_t index) = 0;
};

class TWMenuPickerInteractor final : public TWParameterIDsReceiver, public TWMenuPickerInteractorActions {
    struct Token {};

public:
    using ItemsProvider = std::function<std::vector<TWMenuPickerItem>()>;

    TWMenuPickerInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                           std::shared_ptr<TWMenuPickerViewModel> viewModel, std::string parameterID,
                           TWValueTransformerRef<std::int64_t> transformer, ItemsProvider itemsProvider);

    static std::shared_ptr<TWMenuPickerInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                        std::shared_ptr<TWMenuPickerViewModel> viewModel,
                                                        std::string parameterID,
                                                        TWValueTransformerRef<std::int64_t> transformer,
                                                        ItemsProvider itemsProvider);
    // Positions count from the parameter's declared integer minimum.
    static std::shared_ptr<TWMenuPickerInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                        std::shared_ptr<TWMenuPickerViewModel> viewModel,
                                                        std::string parameterID, ItemsProvider itemsProvider);

    void allValuesDidChange() override;
    void valueDidChange(const std::string& parameterID) override;
    // No range check: the host decides what it stores.
    void select(std::int64_t index) override;

    const std::shared_ptr<TWMenuPickerViewModel>& viewModel() const { return viewModel_; }

private:
    void reloadItems();
    void refreshSelection();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMenuPickerViewModel> viewModel_;
    std::string parameterID_;
    ItemsProvider itemsProvider_;
    std::vector<TWMenuPickerItem> cachedItems_;
    TWValueTransformerRef<std::int64_t> transformer_;
};

// Read-only: titles a menu by the parameter's position in labels.
class TWDynamicMenuPickerInteractor final : public TWParameterIDsReceiver {
    struct Token {};

public:
    struct Label {
        std::string label;
        std::string hintcardID;
    };

    TWDynamicMenuPickerInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                  std::shared_ptr<TWDynamicMenuViewModel> viewModel, std::string parameterID,
                                  TWValueTransformerRef<std::int64_t> transformer, std::vector<Label> labels);
    static std::shared_ptr<TWDynamicMenuPickerInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                               std::shared_ptr<TWDynamicMenuViewModel> viewModel,
                                                               std::string parameterID,
                                                               TWValueTransformerRef<std::int64_t> transformer,
                                                               std::vector<Label> labels);

    void valueDidChange(const std::string&) override { refresh(); }
    void allValuesDidChange() override { refresh(); }

private:
    void refresh();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWDynamicMenuViewModel> viewModel_;
    std::string parameterID_;
    TWValueTransformerRef<std::int64_t> transformer_;
    std::vector<Label> labels_;
};

} // namespace ZRTonewrightUI
