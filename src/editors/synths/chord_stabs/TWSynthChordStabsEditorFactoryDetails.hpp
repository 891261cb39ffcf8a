#pragma once
// View models and interactors of the synth chord stabs' details page: the phrasing menu, the
// fills and rhythm scrubbers and the note-length and strum knobs. Creating the factory registers
// the interactors with the editor's dispatcher in that order; the caller's all-values message is
// their first read. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

class TWSynthChordStabsEditorFactoryDetails final {
public:
    using IntegerSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntegerSliderInteractor = TWGenericSliderInteractor<std::int64_t>;
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;

    TWSynthChordStabsEditorFactoryDetails(std::shared_ptr<TonewrightUIDatasource> datasource,
                                          std::shared_ptr<TWMessageDispatcher> dispatcher,
                                          std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWSynthChordStabsEditorFactoryDetails> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    TWSynthChordStabsEditorFactoryDetails(const TWSynthChordStabsEditorFactoryDetails&) = delete;
    TWSynthChordStabsEditorFactoryDetails& operator=(const TWSynthChordStabsEditorFactoryDetails&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }

    // The seven phrasings this player offers; each call builds a new list.
    static std::vector<TWMenuPickerItem> phrasingItems();

    const std::shared_ptr<TWMenuPickerViewModel>& phrasingMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& phrasingMenuPickerInteractor() const;
    const std::shared_ptr<IntegerSliderViewModel>& fillsScrubberViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& fillsScrubberInteractor() const;
    const std::shared_ptr<IntegerSliderViewModel>& rhythmScrubberViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& rhythmScrubberInteractor() const;
    const std::shared_ptr<SliderViewModel>& noteLengthKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& noteLengthKnobInteractor() const;
    const std::shared_ptr<SliderViewModel>& strumKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& strumKnobInteractor() const;

private:
    template <class T>
    struct SliderSlot {
        std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
        std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    };
    template <class T>
    SliderSlot<T>& slider(SliderSlot<T>& slot, std::string_view parameterID) const;
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    MenuSlot& phrasing() const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;

    mutable MenuSlot phrasing_;
    mutable SliderSlot<std::int64_t> fills_, rhythm_;
    mutable SliderSlot<double> noteLength_, strum_;
};

} // namespace ZRTonewrightUI
