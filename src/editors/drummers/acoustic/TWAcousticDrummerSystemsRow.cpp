/*
 * Translates between three buttons and two host parameters, the kit piece focus and the systems
 * switch. A press runs from toggle() through focusValue() to selectKitPiece(), which writes to the
 * datasource and leaves the view models alone. Change messages run the other way, into update(),
 * which works out the lights from both parameters.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerSystemsRow.hpp"

#include "binding/TWValueReading.hpp"

namespace ZRTonewrightUI {

// The ID set is filled from the members, as the parameters have been moved from by then. This
// relies on supportedIDs_ being declared after both strings, since members are initialized in
// declaration order.
TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWGlyphToggleViewModel> viewModelHiHat,
    std::shared_ptr<TWGlyphToggleViewModel> viewModelToms, std::shared_ptr<TWGlyphToggleViewModel> viewModelCymbals,
    std::string kitPieceFocusID, std::string systemsEnabledID)
    : datasource_(std::move(datasource)), viewModelHiHat_(std::move(viewModelHiHat)), viewModelToms_(std::move(viewModelToms)),
      viewModelCymbals_(std::move(viewModelCymbals)), kitPieceFocusID_(std::move(kitPieceFocusID)),
      systemsEnabledID_(std::move(systemsEnabledID)), supportedIDs_{systemsEnabledID_, kitPieceFocusID_} {}

// The ID is ignored because each light depends on both parameters, so a change of either one means
// working out all three again.
void TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::valueDidChange(const std::string&) { update(); }

void TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::allValuesDidChange() { update(); }

// Middle gives 3 and right gives 2, because the buttons and the host order toms and cymbals
// differently. Casting the button's position to a number would swap the two.
std::int64_t TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::focusValue(TWVariationButtonRowButtonID button) {
    switch (button) {
    case TWVariationButtonRowButtonID::left: return hiHat;
    case TWVariationButtonRowButtonID::middle: return cymbals;
    case TWVariationButtonRowButtonID::right: return toms;
    }
    return hiHat;
}

void TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::toggle(TWVariationButtonRowButtonID button) {
    selectKitPiece(focusValue(button));
}

// Both values are read before anything is written, and if either is unreadable the press does
// nothing. With focus 1 and systems on, pressing 1 only switches them off, while pressing 3 only
// moves the focus.
void TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::selectKitPiece(std::int64_t piece) {
    const auto enabled = readAs<bool>(datasource_->value(systemsEnabledID_));
    if (!enabled) return;
    const auto focus = readAs<std::int64_t>(datasource_->value(kitPieceFocusID_));
    if (!focus) return;
    if (*focus == piece) {
        datasource_->setValue(!*enabled, systemsEnabledID_);
        return;
    }
    // The focus moves before the systems come on, so they are not switched on while the previous
    // piece is still selected.
    datasource_->setValue(piece, kitPieceFocusID_);
    if (!*enabled) datasource_->setValue(true, systemsEnabledID_);
}

// When either value cannot be read, the lights keep their last state instead of going dark.
void TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2::update() {
    const auto enabled = readAs<bool>(datasource_->value(systemsEnabledID_));
    if (!enabled) return;
    const auto focus = readAs<std::int64_t>(datasource_->value(kitPieceFocusID_));
    if (!focus) return;
    // At most one light is on, as the three constants differ. Focus 2 with systems on lights the
    // toms alone; with systems off, or a focus outside 1 to 3, none is lit.
    viewModelHiHat_->state.set(*focus == hiHat && *enabled);
    viewModelToms_->state.set(*focus == toms && *enabled);
    viewModelCymbals_->state.set(*focus == cymbals && *enabled);
}

} // namespace ZRTonewrightUI
