#pragma once
// A row of segments selecting the value of one integer parameter. The view calls action with the
// picked position and never changes selectedIndex itself; the interactor writes the parameter and
// the selection follows the host.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWSegmentedControlItem.hpp"
#include "binding/TWValueTransformer.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

class TWGenericSegmentedControlViewModel : public rx::ObservableObject {
public:
    explicit TWGenericSegmentedControlViewModel(std::vector<TWSegmentedControlItem> items)
        : items(this, std::move(items)) {}
    static std::shared_ptr<TWGenericSegmentedControlViewModel> make(std::vector<TWSegmentedControlItem> items) {
        return std::make_shared<TWGenericSegmentedControlViewModel>(std::move(items));
    }

    rx::Published<std::int64_t> selectedIndex{this, 0};
    rx::Published<std::vector<TWSegmentedControlItem>> items;
    std::function<void(std::int64_t)> action = [](std::int64_t) {};
};

// The action exists from the first all-values message on. A value that is absent or not an
// integer keeps the selection; a position outside the items is stored unchecked.
class TWGenericSegmentedControlInteractor : public TWWritableParameterIDsReceiver,
                                            public std::enable_shared_from_this<TWGenericSegmentedControlInteractor> {
    struct Token {};

public:
    TWGenericSegmentedControlInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                        std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel,
                                        TWValueTransformerRef<std::int64_t> transformer, std::string parameterID);
    static std::shared_ptr<TWGenericSegmentedControlInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel, TWValueTransformerRef<std::int64_t> transformer,
        std::string parameterID);

    void allValuesDidChange() override { installAction(); }
    // Replaces the view model's action, then refreshes.
    virtual void installAction();
    void valueDidChange(const std::string& parameterID) override;
    virtual void refresh();

    const std::shared_ptr<TWGenericSegmentedControlViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel_;
    TWValueTransformerRef<std::int64_t> transformer_;
    std::string parameterID_;
};

} // namespace ZRTonewrightUI
