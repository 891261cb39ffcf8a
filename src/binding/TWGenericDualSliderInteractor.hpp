#pragma once
// Fills a dual slider from two parameters and turns the view's drag reports into an edit
// transaction on the parameter of the dragged handle. Creation reads nothing; every all-values
// message installs the action, applies the range and reads both values. Both handles share one
// host edit, kept balanced by an edit guard (see TWEditGuard.hpp).

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWEditGuard.hpp"
#include "binding/TWGenericDualSliderViewModel.hpp"
#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWValueReading.hpp"
#include "binding/TWValueTransformer.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

namespace TWDualSliderText {
// A handle's value with one decimal in the current locale; used when the formatter gives no text.
std::string oneDecimal(double value);
} // namespace TWDualSliderText

template <TWSliderValue T>
class TWGenericDualSliderInteractor : public TWWritableParameterIDsReceiver,
                                      public std::enable_shared_from_this<TWGenericDualSliderInteractor<T>> {
    struct Token {};

public:
    using ViewModel = TWGenericDualSliderViewModel<T>;
    using DualSliderAction = typename ViewModel::DualSliderAction;

    TWGenericDualSliderInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                  std::shared_ptr<ViewModel> viewModel, std::string lowerParameterID,
                                  std::string upperParameterID,
                                  std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
        : TWWritableParameterIDsReceiver({lowerParameterID, upperParameterID}), datasource_(std::move(datasource)),
          viewModel_(std::move(viewModel)), lowerParameterID_(std::move(lowerParameterID)),
          upperParameterID_(std::move(upperParameterID)), accessibilityFormatter_(std::move(accessibilityFormatter)),
          editGuard_([datasource = datasource_] { datasource->startEditing(); },
                     [datasource = datasource_] { datasource->endEditing(); }) {}

    static std::shared_ptr<TWGenericDualSliderInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<ViewModel> viewModel,
        std::string lowerParameterID, std::string upperParameterID,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
        return std::make_shared<TWGenericDualSliderInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                               std::move(lowerParameterID), std::move(upperParameterID),
                                                               std::move(accessibilityFormatter));
    }

    void valueDidChange(const std::string& parameterID) override { refresh(parameterID); }
    void allValuesDidChange() override { setUp(); }

    virtual void setUp() {
        for (auto boundary : {TWDualSliderBoundary::lower, TWDualSliderBoundary::upper}) {
            if (viewModel_->takePlaceholderDrag(boundary)) editGuard_.adopt(static_cast<TWEditGuard::Boundary>(boundary));
        }
        std::weak_ptr<TWGenericDualSliderInteractor> weakSelf = this->weak_from_this();
        viewModel_->sliderAction = [weakSelf](const DualSliderAction& action) {
            if (auto self = weakSelf.lock()) self->handle(action);
        };
        applyRange();
        refresh(lowerParameterID_);
        refresh(upperParameterID_);
    }

    // The minimum comes from the lower parameter, the maximum from the upper one; missing parts
    // keep what the view model has. Bounds that are no finite number count as missing.
    virtual void applyRange() {
        const TWValueRange lower = datasource_->valueRange(lowerParameterID_);
        const TWValueRange upper = datasource_->valueRange(upperParameterID_);
        const auto lowerMinimum = finiteBound(lower.minimum);
        const auto upperMaximum = finiteBound(upper.maximum);
        if (lowerMinimum) viewModel_->minValue = P::make(*lowerMinimum);
        if (upperMaximum) {
            viewModel_->maxValue = P::make(*upperMaximum);
            if (lowerMinimum) {
                // The fine step exists only for reals: an integer step of 0.001 would be 0.
                const bool unitRange = *upperMaximum == 1.0 && *lowerMinimum == 0.0;
                viewModel_->step = P::make(unitRange && P::isReal ? 0.001 : 1.0);
            }
        }
        const auto lowerDefault = finiteBound(lower.defaultValue);
        const auto upperDefault = finiteBound(upper.defaultValue);
        viewModel_->defaultLowerValue = lowerDefault ? P::make(*lowerDefault) : viewModel_->minValue;
        viewModel_->defaultUpperValue = upperDefault ? P::make(*upperDefault) : viewModel_->maxValue;
    }

    // A missing or mistyped value puts the handle at its end of the range. When both handles share
    // one parameter, a value message moves the lower handle only.
    virtual void refresh(const std::string& parameterID) {
        if (parameterID == lowerParameterID_) {
            const T value = readAs<T>(datasource_->value(parameterID)).value_or(viewModel_->minValue);
            viewModel_->lowerValue.set(value);
            viewModel_->accessibilityLowerValue = accessibilityText(viewModel_->lowerValue.get());
        } else if (parameterID == upperParameterID_) {
            const T value = readAs<T>(datasource_->value(parameterID)).value_or(viewModel_->maxValue);
            viewModel_->upperValue.set(value);
            viewModel_->accessibilityUpperValue = accessibilityText(viewModel_->upperValue.get());
        }
    }

    const std::shared_ptr<ViewModel>& viewModel() const { return viewModel_; }
    bool isEditing() const { return editGuard_.isEditing(); }

private:
    using P = TWSliderValueProtocol<T>;

    void handle(const DualSliderAction& action) {
        const auto boundary = static_cast<TWEditGuard::Boundary>(action.boundary);
        switch (action.kind) {
        case DualSliderAction::Kind::startEditing: editGuard_.begin(boundary); break;
        case DualSliderAction::Kind::endEditing: editGuard_.end(boundary); break;
        case DualSliderAction::Kind::setValue: {
            // Written as reported, unclamped; a value that is no number is never written.
            if (!std::isfinite(P::doubleValue(action.value))) break;
            const auto& parameterID =
                action.boundary == TWDualSliderBoundary::upper ? upperParameterID_ : lowerParameterID_;
            editGuard_.willWrite(boundary);
            datasource_->setValue(base::AnyValue(action.value), parameterID);
            break;
        }
        }
    }

    // The handle's place in the range as a fraction, which a percent formatter speaks as a whole
    // percentage; an empty range reads as its lower end.
    std::string accessibilityText(T value) const {
        const TWValueTransformerPercent<double> percent(P::doubleValue(viewModel_->minValue),
                                                        P::doubleValue(viewModel_->maxValue), 0, 100);
        const double fraction = percent.forward(P::doubleValue(value)) / 100;
        std::optional<std::string> text;
        if (accessibilityFormatter_) text = accessibilityFormatter_->string(fraction);
        return text ? *text : TWDualSliderText::oneDecimal(P::doubleValue(value));
    }

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<ViewModel> viewModel_;
    std::string lowerParameterID_;
    std::string upperParameterID_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    // Last, so that an edit still open when the interactor goes ends while the rest is alive.
    TWEditGuard editGuard_;
};

} // namespace ZRTonewrightUI
