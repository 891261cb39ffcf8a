// The electronic drummer's and the percussion player's pages as the shell builds them over a
// region of nine kit pieces: the main page and the details page at the widths and heights where
// they change, a kit whose setup lists four pieces only, and the electronic drummer's manual page.
#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// The position in this array links a lane to its numbers below and to the kit's keys: b2 is at
// index 4, which is the open hi-hat in fullKit.
const char* const lanes[] = {"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3"};

// Four variations of three lanes, each lane its own figure.
base::AnyValue threeLanePatterns() {
    // Each row needs all three strings. A shorter one would still compile, with a null pointer in
    // the gap, and making a std::string from that is undefined.
    const char* steps[][3] = {{"x...x...x...x...", "..x...x...x...x.", "x.x.x.x.x.x.x.x."},
                              {"x..x..x...x.....", "....x.......x...", "xxxxxxxxxxxxxxxx"},
                              {"x.......x.......", "..x..x..x..x..x.", "....x..x....x.x."},
                              {"x..x....x..x....", "x.x...x.x...x...", "...x...x...x...x"}};
    base::AnyValue::List variations;
    for (const auto& variation : steps)
        variations.emplace_back(base::AnyValue::List{std::string(variation[0]), std::string(variation[1]), std::string(variation[2])});
    return base::AnyValue(std::move(variations));
}

// The keys are positions written as text, from 0 to 8. A setup may leave some out, as the kit of
// four pieces does.
base::AnyValue::Dictionary fullKit() {
    return {{"0", std::string("kick01")}, {"1", std::string("snare01")},      {"2", std::string("claps")},
            {"3", std::string("hihatclosed")}, {"4", std::string("hihatopen")}, {"5", std::string("shaker")},
            {"6", std::string("congas")},  {"7", std::string("cowbell")},      {"8", std::string("tambourine")}};
}

// Every piece on but the open hi-hat, ranges fanned out, complexity at 60.
struct KitRegion {
    // One region serves both characters: it declares the variations and patterns of either, and
    // kind decides the character type and the speed identifier.
    KitRegion(CharacterType kind, base::AnyValue::Dictionary setup, bool manualMode) {
        host->setCharacterType(kind);
        // The count of 9 must equal the length of lanes, which is indexed without a check.
        for (std::size_t i = 0; i < 9; ++i) {
            const std::string lane = lanes[i];
            host->store(lane + "Enabled", lane != "b2");
            // The two ends move towards each other without meeting: the first lane spans 0 to 1,
            // the fifth 0.20 to 0.84 and the ninth 0.40 to 0.68. A steeper step or many more lanes
            // would make them cross.
            host->declareReal(lane + "CompEditorMin", 0, 1, 0.05 * static_cast<double>(i));
            host->declareReal(lane + "CompEditorMax", 0, 1, 1.0 - 0.04 * static_cast<double>(i));
        }
        // The range of 1 to 4 matches the four variations that threeLanePatterns returns, with the
        // second one selected.
        for (const char* variation : {"systemVariation", "percVariation", "accentVariation", "groupVariationSlider_1",
                                      "groupVariationSlider_2", "groupVariationSlider_3"})
            host->declareInteger(variation, 1, 4, 2);
        host->declareReal("phraseVariation", 0, 100, 35);
        host->declareReal("rComp", 0, 100, 60);
        host->store("accentsFromChords", false);
        // Any kind other than the electronic drummer gets the percussion identifiers, so a third
        // character would need a case of its own here.
        const auto common = kind == CharacterType::electronicDrummer ? TWCharacterCommonParameterIDs::electronicDrummerV2()
                                                                      : TWCharacterCommonParameterIDs::percussionDrummerV2();
        host->store(common.speed, std::int64_t{1});
        // The manual values are stored for both characters, even when manual mode is off. The
        // three manual patterns are 16 steps long, in agreement with the stored step count;
        // changing one means changing the other.
        for (const auto& [id, value] : std::vector<std::pair<std::string, base::AnyValue>>{
                 {"Common.manualModeEnabled", manualMode}, {"Common.manualModeIsBars", false},
                 {"Common.manualModeStepsCount", std::int64_t{16}}, {"Common.manualModeBarsCount", std::int64_t{1}},
                 {"Common.manualModeNominator", std::int64_t{4}}, {"Common.manualModeDenominator", std::int64_t{4}},
                 {"manualClap", std::string("....x.......x...")}, {"manualSnare", std::string("....x..x....x...")},
                 {"manualKick", std::string("x.......x.x.....")}})
            host->store(id, value);
        // The setup is moved into the dictionary, so it must not be read after this point.
        host->setCharacterValues(base::AnyValue::Dictionary{
            {"Common.muteButtonSetup", base::AnyValue(std::move(setup))},
            {"ElectronicDrummerV2.systemVariationPatterns", threeLanePatterns()},
            {"ElectronicDrummerV2.percVariationPatterns", threeLanePatterns()},
            {"ElectronicDrummerV2.accentVariationPatterns", threeLanePatterns()},
            {"PercussionV2.variationPatterns1", threeLanePatterns()},
            {"PercussionV2.variationPatterns2", threeLanePatterns()},
            {"PercussionV2.variationPatterns3", threeLanePatterns()}});
    }

    // These initialisers run before the constructor's body, which is why it can use the host at
    // once.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> picker = TWEditorAreaSegmentedControlViewModel::make();
};

// The region is local and ends with the call; what the view still needs lives on through the
// shared pointers given to the factory. Manual mode follows from the requested page, so the manual
// page is never shown over a region with the mode switched off.
ui::View kitPage(CharacterType kind, TWEditorPage page, base::AnyValue::Dictionary setup = fullKit()) {
    const KitRegion region(kind, std::move(setup), page == TWEditorPage::manual);
    const bool electronic = kind == CharacterType::electronicDrummer;
    // Percussion has no manual page in its picker, so that combination must not be requested: the
    // selected page would be missing from the items.
    region.picker->items.set(electronic ? std::vector{TWEditorPage::main, TWEditorPage::details, TWEditorPage::manual}
                                        : std::vector{TWEditorPage::main, TWEditorPage::details});
    region.picker->selectedPage.set(page);
    const auto factoryFactory = TWCharacterFactoryFactory::make(region.host, region.picker, region.dispatcher);
    // Both branches are wrapped in the same type, because the conditional needs one common type
    // for its two results.
    const TWCurrentCharacterFactories factories = electronic
                                                      ? TWCurrentCharacterFactories(factoryFactory->makeElectronicDrummerFactories())
                                                      : TWCurrentCharacterFactories(factoryFactory->makePercussionFactories());
    // The area is built once and captured by value, so a resize changes its environment and leaves
    // the host's values as they are.
    const auto area = factories.makeEditorAreaView();
    // The size classes the editor's container derives from the space it is given.
    return ui::View(ui::GeometryReader([area](const ui::GeometryProxy& proxy) {
               // The classes are set on the area from the space really given to it, so one view
               // serves all the window sizes of a subject.
               return area.environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

// Below the widest class the main page scrolls: the lanes' 212 points above the 158 of the fills
// and swing row, so the large window is as tall as both.
const std::vector<SubjectSize> mainSizes{{"xlarge", {1100, 320}}, {"large", {900, 370}}, {"small", {420, 380}}};
// The compact entry keeps the full width of 1100 and lowers the height to 210, which shows the
// effect of the height class alone. The large, medium and small entries narrow the width in steps
// from 900 to 420.
const std::vector<SubjectSize> detailsSizes{{"xlarge", {1100, 320}}, {"large", {900, 370}}, {"medium", {700, 320}},
                                            {"compact", {1100, 210}}, {"small", {420, 480}}};

} // namespace

std::vector<Subject> kitPieceSubjects() {
    using enum TWEditorPage;
    // The closures below run after this function has returned, so they capture these two by copy;
    // a capture by reference would dangle. The page names are enumerators and need no capture.
    const auto electronic = CharacterType::electronicDrummer;
    const auto percussion = CharacterType::percussion;
    return {
        {.name = "electronic-drummer-main", .makeView = [=] { return kitPage(electronic, main); }, .sizes = mainSizes,
         .truncatedTexts = {}},
        {.name = "electronic-drummer-details", .makeView = [=] { return kitPage(electronic, details); },
         .sizes = detailsSizes, .truncatedTexts = {}},
        {.name = "electronic-drummer-four-pieces",
         .makeView =
             [=] {
                 // The keys 0, 1, 3 and 6 keep their places from the full kit and are not
                 // renumbered. The region still stores values for all nine lanes, so the setup
                 // alone makes this page differ from the main one.
                 return kitPage(electronic, main,
                                {{"0", std::string("kick01")}, {"1", std::string("snare01")},
                                 {"3", std::string("hihatclosed")}, {"6", std::string("congas")}});
             },
         .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
        {.name = "electronic-drummer-manual", .makeView = [=] { return kitPage(electronic, manual); },
         .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
        {.name = "percussion-main", .makeView = [=] { return kitPage(percussion, main); }, .sizes = mainSizes,
         .truncatedTexts = {}},
        {.name = "percussion-details", .makeView = [=] { return kitPage(percussion, details); }, .sizes = detailsSizes,
         .truncatedTexts = {}},
    };
}

} // namespace preview
