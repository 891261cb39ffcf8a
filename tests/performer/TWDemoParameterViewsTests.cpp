// The generic parameter page on the sample host: what each row shows and what it writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "binding/BindingTestSupport.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace binding_test;
namespace t = ui::testing;
using Property = ZRTonewrightCore::TWParameterProperty;

const auto& padList() { return demoParameterList(TWCharacterDemoParameters::padPlayerV2); }
std::string idAt(std::size_t index) { return padList()[index].first; }

// Page fixture in which the declarations and stored values must precede show(). It builds the
// rows, delivers the host values, lays out the page and finally empties the call record, so that
// calls() holds only what the test does afterwards.
struct PageViewFixture : HostedBinding {
    void show() {
        factory = TWCharacterDemoEditorFactory::make(host, dispatcher, TWCharacterDemoParameters::padPlayerV2);
        setUp();
        window = std::make_unique<ui::ViewHost>(
            ui::View(TWCharacterDemoEditorViewFactory{factory}.makeParameterListView()), ui::Size{500, 2000});
        window->update();
        host->clearCalls();
    }
    // The cell of the row at this position of the list.
    ui::NodePtr cell(std::size_t index) const {
        // Cells are searched afresh on each call, so the result belongs to the current layout. A
        // position past the end gives null.
        const auto cells = t::findAllByType<TWDemoParameterView>(*window);
        return index < cells.size() ? cells[index] : nullptr;
    }
    std::shared_ptr<TWCharacterDemoEditorFactory> factory;
    std::unique_ptr<ui::ViewHost> window;
};

TEST(TWDemoParameterListView, ShowsEveryRowInListOrderWithItsName) {
    PageViewFixture f;
    f.show();
    const auto cells = t::findAllByType<TWDemoParameterView>(*f.window);
    ASSERT_EQ(cells.size(), padList().size());
    for (const auto& [id, name] : padList()) EXPECT_TRUE(t::findByText(*f.window, name)) << id;
    EXPECT_TRUE(t::findByText(f.cell(0), "\xE2\x9D\x8C")) << "an undescribed parameter shows the mark";
}

TEST(TWDemoParameterListView, TypingIntoThePlaceholderWritesOnlyTheTypedText) {
    PageViewFixture f;
    // Declared but never stored, so the row has no string to show and falls back to the
    // placeholder.
    f.host->declareParameter(idAt(0), Property{Property::String{""}});
    f.show();
    const auto field = t::findByType<ui::TextField>(f.cell(0));
    ASSERT_TRUE(field);
    const auto* shown = field->view().as<ui::TextField>();
    ASSERT_TRUE(shown);
    // The placeholder is the field's title and not part of its text. Were it in the text, the
    // first keystroke below would write the placeholder followed by "a".
    EXPECT_EQ(shown->title, TWDemoStringParameterViewModel::placeholder);
    // A keystroke appends to the field's text.
    ASSERT_TRUE(t::type(*f.window, field, shown->text.get() + "a"));
    f.window->update();
    // The field is read again after the update because its text is now "a"; appending "b" to the
    // earlier text would not give "ab".
    const auto* typed = t::findByType<ui::TextField>(f.cell(0))->view().as<ui::TextField>();
    ASSERT_TRUE(t::type(*f.window, f.cell(0), typed->text.get() + "b"));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(" + idAt(0) + ", \"a\")", "setValue(" + idAt(0) + ", \"ab\")"}));
}

TEST(TWDemoParameterListView, PickerTogglesAndSlidersWriteThroughTheirReceivers) {
    PageViewFixture f;
    f.host->declareParameter(idAt(0), Property{Property::Integer{-2, 2, 0}});
    f.host->store(idAt(0), 1);
    f.host->declareParameter(idAt(1), Property{Property::Boolean{}});
    f.host->store(idAt(1), false);
    f.host->declareParameter(idAt(2), Property{Property::Integer{0, 100, 50}}, {0.0, 100.0, 0.0, 50.0});
    f.host->store(idAt(2), 25);
    f.show();
    // The choice is the position 0, passed as a 64-bit integer, not the parameter value. The range
    // starts at -2, so position 0 is written as -2.
    ASSERT_TRUE(t::pick(*f.window, f.cell(0), ui::AnyEquatable(std::int64_t{0})));
    ASSERT_TRUE(t::toggle(*f.window, f.cell(1)));
    EXPECT_TRUE(t::findByText(f.cell(2), "25.00")) << "an integer slider still shows two decimals";
    // One slide gives three calls, the write enclosed by the start and end of the edit. The picker
    // and the toggle write without such a bracket.
    ASSERT_TRUE(t::slide(*f.window, f.cell(2), 30));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(" + idAt(0) + ", -2)", "setValue(" + idAt(1) + ", true)", "startEditing",
                                      "setValue(" + idAt(2) + ", 30)", "endEditing"}));
    f.window->update();
    EXPECT_TRUE(t::findByText(f.cell(2), "30.00"));
}

TEST(TWDemoParameterListView, AnInvertedHostRangeCollapsesOntoItsMinimum) {
    PageViewFixture f;
    // The description says 0 to 1 but the host's range says 5 to 1. The host's range wins, and
    // since its maximum lies below its minimum, both bounds become 5.
    f.host->declareParameter(idAt(0), Property{Property::Real{0, 1, 0, 0}}, {5.0, 1.0, std::nullopt, std::nullopt});
    f.show();
    const auto slider = t::findByType<ui::Slider>(f.cell(0));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->view().as<ui::Slider>()->bounds, (ui::ClosedRange{5, 5}));
}

TEST(TWDemoSliderValueText, HasTwoDecimalsInAnyLocale) {
    // 0.125 is exact in binary and lies halfway between two results, so it shows that ties go to
    // the even digit: "0.12", not "0.13". The million shows that no grouping separators are
    // inserted.
    const std::pair<double, const char*> cases[] = {{3, "3.00"}, {-2.5, "-2.50"}, {0.125, "0.12"}, {1e6, "1000000.00"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(twDemoSliderValueText(value), text) << value;
}

} // namespace
