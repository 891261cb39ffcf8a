/*
 * Carries an integer parameter to a menu's view model and a pick back to the host. Host messages
 * read the parameter, convert it with the transformer's forward and publish the resulting position
 * and texts; select goes the other way through inverse. The picker looks its selection up in a
 * cached copy of the entries, which is filled only by an all-values message, so one has to arrive
 * before a selection can show. The dynamic variant has fixed labels and never writes to the host.
 */
#include "binding/TWMenuPickerInteractor.hpp"

#include "binding/TWValueReading.hpp"
#include "binding/TWValueTransformerParameterOffset.hpp"
#include "vistaform/SafeSubscript.hpp"

namespace ZRTonewrightUI {

// transformer_ is later called without a null check, which is why the argument passes through
// orIdentity first.
TWMenuPickerInteractor::TWMenuPickerInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                               std::shared_ptr<TWMenuPickerViewModel> viewModel,
                                               std::string parameterID,
                                               TWValueTransformerRef<std::int64_t> transformer,
                                               ItemsProvider itemsProvider)
    : TWParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
      parameterID_(std::move(parameterID)), itemsProvider_(std::move(itemsProvider)),
      transformer_(orIdentity(std::move(transformer))) {}

std::shared_ptr<TWMenuPickerInteractor> TWMenuPickerInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMenuPickerViewModel> viewModel,
    std::string parameterID, TWValueTransformerRef<std::int64_t> transformer, ItemsProvider itemsProvider) {
    return std::make_shared<TWMenuPickerInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                    std::move(parameterID), std::move(transformer),
                                                    std::move(itemsProvider));
}

std::shared_ptr<TWMenuPickerInteractor> TWMenuPickerInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMenuPickerViewModel> viewModel,
    std::string parameterID, ItemsProvider itemsProvider) {
    // Built before the next statement, which moves datasource and parameterID away; here both are
    // still intact and are only copied.
    auto transformer = std::make_shared<const TWValueTransformerParameterOffsetInt>(datasource, parameterID);
    return make(std::move(datasource), std::move(viewModel), std::move(parameterID), std::move(transformer),
                std::move(itemsProvider));
}

void TWMenuPickerInteractor::allValuesDidChange() {
    // Entries first: the selection is looked up in cachedItems_, so the reverse order would take
    // its label from the previous entries.
    reloadItems();
    refreshSelection();
}

void TWMenuPickerInteractor::valueDidChange(const std::string&) { refreshSelection(); }

void TWMenuPickerInteractor::select(std::int64_t index) {
    // The view model is not touched here; the selection moves when the host reports the change.
    // With positions counted from a minimum of 2, picking position 1 writes 3, and forward turns 3
    // back into 1.
    datasource_->setValue(base::AnyValue(transformer_->inverse(index)), parameterID_);
}

void TWMenuPickerInteractor::reloadItems() {
    // A missing provider gives an empty menu instead of a throwing call.
    cachedItems_ = itemsProvider_ ? itemsProvider_() : std::vector<TWMenuPickerItem>{};
    std::vector<TWMenuPickerViewModelItem> items;
    items.reserve(cachedItems_.size());
    // The view's entries carry no shortLabel; it stays in cachedItems_, where refreshSelection
    // finds it.
    for (const auto& item : cachedItems_) items.push_back({item.label, item.hintcardIdentifier});
    viewModel_->items.set(std::move(items));
}

void TWMenuPickerInteractor::refreshSelection() {
    auto value = readAs<std::int64_t>(datasource_->value(parameterID_));
    // An absent or non-integer value leaves the last selection standing, unlike a position without
    // an entry, which clears it below.
    if (!value) return;
    const std::int64_t index = transformer_->forward(*value);
    if (auto item = ZRVistaformControls::safe(cachedItems_, index)) {
        viewModel_->selectedIndex.set(index);
        // value_or tests presence only, so a shortLabel that is present but empty is still shown
        // in place of the label.
        viewModel_->selectedItemLabel.set(item->shortLabel.value_or(item->label));
    } else {
        // With three entries, position 3 ends up here: index and label are cleared together so
        // that no stale text remains.
        viewModel_->selectedIndex.set(std::nullopt);
        viewModel_->selectedItemLabel.set(std::string());
    }
}

TWDynamicMenuPickerInteractor::TWDynamicMenuPickerInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                             std::shared_ptr<TWDynamicMenuViewModel> viewModel,
                                                             std::string parameterID,
                                                             TWValueTransformerRef<std::int64_t> transformer,
                                                             std::vector<Label> labels)
    : TWParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
      parameterID_(std::move(parameterID)), transformer_(orIdentity(std::move(transformer))),
      labels_(std::move(labels)) {}

std::shared_ptr<TWDynamicMenuPickerInteractor> TWDynamicMenuPickerInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWDynamicMenuViewModel> viewModel,
    std::string parameterID, TWValueTransformerRef<std::int64_t> transformer, std::vector<Label> labels) {
    return std::make_shared<TWDynamicMenuPickerInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                           std::move(parameterID), std::move(transformer),
                                                           std::move(labels));
}

void TWDynamicMenuPickerInteractor::refresh() {
    auto value = readAs<std::int64_t>(datasource_->value(parameterID_));
    if (!value) return;
    const std::int64_t index = transformer_->forward(*value);
    // Published before the lookup and regardless of its result: with two labels and position 5,
    // selectedIndex becomes 5 while the title and hintcardID keep their earlier texts.
    viewModel_->selectedIndex.set(index);
    if (auto entry = ZRVistaformControls::safe(labels_, index)) {
        viewModel_->label.set(entry->label);
        viewModel_->hintcardID.set(entry->hintcardID);
    }
}

} // namespace ZRTonewrightUI
