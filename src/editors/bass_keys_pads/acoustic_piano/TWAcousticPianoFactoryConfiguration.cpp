/*
 * Answers what the piano's menus contain, partly from fixed tables and partly from the current
 * character. The character's raw text is parsed into an enum case, and the additional menu's
 * title, items and parameter are each chosen from that case. Each of these answers repeats the
 * lookup, so they describe the same menu as long as the character stays the same between the
 * calls. An unrecognised text becomes an empty optional, which each method turns into its own
 * empty answer.
 */
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoFactoryConfiguration.hpp"

#include <optional>
#include <string_view>

#include "binding/TWCharacterValueReading.hpp"
#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "texts/LocStringsAcousticPiano.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Piano = LocStrings::AcousticPiano;
namespace CharacterIDs = ZRTonewrightCore::TWCharacterIDs::AcousticPianoV2;

// The methods below test for phrasing and treat whatever is left as arpMode. A third case would
// therefore be answered as arpeggio mode until each of them is extended.
enum class AdditionalMenu { phrasing, arpMode };
enum class AdditionalPopoverElement { steadyEights };

// Only the exact raw texts name a case.
std::optional<AdditionalMenu> makeAdditionalMenu(std::string_view raw) {
    // The comparison covers the whole text and its case, so "phrasing" in lower case gives no
    // menu.
    if (raw == "Phrasing") return AdditionalMenu::phrasing;
    if (raw == "ArpMode") return AdditionalMenu::arpMode;
    return std::nullopt;
}

// Parsed the same way as the additional menu, so both values go through one reading helper with a
// different parser.
std::optional<AdditionalPopoverElement> makeAdditionalPopoverElement(std::string_view raw) {
    if (raw == "SteadyEights") return AdditionalPopoverElement::steadyEights;
    return std::nullopt;
}

// The single place where the additional menu is read, so its three answers cannot differ in key or
// parser. The datasource is dereferenced and must not be null.
std::optional<AdditionalMenu> additionalMenu(const std::shared_ptr<TonewrightUIDatasource>& datasource) {
    return TWCharacterValueReading::rawValue(*datasource, CharacterIDs::additionalMenu, &makeAdditionalMenu);
}

// Borrows its texts by reference. Rows are written directly in the call to items, where the list
// lives until that full expression ends; a stored Row would need its strings to outlive it.
struct Row {
    const std::string& label;
    const std::string& shortLabel;
    const char* hintcardID;
};

// Keeps the order of the rows, so the order written in a table is the order of the menu.
std::vector<TWMenuPickerItem> items(std::initializer_list<Row> rows) {
    std::vector<TWMenuPickerItem> made;
    made.reserve(rows.size());
    for (const auto& row : rows) made.push_back(TWMenuPickerItem{row.label, row.shortLabel, row.hintcardID});
    return made;
}

// For menus without short labels. It takes pointers because an initializer_list cannot hold
// references, and taking the address requires the text functions to return references and not
// temporaries.
std::vector<TWMenuPickerItem> plainItems(std::initializer_list<const std::string*> labels) {
    std::vector<TWMenuPickerItem> made;
    made.reserve(labels.size());
    for (const auto* label : labels) made.push_back(TWMenuPickerItem{*label, std::nullopt, ""});
    return made;
}

} // namespace

// The hint card names use other words than the labels: minimal pairs with None, small with Low and
// large with High. Pair them by row and not by wording.
std::vector<TWMenuPickerItem> TWAcousticPianoFactoryConfiguration::rightHandMelodicMovementItems() const {
    namespace T = Piano::RightHandMelodicMovement;
    return items({{T::optionMinimalRange(), T::optionMinimalRangeShort(), "BDE_070_RightHandMovementNone"},
                  {T::optionSmallRange(), T::optionSmallRangeShort(), "BDE_071_RightHandMovementLow"},
                  {T::optionMediumRange(), T::optionMediumRangeShort(), "BDE_072_RightHandMovementMedium"},
                  {T::optionLargeRange(), T::optionLargeRangeShort(), "BDE_073_RightHandMovementHigh"}});
}

// Eight choices, with common-tone and fixed-interval or fixed-inversion variants as rows of their
// own. Each row keeps label, short label and hint card together, so a choice must be moved as a
// whole row.
std::vector<TWMenuPickerItem> TWAcousticPianoFactoryConfiguration::rightHandVoicingItems() const {
    namespace T = Piano::RightHandVoicing;
    return items({{T::option2Voice(), T::option2VoiceShort(), "BDE_110_RhVoice2Voice"},
                  {T::option2VoiceFixedInterval(), T::option2VoiceFixedIntervalShort(), "BDE_111_RhVoice2VoiceFI"},
                  {T::option2VoiceCommonTone(), T::option2VoiceCommonToneShort(), "BDE_112_RhVoice2VoiceCT"},
                  {T::option3VoiceCommonTone(), T::option3VoiceCommonToneShort(), "BDE_113_RhVoice3VoiceCT"},
                  {T::optionFullChord(), T::optionFullChordShort(), "BDE_114_RhVoiceFullChord"},
                  {T::optionFullChordFixedInversion(), T::optionFullChordFixedInversionShort(), "BDE_115_RhVoiceFullChordFI"},
                  {T::option4Voice(), T::option4VoiceShort(), "BDE_116_RhVoice4Voice"},
                  {T::option4VoiceFixedInversion(), T::option4VoiceFixedInversionShort(), "BDE_117_RhVoice4VoiceFI"}});
}

// These texts come from the strings shared by the keyboard players, unlike the piano's other hand
// menus. The fifth-and-octave choice uses the card named Triad.
std::vector<TWMenuPickerItem> TWAcousticPianoFactoryConfiguration::leftHandVoicingItems() const {
    namespace T = LocStrings::SharedKeyboardPlayer::LeftHandVoicing;
    return items({{T::optionOnly(), T::optionOnlyShort(), "BDE_060_LeftHandVoicingBasic"},
                  {T::optionOctave(), T::optionOctaveShort(), "BDE_061_LeftHandVoicingOctave"},
                  {T::optionFifth(), T::optionFifthShort(), "BDE_062_LeftHandVoicingFifth"},
                  {T::optionFifthOctave(), T::optionFifthOctaveShort(), "BDE_063_LeftHandVoicingTriad"}});
}

std::vector<TWMenuPickerItem> TWAcousticPianoFactoryConfiguration::leftHandPlayingStyleItems() const {
    namespace T = Piano::LeftHandPlayingStyle;
    return items({{T::optionSustainOnly(), T::optionSustainOnlyShort(), "BDE_065_LeftHandStyleStatic"},
                  {T::optionSimple(), T::optionSimpleShort(), "BDE_066_LeftHandStyleSimple"},
                  {T::optionModerate(), T::optionModerateShort(), "BDE_067_LeftHandStyleModerate"},
                  {T::optionComplex(), T::optionComplexShort(), "BDE_068_LeftHandStyleComplex"},
                  {T::optionFollowRightHand(), T::optionFollowRightHandShort(), ""},
                  {T::optionSteady8ths(), T::optionSteady8thsShort(), ""}});
}

// The parts are given in the order title, accessibility identifier, hint card. A character value
// of "ArpMode" yields the arpeggio title with the identifier "arpeggioMode".
TWControlConfiguration TWAcousticPianoFactoryConfiguration::additionalMenuConfiguration() const {
    const auto menu = additionalMenu(datasource);
    if (!menu) return {};
    if (*menu == AdditionalMenu::phrasing) return {Piano::menuLabelPhrasing(), "phrasing", "BDE_081_PhrasingPopupMenu"};
    return {Piano::menuLabelArpeggioMode(), "arpeggioMode", "BDE_086_ArpeggioModePopupMenu"};
}

// Phrasing has four items and arpeggio mode six. The list has to belong to the same case as
// additionalMenuParameterID, since the menu's choices are applied to that parameter.
std::vector<TWMenuPickerItem> TWAcousticPianoFactoryConfiguration::additionalMenuItems() const {
    const auto menu = additionalMenu(datasource);
    if (!menu) return {};
    if (*menu == AdditionalMenu::phrasing) {
        return plainItems({&Piano::menuPhrasingOptionShort(), &Piano::menuPhrasingOptionAccentuated(),
                           &Piano::menuPhrasingOptionMedium(), &Piano::menuPhrasingOptionSustained()});
    }
    return plainItems({&Piano::menuArpeggioModeOptionUp(), &Piano::menuArpeggioModeOptionDown(),
                       &Piano::menuArpeggioModeOptionMixed(), &Piano::menuArpeggioModeOptionChordsUp(),
                       &Piano::menuArpeggioModeOptionChordsDown(), &Piano::menuArpeggioModeOptionChordsMixed()});
}

// The arpMode case maps to the parameter named arpDirection, so the case name cannot be used to
// find the parameter. Without a menu the ID is an empty string.
std::string TWAcousticPianoFactoryConfiguration::additionalMenuParameterID() const {
    namespace IDs = ZRTonewrightCore::TWParameterIDs::AcousticPiano;
    const auto menu = additionalMenu(datasource);
    if (!menu) return {};
    return std::string(*menu == AdditionalMenu::phrasing ? IDs::phrasing : IDs::arpDirection);
}

bool TWAcousticPianoFactoryConfiguration::additionalPopoverElement() const {
    // An empty optional never equals a value, so a missing or unknown text gives false without a
    // check of its own.
    return TWCharacterValueReading::rawValue(*datasource, CharacterIDs::additionalPopoverElement,
                                             &makeAdditionalPopoverElement) == AdditionalPopoverElement::steadyEights;
}

} // namespace ZRTonewrightUI
