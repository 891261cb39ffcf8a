#pragma once
// The acoustic drummer's character-dependent choices: whether the character plays rods or
// brushes (the accents popover's toggle and the snare's fourth articulation follow it), and the
// items of its articulation and percussion menus. Nothing is kept: each member reads the current
// character afresh.

#include <memory>
#include <string>
#include <vector>

#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

struct TWAcousticDrummerStrategyFactory {
    std::shared_ptr<TonewrightUIDatasource> datasource;

    // Empty, and the toggle hidden, for a character with neither brush type.
    std::string brushArticulationLabel() const;
    std::string brushArticulationHintcardID() const;
    bool isBrushTypeKnown() const;

    std::vector<TWMenuPickerItem> snareArticulationItems() const;
    std::vector<TWMenuPickerItem> percInstrumentItems() const;
    std::vector<TWMenuPickerItem> hiHatArticulationItems() const;
    std::vector<TWMenuPickerItem> tomsArticulationItems() const;
    std::vector<TWMenuPickerItem> cymbalsArticulationItems() const;
};

// The right-hand articulation menu: titled by the kit piece the right hand is on, whose
// sub-menu it shows (hi-hat, toms, cymbals, as the focus counts them).
std::vector<TWDynamicMenuPickerInteractor::Label> acousticDrummerRightHandArticulationTitles();
std::shared_ptr<TWDynamicMenuPickerInteractor> makeAcousticDrummerRightHandArticulationInteractor(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWDynamicMenuViewModel> viewModel);

} // namespace ZRTonewrightUI
