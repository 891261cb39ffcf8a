/*
 * Converts between the host's parameter value and a variation number counted from 1, and turns
 * that number into what the picker draws. Change notices reach the interactors, which ask the
 * configuration for the current parameter and minimum on each call, read the datasource and tell a
 * presenter; the presenters then fill the view models. When a needed piece is absent the
 * interactors return early and the last shown state stays. Choosing a variation writes only to the
 * datasource, so the display follows when a change notice arrives.
 */
#include "performer/TWVariationSelection.hpp"

#include "binding/TWValueReading.hpp"
#include "performer/TWVariationNumbers.hpp"

namespace ZRTonewrightUI {

// The base class is initialised before the members, so the trigger IDs are read from the
// configuration before it is moved into its field.
TWGenericVariationSliderInteractor::TWGenericVariationSliderInteractor(
    Token, TWVariation::InteractorConfiguration configuration, std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWVariationSliderInteractorCallback> presenter)
    : TWParameterIDsReceiver(configuration.allTriggerParameterIDs()), configuration_(std::move(configuration)),
      datasource_(std::move(datasource)), presenter_(std::move(presenter)) {}

std::shared_ptr<TWGenericVariationSliderInteractor> TWGenericVariationSliderInteractor::make(
    TWVariation::InteractorConfiguration configuration, std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWVariationSliderInteractorCallback> presenter) {
    return std::make_shared<TWGenericVariationSliderInteractor>(Token{}, std::move(configuration), std::move(datasource),
                                                                std::move(presenter));
}

// The slider set is tested first because its update also refreshes the value; an ID in both sets
// is thus handled once, and an ID in neither does nothing.
void TWGenericVariationSliderInteractor::valueDidChange(const std::string& parameterID) {
    if (configuration_.parameterIDsThatTriggerUpdateSlider.contains(parameterID)) {
        updateSlider();
    } else if (configuration_.parameterIDsThatTriggerUpdateSliderValue.contains(parameterID)) {
        updateValue();
    }
}

// Here the number of variations may have changed too, so the rows are rebuilt along with the
// value.
void TWGenericVariationSliderInteractor::allValuesDidChange() { updateSlider(); }

// Only passes the bracket on to the datasource. selectVariation opens none itself, so a caller
// that wants the write inside an edit must call begin and end around it.
void TWGenericVariationSliderInteractor::beginEditing() { datasource_->startEditing(); }
void TWGenericVariationSliderInteractor::endEditing() { datasource_->endEditing(); }

// Writes nothing unless the parameter, its minimum and the converted value are all available. The
// presenter is not told, which keeps the highlight tied to what the host reports.
void TWGenericVariationSliderInteractor::selectVariation(std::int64_t n) {
    const auto parameterID = configuration_.currentParameterIDStrategy();
    if (!parameterID) return;
    const auto minimum = configuration_.minVariationValueStrategy();
    if (!minimum) return;
    const auto value = TWVariationNumbers::parameterValue(*minimum, n);
    if (!value) return;
    datasource_->setValue(base::AnyValue(static_cast<double>(*value)), *parameterID);
}

// The range goes first so that the rows exist before one of them is selected. The lower bound is
// 1, so the count serves directly as the upper bound: 4 variations give rows 1 to 4, and 0 gives
// an empty list.
void TWGenericVariationSliderInteractor::updateSlider() {
    presenter_->sliderRangeDidChange(sliderMinValue, configuration_.maxVariationCountStrategy());
    updateValue();
}

// Any missing or unreadable piece ends the update before the presenter is called, so the previous
// selection stays rather than being cleared.
void TWGenericVariationSliderInteractor::updateValue() {
    const auto parameterID = configuration_.currentParameterIDStrategy();
    if (!parameterID) return;
    const auto v = readAs<double>(datasource_->value(*parameterID));
    if (!v) return;
    const auto minimum = configuration_.minVariationValueStrategy();
    if (!minimum) return;
    const auto n = TWVariationNumbers::popoverNumber(*v, *minimum, configuration_.maxVariationCountStrategy());
    if (!n) return;
    presenter_->sliderValueDidChange(*n);
}

namespace TWVariation {

PickerButtonInteractor::PickerButtonInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                               std::shared_ptr<TWVariationPickerButtonInteractorCallback> presenter,
                                               InteractorConfiguration configuration)
    : TWParameterIDsReceiver(configuration.allTriggerParameterIDs()), datasource_(std::move(datasource)),
      presenter_(std::move(presenter)), configuration_(std::move(configuration)) {}

std::shared_ptr<PickerButtonInteractor> PickerButtonInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWVariationPickerButtonInteractorCallback> presenter, InteractorConfiguration configuration) {
    return std::make_shared<PickerButtonInteractor>(Token{}, std::move(datasource), std::move(presenter),
                                                    std::move(configuration));
}

// The ID is not examined: each notice leads to the same full read.
void PickerButtonInteractor::valueDidChange(const std::string&) { refresh(); }
void PickerButtonInteractor::allValuesDidChange() { refresh(); }

// Reads the value as an integer and, unlike the popover's interactor, passes no variation count to
// the conversion, so the number is not limited by the count here. The presenter deals with numbers
// that have no pattern.
void PickerButtonInteractor::refresh() {
    const auto parameterID = configuration_.currentParameterIDStrategy();
    if (!parameterID) return;
    const auto v = readAs<std::int64_t>(datasource_->value(*parameterID));
    if (!v) return;
    const auto minimum = configuration_.minVariationValueStrategy();
    if (!minimum) return;
    presenter_->selectedVariationDidChange(TWVariationNumbers::buttonNumber(*v, *minimum));
}

PickerButtonPresenter::PickerButtonPresenter(std::shared_ptr<LabelGlyphViewModel> labelViewModel,
                                             std::shared_ptr<PatternViewModel> patternViewModel,
                                             std::shared_ptr<const TWVariationPatternProvider> patternProvider)
    : labelViewModel_(std::move(labelViewModel)), patternViewModel_(std::move(patternViewModel)),
      patternProvider_(std::move(patternProvider)) {}

std::shared_ptr<PickerButtonPresenter> PickerButtonPresenter::make(
    std::shared_ptr<LabelGlyphViewModel> labelViewModel, std::shared_ptr<PatternViewModel> patternViewModel,
    std::shared_ptr<const TWVariationPatternProvider> patternProvider) {
    return std::make_shared<PickerButtonPresenter>(std::move(labelViewModel), std::move(patternViewModel),
                                                   std::move(patternProvider));
}

// Numbers below 1 are shown as 1. A number past the last pattern keeps its text but gets an empty
// grid: with 4 patterns, n = 5 shows "5", and index 4 is out of range.
void PickerButtonPresenter::selectedVariationDidChange(std::int64_t n) {
    const std::int64_t k = n < startIndex ? startIndex : n;
    const auto text = std::to_string(k);
    labelViewModel_->glyph.set(text);
    labelViewModel_->label.set(text);
    const auto patterns = patternProvider_->variationPatterns();
    // k is at least startIndex, so the difference cannot be negative and the unsigned cast keeps
    // its value.
    const auto index = static_cast<std::uint64_t>(k - startIndex);
    patternViewModel_->variationPattern.set(index < patterns.size() ? patterns[index] : std::vector<std::string>{});
}

void PickerButtonPresenter::laneEnabledStateDidChange(const std::vector<bool>& states) {
    patternViewModel_->laneEnabledState.set(states);
}

PickerPopoverPresenter::PickerPopoverPresenter(std::shared_ptr<PickerPopoverVariationsViewModel> viewModel,
                                               std::shared_ptr<const TWVariationPatternProvider> patternProvider)
    : viewModel_(std::move(viewModel)), patternProvider_(std::move(patternProvider)) {}

std::shared_ptr<PickerPopoverPresenter> PickerPopoverPresenter::make(
    std::shared_ptr<PickerPopoverVariationsViewModel> viewModel,
    std::shared_ptr<const TWVariationPatternProvider> patternProvider) {
    return std::make_shared<PickerPopoverPresenter>(std::move(viewModel), std::move(patternProvider));
}

// Rows are numbered from the range while patterns are taken by position: 1 to 3 gives "1.circle"
// to "3.circle" with patterns 0 to 2. A row without a pattern is kept with an empty one, and a
// reversed range publishes an empty list.
void PickerPopoverPresenter::sliderRangeDidChange(std::int64_t lower, std::int64_t upper) {
    std::vector<PickerPopoverVariationElement> rows;
    if (lower <= upper) {
        const auto patterns = patternProvider_->variationPatterns();
        std::size_t position = 0;
        for (std::int64_t i = lower;; ++i, ++position) {
            rows.push_back({std::to_string(i) + ".circle",
                            position < patterns.size() ? patterns[position] : std::vector<std::string>{}});
            // The end is tested before the increment, so an upper bound at the largest 64-bit
            // value cannot overflow i.
            if (i == upper) break;
        }
    }
    // The list is replaced in one step, and selectedIndex is left for the value update that
    // follows.
    viewModel_->variations.set(std::move(rows));
}

// Variation 3 becomes row 2, and anything up to 1 becomes row 0. This fits rows numbered from 1,
// the lower bound the interactor sends; the index is not checked against the number of rows.
void PickerPopoverPresenter::sliderValueDidChange(std::int64_t n) {
    viewModel_->selectedIndex.set(n <= 1 ? 0 : n - 1);
}

// sliderValueDidChange always picks some row, so returning to no selection needs this separate
// call.
void PickerPopoverPresenter::clearSelection() { viewModel_->selectedIndex.set(std::nullopt); }

} // namespace TWVariation
} // namespace ZRTonewrightUI
