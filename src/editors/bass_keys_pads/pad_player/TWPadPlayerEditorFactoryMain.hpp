/*
 * Declares a cache of view model and interactor pairs that a page and the message dispatcher
 * share. Const accessors can fill it because the slots are mutable, and they return references
 * into the object. Ownership runs one way: the factory owns its slots, and the menus' item
 * providers point back to it weakly. That back reference is why the object has to live in a
 * shared_ptr.
 */
#pragma once
// View models and interactors of a pad played with two hands: two hand toggles, the hands' note
// range, three menus and the note start and length knobs, bound to the parameters of one
// configuration. make() registers the interactors with the dispatcher in a fixed order and reads
// nothing: the caller's all-values message is every control's first read. Each member is made on
// first read and kept.

#include <cstdint>
#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericDualSliderInteractor.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMainConfiguration.hpp"

namespace ZRTonewrightUI {

// Needs a shared_ptr owner before a menu interactor is created, because the item provider is built
// from weak_from_this().
class TWPadPlayerEditorFactoryMain final : public std::enable_shared_from_this<TWPadPlayerEditorFactoryMain> {
    // Private, so code outside the class cannot name it. It marks the constructor as meant for
    // make(), although make_shared requires that constructor to be public.
    struct Token {};

public:
    using HandToggleInteractor = TWGenericToggleInteractor<TWGlyphSymbolToggleViewModel>;
    using NoteRangeViewModel = TWGenericDualSliderViewModel<std::int64_t>;
    using NoteRangeInteractor = TWGenericDualSliderInteractor<std::int64_t>;
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;

    // Registers nothing and creates no view models; make() does the rest.
    TWPadPlayerEditorFactoryMain(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                 std::shared_ptr<TWMessageDispatcher> dispatcher,
                                 std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                 TWPadPlayerEditorFactoryMainConfiguration configuration);
    // Returns with all eight interactors registered: two toggles, one note range, three menus and
    // two sliders.
    static std::shared_ptr<TWPadPlayerEditorFactoryMain> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
        TWPadPlayerEditorFactoryMainConfiguration configuration);
    // A copy would share the view models and interactors already made, while their item providers
    // still pointed to the original factory.
    TWPadPlayerEditorFactoryMain(const TWPadPlayerEditorFactoryMain&) = delete;
    TWPadPlayerEditorFactoryMain& operator=(const TWPadPlayerEditorFactoryMain&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    // Read-only on purpose of the binding: a parameter ID is used when its slot is filled, so a
    // later change would not rebind a control that already exists.
    const TWPadPlayerEditorFactoryMainConfiguration& configuration() const { return configuration_; }
    // The system symbol of both hand toggles; the right hand's is drawn mirrored.
    const std::string& handGlyphName() const { return handGlyphName_; }

    // The accessors below return references to shared pointers held by the factory. Code that may
    // outlive the factory must copy the pointer, not keep the reference.
    const std::shared_ptr<TWGlyphSymbolToggleViewModel>& leftHandMuteButtonViewModel() const;
    const std::shared_ptr<HandToggleInteractor>& leftHandMuteButtonInteractor() const;
    const std::shared_ptr<TWGlyphSymbolToggleViewModel>& rightHandMuteButtonViewModel() const;
    const std::shared_ptr<HandToggleInteractor>& rightHandMuteButtonInteractor() const;

    // One view model and one interactor cover both ends of the range, in whole numbers, unlike the
    // sliders, which use double.
    const std::shared_ptr<NoteRangeViewModel>& noteRangeDualSliderViewModel() const;
    const std::shared_ptr<NoteRangeInteractor>& noteRangeDualSliderInteractor() const;

    const std::shared_ptr<TWMenuPickerViewModel>& rightHandVoicingMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& rightHandVoicingMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& leftHandVoicingMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& leftHandVoicingMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& tieNotesMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& tieNotesMenuPickerInteractor() const;

    const std::shared_ptr<SliderViewModel>& noteStartOffsetSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& noteStartOffsetSliderInteractor() const;
    const std::shared_ptr<SliderViewModel>& noteLengthSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& noteLengthSliderInteractor() const;

private:
    // Both pointers are null until first use. The view model is set first, and the interactor is
    // then made with that same object; replacing one alone would break the pair.
    struct HandSlot {
        std::shared_ptr<TWGlyphSymbolToggleViewModel> viewModel;
        std::shared_ptr<HandToggleInteractor> interactor;
    };
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    struct SliderSlot {
        std::shared_ptr<SliderViewModel> viewModel;
        std::shared_ptr<SliderInteractor> interactor;
    };
    using ItemList = std::vector<TWMenuPickerItem> TWPadPlayerEditorFactoryMainConfiguration::*;

    // Call only once a shared_ptr owns the factory, since it creates the menu interactors.
    void registerInteractors();
    // Const, yet returns a slot that can be changed: the slot passed in is one of the mutable
    // members below.
    HandSlot& hand(HandSlot& slot, const std::string& accessibilityLabel, bool flipped,
                   const std::string& parameterID) const;
    // `items` selects a list inside configuration_, and the provider looks it up again on each
    // call.
    MenuSlot& menu(MenuSlot& slot, const std::string& parameterID, ItemList items) const;
    SliderSlot& slider(SliderSlot& slot, const std::string& parameterID) const;

    // Kept after construction because interactors are made later, inside the accessors, and need
    // the data source and the formatter then.
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    // Must live as long as the factory: the item providers read their lists from here and hold no
    // copy of their own.
    TWPadPlayerEditorFactoryMainConfiguration configuration_;
    std::string handGlyphName_;

    // Mutable because filling a slot on first read does not change what a caller sees: later calls
    // give the same objects.
    mutable HandSlot leftHand_, rightHand_;
    mutable std::shared_ptr<NoteRangeViewModel> noteRangeViewModel_;
    mutable std::shared_ptr<NoteRangeInteractor> noteRangeInteractor_;
    mutable MenuSlot rightHandVoicing_, leftHandVoicing_, tieNotes_;
    mutable SliderSlot noteStart_, noteLength_;
};

} // namespace ZRTonewrightUI
