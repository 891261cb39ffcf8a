// The electric bass's pages as the shell builds them over a bass region: the main page and the
// details page at the widest class (beside the side panel), at large and at small (stacked); the
// details page of a character without muting (two columns) and of one with only a second
// additional control (an empty cell at the left).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using Property = ZRTonewrightCore::TWParameterProperty;

// The defaults describe a character with muting and both additional controls. An empty optional
// stands for a control that the character does not have.
struct BassCharacterValues {
    bool mutingDisabled = false;
    std::optional<std::string> additionalControl1 = "DoubleStops";
    std::optional<std::string> additionalControl2 = "BuzzTrills";
};

// Each string becomes a list of its own, because a variation is a list of lanes and the bass has
// one lane: two strings a and b give [[a], [b]].
base::AnyValue patterns(std::initializer_list<const char*> steps) {
    base::AnyValue::List variations;
    for (const auto* lane : steps) variations.emplace_back(base::AnyValue::List{base::AnyValue(lane)});
    return base::AnyValue(std::move(variations));
}

// A funk bass on its second melody, with slaps; the editor keeps what it shows alive.
std::shared_ptr<sample_host::SampleDatasource> bassRegion(const BassCharacterValues& character) {
    // A new host is made on each call, so pages built for different characters cannot change one
    // another's values.
    auto host = std::make_shared<sample_host::SampleDatasource>();
    host->setCharacterType(CharacterType::electricBass);
    host->declareInteger("mComp", 0, 7, 1);
    host->declareInteger("oRange", 0, 2, 1);
    host->declareInteger("phrasing", 0, 2, 2);
    host->declareParameter("lowestNote", {Property::Real{20, 60, 28, 28}}, {20.0, 60.0, std::nullopt, std::nullopt});
    host->declareReal("deadNotes", 0, 100, 30);
    host->declareReal("slidesAmount", 0, 100, 60);
    host->declareInteger("muteGradeOffset", 0, 10, 3);
    host->declareInteger("doubleStops", 0, 10, 4);
    host->declareInteger("buzzTrills", 0, 10, 2);
    for (const char* scrubber : {"bluesyness", "layBackSyncopes"})
        host->declareParameter(scrubber, {Property::Integer{0, 10, 0}}, {0.0, 10.0, std::nullopt, std::nullopt});
    // The upper end of 4 matches the four patterns and the four melody options below; these three
    // have to change together.
    host->declareInteger("variation", 1, 4, 2);
    // Holding the values as AnyValue lets one loop store reals, flags and an integer. The speed
    // identifier is taken from the shared table instead of being spelled here, so it stays the one
    // used for the electric bass elsewhere.
    for (const auto& [id, value] : std::vector<std::pair<std::string, base::AnyValue>>{
             {"lowestNote", 28.0}, {"dynamicMute", true}, {"pickupHits", false}, {"autoRoot", true},
             {"accentsFromChords", false}, {TWCharacterCommonParameterIDs::electricBass().speed, std::int64_t{1}}})
        host->store(id, value);
    base::AnyValue::Dictionary values{
        {"ElectricBassV2.variationPatterns", patterns({"x...x...x...x...", "x..x..x.x..x..x.", "x.x.x.x.x.x.x.x.", "x......x..x....."})},
        {"ElectricBassV2.melodyOptions", base::AnyValue::List{base::AnyValue("RootOnly"), base::AnyValue("SomeNotes"),
                                                              base::AnyValue("Groove1"), base::AnyValue("Groove2")}},
        {"ElectricBassV2.pickupHitsType", std::string("Slaps")},
        {"ElectricBassV2.mutingDisabled", character.mutingDisabled}};
    // A missing control leaves its key out of the dictionary altogether; no empty text is stored
    // in its place.
    if (character.additionalControl1) values.emplace("ElectricBassV2.additionalControl1", *character.additionalControl1);
    if (character.additionalControl2) values.emplace("ElectricBassV2.additionalControl2", *character.additionalControl2);
    // The dictionary is handed over whole, so the optional entries have to be in it before this
    // call.
    host->setCharacterValues(values);
    return host;
}

// The character is read only while the host is being filled, and its texts are copied into the
// dictionary, so a temporary or the default argument is enough. The page to show travels through
// the picker, not through the factories' call.
ui::View bassPage(TWEditorPage page, const BassCharacterValues& character = {}) {
    const auto host = bassRegion(character);
    const auto picker = TWEditorAreaSegmentedControlViewModel::make();
    // All three pages are offered whichever one is selected, so the requested page is one of the
    // items.
    picker->items.set({TWEditorPage::main, TWEditorPage::details, TWEditorPage::manual});
    picker->selectedPage.set(page);
    // The factory gets the same host and picker that were filled above. Both are shared pointers,
    // so the factory can keep them after this function's own references are gone.
    const TWCurrentCharacterFactories factories(
        TWCharacterFactoryFactory::make(host, picker, std::make_shared<TWProductionMessageDispatcher>())
            ->makeElectricBassFactories());
    // The area is made once, outside the geometry closure, which holds a copy of it. When the size
    // changes, the closure applies new size classes to that same area and does not build another
    // host.
    const auto area = factories.makeEditorAreaView();
    // The size classes the editor's container derives from the space it is given.
    return ui::View(ui::GeometryReader([area](const ui::GeometryProxy& proxy) {
               // Width and height are classified separately, so a wide but low window can be large
               // in one direction and small in the other.
               return area.environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

// This list is filled during static initialisation, so electricBassSubjects must not be called
// from a static initialiser in another file, where the list could still be empty.
const std::vector<SubjectSize> pageSizes = pageSizesDownToSmall();

} // namespace

std::vector<Subject> electricBassSubjects() {
    // The closures put off building a host until a view is asked for. In the braced characters the
    // first value is mutingDisabled, so true takes muting away, and std::nullopt in second place
    // drops the first additional control. That last subject has one size of its own instead of the
    // shared list.
    return {
        {.name = "electric-bass-main", .makeView = [] { return bassPage(TWEditorPage::main); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "electric-bass-details", .makeView = [] { return bassPage(TWEditorPage::details); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "electric-bass-details-without-muting",
         .makeView = [] { return bassPage(TWEditorPage::details, {true, "DoubleStops", "BuzzTrills"}); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "electric-bass-details-second-control-only",
         .makeView = [] { return bassPage(TWEditorPage::details, {false, std::nullopt, "BuzzTrills"}); },
         .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
