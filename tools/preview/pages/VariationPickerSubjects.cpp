// The plain variation picker: the button beside its dot grid and narrow with the number alone,
// and the button with its list of variations open, the third selected.
#include <memory>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWVariationPickerView.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// Both keys are shared by the stored values, the configuration and the pattern provider, so a key
// changed in one place alone would leave the picker reading something the host was never given.
constexpr const char* parameter = "Preview.variation";
constexpr const char* patternsKey = "Preview.variationPatterns";

// The outer list runs over the variations and the inner one over the lanes, each lane being a
// string of 16 characters. Counting from 1, variation 3 is the row that starts with
// "x..x..x...x..x..".
base::AnyValue patterns() {
    const std::vector<std::vector<std::string>> variations{
        {"x...x...x...x...", "....a.......a...", "x.x.x.x.x.x.x.x."},
        {"x.....x...x.....", "....a.......a..z", "xxxxxxxxxxxxxxxx"},
        {"x..x..x...x..x..", "....a..a....a...", "x.x.x.x.x.x.xxx."},
        {"x.......x.......", "....z.......a.a.", "..x...x...x...x."},
        {"x..x....x..x.x..", "....a.......a...", "x...x...x...x..."},
    };
    base::AnyValue::List list;
    for (const auto& lanes : variations) list.emplace_back(base::AnyValue::List(lanes.begin(), lanes.end()));
    return base::AnyValue(std::move(list));
}

// A picker over the sample host, wired as an editor wires it; the models outlive the pictures.
struct PreviewPicker {
    // The member initialisers below have already run when this body starts, so the host,
    // dispatcher and observer exist before the first value is stored.
    PreviewPicker() {
        // Only the first field of the range is given, 1.0, so the numbering starts at 1 and the
        // 3.0 stored below picks the third entry, not the fourth.
        host->setRange(parameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patterns()}});
        host->store(parameter, 3.0);
        // Lane 2 is the only lane stored as off; lanes 1 and 3 are stored as on before the
        // interactors are made.
        host->store("Preview.lane2", false);
        auto configuration = TWVariation::InteractorConfiguration::generic(host, parameter, patternsKey);
        auto provider = std::make_shared<TWGenericVariationPatternProvider>(host, patternsKey);
        picker.labelViewModel = TWVariation::LabelGlyphViewModel::make();
        picker.patternViewModel = TWVariation::PatternViewModel::make();
        picker.popoverVariationsViewModel = TWVariation::PickerPopoverVariationsViewModel::make();
        // The presenter holds the same label and pattern models as the picker, and both button
        // interactors share it, so the number and the lane states end up in one set of models. The
        // list gets its own presenter but reads from the same provider.
        auto presenter = TWVariation::PickerButtonPresenter::make(picker.labelViewModel, picker.patternViewModel, provider);
        host->store("Preview.lane1", true);
        host->store("Preview.lane3", true);
        picker.interactors = {TWVariation::PickerButtonInteractor::make(host, presenter, configuration),
                              TWVariation::PickerPatternLaneEnabledInteractor::make(
                                  host, presenter,
                                  TWVariation::PickerPatternLaneEnabledConfiguration::perLane(
                                      {"Preview.lane1", "Preview.lane2", "Preview.lane3"}, host))};
        picker.popoverInteractor = TWGenericVariationSliderInteractor::make(
            configuration, host, TWVariation::PickerPopoverPresenter::make(picker.popoverVariationsViewModel, provider));
        for (const auto& receiver : picker.interactors) dispatcher->register_(receiver);
        dispatcher->register_(picker.popoverInteractor);
        // The receivers are registered after the values were stored, so this has to come last for
        // them to pick up the starting state.
        dispatcher->dispatchAllValuesDidChange();
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    // Members are initialised in the order they are declared, and this one reads host and
    // dispatcher, so it must stay below them.
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    TWVariation::Picker picker;
};

const PreviewPicker& previewPicker() {
    // Built on the first call and then reused, so every picture shows the same variation and
    // lanes. What differs between pictures is passed in separately.
    static const PreviewPicker shared;
    return shared;
}

ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text)).font(ui::Font::caption()).foregroundColor(TWColors::controlTickLabel());
}

// The selection model says whether the list is open: false gives the closed button, true the open
// list. Each call gets a fresh one, so opening one picker leaves the others closed.
ui::View pickerAt(TWHorizontalSizeClass sizeClass, std::shared_ptr<TWGenericBooleanViewModel> selection) {
    return ui::View(TWVariation::PickerView{previewPicker().picker, std::move(selection)})
        .environment<TWHorizontalSizeClassKey>(sizeClass);
}

ui::View buttons() {
    return ui::View(ui::VStack(ui::alignment::leading, 12,
                               {caption("medium and wider"), pickerAt(TWHorizontalSizeClass::medium, TWGenericBooleanViewModel::make(false)),
                                caption("small: the number alone"), pickerAt(TWHorizontalSizeClass::small, TWGenericBooleanViewModel::make(false))}))
        .padding(24)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(TWColors::editorViewBackground1());
}

ui::View openPopover() {
    return ui::View(ui::VStack(ui::alignment::leading, 0, {pickerAt(TWHorizontalSizeClass::large, TWGenericBooleanViewModel::make(true))}))
        .padding(24)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(TWColors::editorViewBackground1());
}

} // namespace

// The functions are passed without being called, so making this list doesn't build the shared
// picker.
std::vector<Subject> variationPickerSubjects() {
    return {
        {"variation-picker-button", buttons, {{"", {360, 220}}}, {}},
        {"variation-picker-popover", openPopover, {{"", {480, 420}}}, {}},
    };
}

} // namespace preview
