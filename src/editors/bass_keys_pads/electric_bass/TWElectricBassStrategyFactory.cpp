/*
 * Translates a character's raw entries into what the electric bass editor shows: menu items,
 * labels, the muting switch and the configurations of two optional controls. Entries are read from
 * the datasource by key on each call, and their text is matched against fixed names before it
 * becomes an enum value or a localized label. Missing or unknown data never raises an error here
 * but leads to a default, an empty list or no configuration. No result is kept between calls, so a
 * later call sees changed data.
 */
#include "editors/bass_keys_pads/electric_bass/TWElectricBassStrategyFactory.hpp"

#include <array>
#include <utility>

#include "binding/TWCharacterValueReading.hpp"
#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "texts/LocStringsElectricBass.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::ElectricBass;
namespace Keys = ZRTonewrightCore::TWCharacterIDs::ElectricBassV2;
namespace IDs = ZRTonewrightCore::TWParameterIDs::ElectricBass;
using AdditionalControl = TWElectricBassStrategyFactory::AdditionalControl;

// Matches exact, case-sensitive names. An unknown name gives no value, which ends as an absent
// configuration further down.
std::optional<AdditionalControl> makeAdditionalControl(std::string_view raw) {
    if (raw == "DoubleStops") return AdditionalControl::doubleStops;
    if (raw == "BuzzTrills") return AdditionalControl::buzzTrills;
    if (raw == "Bluesyness") return AdditionalControl::bluesyness;
    if (raw == "LayBackSyncopes") return AdditionalControl::layBackSyncopes;
    return std::nullopt;
}

// With a single value, the useful distinction is between slaps and no value at all.
enum class PickupHitsType : std::uint8_t { slaps };

std::optional<PickupHitsType> makePickupHitsType(std::string_view raw) {
    if (raw == "Slaps") return PickupHitsType::slaps;
    return std::nullopt;
}

// The list under the key when every element is a text; no list otherwise.
std::vector<std::string> texts(const TonewrightUIDatasource& datasource, std::string_view key) {
    const auto entry = TWCharacterValueReading::entry(datasource, key);
    const auto* list = entry ? entry->asList() : nullptr;
    if (!list) return {};
    std::vector<std::string> made;
    made.reserve(list->size());
    for (const auto& element : *list) {
        auto text = element.asString();
        // One element that is not a text discards the whole list: "RootOnly" followed by a number
        // gives no entries, not one.
        if (!text) return {};
        made.push_back(std::move(*text));
    }
    return made;
}

using Label = const std::string& (*)();

// The table stores functions instead of texts, so a label is fetched at lookup and not frozen when
// the static table is first set up. The result points to the text behind the returned reference,
// and null means an unknown option.
const std::string* melodyLabel(std::string_view option) {
    static const std::array<std::pair<std::string_view, Label>, 8> options{{
        {"RootOnly", &Texts::melodyRootOnly},
        {"SomeNotes", &Texts::melodySomeNotes},
        {"MoreNotes", &Texts::melodyMoreNotes},
        {"MostNotes", &Texts::melodyMostNotes},
        {"Groove1", &Texts::melodyGroove1},
        {"Groove2", &Texts::melodyGroove2},
        {"Groove3", &Texts::melodyGroove3},
        {"Groove4", &Texts::melodyGroove4},
    }};
    for (const auto& [raw, label] : options)
        if (raw == option) return &label();
    return nullptr;
}

// Calls the label functions anew each time and keeps the order of the entries.
std::vector<TWMenuPickerItem> items(std::initializer_list<std::pair<Label, const char*>> entries) {
    std::vector<TWMenuPickerItem> made;
    made.reserve(entries.size());
    for (const auto& [label, hintcard] : entries) made.push_back(TWMenuPickerItem{label(), std::nullopt, hintcard});
    return made;
}

} // namespace

// Follows the order of the character's list and skips unknown names without leaving a gap:
// "RootOnly", "Other", "Groove1" gives two items, with Groove1 second. Repeated names stay
// repeated.
std::vector<TWMenuPickerItem> TWElectricBassStrategyFactory::melodyItems() const {
    std::vector<TWMenuPickerItem> made;
    if (!datasource) return made;
    for (const auto& option : texts(*datasource, Keys::melodyOptions))
        if (const auto* label = melodyLabel(option)) made.push_back(TWMenuPickerItem{*label, std::nullopt, ""});
    return made;
}

std::vector<TWMenuPickerItem> TWElectricBassStrategyFactory::octavesItems() const {
    return items({{&Texts::octavesNone, "BDE_039_OctavesNone"},
                  {&Texts::octavesSome, "BDE_040_OctavesSome"},
                  {&Texts::octavesMore, "BDE_041_OctavesMany"}});
}

std::vector<TWMenuPickerItem> TWElectricBassStrategyFactory::phrasingItems() const {
    return items({{&Texts::phrasingShort, "BDE_029_PhrasingShort"},
                  {&Texts::phrasingMedium, "BDE_030_PhrasingMedium"},
                  {&Texts::phrasingLong, "BDE_031_PhrasingLong"}});
}

// Muting is on unless the entry reads as true. No datasource, no entry, or an entry that does not
// read as a boolean all leave it on.
bool TWElectricBassStrategyFactory::isMutingEnabled() const {
    if (!datasource) return true;
    const auto disabled = TWCharacterValueReading::entry(*datasource, Keys::mutingDisabled);
    return !(disabled && disabled->asBool().value_or(false));
}

std::string TWElectricBassStrategyFactory::pickupHitsLabel() const {
    const auto type = datasource ? TWCharacterValueReading::rawValue<std::string_view>(*datasource, Keys::pickupHitsType,
                                                                                        &makePickupHitsType)
                                 : std::nullopt;
    // An empty optional compares unequal to slaps, so absent and unknown types both fall to the
    // general label.
    return type == PickupHitsType::slaps ? Texts::slapsLabel() : Texts::pickupHitsLabel();
}

// The results are filled by position: title, parameter, accessibility identifier, hint card. A new
// control needs a case here as well as a name in makeAdditionalControl.
TWElectricBassStrategyFactory::AdditionalControlConfiguration
TWElectricBassStrategyFactory::additionalControlConfiguration(AdditionalControl control) {
    // The laid-back control's identifier is shorter than its parameter, unlike the others.
    switch (control) {
    case AdditionalControl::doubleStops:
        return {Texts::doubleStopsLabel(), std::string(IDs::doubleStops), "doubleStops", "BDE_046_DoubleStopsKnob"};
    case AdditionalControl::buzzTrills:
        return {Texts::buzzTrillsLabel(), std::string(IDs::buzzTrills), "buzzTrills", "BDE_106_BuzzTrills"};
    case AdditionalControl::bluesyness:
        return {Texts::blueNotesLabel(), std::string(IDs::bluesyness), "bluesyness", "BDE_105_BlueNotes"};
    case AdditionalControl::layBackSyncopes:
        return {Texts::laidBackLabel(), std::string(IDs::layBackSyncopes), "layBackSync", "BDE_047_LayBackSyncKnob"};
    }
    // Reached only by a value outside the listed cases and gives empty texts.
    return {};
}

// Goes from key to raw name to enum to configuration: "Bluesyness" under the key yields the blue
// notes title and the identifier "bluesyness".
std::optional<TWElectricBassStrategyFactory::AdditionalControlConfiguration>
TWElectricBassStrategyFactory::additionalControlConfiguration(std::string_view key) const {
    if (!datasource) return std::nullopt;
    const auto control = TWCharacterValueReading::rawValue<std::string_view>(*datasource, key, &makeAdditionalControl);
    if (!control) return std::nullopt;
    return additionalControlConfiguration(*control);
}

// The two slots are read independently, so the second can be filled while the first is empty.
std::optional<TWElectricBassStrategyFactory::AdditionalControlConfiguration>
TWElectricBassStrategyFactory::additionalControl1Configuration() const {
    return additionalControlConfiguration(Keys::additionalControl1);
}

std::optional<TWElectricBassStrategyFactory::AdditionalControlConfiguration>
TWElectricBassStrategyFactory::additionalControl2Configuration() const {
    return additionalControlConfiguration(Keys::additionalControl2);
}

} // namespace ZRTonewrightUI
