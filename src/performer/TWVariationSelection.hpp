/*
 * Carries host changes to the picker's view models and a chosen variation back to the host. Each
 * interactor receives parameter notices through its base class and reports to a presenter through
 * a callback interface, and each presenter writes to view models that the views share. Among the
 * members declared here ownership runs one way, from interactor to presenter to view model, with
 * shared pointers throughout. Instances come from the static make functions.
 */
#pragma once
// The link between a variation parameter and a picker: the popover's interactor (rows, selection
// and the write of a chosen variation), the button's interactor, and their presenters.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationInteractorConfiguration.hpp"
#include "performer/TWVariationLaneEnabled.hpp"
#include "performer/TWVariationPatternProvider.hpp"
#include "performer/TWVariationSelectionProtocols.hpp"
#include "performer/TWVariationViewModels.hpp"

namespace ZRTonewrightUI {

// Fills the popover and writes the chosen variation as minimum + n − 1, one setValue without an
// edit bracket of its own.
class TWGenericVariationSliderInteractor : public TWParameterIDsReceiver, public TWVariationSliderInteractorActions {
protected:
    // std::make_shared needs a public constructor; this tag in its signature marks it as meant for
    // make(). It is protected so that derived classes can pass it on.
    struct Token {};

public:
    TWGenericVariationSliderInteractor(Token, TWVariation::InteractorConfiguration configuration,
                                       std::shared_ptr<TonewrightUIDatasource> datasource,
                                       std::shared_ptr<TWVariationSliderInteractorCallback> presenter);
    // Datasource and presenter are used later without a null check, so both must be real objects.
    static std::shared_ptr<TWGenericVariationSliderInteractor> make(
        TWVariation::InteractorConfiguration configuration, std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<TWVariationSliderInteractorCallback> presenter);

    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;

    void beginEditing() override;
    void selectVariation(std::int64_t n) override;
    void endEditing() override;

    // updateSlider ends by calling updateValue through the virtual table, so an override of
    // updateValue also runs on range updates. An override of updateSlider has to make that call
    // itself if the selection is to follow the new rows.
    virtual void updateSlider();
    virtual void updateValue();

    // The first row's number. The popover presenter subtracts 1 to find a row, so changing this
    // alone would shift the highlight.
    static constexpr std::int64_t sliderMinValue = 1;

protected:
    // Its strategies are called on every update and write and their results are not kept, so a
    // switch to another current parameter takes effect at the next call.
    TWVariation::InteractorConfiguration configuration_;
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWVariationSliderInteractorCallback> presenter_;
};

namespace TWVariation {

// Tells its presenter the variation number of the host value, mapped through the minimum as the
// popover maps it, so the button and the popover always show the same variation.
class PickerButtonInteractor final : public TWParameterIDsReceiver {
    // Private, since the class is final and no derived class needs it.
    struct Token {};

public:
    PickerButtonInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                           std::shared_ptr<TWVariationPickerButtonInteractorCallback> presenter,
                           InteractorConfiguration configuration);
    // The argument order differs from the popover interactor's make: datasource first,
    // configuration last.
    static std::shared_ptr<PickerButtonInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                        std::shared_ptr<TWVariationPickerButtonInteractorCallback> presenter,
                                                        InteractorConfiguration configuration);

    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;

private:
    // Shared by both notices; it stops without telling the presenter when the parameter, its value
    // or the minimum is missing.
    void refresh();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWVariationPickerButtonInteractorCallback> presenter_;
    InteractorConfiguration configuration_;
};

// Serves two sources with one pair of view models. The variation callback sets glyph, label and
// pattern, the lane callback sets only the lane states, so the two may arrive in either order.
class PickerButtonPresenter final : public TWVariationPickerButtonInteractorCallback,
                                    public TWVariationPickerPatternLaneEnabledCallback {
public:
    PickerButtonPresenter(std::shared_ptr<LabelGlyphViewModel> labelViewModel,
                          std::shared_ptr<PatternViewModel> patternViewModel,
                          std::shared_ptr<const TWVariationPatternProvider> patternProvider);
    static std::shared_ptr<PickerButtonPresenter> make(std::shared_ptr<LabelGlyphViewModel> labelViewModel,
                                                       std::shared_ptr<PatternViewModel> patternViewModel,
                                                       std::shared_ptr<const TWVariationPatternProvider> patternProvider);

    void selectedVariationDidChange(std::int64_t n) override;
    void laneEnabledStateDidChange(const std::vector<bool>& states) override;

    // Both the lowest number shown and the offset from a variation number to its pattern index:
    // variation 1 uses pattern 0.
    static constexpr std::int64_t startIndex = 1;

private:
    std::shared_ptr<LabelGlyphViewModel> labelViewModel_;
    std::shared_ptr<PatternViewModel> patternViewModel_;
    // Asked again at each variation change and not cached, so patterns that change in the provider
    // reach the grid with the next such call.
    std::shared_ptr<const TWVariationPatternProvider> patternProvider_;
};

// Keeps the rows and the selection as separate fields. The interactor reports the range before the
// value, and a new range alone does not move the selection.
class PickerPopoverPresenter final : public TWVariationSliderInteractorCallback {
public:
    PickerPopoverPresenter(std::shared_ptr<PickerPopoverVariationsViewModel> viewModel,
                           std::shared_ptr<const TWVariationPatternProvider> patternProvider);
    static std::shared_ptr<PickerPopoverPresenter> make(std::shared_ptr<PickerPopoverVariationsViewModel> viewModel,
                                                        std::shared_ptr<const TWVariationPatternProvider> patternProvider);

    void sliderRangeDidChange(std::int64_t minValue, std::int64_t maxValue) override;
    void sliderValueDidChange(std::int64_t n) override;
    // Not part of the callback interface, so a caller needs the presenter's concrete type.
    void clearSelection();

private:
    std::shared_ptr<PickerPopoverVariationsViewModel> viewModel_;
    std::shared_ptr<const TWVariationPatternProvider> patternProvider_;
};

} // namespace TWVariation
} // namespace ZRTonewrightUI
