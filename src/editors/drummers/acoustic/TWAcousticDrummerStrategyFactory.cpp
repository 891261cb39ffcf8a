/*
 * Turns the character's brush type into the choices that depend on it, and builds the item lists
 * of the articulation and percussion menus. BrushTypeText reads the raw text through the
 * datasource and brushType() turns it into an optional enum, which the label, hint card,
 * visibility test and snare menu each ask for anew. The remaining menus are fixed lists that go
 * through items() without looking at the character. The last function wires the right-hand menu,
 * whose titles and value transformer both depend on the kit piece focus.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerStrategyFactory.hpp"

#include <optional>

#include "binding/TWGenericCharacterValueProvider.hpp"
#include "binding/TWValueTransformerParameterOffset.hpp"
#include "core/TWCharacterIDs.hpp"
#include "texts/LocStringsAcousticDrummer.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::AcousticDrummer;

// Has no value for a character with neither type: that case is the empty optional from
// brushType(), so callers must test for it before dereferencing.
enum class BrushType { rods, brushes };

// Supplies the key and the datasource, while the lookup itself is the base class's value().
// brushType() makes one for a single read and drops it, so no brush type is held between calls.
class BrushTypeText final : public TWGenericCharacterValueProvider<std::string> {
public:
    explicit BrushTypeText(std::shared_ptr<TonewrightUIDatasource> source) : source_(std::move(source)) {}
    std::shared_ptr<TonewrightUIDatasource> datasource() const override { return source_; }
    std::optional<std::string> characterKey() const override {
        return std::string(ZRTonewrightCore::TWCharacterIDs::AcousticDrummerV2::brushType);
    }
    std::string defaultValue() const override { return {}; }

private:
    std::shared_ptr<TonewrightUIDatasource> source_;
};

// Only the exact raw texts name a brush type.
std::optional<BrushType> brushType(const std::shared_ptr<TonewrightUIDatasource>& datasource) {
    const auto text = BrushTypeText(datasource).value();
    // The match is on the whole text and its case: "Rods" gives rods, but "rods" falls through
    // both tests to nullopt. These are the character's stored texts, not the localized labels, so
    // translating them would break the match.
    if (text == "Rods") return BrushType::rods;
    if (text == "Brushes") return BrushType::brushes;
    return std::nullopt;
}

// Takes pointers because an initializer_list cannot hold references. Each pointer is dereferenced
// unchecked, so none may be null, and the strings must live until the call returns. Items come out
// in argument order and differ in their label alone.
std::vector<TWMenuPickerItem> items(std::initializer_list<const std::string*> labels) {
    std::vector<TWMenuPickerItem> made;
    made.reserve(labels.size());
    for (const auto* label : labels) made.push_back(TWMenuPickerItem{*label, std::nullopt, ""});
    return made;
}

} // namespace

// Rods give the taps label and brushes the sweep label. The empty optional has to return first,
// since dereferencing it would be undefined behaviour.
std::string TWAcousticDrummerStrategyFactory::brushArticulationLabel() const {
    const auto type = brushType(datasource);
    if (!type) return {};
    return *type == BrushType::rods ? Texts::snareArticulationBrushTaps() : Texts::snareArticulationBrushSweep();
}

// Branches exactly as brushArticulationLabel() does, so a switch labelled for taps gets the taps
// card. A change to one mapping needs the same change in the other.
std::string TWAcousticDrummerStrategyFactory::brushArticulationHintcardID() const {
    const auto type = brushType(datasource);
    if (!type) return {};
    return *type == BrushType::rods ? "BDE_093_BrushTapsSwitch" : "BDE_094_BrushSweepsSwitch";
}

// Makes the same test that lets the label and hint card return early, so a true result means both
// have a brush type to choose by.
bool TWAcousticDrummerStrategyFactory::isBrushTypeKnown() const { return brushType(datasource).has_value(); }

std::vector<TWMenuPickerItem> TWAcousticDrummerStrategyFactory::snareArticulationItems() const {
    // An empty optional compares unequal to brushes, so an unknown type gets the side stick just
    // as rods do. Only the fourth entry varies: the list has five items in either case, and the
    // tom stays fifth.
    const auto& fourth = brushType(datasource) == BrushType::brushes ? Texts::snareArticulationSweepAccent() : Texts::snareArticulationSideStick();
    return items({&Texts::snareArticulationAutomatic(), &Texts::snareArticulationCenter(), &Texts::snareArticulationRimShot(), &fourth,
                  &Texts::snareArticulationTom()});
}

// Off comes first, then three each of tambourines, shakers and claps, ten in all. Adding an entry
// in the middle moves those after it: one put after the third tambourine would push the first
// shaker from fifth to sixth place.
std::vector<TWMenuPickerItem> TWAcousticDrummerStrategyFactory::percInstrumentItems() const {
    return items({&Texts::percInstrumentOff(), &Texts::percInstrumentTambourine1(), &Texts::percInstrumentTambourine2(),
                  &Texts::percInstrumentTambourine3(), &Texts::percInstrumentShaker1(), &Texts::percInstrumentShaker2(),
                  &Texts::percInstrumentShaker3(), &Texts::percInstrumentClaps1(), &Texts::percInstrumentClaps2(),
                  &Texts::percInstrumentClaps3()});
}

// This list and the toms and cymbals lists below each start with their automatic entry and ignore
// the brush type, so they are the same for rods and brushes.
std::vector<TWMenuPickerItem> TWAcousticDrummerStrategyFactory::hiHatArticulationItems() const {
    return items({&Texts::rightHandArticulationHiHatAutomatic(), &Texts::rightHandArticulationHiHatClosed(),
                  &Texts::rightHandArticulationHiHatHalfClosed(), &Texts::rightHandArticulationHiHatHalfOpen(),
                  &Texts::rightHandArticulationHiHatOpen(), &Texts::rightHandArticulationHiHatWideOpen()});
}

std::vector<TWMenuPickerItem> TWAcousticDrummerStrategyFactory::tomsArticulationItems() const {
    return items({&Texts::rightHandArticulationTomsAutomatic(), &Texts::rightHandArticulationTomsTomLow(),
                  &Texts::rightHandArticulationTomsTomMid(), &Texts::rightHandArticulationTomsTomHigh()});
}

std::vector<TWMenuPickerItem> TWAcousticDrummerStrategyFactory::cymbalsArticulationItems() const {
    return items({&Texts::rightHandArticulationCymbalsAutomatic(), &Texts::rightHandArticulationCymbalsRide(),
                  &Texts::rightHandArticulationCymbalsRideBell(), &Texts::rightHandArticulationCymbalsRideCrashed(),
                  &Texts::rightHandArticulationCymbalsCrash1(), &Texts::rightHandArticulationCymbalsCrash2()});
}

// The order follows the focus count of the systems row, hi-hat 1, toms 2, cymbals 3, and not the
// order of its buttons. The vector starts at 0, so focus 2 belongs to entry 1, the toms.
std::vector<TWDynamicMenuPickerInteractor::Label> acousticDrummerRightHandArticulationTitles() {
    return {{Texts::menuLabelRightHandArticulationHiHat(), "BDE_098_HiHatPopupMenu"},
            {Texts::menuLabelRightHandArticulationToms(), "BDE_099_TomsPopupMenu"},
            {Texts::menuLabelRightHandArticulationCymbals(), "BDE_104_CymbalsPopupMenu"}};
}

std::shared_ptr<TWDynamicMenuPickerInteractor> makeAcousticDrummerRightHandArticulationInteractor(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWDynamicMenuViewModel> viewModel) {
    const std::string focus = "kitpieceFocus";
    // Built before the call below because that call moves the datasource away. Written inside the
    // argument list, it could read a pointer already moved from, as the order in which arguments
    // are evaluated is not fixed.
    auto transformer = std::make_shared<const TWValueTransformerParameterOffsetInt>(datasource, focus);
    return TWDynamicMenuPickerInteractor::make(std::move(datasource), std::move(viewModel), focus, std::move(transformer),
                                               acousticDrummerRightHandArticulationTitles());
}

} // namespace ZRTonewrightUI
