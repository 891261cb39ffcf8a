/*
 * Checks the arithmetic that ties a host parameter to a variation picker: a value minus the
 * minimum gives the popover row, and the row plus one gives the button's number. Most tests build
 * a Picker, store a value in its host, call setUp and read the view models; others drive an
 * interactor with recording presenters and compare the events. Writes go the other way, from a
 * number counted from 1 to minimum + n - 1, and are read back from the host's call log. The host
 * value is stored before setUp, because the first reading happens there.
 */
#include "performer/TWVariationSelection.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "binding/BindingTestSupport.hpp"
#include "core/TWCharacterIDs.hpp"

namespace {

using namespace ZRTonewrightUI;
using binding_test::Calls;
using performer_test::Lanes;
using performer_test::numberedPatterns;
using performer_test::PatternList;
using performer_test::patternListValue;

// The expected call texts in selectionCases and EditBracketGoesToTheHost spell this name out, so
// they have to change with it.
constexpr const char* parameter = "Test.variation";
constexpr const char* patternsKey = "Test.variationPatterns";

// A plain picker wired as the editor wires it: both interactors registered with the dispatcher.
struct Picker : binding_test::HostedBinding {
    // Leaves setUp to the test, so that a value can be stored first; the selection tests write
    // without calling it at all.
    explicit Picker(std::optional<double> minimum = 1.0, int count = 8) {
        // Just the minimum is given, which leaves the pattern list as the source of the row count.
        host->setRange(parameter, TWValueRange{minimum, std::nullopt, std::nullopt, std::nullopt});
        setPatterns(numberedPatterns(count));
        // Both interactors get this one configuration, so popover and button work from the same
        // parameter and minimum.
        auto configuration = TWVariation::InteractorConfiguration::generic(host, parameter, patternsKey);
        auto provider = std::make_shared<TWGenericVariationPatternProvider>(host, patternsKey);
        popoverPresenter = TWVariation::PickerPopoverPresenter::make(popover, provider);
        popoverInteractor = registered(TWGenericVariationSliderInteractor::make(configuration, host, popoverPresenter));
        buttonInteractor = registered(TWVariation::PickerButtonInteractor::make(
            host, TWVariation::PickerButtonPresenter::make(label, pattern, provider), configuration));
    }
    // Installs a dictionary holding this one key; a second call puts a new list in place of the
    // one from the constructor.
    void setPatterns(const PatternList& patterns) {
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue(patterns)}});
    }

    // The view models are made by member initialisers, so they exist before the constructor body
    // hands them to the presenters.
    std::shared_ptr<TWVariation::LabelGlyphViewModel> label = TWVariation::LabelGlyphViewModel::make();
    std::shared_ptr<TWVariation::PatternViewModel> pattern = TWVariation::PatternViewModel::make();
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> popover =
        TWVariation::PickerPopoverVariationsViewModel::make();
    // Kept as a member so that a test can send it ranges directly, without going through the host.
    std::shared_ptr<TWVariation::PickerPopoverPresenter> popoverPresenter;
    std::shared_ptr<TWGenericVariationSliderInteractor> popoverInteractor;
    std::shared_ptr<TWVariation::PickerButtonInteractor> buttonInteractor;
};

struct MappingCase {
    const char* name;
    // The host value that stands for the first variation; nullopt counts as 0.
    std::optional<double> minimum;
    int count;
    base::AnyValue hostValue;
    // Counted from 0, while buttonNumber counts from 1; nullopt means that no row was ever
    // selected.
    std::optional<std::int64_t> selectedRow;
    std::size_t rows;
    std::string buttonNumber; // empty: the button was never told a number
};

class SelectionMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(SelectionMapping, ButtonAndPopoverShowTheSameVariation) {
    const auto& c = GetParam();
    Picker picker(c.minimum, c.count);
    // Has to come before setUp, which makes the first reading; the models are checked with no
    // later change announced.
    picker.host->store(parameter, c.hostValue);
    picker.setUp();
    EXPECT_EQ(picker.popover->variations.get().size(), c.rows);
    EXPECT_EQ(picker.popover->selectedIndex.get(), c.selectedRow);
    EXPECT_EQ(picker.label->label.get(), c.buttonNumber);
    EXPECT_EQ(picker.label->glyph.get(), c.buttonNumber);
    if (!c.buttonNumber.empty()) {
        const auto number = std::stoul(c.buttonNumber);
        // A number past the list expects empty lanes, which also keeps the index in bounds: with
        // count 0 and number "1", 1 <= 0 fails and nothing is indexed. The chosen pattern is
        // copied before the temporary list goes away.
        const auto expected = number <= static_cast<unsigned long>(c.count) ? numberedPatterns(c.count)[number - 1] : Lanes{};
        EXPECT_EQ(picker.pattern->variationPattern.get(), expected);
    }
}

// With minimum 0, value 15 gives row 15 and number 16. Values below the minimum clamp to row 0,
// but there is no clamp at the top: 12 with minimum 1 gives row 11 of 8. A single variation stays
// on row 0 whatever the value, though the button still says 6. For 2.7 the popover truncates to
// row 1 while the button gets no number. A value of 1e19 exceeds the int64 limit of about 9.22e18,
// so it counts as no value, as NaN does.
std::vector<MappingCase> hostValueCases() {
    return {
        MappingCase{"MinimumOneFirst", 1.0, 8, 1.0, 0, 8, "1"},
        MappingCase{"MinimumOneLast", 1.0, 8, 8.0, 7, 8, "8"},
        MappingCase{"MinimumZeroAgreesOnVariationFour", 0.0, 4, 3.0, 3, 4, "4"},
        MappingCase{"MinimumZeroFirst", 0.0, 4, 0.0, 0, 4, "1"},
        MappingCase{"MinimumAbsentCountsFromZero", std::nullopt, 4, 1.0, 1, 4, "2"},
        MappingCase{"ManyVariationsExact", 0.0, 23, 15.0, 15, 23, "16"},
        MappingCase{"IntegerHostValue", 1.0, 8, std::int64_t{5}, 4, 8, "5"},
        MappingCase{"FractionTruncatesAndButtonWaits", 1.0, 8, 2.7, 1, 8, ""},
        MappingCase{"BelowTheFirstShowsTheFirst", 1.0, 8, 0.0, 0, 8, "1"},
        MappingCase{"FarBelowShowsTheFirst", 1.0, 8, -40.0, 0, 8, "1"},
        MappingCase{"BeyondTheLastShowsNoPattern", 1.0, 8, 12.0, 11, 8, "12"},
        MappingCase{"OneVariationAlwaysSelected", 1.0, 1, 6.0, 0, 1, "6"},
        MappingCase{"NoVariationsMinimumZero", 0.0, 0, 0.0, 0, 0, "1"},
        MappingCase{"NoVariationsMinimumOne", 1.0, 0, 1.0, 0, 0, "1"},
        MappingCase{"StringChangesNothing", 1.0, 8, "3", std::nullopt, 8, ""},
        MappingCase{"NaNIsNoValue", 1.0, 8, std::nan(""), std::nullopt, 8, ""},
        MappingCase{"BeyondInt64IsNoValue", 1.0, 8, 1e19, std::nullopt, 8, ""},
        MappingCase{"UnusableMinimumIsNoValue", std::numeric_limits<double>::infinity(), 8, 3.0, std::nullopt, 8, ""}
    };
}

// The case names become part of the test names, so gtest needs them unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(HostValues, SelectionMapping, ::testing::ValuesIn(hostValueCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericVariationSliderInteractor, RowsCountFromOneWithThePatternOfEachVariation) {
    Picker picker(1.0, 0);
    picker.setPatterns({{"x..."}, {"..a.", "z"}});
    picker.setUp();
    const std::vector<TWVariation::PickerPopoverVariationElement> two{{"1.circle", {"x..."}}, {"2.circle", {"..a.", "z"}}};
    EXPECT_EQ(picker.popover->variations.get(), two);

    // A range of three over two patterns still yields three rows; the third has a glyph and an
    // empty pattern.
    picker.popoverPresenter->sliderRangeDidChange(1, 3);
    auto three = two;
    three.push_back({"3.circle", {}});
    EXPECT_EQ(picker.popover->variations.get(), three);
    // An upper bound below the lower one means no rows, not an error.
    picker.popoverPresenter->sliderRangeDidChange(2, 1);
    EXPECT_TRUE(picker.popover->variations.get().empty());
}

struct SelectCase {
    const char* name;
    std::optional<double> minimum;
    // Counted from 1, as the button shows it, and not the row index.
    std::int64_t n;
    // Empty when the selection must not reach the host.
    Calls expected;
};

class SelectVariation : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectVariation, WritesMinimumPlusNMinusOneAsARealOrNothing) {
    Picker picker(GetParam().minimum, 8);
    picker.popoverInteractor->selectVariation(GetParam().n);
    // The range and character values set by the constructor are not in this log, so the lists hold
    // the selection's write alone.
    EXPECT_EQ(picker.host->calls(), GetParam().expected);
    // Nothing was stored beforehand, so a value being present proves that the write took place.
    const auto written = picker.host->value(parameter);
    EXPECT_EQ(written.has_value(), !GetParam().expected.empty());
    if (written) {
        // The logged text "2" looks the same for an integer and a real, so the kind needs its own
        // check.
        EXPECT_EQ(written->kind(), base::AnyValue::Kind::Double) << "variations are written as reals";
    }
}

// Minimum 0 and n 3 write 0 + 3 - 1 = 2. In the overflow case 9.0e18 plus about 9.22e18 is far
// beyond int64, and the underflow case mirrors it; both drop the write instead of clamping it.
std::vector<SelectCase> selectionCases() {
    return {
        SelectCase{"MinimumZero", 0.0, 3, {"setValue(Test.variation, 2)"}},
        SelectCase{"MinimumOne", 1.0, 3, {"setValue(Test.variation, 3)"}},
        SelectCase{"FirstOfMinimumOne", 1.0, 1, {"setValue(Test.variation, 1)"}},
        SelectCase{"OverflowSkipsTheWrite", 9.0e18, std::numeric_limits<std::int64_t>::max(), {}},
        SelectCase{"UnderflowSkipsTheWrite", -9.0e18, std::numeric_limits<std::int64_t>::min(), {}},
        SelectCase{"UnusableMinimumSkipsTheWrite", std::nan(""), 3, {}}
    };
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectVariation, ::testing::ValuesIn(selectionCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericVariationSliderInteractor, ASelectionShowsOnlyOnceTheHostAnnouncesIt) {
    Picker picker(1.0, 8);
    picker.host->store(parameter, 1.0);
    picker.setUp();
    // Switched after setUp, so the views already show variation 1 and just the coming write is
    // held back.
    picker.host->setAnnouncementMode(binding_test::AnnouncementMode::deferred);
    picker.popoverInteractor->selectVariation(5);
    // The write alone moves neither view. Once flushed, value 5 with minimum 1 becomes row 4,
    // label "5" and the pattern at index 4.
    EXPECT_EQ(picker.popover->selectedIndex.get(), 0);
    EXPECT_EQ(picker.label->label.get(), "1");
    picker.host->flushAnnouncements();
    EXPECT_EQ(picker.popover->selectedIndex.get(), 4);
    EXPECT_EQ(picker.label->label.get(), "5");
    EXPECT_EQ(picker.pattern->variationPattern.get(), numberedPatterns(8)[4]);
    EXPECT_EQ(picker.host->editDepth(), 0) << "a selection opens no edit of its own";
}

// Begin and end pass straight through in call order, and the selection between them adds no
// bracket of its own.
TEST(TWGenericVariationSliderInteractor, EditBracketGoesToTheHost) {
    Picker picker;
    picker.popoverInteractor->beginEditing();
    picker.popoverInteractor->selectVariation(2);
    picker.popoverInteractor->endEditing();
    EXPECT_EQ(picker.host->calls(), (Calls{"startEditing", "setValue(Test.variation, 2)", "endEditing"}));
}

TEST(TWGenericVariationSliderInteractor, RoutesRangeTriggersValueTriggersAndIgnoresOthers) {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    host->store("Test.value", 2.0);
    // The last two sets are the triggers: the first makes the interactor read range and value
    // again, the second the value alone. The supported IDs are their union.
    TWVariation::InteractorConfiguration configuration{
        [] { return std::optional<std::string>("Test.value"); }, [] { return std::optional<std::int64_t>(1); },
        [] { return std::int64_t{4}; }, {"Test.focus"}, {"Test.value"}};
    auto presenter = std::make_shared<performer_test::RecordingSliderPresenter>();
    auto interactor = TWGenericVariationSliderInteractor::make(configuration, host, presenter);
    EXPECT_EQ(interactor->supportedValueDidChangeParameterIDs(), (TWParameterIDSet{"Test.focus", "Test.value"}));
    interactor->valueDidChange("Test.focus");
    interactor->valueDidChange("Test.value");
    interactor->valueDidChange("Test.other");
    interactor->allValuesDidChange();
    // The focus gives the first two events, the value one, the unknown ID none, and
    // allValuesDidChange the last two, with the range ahead of the value each time.
    EXPECT_EQ(presenter->events, (std::vector<std::string>{"range(1, 4)", "value(2)", "value(2)", "range(1, 4)", "value(2)"}));
}

TEST(TWGenericVariationSliderInteractor, SystemsFocusReReadsRangeAndValueAndASystemsValueOnlyTheValue) {
    binding_test::HostedBinding f;
    f.host->store("kitpieceFocus", 2);
    f.host->store("systemVariation2", 2.0);
    f.host->store("systemVariation3", 1.0);
    // The lists differ in length, two against three, so the range events reveal which system was
    // read.
    f.host->setCharacterValues(base::AnyValue::Dictionary{
        {std::string(TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns2), patternListValue({{"x"}, {"a"}})},
        {std::string(TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns3), patternListValue({{"x"}, {"a"}, {"z"}})}});
    auto presenter = std::make_shared<performer_test::RecordingSliderPresenter>();
    auto interactor = f.registered(TWGenericVariationSliderInteractor::make(
        TWVariation::InteractorConfiguration::acousticDrummerSystems(f.host), f.host, presenter));
    f.setUp();
    interactor->selectVariation(1);
    // Moves the focus to system 3, whose stored 1 is read along with its range. Changes made
    // through change() stay out of the call log, which holds the one selection.
    f.host->change("kitpieceFocus", 3);
    f.host->change("systemVariation3", 3.0);
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(systemVariation2, 1)"}));
    EXPECT_EQ(presenter->events, (std::vector<std::string>{"range(1, 2)", "value(2)", "value(1)", "range(1, 3)",
                                                           "value(1)", "value(3)"}));
}

// The count is still known without a parameter, so the range is sent; value, write and button
// number are all skipped, even for a listed trigger.
TEST(TWGenericVariationSliderInteractor, WithoutACurrentParameterNothingIsReadOrWritten) {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    TWVariation::InteractorConfiguration configuration{
        [] { return std::optional<std::string>(); }, [] { return std::optional<std::int64_t>(1); },
        [] { return std::int64_t{3}; }, {}, {"Test.value"}};
    auto presenter = std::make_shared<performer_test::RecordingSliderPresenter>();
    auto buttonPresenter = std::make_shared<performer_test::RecordingButtonPresenter>();
    auto interactor = TWGenericVariationSliderInteractor::make(configuration, host, presenter);
    auto button = TWVariation::PickerButtonInteractor::make(host, buttonPresenter, configuration);
    interactor->allValuesDidChange();
    interactor->selectVariation(2);
    button->allValuesDidChange();
    button->valueDidChange("Test.value");
    EXPECT_EQ(presenter->events, std::vector<std::string>{"range(1, 3)"});
    EXPECT_TRUE(buttonPresenter->numbers.empty());
    EXPECT_TRUE(host->calls().empty());
}

TEST(TWVariationPickerPopoverPresenter, SelectionClampsAtTheFirstRowAndClears) {
    auto model = TWVariation::PickerPopoverVariationsViewModel::make();
    auto presenter = TWVariation::PickerPopoverPresenter::make(
        model, std::make_shared<TWGenericVariationPatternProvider>(nullptr, std::nullopt));
    // The smallest int64 shows that the clamp has to come before 1 is subtracted, since the
    // subtraction would overflow there.
    for (const auto& [n, row] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {1, 0}, {3, 2}, {0, 0}, {-5, 0}, {std::numeric_limits<std::int64_t>::min(), 0}}) {
        presenter->sliderValueDidChange(n);
        EXPECT_EQ(model->selectedIndex.get(), row) << n;
    }
    // Clearing leaves no selection at all, which differs from row 0.
    presenter->clearSelection();
    EXPECT_EQ(model->selectedIndex.get(), std::nullopt);
}

TEST(TWGenericVariationPatternProvider, ReadsItsKeyAfreshOrFallsBackOnTheDefault) {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    const PatternList fallback{{"x"}};
    // Built before any dictionary exists; the later expectations on this same object hold because
    // it looks the key up on each call and keeps no copy.
    const TWGenericVariationPatternProvider keyed(host, patternsKey, fallback);
    const TWGenericVariationPatternProvider keyless(host, std::nullopt, fallback);
    EXPECT_EQ(keyed.variationPatterns(), fallback) << "no dictionary";
    host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue({{"a."}, {"z"}})}});
    EXPECT_EQ(keyed.variationPatterns(), (PatternList{{"a."}, {"z"}}));
    EXPECT_EQ(keyless.variationPatterns(), fallback);
    host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, base::AnyValue(base::AnyValue::List{"x"})}});
    EXPECT_EQ(keyed.variationPatterns(), fallback) << "a list of strings is not a pattern list";
}

TEST(TWVariationPickerButtonPresenter, LaneStatesGoToThePatternModel) {
    Picker picker;
    // Picker does not keep its button presenter, so another is made over the same two models.
    auto presenter = TWVariation::PickerButtonPresenter::make(
        picker.label, picker.pattern, std::make_shared<TWGenericVariationPatternProvider>(picker.host, patternsKey));
    presenter->laneEnabledStateDidChange({true, false});
    EXPECT_EQ(picker.pattern->laneEnabledState.get(), (std::vector<bool>{true, false}));
}

} // namespace
