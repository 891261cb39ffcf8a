/*
 * Holds the state that the acoustic drummer's page builder draws on. The const accessors return
 * references to mutable members, so a caller may use the reference while the factory lives, or
 * copy the shared pointer to keep the object longer. Accessors call one another: an interactor
 * asks for its view model, and the fixed menus and the brush visibility ask for the strategy
 * factory, so one call can fill several members. Filling takes no lock, so first reads must not
 * run at the same time on two threads.
 */
#pragma once
// View models and interactors of every acoustic drummer control, for one build of its editor.
// Creating the factory registers the interactors with the editor's dispatcher in a fixed order
// (the systems picker's receivers first) and sets the brush toggle's visibility once from the
// current character; the caller's all-values message is every other control's first read. The
// visibility follows later region selections only, through the factory's own dispatcher. Each
// member is made on first read and kept.

#include <memory>
#include <optional>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerStrategyFactory.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerSystemsRow.hpp"
#include "performer/TWVariationPicker.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

// Once constructed, only the two brush texts are still unread; registration has filled all the
// other slots. Filling on demand therefore settles the order in which dependent objects are made,
// whichever accessor happens to be called first.
class TWAcousticDrummerEditorFactoryV2 final {
public:
    using GlyphToggleInteractor = TWGenericToggleInteractor<TWGlyphToggleViewModel>;
    using BooleanToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;
    using VisibilityInteractor = TWGenericUpdateProviderInteractor<bool, TWGenericBooleanViewModel>;
    using SystemsRowInteractor = TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2;

    // Registers a full set of interactors as a side effect, so a second factory on the same
    // dispatcher would add a second set. It is public because make() goes through
    // std::make_shared.
    TWAcousticDrummerEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                     std::shared_ptr<TWMessageDispatcher> dispatcher,
                                     std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                     std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    // Gives the factory shared ownership from the start, which the view code needs: its closures
    // hold copies of this pointer and may run long after the caller has returned.
    static std::shared_ptr<TWAcousticDrummerEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    // A copy would share the objects already made yet register nothing itself, so copying is
    // barred. With the copy operations declared, no move operations are generated either.
    TWAcousticDrummerEditorFactoryV2(const TWAcousticDrummerEditorFactoryV2&) = delete;
    TWAcousticDrummerEditorFactoryV2& operator=(const TWAcousticDrummerEditorFactoryV2&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    // Separate from dispatcher(): a message sent here does not reach the parameter controls
    // registered there.
    const std::shared_ptr<TWRegionSelectionMessageDispatcher>& regionSelectionDispatcher() const {
        return regionSelectionDispatcher_;
    }
    // Held as a member so that the observer lives at least as long as the factory whose region
    // dispatcher it was made with.
    const std::shared_ptr<TWRegionSelectionChangeObserver>& regionSelectionObserver() const { return regionSelectionObserver_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    // Answers what depends on the character: the menu items, the brush texts and whether a brush
    // type is known.
    const TWAcousticDrummerStrategyFactory& strategyFactory() const;

    const std::shared_ptr<TWGlyphToggleViewModel>& systemsButtonHiHatViewModel() const;
    const std::shared_ptr<TWGlyphToggleViewModel>& systemsButtonCymbalsViewModel() const;
    const std::shared_ptr<TWGlyphToggleViewModel>& systemsButtonTomsViewModel() const;
    // Serves all three system buttons at once; the view gives each button a controller that names
    // its place in the row.
    const std::shared_ptr<SystemsRowInteractor>& systemsButtonsRowInteractor() const;

    const std::shared_ptr<TWGlyphToggleViewModel>& accentsButtonKickViewModel() const;
    // Kick and snare are independent switches, so each has an interactor that the view can hand
    // straight to its button.
    const std::shared_ptr<GlyphToggleInteractor>& accentsButtonKickInteractor() const;
    const std::shared_ptr<TWGlyphToggleViewModel>& accentsButtonSnareViewModel() const;
    const std::shared_ptr<GlyphToggleInteractor>& accentsButtonSnareInteractor() const;

    // The knob is given this model alone; the interactor works on the same model from behind,
    // through the dispatcher.
    const std::shared_ptr<SliderViewModel>& ghostNotesSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& ghostNotesSliderInteractor() const;

    // For this and the other fixed menus, calling either accessor of the pair builds both halves.
    const std::shared_ptr<TWMenuPickerViewModel>& snareArticulationMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& snareArticulationMenuPickerInteractor() const;

    // Whether the accents popover shows the brush toggle: whether the character has a brush type.
    const std::shared_ptr<TWGenericBooleanViewModel>& additionalPopoverElementVisibilityViewModel() const;
    const std::shared_ptr<VisibilityInteractor>& additionalPopoverElementVisibilityInteractor() const;

    // Read from the character once, on first use, and kept for the factory's life.
    const std::string& brushArticulationLabel() const;
    const std::string& brushArticulationHintcardID() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& brushArticulationViewModel() const;
    const std::shared_ptr<BooleanToggleInteractor>& brushArticulationInteractor() const;

    const std::shared_ptr<TWMenuPickerViewModel>& percInstrumentMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& percInstrumentMenuPickerInteractor() const;

    // The dynamic menu shows one of the three right-hand menus below and carries the help
    // identifier that goes with it.
    const std::shared_ptr<TWDynamicMenuViewModel>& rightHandArticulationMenuPickerViewModel() const;
    const std::shared_ptr<TWDynamicMenuPickerInteractor>& rightHandArticulationMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& rightHandArticulation1HiHatMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& rightHandArticulation1HiHatMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& rightHandArticulation2TomsMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& rightHandArticulation2TomsMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& rightHandArticulation3CymbalsMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& rightHandArticulation3CymbalsMenuPickerInteractor() const;

    // Both pickers are made once and never replaced, so these references stay valid for the
    // factory's life.
    const TWVariation::Picker& systemsVariationPicker() const;
    const TWVariation::FollowPicker& accentsVariationPicker() const;

private:
    // One fixed menu's pair. The interactor is built on the view model beside it, so replacing one
    // half alone would leave the view and the interactor on different models.
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    // Can return a writable slot from a const method because its callers pass mutable members; the
    // result is the slot that came in.
    MenuSlot& menu(MenuSlot& slot, std::string_view parameterID,
                   std::vector<TWMenuPickerItem> (TWAcousticDrummerStrategyFactory::*items)() const) const;
    // Takes the slot by reference so that the new pointer lands in the member itself. A local
    // pointer passed here would leave the caller with a dangling reference.
    const std::shared_ptr<TWGlyphToggleViewModel>& glyphButton(std::shared_ptr<TWGlyphToggleViewModel>& slot,
                                                              const TWVariationGlyphDescription& glyph) const;
    const std::shared_ptr<GlyphToggleInteractor>& accentInteractor(std::shared_ptr<GlyphToggleInteractor>& slot,
                                                                  const std::shared_ptr<TWGlyphToggleViewModel>& viewModel,
                                                                  std::string_view parameterID) const;

    // Members are initialised in this order. regionSelectionObserver_ is built from datasource_
    // and regionSelectionDispatcher_, so it must stay below both.
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWRegionSelectionMessageDispatcher> regionSelectionDispatcher_;
    std::shared_ptr<TWRegionSelectionChangeObserver> regionSelectionObserver_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;

    // From here down the members are filled by const accessors, hence mutable. Null or an empty
    // optional means not made yet, and a filled member is never reset.
    mutable std::optional<TWAcousticDrummerStrategyFactory> strategyFactory_;
    mutable std::shared_ptr<TWGlyphToggleViewModel> systemsHiHat_, systemsCymbals_, systemsToms_;
    mutable std::shared_ptr<SystemsRowInteractor> systemsRowInteractor_;
    mutable std::shared_ptr<TWGlyphToggleViewModel> kickViewModel_, snareViewModel_;
    mutable std::shared_ptr<GlyphToggleInteractor> kickInteractor_, snareInteractor_;
    mutable std::shared_ptr<SliderViewModel> ghostNotesViewModel_;
    mutable std::shared_ptr<SliderInteractor> ghostNotesInteractor_;
    mutable MenuSlot snareArticulation_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> popoverElementVisibilityViewModel_;
    mutable std::shared_ptr<VisibilityInteractor> popoverElementVisibilityInteractor_;
    // Optionals and not plain strings, so that a text that turns out empty still counts as read.
    mutable std::optional<std::string> brushArticulationLabel_, brushArticulationHintcardID_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> brushArticulationViewModel_;
    mutable std::shared_ptr<BooleanToggleInteractor> brushArticulationInteractor_;
    mutable MenuSlot percInstrument_;
    mutable std::shared_ptr<TWDynamicMenuViewModel> rightHandViewModel_;
    mutable std::shared_ptr<TWDynamicMenuPickerInteractor> rightHandInteractor_;
    mutable MenuSlot hiHatArticulation_, tomsArticulation_, cymbalsArticulation_;
    // The dispatcher knows the interactors of these very pickers; a picker made again would bring
    // interactors that were never registered.
    mutable std::optional<TWVariation::Picker> systemsVariationPicker_;
    mutable std::optional<TWVariation::FollowPicker> accentsVariationPicker_;
};

} // namespace ZRTonewrightUI
