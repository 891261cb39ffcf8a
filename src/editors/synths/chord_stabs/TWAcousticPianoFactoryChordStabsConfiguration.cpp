/*
 * Tells a chord stabs editor what to put in the piano's menus: the entries of each one, and the
 * label, entries and parameter of one additional menu. The voicing entries come from a shared
 * provider, while the phrasing and left hand style lists are put together here from the piano's
 * own texts.
 */
#include "editors/synths/chord_stabs/TWAcousticPianoFactoryChordStabsConfiguration.hpp"

#include "core/TWSynthKeysParameterIDs.hpp"
#include "editors/synths/chord_stabs/TWSynthSharedMenuPickerItems.hpp"
#include "texts/LocStringsAcousticPiano.hpp"

namespace ZRTonewrightUI {

namespace Piano = LocStrings::AcousticPiano;

std::vector<TWMenuPickerItem> TWAcousticPianoFactoryChordStabsConfiguration::rightHandMelodicMovementItems() const {
    // An empty list means the piano offers no entries for this menu.
    return {};
}

std::vector<TWMenuPickerItem> TWAcousticPianoFactoryChordStabsConfiguration::rightHandVoicingItems() const {
    return TWSynthSharedMenuPickerItems::rightHandVoicingItems();
}

std::vector<TWMenuPickerItem> TWAcousticPianoFactoryChordStabsConfiguration::leftHandVoicingItems() const {
    return TWSynthSharedMenuPickerItems::leftHandVoicingItems();
}

TWControlConfiguration TWAcousticPianoFactoryChordStabsConfiguration::additionalMenuConfiguration() const {
    // This describes the same menu as additionalMenuItems and additionalMenuParameterID, so the
    // three have to change together.
    return {Piano::menuLabelPhrasing(), "phrasing", "BDE_081_PhrasingPopupMenu"};
}

std::vector<TWMenuPickerItem> TWAcousticPianoFactoryChordStabsConfiguration::additionalMenuItems() const {
    // These entries have no short title and an empty hint card ID.
    return {
        {Piano::menuPhrasingOptionShort(), std::nullopt, ""},
        {Piano::menuPhrasingOptionAccentuated(), std::nullopt, ""},
        {Piano::menuPhrasingOptionMedium(), std::nullopt, ""},
        {Piano::menuPhrasingOptionSustained(), std::nullopt, ""},
    };
}

std::string TWAcousticPianoFactoryChordStabsConfiguration::additionalMenuParameterID() const {
    // The parameter belongs to the chord stabs group, not to a group for the piano alone.
    return std::string(ZRTonewrightCore::TWParameterIDs::SynthChordStabs::phrasing);
}

std::vector<TWMenuPickerItem> TWAcousticPianoFactoryChordStabsConfiguration::leftHandPlayingStyleItems() const {
    namespace Style = Piano::LeftHandPlayingStyle;
    // Each style has a full and a short title. The first four also name a hint card, while the
    // last three pass an empty string in its place.
    return {
        {Style::optionSustainOnly(), Style::optionSustainOnlyShort(), "BDE_065_LeftHandStyleStatic"},
        {Style::optionSimple(), Style::optionSimpleShort(), "BDE_066_LeftHandStyleSimple"},
        {Style::optionModerate(), Style::optionModerateShort(), "BDE_067_LeftHandStyleModerate"},
        {Style::optionComplex(), Style::optionComplexShort(), "BDE_068_LeftHandStyleComplex"},
        {Style::optionFollowRightHand(), Style::optionFollowRightHandShort(), ""},
        {Style::optionSteady4ths(), Style::optionSteady4thsShort(), ""},
        {Style::optionSteady8ths(), Style::optionSteady8thsShort(), ""},
    };
}

bool TWAcousticPianoFactoryChordStabsConfiguration::additionalPopoverElement() const { return true; }

} // namespace ZRTonewrightUI
