/*
 * Keeps the view model and interactor of each shared control in slots that const accessors fill
 * and return by reference. The view model holds what a control shows, the interactor links it to
 * one parameter of the data source, and the dispatcher is where the interactors are registered for
 * messages. All slots are full when the constructor returns, so later accessor calls only read.
 * Sliders and toggles go through common pair types and helpers, while the speed menu has two
 * members of its own.
 */
#pragma once
// View models and interactors of the controls every player shares, for one player. Creating the
// factory builds them all and registers the interactors with the editor's dispatcher; nothing
// reads the host until the dispatcher's first all-values message. Each member is made on first
// read and kept, so one that others need exists once.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TWValueTransformer.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"

namespace ZRTonewrightUI {

// The accessors return references into the factory, which last only as long as it does. Copy the
// shared_ptr to keep an object longer.
class TWCharacterCommonEditorFactory {
public:
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;
    using ToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;
    using SwingTransformer = TWValueTransformerPercent<double>;

    // The dispatcher must not be null, because it is used during construction. The data source and
    // the formatter are only stored and handed on to interactors.
    TWCharacterCommonEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                   TWCharacterCommonParameterIDs parameterIDs,
                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    virtual ~TWCharacterCommonEditorFactory() = default;
    // A copy would point to the same view models and interactors and register nothing of its own,
    // so two factories would stand for one set of controls. With copying deleted there is no
    // implicit move either.
    TWCharacterCommonEditorFactory(const TWCharacterCommonEditorFactory&) = delete;
    TWCharacterCommonEditorFactory& operator=(const TWCharacterCommonEditorFactory&) = delete;

    static std::shared_ptr<TWCharacterCommonEditorFactory> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, TWCharacterCommonParameterIDs parameterIDs,
        std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const TWCharacterCommonParameterIDs& parameterIDs() const { return parameterIDs_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }

    // The two accessors of a control can be called in either order: both work on the same slot, so
    // the interactor is connected to the view model returned here.
    const std::shared_ptr<SliderViewModel>& complexitySliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& complexitySliderInteractor() const;
    const std::shared_ptr<SliderViewModel>& intensitySliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& intensitySliderInteractor() const;
    // Shows the swing parameter's 1...100 as a swing ratio of 50...78 percent.
    const std::shared_ptr<const SwingTransformer>& swingSliderValueTransformer() const;
    // Made like the view model of any other slider; only the interactor is given the swing
    // transformer.
    const std::shared_ptr<SliderViewModel>& swingSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& swingSliderInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& swingLockViewModel() const;
    const std::shared_ptr<ToggleInteractor>& swingLockInteractor() const;
    // On: sixteenth-note swing.
    const std::shared_ptr<TWGenericBooleanViewModel>& swingTypeValueViewModel() const;
    const std::shared_ptr<ToggleInteractor>& swingTypeInteractor() const;
    const std::shared_ptr<SliderViewModel>& fillAmountSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& fillAmountSliderInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& fillAmountLockViewModel() const;
    // Uses the parameter ID and the slot named fillLock.
    const std::shared_ptr<ToggleInteractor>& fillAmountLockInteractor() const;
    const std::shared_ptr<SliderViewModel>& fillComplexitySliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& fillComplexitySliderInteractor() const;
    const std::shared_ptr<SliderViewModel>& feelSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& feelSliderInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& speedMenuViewModel() const;
    // Maps host speed values to menu indexes, which differ for the first two entries.
    const std::shared_ptr<TWMenuPickerInteractor>& speedMenuInteractor() const;
    const std::shared_ptr<SliderViewModel>& dynamicsViewModel() const;
    const std::shared_ptr<SliderInteractor>& dynamicsInteractor() const;
    const std::shared_ptr<SliderViewModel>& humanizeSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& humanizeSliderInteractor() const;

    // Half time, standard, double time, automatic; asked afresh whenever the menu reloads.
    static std::vector<TWMenuPickerItem> speedMenuItems();

private:
    // A null pointer means not made yet. The view model is set before the interactor, so an
    // interactor always has its view model beside it.
    struct SliderPair {
        std::shared_ptr<SliderViewModel> viewModel;
        std::shared_ptr<SliderInteractor> interactor;
    };
    // Filled by the same rule as SliderPair.
    struct TogglePair {
        std::shared_ptr<TWGenericBooleanViewModel> viewModel;
        std::shared_ptr<ToggleInteractor> interactor;
    };

    // Fills both halves of the slot and returns that slot, so an accessor can pick the part it
    // needs. A null transformer stands for the identity.
    SliderPair& slider(SliderPair& slot, const std::string& parameterID,
                       TWValueTransformerRef<double> accessibilityTransformer = nullptr) const;
    TogglePair& toggle(TogglePair& slot, const std::string& parameterID) const;
    // Leaves the interactor alone, so the accessor of a view model needs neither a parameter ID
    // nor a transformer.
    SliderPair& sliderViewModelOnly(SliderPair& slot) const;
    TogglePair& toggleViewModelOnly(TogglePair& slot) const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    // Held by value, so an accessor can look up its ID at whatever time it is first called.
    TWCharacterCommonParameterIDs parameterIDs_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;

    // The slots are mutable because const accessors fill them on first use.
    mutable SliderPair complexity_;
    mutable SliderPair intensity_;
    // Kept outside swing_ because it has a public accessor of its own and no other slider uses
    // one.
    mutable std::shared_ptr<const SwingTransformer> swingTransformer_;
    mutable SliderPair swing_;
    mutable TogglePair swingLock_;
    mutable TogglePair swingType_;
    mutable SliderPair fillAmount_;
    mutable TogglePair fillLock_;
    mutable SliderPair fillComplexity_;
    mutable SliderPair feel_;
    // The menu types fit neither pair struct, so these two are checked and filled one by one in
    // their accessors.
    mutable std::shared_ptr<TWMenuPickerViewModel> speedViewModel_;
    mutable std::shared_ptr<TWMenuPickerInteractor> speedInteractor_;
    mutable SliderPair dynamics_;
    mutable SliderPair humanize_;
};

} // namespace ZRTonewrightUI
