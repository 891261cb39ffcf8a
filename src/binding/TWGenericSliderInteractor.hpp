/*
 * Runs a single-value slider whose parameter mapping is left to a strategy type. Values come in
 * from the strategy through refresh, which sets the view model's value and its accessibility text;
 * drags go out through the installed lambda, which consults the edit guard and then writes to the
 * strategy. The handle therefore follows what the strategy reads back, not what the drag reported.
 * An instance needs a shared_ptr owner before setUp, since the lambda finds its interactor through
 * a weak pointer.
 */
#pragma once
// Joins a slider view model to its value strategy. Creation reads nothing: the first all-values
// message installs the slider action, applies the range and reads the value; a value-changed
// message re-reads only the value. Gestures go to the strategy and never touch the view model;
// an edit guard keeps the strategy's edits balanced (see TWEditGuard.hpp).

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWEditGuard.hpp"
#include "binding/TWGenericSlider.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWValueTransformer.hpp"

namespace ZRTonewrightUI {

template <TWSliderValue T, class Strategy = TWGenericSlider::DefaultValueStrategy<T>>
    requires std::derived_from<Strategy, TWGenericSlider::ValueStrategy<T>>
class TWGenericSliderInteractor : public TWWritableParameterIDsReceiver,
                                  public std::enable_shared_from_this<TWGenericSliderInteractor<T, Strategy>> {
    struct Token {};

public:
    using ViewModel = TWGenericSliderViewModel<T>;
    using SliderAction = typename ViewModel::SliderAction;

    // The constructor is public for make_shared, while the private Token steers callers to make.
    // The view model and the strategy are used without null checks, so both must be set.
    TWGenericSliderInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                              std::shared_ptr<ViewModel> viewModel, std::string parameterID,
                              std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                              TWValueTransformerRef<T> accessibilityValueTransformer,
                              std::shared_ptr<Strategy> valueStrategy)
        : TWWritableParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)),
          viewModel_(std::move(viewModel)), parameterID_(std::move(parameterID)),
          accessibilityFormatter_(std::move(accessibilityFormatter)),
          accessibilityValueTransformer_(orIdentity(std::move(accessibilityValueTransformer))),
          valueStrategy_(std::move(valueStrategy)),
          editGuard_([strategy = valueStrategy_] { strategy->startEditing(); },
                     [strategy = valueStrategy_] { strategy->endEditing(); }) {}

    // Serves every Strategy; the shorter make exists only when Strategy is exactly
    // DefaultValueStrategy, so a derived or logarithmic one has to come through here.
    static std::shared_ptr<TWGenericSliderInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<ViewModel> viewModel,
        std::string parameterID, std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
        TWValueTransformerRef<T> accessibilityValueTransformer, std::shared_ptr<Strategy> valueStrategy) {
        return std::make_shared<TWGenericSliderInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                           std::move(parameterID), std::move(accessibilityFormatter),
                                                           std::move(accessibilityValueTransformer),
                                                           std::move(valueStrategy));
    }

    // The usual builder: the linear strategy over the same data source and parameter.
    static std::shared_ptr<TWGenericSliderInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<ViewModel> viewModel,
        std::string parameterID,
        TWValueTransformerRef<T> accessibilityValueTransformer = TWValueTransformerIdentity<T>::makeDefault(),
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter = defaultAccessibilityFormatter())
        requires std::same_as<Strategy, TWGenericSlider::DefaultValueStrategy<T>>
    {
        auto strategy = Strategy::make(datasource, parameterID);
        return make(std::move(datasource), std::move(viewModel), std::move(parameterID),
                    std::move(accessibilityFormatter), std::move(accessibilityValueTransformer), std::move(strategy));
    }

    // A new formatter with the platform's default settings (plain whole numbers).
    static std::shared_ptr<const base::NumberFormatter> defaultAccessibilityFormatter() {
        return base::NumberFormatter::make();
    }

    // Runs the whole setup again on every all-values message. The guard is kept, so a message in
    // mid-drag leaves the open edit open and the drag's end still closes it.
    void allValuesDidChange() override { setUp(); }
    void valueDidChange(const std::string&) override { refresh(); }

    virtual void refresh() {
        // Whatever the strategy returns is passed on without clamping: DefaultValueStrategy gives
        // 0 for an absent parameter, even over a range of 20...80.
        const T value = valueStrategy_->value();
        viewModel_->value.set(value);
        updateAccessibilityValue(value);
    }

    // A percent formatter multiplies by 100 itself, so it gets the transformed value as a fraction.
    virtual void updateAccessibilityValue(T value) {
        const T shown = accessibilityValueTransformer_->forward(value);
        std::optional<std::string> text;
        if (accessibilityFormatter_) {
            if (accessibilityFormatter_->numberStyle() == base::NumberFormatterStyle::percent) {
                // Divided as a double, so an integer slider whose transformed value is 25 passes
                // 0.25 and not 0. For this style the transformer is expected to yield 0...100.
                text = accessibilityFormatter_->string(TWSliderValueProtocol<T>::doubleValue(shown) / 100);
            } else {
                text = accessibilityFormatter_->string(TWSliderValueProtocol<T>::boxedNumber(shown));
            }
        }
        // Without a formatter, or when it yields no text, the old text is cleared, as it would
        // describe an earlier value.
        viewModel_->accessibilityValue = text.value_or(std::string());
    }

    virtual void setUp() {
        installSliderAction();
        applyProperties();
        refresh();
    }

    virtual void installSliderAction() {
        // A drag begun on the placeholder sent its start there, so the guard has to be told of it;
        // the drag's next finite value then opens the edit.
        if (viewModel_->takePlaceholderDrag()) editGuard_.adopt();
        std::weak_ptr<TWGenericSliderInteractor> weakSelf = this->weak_from_this();
        viewModel_->sliderAction = [weakSelf](const SliderAction& action) {
            auto self = weakSelf.lock();
            if (!self) return;
            switch (action.kind) {
            case SliderAction::Kind::setValue:
                // A value that is no number is never written, nor does it open an edit.
                if (!std::isfinite(TWSliderValueProtocol<T>::doubleValue(action.value))) break;
                // Must precede the write, so that an adopted drag's start reaches the strategy
                // before its first value. Start, 0.2, 0.3, end gives one startEditing, two
                // setValue and one endEditing; a lone 0.2 gives just the setValue.
                self->editGuard_.willWrite();
                self->valueStrategy_->setValue(action.value);
                break;
            case SliderAction::Kind::startEditing: self->editGuard_.begin(); break;
            case SliderAction::Kind::endEditing: self->editGuard_.end(); break;
            }
        };
    }

    virtual void applyProperties() {
        // Replaces all five, including values given at creation. With DefaultValueStrategy and
        // only the bounds 20 and 80 known, neutral and default become 20 and step becomes 1.
        const auto properties = valueStrategy_->properties();
        viewModel_->minValue = properties.minValue;
        viewModel_->neutralValue = properties.neutralValue;
        viewModel_->defaultValue = properties.defaultValue;
        viewModel_->maxValue = properties.maxValue;
        viewModel_->step = properties.step;
    }

    const std::shared_ptr<ViewModel>& viewModel() const { return viewModel_; }
    const std::string& parameterID() const { return parameterID_; }
    const std::shared_ptr<Strategy>& valueStrategy() const { return valueStrategy_; }
    // Stays false for an adopted drag until its next write.
    bool isEditing() const { return editGuard_.isEditing(); }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<ViewModel> viewModel_;
    std::string parameterID_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    TWValueTransformerRef<T> accessibilityValueTransformer_;
    // Must stay declared before editGuard_: members are initialised in declaration order, and the
    // guard's callbacks copy this pointer.
    std::shared_ptr<Strategy> valueStrategy_;
    // Last, so that an edit still open when the interactor goes ends while the rest is alive.
    TWEditGuard editGuard_;
};

} // namespace ZRTonewrightUI
