// The controls every player shares, bound to the sample host: the header sliders with and
// without complexity, the main and details side panels beside and below the main content, and
// the generic parameter page of the pad player with one row of each kind.
#include <memory>

#include "binding/TWMessageDispatcher.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using Property = ZRTonewrightCore::TWParameterProperty;

// One player's editor objects over a host with values set, built once and kept for the pictures.
struct Player {
    // The order in here matters: the host gets its ranges and values first, then the two editor
    // factories are made over it, and the dispatcher announces the values last, when both
    // factories exist to hear it.
    Player() {
        const auto& ids = TWCharacterCommonParameterIDs::acousticDrummerV2();
        const std::pair<std::string, double> sliders[] = {{ids.complexity, 62}, {ids.intensity, 35},
                                                          {ids.swing, 40},      {ids.fillAmount, 70},
                                                          {ids.fillComplexity, 45}, {ids.feel, -15},
                                                          {ids.dynamics, 80},   {ids.humanize, 25}};
        for (const auto& [id, value] : sliders) {
            // Feel is the one slider with two sides, from -50 to 50, which is why it can hold -15.
            // The other sliders run from 0 to 100 at this point.
            host->setRange(id, id == ids.feel ? TWValueRange{-50.0, 50.0, 0.0, 0.0} : TWValueRange{0.0, 100.0, 0.0, 50.0});
            host->store(id, value);
        }
        // These two lines replace what the loop gave swing: 40 on a range of 0 to 100 becomes 50.5
        // on 1 to 100, with the last two fields of the range left empty.
        host->store(ids.swing, 50.5);
        host->setRange(ids.swing, {1.0, 100.0, std::nullopt, std::nullopt});
        host->store(ids.fillLock, true);
        host->store(ids.swingLock, false);
        host->store(ids.swingType, true);
        host->store(ids.speed, 0);

        // The parameters are picked by their place in the pad player's list, so the list needs at
        // least ten entries. Reordering it would give the types and values below to other
        // parameters.
        const auto& pad = demoParameterList(TWCharacterDemoParameters::padPlayerV2);
        host->declareParameter(pad[0].first, Property{Property::Real{0, 100, 0, 50}}, {0.0, 100.0, 0.0, 50.0});
        host->store(pad[0].first, 64.5);
        host->declareParameter(pad[1].first, Property{Property::Boolean{}});
        host->store(pad[1].first, true);
        host->declareParameter(pad[2].first, Property{Property::Integer{0, 4, 0}});
        host->store(pad[2].first, 2);
        host->declareParameter(pad[3].first, Property{Property::Boolean{}});
        host->store(pad[3].first, false);
        // The range runs to both sides of zero and the value sits in its middle, unlike the
        // integer at index 2, which runs from 0 to 4.
        host->declareParameter(pad[4].first, Property{Property::Integer{-2, 2, 0}});
        host->store(pad[4].first, 0);
        host->declareParameter(pad[5].first, Property{Property::Integer{0, 127, 60}}, {0.0, 127.0, 0.0, 60.0});
        host->store(pad[5].first, 72);
        host->declareParameter(pad[7].first, Property{Property::Boolean{}});
        host->store(pad[7].first, true);
        host->declareParameter(pad[8].first, Property{Property::String{""}});
        host->store(pad[8].first, std::string("+12 ms"));
        // This text parameter is declared but given no value, next to the one before it, which
        // holds a text.
        host->declareParameter(pad[9].first, Property{Property::String{""}});
        // From index 10 on, every second entry is declared as a switch without a value. With
        // fifteen entries that means 10, 12 and 14, and with ten or fewer the loop does nothing.
        for (std::size_t index = 10; index < pad.size(); index += 2) host->declareParameter(pad[index].first, Property{Property::Boolean{}});

        // The formatter is limited to zero fraction digits, so percentages are written without
        // decimals.
        common = TWCharacterCommonEditorFactory::make(
            host, ids, dispatcher,
            base::NumberFormatter::make(
                base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0)));
        generic = TWCharacterDemoEditorFactory::make(host, dispatcher, TWCharacterDemoParameters::padPlayerV2);
        // This has to stay behind both factories, since an announcement made earlier would go out
        // before they existed.
        dispatcher->dispatchAllValuesDidChange();
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    // Both factories start out empty and are assigned in the constructor body, because they are to
    // be made over a host that already has its values.
    std::shared_ptr<TWCharacterCommonEditorFactory> common;
    std::shared_ptr<TWCharacterDemoEditorFactory> generic;
};

// The player is built on the first call, not at program start, and lives until the program ends.
// Const covers only the pointers in it, so a value changed through its host would carry over into
// the pictures drawn afterwards.
const Player& player() {
    static const Player shared;
    return shared;
}

// The view factory is a light wrapper made anew on each call. What it shows comes from the one
// shared common factory.
TWCharacterCommonEditorViewFactory views() { return {player().common}; }

// Both samples are bound to the same parameters, so the intensity of 35 has to look the same in
// each.
ui::View headerSliders() {
    return sheet({ui::View(views().complexityIntensitySliders()).padding(12),
                  ui::View(views().intensitySliderOnly()).padding(12)},
                 2, 12);
}

ui::View besideMain(ui::View panel) {
    return ui::View(TWEditorSidePanelRegularContentView{std::move(panel)}).background(TWColors::editorContainerBackground());
}

// Below the main content, in the size class of the window's width.
ui::View belowMain(ui::View panel) {
    // The panel is captured by copy because the reader calls this function during layout, after
    // belowMain has returned, and may call it more than once. For the same reason it is copied
    // into the content view and not moved.
    return ui::View(ui::GeometryReader([panel](const ui::GeometryProxy& proxy) {
               // The size class is worked out from the width the reader reports and is set on the
               // content view, so the panel inside sees the class of this window.
               return ui::View(TWEditorSidePanelNarrowContentView{panel})
                   .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width));
           }))
        .background(TWColors::editorContainerBackground());
}

// The padding comes before the background, so the colour also fills the 12 points around the list.
ui::View genericPage() {
    return ui::View(TWCharacterDemoEditorViewFactory{player().generic}.makeParameterListView())
        .padding(12)
        .background(TWColors::editorViewBackground1());
}

} // namespace

// These subjects share one player where the character pages build a region each, so none of them
// should change a value. For the panels below the main content, the size class follows from the
// width and not from the label beside it: the details panel is drawn at 322 and at 445 points, and
// the narrower picture is the taller one, 320 against 200.
std::vector<Subject> commonControlSubjects() {
    return {
        {.name = "common-header-sliders", .makeView = headerSliders, .sizes = {{"", {420, 260}}}, .truncatedTexts = {}},
        {.name = "common-main-panel",
         .makeView = [] { return besideMain(views().mainSidePanelRegular()); },
         .sizes = {{"", {300, 340}}},
         .truncatedTexts = {}},
        {.name = "common-main-panel-below",
         .makeView = [] { return belowMain(views().mainSidePanelAlternative()); },
         .sizes = {{"small", {480, 200}}},
         .truncatedTexts = {}},
        {.name = "common-details-panel",
         .makeView = [] { return besideMain(views().detailsSidePanelRegular()); },
         .sizes = {{"", {300, 340}}},
         .truncatedTexts = {}},
        {.name = "common-details-panel-below",
         .makeView = [] { return belowMain(views().detailsSidePanelAlternative()); },
         .sizes = {{"xsmall", {322, 320}}, {"medium", {445, 200}}},
         .truncatedTexts = {}},
        {.name = "generic-page", .makeView = genericPage, .sizes = {{"", {520, 760}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
