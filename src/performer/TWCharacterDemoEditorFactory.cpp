/*
 * Turns a player's parameter list into rows in three passes: read the host's descriptions, build a
 * view model and receiver for each, then register the receivers with the dispatcher. The kind of
 * description decides the control, and integers are split further by the size of their range. A
 * parameter that is missing or cannot be shown still gets a row, so row order and count match the
 * list.
 */
#include "performer/TWCharacterDemoEditorFactory.hpp"

#include <optional>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericButtonInteractor.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWValueTransformer.hpp"

namespace ZRTonewrightUI {

namespace {

using Property = ZRTonewrightCore::TWParameterProperty;
using SliderViewModel = TWGenericSliderViewModel<double>;
using SliderInteractor = TWGenericSliderInteractor<double>;

// The two halves of a row, built together because the receiver works on the very view model that
// the control shows.
struct Made {
    TWDemoParameterControl::ControlType control;
    std::shared_ptr<TWMessageReceiver> interactor;
};

// The null object receiver lets such a row be stored and registered like the others, with no null
// check in the constructor.
Made unsupported() {
    return {std::string(TWDemoParameterControl::unsupportedMark), std::make_shared<TWMessageReceiverNullObject>()};
}

Made slider(const std::shared_ptr<TonewrightUIDatasource>& datasource, const std::string& id, double value,
            double minimum, double maximum, double defaultValue) {
    auto viewModel = SliderViewModel::make(value, minimum, maximum, defaultValue);
    auto interactor = SliderInteractor::make(datasource, viewModel, id, TWValueTransformerIdentity<double>::makeDefault(),
                                             base::NumberFormatter::make());
    return {viewModel, interactor};
}

Made integerControl(const std::shared_ptr<TonewrightUIDatasource>& datasource, const std::string& id,
                    const Property::Integer& range) {
    // An inverted range has no values to offer.
    if (range.maximum < range.minimum) return unsupported();
    // The span in unsigned arithmetic: maximum - minimum overflows a signed 64-bit integer for wide ranges.
    const std::uint64_t span = static_cast<std::uint64_t>(range.maximum) - static_cast<std::uint64_t>(range.minimum);
    // The span is one less than the number of values: 0 to 10 gives 10 and a picker with 11
    // segments, 0 to 11 gives 11 and a slider. Comparing the span avoids adding one, which would
    // wrap to zero for the full 64-bit range.
    if (span >= TWDemoParameterControl::maximumPickerValues) {
        return slider(datasource, id, static_cast<double>(range.minimum), static_cast<double>(range.minimum),
                      static_cast<double>(range.maximum), static_cast<double>(range.defaultValue));
    }
    std::vector<TWSegmentedControlItem> items;
    for (std::int64_t value = range.minimum;; ++value) {
        items.push_back({std::to_string(value), std::nullopt, "", ""});
        // Leaving before the increment keeps value from overflowing when the maximum is the
        // largest 64-bit integer. A range with equal ends yields one item.
        if (value == range.maximum) break;
    }
    auto viewModel = TWGenericSegmentedControlViewModel::make(std::move(items));
    // Segments count from zero, so the offset ties them to the range: with 3 to 7, segment 0
    // stands for 3 and segment 4 for 7.
    auto interactor = TWGenericSegmentedControlInteractor::make(
        datasource, viewModel, std::make_shared<const TWValueTransformerOffset<std::int64_t>>(range.minimum), id);
    return {viewModel, interactor};
}

Made makeControl(const std::shared_ptr<TonewrightUIDatasource>& datasource, const std::string& id,
                 const std::optional<Property>& description) {
    if (!description) return unsupported();
    if (const auto* text = description->string()) {
        auto viewModel = TWDemoStringParameterViewModel::make();
        viewModel->value.set(text->value);
        return {viewModel, TWDemoStringParameterInteractor::make(datasource, viewModel, id)};
    }
    if (const auto* range = description->integer()) return integerControl(datasource, id, *range);
    if (const auto* range = description->real()) {
        // A real parameter starts at the description's own start value, whereas the wide integer
        // slider starts at its minimum.
        return slider(datasource, id, range->start, range->minimum, range->maximum, range->defaultValue);
    }
    if (description->isBoolean()) {
        auto viewModel = TWButtonViewModel::make();
        return {viewModel, TWGenericButtonInteractor::make(datasource, viewModel, id)};
    }
    return unsupported();
}

} // namespace

TWCharacterDemoEditorFactory::TWCharacterDemoEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                           std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                           TWCharacterDemoParameters parameters)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)) {
    // The constructor's pointer parameters have been moved from by now, so the body must use the
    // members.
    const auto& list = demoParameterList(parameters);
    // Every description is read before any control is made.
    std::vector<std::optional<Property>> descriptions;
    descriptions.reserve(list.size());
    for (const auto& entry : list) descriptions.push_back(datasource_->parameterProperty(entry.first));
    parameterControls_.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto& [id, label] = list[index];
        // Index pairs each entry with its description, which holds because the first loop pushed
        // exactly one per entry, empty ones included.
        auto made = makeControl(datasource_, id, descriptions[index]);
        parameterControls_.push_back({id, label, std::move(made.control), std::move(made.interactor)});
    }
    // The rows hold the owning pointers, so they are filled before the dispatcher gets its weak
    // references.
    for (const auto& control : parameterControls_) dispatcher_->register_(control.interactor);
}

std::shared_ptr<TWCharacterDemoEditorFactory> TWCharacterDemoEditorFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    TWCharacterDemoParameters parameters) {
    return std::make_shared<TWCharacterDemoEditorFactory>(std::move(datasource), std::move(dispatcher), parameters);
}

} // namespace ZRTonewrightUI
