// The manual pattern page: its top bar (the length menu closed and open, the page thumbnails of a
// three-bar pattern with one page selected, the prompts shown while manual mode is off) and the
// whole page with filled lanes in bars and in steps mode, and dimmed while manual mode is off;
// and the page as the manual-mode factory builds it over the host, with its more menu open.
#include <memory>
#include <string>
#include <vector>

#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleHost.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "manual_pattern/TWManualModeLane.hpp"
#include "manual_pattern/TWManualModeLaneViews.hpp"
#include "manual_pattern/TWManualModeMenuPicker.hpp"
#include "manual_pattern/TWManualModeMenuPickerView.hpp"
#include "manual_pattern/TWManualModePageOverview.hpp"
#include "preview/pages/Subject.hpp"
#include "ui/Interaction.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;

// The prompts' rows borrow their width from barWindow as well, so changing it moves more than the
// pages bar.
const ui::Size barWindow{760, 90};
const ui::Size menuWindow{420, 420};
const ui::Size pageWindow{1000, 330};

// A region in manual mode under 4/4; the views keep what they show alive.
struct ManualRegion {
    // With `used` false none of the mode, length or meter keys is stored, so the other arguments
    // have no effect and the host looks like a region where manual mode was never touched. The
    // lane patterns are stored either way.
    explicit ManualRegion(bool enabled, bool isBars, std::int64_t steps, std::int64_t bars, bool used = true) {
        if (used) {
            host->store(std::string(Common::manualModeEnabled), enabled);
            host->store(std::string(Common::manualModeIsBars), isBars);
            host->store(std::string(Common::manualModeStepsCount), steps);
            host->store(std::string(Common::manualModeBarsCount), bars);
            host->store(std::string(Common::manualModeNominator), 4);
            host->store(std::string(Common::manualModeDenominator), 4);
        }
        // The kick's string holds 48 characters, which fits the longest subjects: 48 steps over
        // three bars of 16. The same strings are stored for the shorter lengths (16, 20, 24 and 32
        // steps) too, so a new length needs no new patterns up to that point.
        host->store("Lane.kick", "x...x...x...x...x...x...x...x.x.x...x...x...x..x");
        host->store("Lane.snare", "....x.......x.......x.......x.......x.......x..xx");
        host->store("Lane.hat", "x.x.x.x.x.x.x.x.xxxxxxxxxxxxxxxxx.x.x.x.x.x.x.x.");
        // Only the hat's switch is set here. Functions that build lanes store "Mute.kick" and
        // "Mute.snare" as true themselves, which leaves the hat as the one lane that differs.
        host->store("Mute.hat", false);
    }

    // These initializers run in the order of declaration, and each uses the ones above it:
    // signatures needs host, and manual needs both. The constructor's body runs after them, so the
    // values are stored into a host that the other two already hold.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWManualModeProductionCurrentSignatureConfigurationProvider> signatures =
        std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
            host, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>());
    std::shared_ptr<TWProductionManualModeDatasource> manual = TWProductionManualModeDatasource::make(host, signatures);
};

// The picker's interactor and its view share one view model: the interactor fills it from the
// region, and the view shows it and sends choices back through the interactor.
ui::View lengthPicker(const ManualRegion& region) {
    auto viewModel = TWManualModeMenuPickerViewModel::make();
    auto interactor = TWManualModeMenuPickerInteractor::make(region.manual, viewModel, region.signatures);
    // No dispatcher is set up in this fixture, so each interactor is told by hand to read its
    // values. Without this call the picker would be drawn with the state its view model was made
    // with.
    interactor->allValuesDidChange();
    return TWManualModeMenuPickerView::makePatternLengthPickerView(viewModel, interactor);
}

// Steps mode with 24 steps. The closed and the open subject both use this view; they differ in the
// window and in the step that opens the menu.
ui::View lengthMenu() {
    const ManualRegion region(true, false, 24, 1);
    return sheet({lengthPicker(region)}, 1, 16);
}

// Builds the bar alone, from the same parts that page() puts above its lanes, with the second of
// three pages selected.
ui::View pagesBar() {
    const ManualRegion region(true, true, 48, 3);
    // One display configuration serves both the lane factory and the page overview, so the
    // thumbnails and the selectable pages are split from the pattern in the same way.
    auto display = std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(region.manual, region.signatures);
    const TWProductionManualModeLaneFactory factory(region.host, region.manual, {"Lane.kick", "Lane.snare", "Lane.hat"},
                                                    {"Mute.kick", "Mute.snare", "Mute.hat"}, display);
    // These must be in the host before the lanes' enabled interactors are refreshed in the loop,
    // as nothing refreshes them again afterwards.
    region.host->store("Mute.kick", true);
    region.host->store("Mute.snare", true);
    std::vector<TWManualModePageOverviewView> thumbnails;
    // The bound matches the three bars given to the region above. page() takes its count from the
    // display configuration instead, since its length varies.
    for (std::int64_t page = 0; page < 3; ++page) {
        TWManualModePageOverviewView thumbnail;
        for (const auto& lane : factory.makeLanes(page)) {
            // A lane has two sources, its pattern and its switch, and each has its own interactor
            // to refresh. The thumbnail then takes the view model alone, because it only shows the
            // lane and does not edit it.
            lane.laneInteractor->allValuesDidChange();
            lane.laneEnabledInteractor->allValuesDidChange();
            thumbnail.laneViews.push_back({lane.laneViewModel});
        }
        thumbnails.push_back(std::move(thumbnail));
    }
    auto overview = TWManualModePageOverviewViewModel::make();
    auto overviewInteractor = TWManualModePageOverviewInteractor::make(overview, display);
    // The overview reads its pages first and the selection follows, so no later refresh comes
    // after the choice. Pages count from zero: 1 is the second bar.
    overviewInteractor->allValuesDidChange();
    overviewInteractor->selectPage(1);
    auto editor = TWManualModeEditorViewModel::make();
    auto editorInteractor = TWManualModeEditorInteractor::make(region.manual, editor);
    editorInteractor->allValuesDidChange();
    const TWManualModePagesOverviewView bar{overview, overviewInteractor, lengthPicker(region), std::move(thumbnails),
                                            ui::View(TWMoreMenuView(ui::Group({ui::Button("Reset", [] {})})))
                                                .accessibilityIdentifier("moreMenu")};
    // The container and the prompt receive the same editor view model, so one refresh of the
    // editor settles for both whether manual mode is on.
    return TWManualModePageOverviewContainerView{editor, overview, bar, TWManualModePromptView{editor}};
}

// The whole page as the manual page wires it, on the page `selected`.
ui::View page(bool enabled, bool isBars, std::int64_t steps, std::int64_t bars, std::int64_t selected) {
    // The region is local, but its host and data sources are shared pointers that are handed on to
    // the objects below.
    const ManualRegion region(enabled, isBars, steps, bars);
    region.host->store("Mute.kick", true);
    region.host->store("Mute.snare", true);
    auto display = std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(region.manual, region.signatures);
    const TWProductionManualModeLaneFactory factory(region.host, region.manual, {"Lane.kick", "Lane.snare", "Lane.hat"},
                                                    {"Mute.kick", "Mute.snare", "Mute.hat"}, display);
    const std::vector<std::string> names = {"Kick", "Snare", "Hi-Hat"};
    // One glyph is made for each row, outside the page loop, so the same glyph stands in a row on
    // every page and its state can't differ from page to page.
    std::vector<std::shared_ptr<TWGlyphToggleViewModel>> glyphs;
    // The kit pieces' mute glyphs come with the players; here the rows start with the spacer alone.
    for (const auto& name : names) glyphs.push_back(TWGlyphToggleViewModel::make({"", name}, true));
    std::vector<TWManualModePageOverviewView> thumbnails;
    std::vector<TWManualModeLanesView> lanesViews;
    // Read after the region has stored its length, since the pages follow from it. The cast gives
    // the signed type that the page index uses.
    const auto pageCount = static_cast<std::int64_t>(display->displayConfiguration().pages.size());
    for (std::int64_t index = 0; index < pageCount; ++index) {
        TWManualModePageOverviewView thumbnail;
        TWManualModeLanesView lanes;
        // Counts the lanes within a page to pick the matching glyph. The glyph lookup has no
        // bounds check, so `names` must have an entry for each lane identifier given to the
        // factory, in the same order: kick, snare, hat.
        std::size_t laneIndex = 0;
        for (const auto& lane : factory.makeLanes(index)) {
            lane.laneInteractor->allValuesDidChange();
            lane.laneEnabledInteractor->allValuesDidChange();
            thumbnail.laneViews.push_back({lane.laneViewModel});
            // The row and the thumbnail hold the same lane view model, so a change made in the row
            // also shows in the thumbnail. The row takes the interactor too, as it can be edited.
            lanes.laneViews.push_back({lane.laneViewModel, lane.laneInteractor, glyphs[laneIndex]});
            ++laneIndex;
        }
        thumbnails.push_back(std::move(thumbnail));
        lanesViews.push_back(std::move(lanes));
    }
    auto overview = TWManualModePageOverviewViewModel::make();
    auto overviewInteractor = TWManualModePageOverviewInteractor::make(overview, display);
    overviewInteractor->allValuesDidChange();
    overviewInteractor->selectPage(selected);
    auto editor = TWManualModeEditorViewModel::make();
    auto editorInteractor = TWManualModeEditorInteractor::make(region.manual, editor);
    editorInteractor->allValuesDidChange();
    const TWManualModePagesOverviewView bar{overview, overviewInteractor, lengthPicker(region), std::move(thumbnails),
                                            ui::View(TWMoreMenuView(ui::Group({ui::Button("Reset", [] {})})))
                                                .accessibilityIdentifier("moreMenu")};
    // Both halves share `editor` and `overview`. That is how a page picked in the bar selects the
    // lanes shown below, and how switching manual mode reaches the bar and the lanes together.
    return ui::View(TWManualModeView{
                        TWManualModePageOverviewContainerView{editor, overview, bar, TWManualModePromptView{editor}},
                        TWManualModeLaneContainerView{editor, overview, std::move(lanesViews), editorInteractor}})
        .padding(12)
        .background(TWColors::editorViewBackground1());
}

// Draws the prompt twice with manual mode off: first for a host without any manual-mode values,
// then for one that has them stored with the mode disabled.
ui::View prompts() {
    std::vector<ui::View> rows;
    for (bool used : {false, true}) {
        const ManualRegion region(false, true, 16, 1, used);
        auto editor = TWManualModeEditorViewModel::make();
        // The interactor is needed for this one reading only, so it isn't kept; what it read stays
        // in `editor`.
        TWManualModeEditorInteractor::make(region.manual, editor)->allValuesDidChange();
        // The row is 760 - 32 = 728 wide. An empty view takes the place of the bar, as these rows
        // are there for the prompt.
        rows.push_back(ui::View(TWManualModePageOverviewContainerView{editor, TWManualModePageOverviewViewModel::make(),
                                                                     ui::EmptyView(), TWManualModePromptView{editor}})
                           .frame(barWindow.width - 32, 40));
    }
    return sheet(std::move(rows), 1, 16);
}

// Looks at a node before its children and goes through the children in order, so an outer or
// earlier menu wins. The node is dereferenced at once and must not be null, which the caller
// checks.
ui::NodePtr firstPresentingMenu(const ui::NodePtr& node) {
    if (ui::presentsMenu(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstPresentingMenu(child)) return found;
    }
    return nullptr;
}

// Does nothing when the host has no root or the tree holds no menu.
void openLengthMenu(ui::ViewHost& host) {
    if (auto menu = host.root() ? firstPresentingMenu(host.root()) : nullptr) ui::openMenu(host, menu);
}

// A drummer's three lanes, each with its mute button over the host's switch (the hat's is off).
// The kit pieces' glyphs come with the players, so the buttons hold their place without a picture.
ui::View builtPage(bool isBars, std::int64_t steps, std::int64_t bars) {
    // Only the region's host is used here. The manual-mode factory makes its own data source,
    // lanes and overview from it, where page() wires them by hand.
    const ManualRegion region(true, isBars, steps, bars);
    region.host->store("Mute.kick", true);
    region.host->store("Mute.snare", true);
    std::vector<TWManualModeLaneObject> laneObjects;
    for (const auto& [name, parameterID] :
         {std::pair{"Kick", "Mute.kick"}, std::pair{"Snare", "Mute.snare"}, std::pair{"Hi-Hat", "Mute.hat"}}) {
        // The glyph starts as on, and refreshing the toggle below replaces that with the host's
        // value. Without the refresh the hat would look switched on although "Mute.hat" is false.
        auto glyph = TWGlyphToggleViewModel::make({"", name}, true);
        auto toggle = TWGenericToggleInteractor<TWGlyphToggleViewModel>::make(region.host, glyph, &TWGlyphToggleViewModel::state,
                                                                              parameterID);
        toggle->allValuesDidChange();
        laneObjects.push_back({parameterID, glyph, toggle});
    }
    // The lane identifiers and the lane objects are separate lists that correspond by position, so
    // a lane added to one needs its counterpart at the same place in the other.
    TWManualModeFactory factory(region.host, {"Lane.kick", "Lane.snare", "Lane.hat"}, laneObjects);
    // The page's views keep its objects; the picture needs no rebuilds.
    return ui::View(TWManualModeContainerView{factory.manualModeViewModel()}).padding(12).background(TWColors::editorViewBackground1());
}

// The more menu stands last in the pages bar, after the length menu.
ui::NodePtr lastPresentingMenu(const ui::NodePtr& node) {
    // Walks the children from last to first and tests the node itself only after them, the reverse
    // of firstPresentingMenu. With the length menu followed by the more menu, it returns the more
    // menu.
    const auto& children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto found = lastPresentingMenu(*child)) return found;
    }
    return ui::presentsMenu(*node) ? node : nullptr;
}

void openMoreMenu(ui::ViewHost& host) {
    if (auto menu = host.root() ? lastPresentingMenu(host.root()) : nullptr) ui::openMenu(host, menu);
}

} // namespace

// In bars mode the step counts are 16 for each bar (48 for 3, 32 for 2). In steps mode the count
// stands on its own, as with 20, and the bar count is left at 1.
std::vector<Subject> manualPatternSubjects() {
    return {
        {.name = "manual-length-menu", .makeView = lengthMenu, .sizes = {{"", {200, 90}}}, .truncatedTexts = {}},
        {.name = "manual-length-menu-open", .makeView = lengthMenu, .sizes = {{"", menuWindow}}, .truncatedTexts = {},
         .prepare = openLengthMenu},
        {.name = "manual-pages-bar", .makeView = pagesBar, .sizes = {{"", barWindow}}, .truncatedTexts = {}},
        {.name = "manual-page-bars", .makeView = [] { return page(true, true, 48, 3, 1); }, .sizes = {{"", pageWindow}},
         .truncatedTexts = {}},
        {.name = "manual-page-steps", .makeView = [] { return page(true, false, 20, 1, 0); }, .sizes = {{"", pageWindow}},
         .truncatedTexts = {}},
        {.name = "manual-page-off", .makeView = [] { return page(false, true, 32, 2, 0); }, .sizes = {{"", pageWindow}},
         .truncatedTexts = {}},
        {.name = "manual-prompts", .makeView = prompts, .sizes = {{"", {barWindow.width, 130}}}, .truncatedTexts = {}},
        {.name = "manual-built-page-bars", .makeView = [] { return builtPage(true, 48, 3); }, .sizes = {{"", pageWindow}},
         .truncatedTexts = {}},
        {.name = "manual-built-page-steps", .makeView = [] { return builtPage(false, 20, 1); }, .sizes = {{"", pageWindow}},
         .truncatedTexts = {}},
        {.name = "manual-built-page-more-menu", .makeView = [] { return builtPage(true, 32, 2); }, .sizes = {{"", pageWindow}},
         .truncatedTexts = {}, .prepare = openMoreMenu},
    };
}

} // namespace preview
