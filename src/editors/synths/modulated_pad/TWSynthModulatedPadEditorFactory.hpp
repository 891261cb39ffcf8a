#pragma once
// The synth modulated pad's own view models and interactors: the header's complexity and envelope
// amount sliders, and the details page's strum and velocity knobs and phrase variation. Creating
// a factory registers its interactors with the editor's dispatcher; the caller's all-values
// message is their first read. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMainConfiguration.hpp"

namespace ZRTonewrightUI {

// A slider's view model and interactor, both made on first read and kept.
template <class T>
class TWModulatedPadSliderSlot {
public:
    const std::shared_ptr<TWGenericSliderViewModel<T>>& viewModel() const {
        if (!viewModel_) viewModel_ = TWGenericSliderViewModel<T>::make();
        return viewModel_;
    }
    const std::shared_ptr<TWGenericSliderInteractor<T>>& interactor(const std::shared_ptr<TonewrightUIDatasource>& datasource,
                                                                   std::string_view parameterID,
                                                                   const std::shared_ptr<const base::NumberFormatter>& formatter) const {
        if (!interactor_) {
            interactor_ = TWGenericSliderInteractor<T>::make(datasource, viewModel(), std::string(parameterID),
                                                             TWValueTransformerIdentity<T>::makeDefault(), formatter);
        }
        return interactor_;
    }

private:
    mutable std::shared_ptr<TWGenericSliderViewModel<T>> viewModel_;
    mutable std::shared_ptr<TWGenericSliderInteractor<T>> interactor_;
};

class TWSynthModulatedPadEditorFactory final {
public:
    using RealSliderViewModel = TWGenericSliderViewModel<double>;
    using RealSliderInteractor = TWGenericSliderInteractor<double>;

    TWSynthModulatedPadEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                                     std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    TWSynthModulatedPadEditorFactory(const TWSynthModulatedPadEditorFactory&) = delete;
    TWSynthModulatedPadEditorFactory& operator=(const TWSynthModulatedPadEditorFactory&) = delete;

    const std::shared_ptr<RealSliderViewModel>& envComplexitySliderViewModel() const { return complexity_.viewModel(); }
    const std::shared_ptr<RealSliderInteractor>& envComplexitySliderInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& envAmountSliderViewModel() const { return amount_.viewModel(); }
    const std::shared_ptr<RealSliderInteractor>& envAmountSliderInteractor() const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    TWModulatedPadSliderSlot<double> complexity_, amount_;
};

class TWSynthModulatedPadEditorFactoryDetails final {
public:
    using RealSliderViewModel = TWGenericSliderViewModel<double>;
    using RealSliderInteractor = TWGenericSliderInteractor<double>;
    using IntSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntSliderInteractor = TWGenericSliderInteractor<std::int64_t>;

    TWSynthModulatedPadEditorFactoryDetails(std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                                            std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    TWSynthModulatedPadEditorFactoryDetails(const TWSynthModulatedPadEditorFactoryDetails&) = delete;
    TWSynthModulatedPadEditorFactoryDetails& operator=(const TWSynthModulatedPadEditorFactoryDetails&) = delete;

    const std::shared_ptr<RealSliderViewModel>& strumKnobViewModel() const { return strum_.viewModel(); }
    const std::shared_ptr<RealSliderInteractor>& strumKnobInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& velocityKnobViewModel() const { return velocity_.viewModel(); }
    const std::shared_ptr<RealSliderInteractor>& velocityKnobInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& phraseVariationScrubberViewModel() const { return phraseVariation_.viewModel(); }
    const std::shared_ptr<IntSliderInteractor>& phraseVariationScrubberInteractor() const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    TWModulatedPadSliderSlot<double> strum_, velocity_;
    TWModulatedPadSliderSlot<std::int64_t> phraseVariation_;
};

// The pad player's main page over the modulated pad's parameters: the synth players' shared
// right-hand voicings, the four left-hand voicings and the four tie-note choices. Built anew on
// every call.
TWPadPlayerEditorFactoryMainConfiguration makeSynthModulatedPadMainConfiguration();

} // namespace ZRTonewrightUI
