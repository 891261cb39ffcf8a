/*
 * Builds the demo parameter page over the sample host and checks which control each parameter
 * gets, what that control shows and what it writes back. A test declares parameters on the host
 * first, then calls build(), which turns the descriptions into rows. Until setUp() delivers the
 * first all-values message, controls show values from their descriptions and their writes are
 * dropped; afterwards they follow the host. Rows are found by parameter identifier and unpacked to
 * the view model they are expected to hold. The last test needs no host and checks the parameter
 * lists themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "binding/BindingTestSupport.hpp"
#include "performer/TWCharacterDemoEditorFactory.hpp"

namespace {

using namespace binding_test;
using Property = ZRTonewrightCore::TWParameterProperty;
using SliderViewModel = TWGenericSliderViewModel<double>;
using SliderViewModelRef = std::shared_ptr<SliderViewModel>;
using PickerViewModelRef = std::shared_ptr<TWGenericSegmentedControlViewModel>;
using StringViewModelRef = std::shared_ptr<TWDemoStringParameterViewModel>;
using ToggleViewModelRef = std::shared_ptr<TWButtonViewModel>;

// The pad player's page: its own ten pairs, then the ten debug pairs.
const auto& padList() { return demoParameterList(TWCharacterDemoParameters::padPlayerV2); }

struct PageFixture : HostedBinding {
    // Kept apart from construction because the choice of controls depends on what the host has
    // declared by then. Declare parameters before this call.
    void build() { factory = TWCharacterDemoEditorFactory::make(host, dispatcher, TWCharacterDemoParameters::padPlayerV2); }
    const TWDemoParameterControl& row(const std::string& id) const {
        for (const auto& control : factory->parameterControls()) {
            if (control.id == id) return control;
        }
        throw std::logic_error("no row " + id);
    }
    // Unpacks the row's variant as exactly T. An unknown row or another kind of control throws,
    // which ends the test with a message naming the row instead of going on with a null pointer.
    template <class T>
    T as(const std::string& id) const {
        const auto* model = std::get_if<T>(&row(id).control);
        if (!model) throw std::logic_error("row " + id + " has another kind");
        return *model;
    }
    std::shared_ptr<TWCharacterDemoEditorFactory> factory;
};

// The order must match the alternatives of ControlType, since kindOf() casts the variant's index
// straight to this enum. Reordering either one still compiles but misnames the kinds.
enum class Kind { slider, toggle, string, picker, display };

Kind kindOf(const TWDemoParameterControl::ControlType& control) { return static_cast<Kind>(control.index()); }

struct KindCase {
    const char* name;
    // Empty when the parameter is to stay undeclared on the host.
    std::optional<Property> description;
    Kind kind;
};

// An integer range becomes a picker up to eleven values and a slider beyond that: 0 to 10 holds
// eleven, 0 to 11 twelve. The two ranges starting at the lowest integer guard the counting itself.
// The distance from lowest to highest wraps to -1 in 64 bits, and from lowest to 5 to a negative
// number, so a signed count would take both for short lists.
TEST(TWCharacterDemoEditorFactory, ChoosesEachRowsControlByItsDescription) {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    const KindCase cases[] = {
        {"text", Property{Property::String{"abc"}}, Kind::string},
        {"elevenIntegers", Property{Property::Integer{0, 10, 3}}, Kind::picker},
        {"twelveIntegers", Property{Property::Integer{0, 11, 3}}, Kind::slider},
        {"oneInteger", Property{Property::Integer{4, 4, 4}}, Kind::picker},
        {"widestIntegers", Property{Property::Integer{lowest, highest, 0}}, Kind::slider},
        {"wrappingSpan", Property{Property::Integer{lowest, 5, 0}}, Kind::slider},
        {"invertedIntegers", Property{Property::Integer{5, 1, 3}}, Kind::display},
        {"real", Property{Property::Real{0, 1, 0.5, 0.25}}, Kind::slider},
        {"boolean", Property{Property::Boolean{}}, Kind::toggle},
        {"other", Property{Property::Other{}}, Kind::display},
        {"none", std::nullopt, Kind::display},
    };
    // Case i borrows the i-th entry of the page's list, so the list must be at least as long as
    // the table.
    ASSERT_GE(padList().size(), std::size(cases));
    PageFixture f;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].description) f.host->declareParameter(padList()[i].first, *cases[i].description);
    }
    f.build();
    ASSERT_EQ(f.factory->parameterControls().size(), padList().size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& row = f.factory->parameterControls()[i];
        EXPECT_EQ(row.id, padList()[i].first) << cases[i].name;
        EXPECT_EQ(row.label, padList()[i].second) << cases[i].name;
        EXPECT_EQ(kindOf(row.control), cases[i].kind) << cases[i].name;
        // A display row carries a plain string in place of a view model, and the string is the
        // same whether the description is missing, unsupported or inverted.
        if (cases[i].kind == Kind::display) {
            EXPECT_EQ(std::get<std::string>(row.control), "\xE2\x9D\x8C") << cases[i].name;
        }
    }
    // Entry 1 is the range 0 to 10. Both ends are included, hence eleven items with "10" as the
    // last.
    EXPECT_EQ(f.as<PickerViewModelRef>(padList()[1].first)->items.get().size(), 11u);
    EXPECT_EQ(f.as<PickerViewModelRef>(padList()[1].first)->items.get().back().title, "10");
    // Undescribed debug rows still get their row.
    EXPECT_EQ(kindOf(f.factory->parameterControls().back().control), Kind::display);
}

// The picker works with positions, not values: position = value - minimum. In the range -2 to 2
// the stored 0 is position 2, and choosing position 0 writes -2 + 0 = -2.
TEST(TWCharacterDemoEditorFactory, PickerCountsFromTheMinimum) {
    PageFixture f;
    const std::string id = padList()[0].first;
    f.host->declareParameter(id, Property{Property::Integer{-2, 2, 0}});
    f.host->store(id, 0);
    f.build();
    const auto picker = f.as<PickerViewModelRef>(id);
    std::vector<std::string> titles;
    for (const auto& item : picker->items.get()) titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"-2", "-1", "0", "1", "2"}));
    picker->action(0);
    EXPECT_EQ(f.host->calls(), Calls{}) << "no write before the first all-values message";
    f.setUp();
    EXPECT_EQ(picker->selectedIndex.get(), 2);
    picker->action(0);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(" + id + ", -2)"});
    EXPECT_EQ(picker->selectedIndex.get(), 0);
    // A string cannot be turned into a position, so the picker stays at 0, where the last choice
    // left it.
    f.host->change(id, std::string("two"));
    EXPECT_EQ(picker->selectedIndex.get(), 0) << "a value that is no integer keeps the selection";
}

TEST(TWCharacterDemoEditorFactory, SlidersStartFromTheirDescription) {
    PageFixture f;
    const std::string integerID = padList()[0].first;
    const std::string realID = padList()[1].first;
    // The range -5 to 20 has 26 values, too many for a picker, so this integer gets a slider.
    f.host->declareParameter(integerID, Property{Property::Integer{-5, 20, 7}}, {-5.0, 20.0, 0.0, 7.0});
    f.host->declareParameter(realID, Property{Property::Real{0, 2, 1.5, 0.5}}, {0.0, 2.0, 0.0, 0.5});
    f.build();
    const auto integer = f.as<SliderViewModelRef>(integerID);
    // Before any host value arrives, an integer slider stands at its minimum, not at its default
    // of 7. The real slider below starts at the 1.5 of its description, which is separate from its
    // default of 0.5.
    EXPECT_EQ(integer->value.get(), -5);
    EXPECT_EQ(integer->defaultValue, 7);
    const auto real = f.as<SliderViewModelRef>(realID);
    EXPECT_EQ(real->value.get(), 1.5);
    EXPECT_EQ(real->minValue, 0);
    EXPECT_EQ(real->maxValue, 2);
    EXPECT_EQ(real->defaultValue, 0.5);

    // The stored 1.25 replaces the described 1.5 only when setUp() delivers it.
    f.host->store(realID, 1.25);
    f.setUp();
    EXPECT_EQ(real->value.get(), 1.25);
    // A drag must reach the host as one bracketed edit, so the start and end actions are passed on
    // around the value and in the same order.
    real->sliderAction(SliderViewModel::SliderAction::startEditing());
    real->sliderAction(SliderViewModel::SliderAction::setValue(0.75));
    real->sliderAction(SliderViewModel::SliderAction::endEditing());
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(" + realID + ", 0.75)", "endEditing"}));
}

TEST(TWCharacterDemoEditorFactory, TextRowsShowThePlaceholderWithoutAString) {
    PageFixture f;
    const std::string id = padList()[0].first;
    f.host->declareParameter(id, Property{Property::String{"initial"}});
    f.build();
    const auto text = f.as<StringViewModelRef>(id);
    EXPECT_EQ(text->value.get(), "initial");
    text->action.get()("lost");
    EXPECT_EQ(f.host->calls(), Calls{}) << "no write before the first all-values message";
    f.setUp();
    // The host holds no value for this parameter, so the first message replaces the described
    // "initial" with the placeholder. A number, as sent below, is treated just like a missing
    // string.
    EXPECT_EQ(text->value.get(), TWDemoStringParameterViewModel::placeholder);
    f.host->change(id, 3);
    EXPECT_EQ(text->value.get(), TWDemoStringParameterViewModel::placeholder);
    // The action takes the whole new text, not the added character, so typing two letters gives
    // two complete writes.
    text->action.get()("a");
    text->action.get()("ab");
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(" + id + ", \"a\")", "setValue(" + id + ", \"ab\")"}));
    EXPECT_EQ(text->value.get(), "ab");
}

TEST(TWCharacterDemoEditorFactory, TogglesWriteTheNegationOfWhatTheyShow) {
    PageFixture f;
    const std::string id = padList()[0].first;
    f.host->declareParameter(id, Property{Property::Boolean{}});
    f.host->store(id, std::string("yes"));
    f.build();
    f.setUp();
    const auto toggle = f.as<ToggleViewModelRef>(id);
    EXPECT_FALSE(toggle->isOn.get()) << "a value that is no Bool shows off";
    // The negation is taken from the shown state. The host's "yes" shows as off, so the write is
    // true.
    toggle->action();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(" + id + ", true)"});
    EXPECT_TRUE(toggle->isOn.get());
}

TEST(TWCharacterDemoEditorFactory, EveryRowIsRegisteredAndOwnedByItsFactory) {
    PageFixture f;
    f.build();
    // A weak pointer watches the receiver without keeping it alive. If anything besides the
    // factory owned it, it would not expire after the reset below.
    std::weak_ptr<TWMessageReceiver> first = f.factory->parameterControls().front().interactor;
    auto other = TWCharacterDemoEditorFactory::make(f.host, f.dispatcher, TWCharacterDemoParameters::padPlayerV2);
    EXPECT_NE(other->parameterControls().front().interactor, first.lock());
    f.factory.reset();
    EXPECT_TRUE(first.expired());
    // The first factory's receivers are gone by now while those of the second are alive. The test
    // passes if the message goes out without touching the dead ones.
    f.setUp();
}

struct ListCase {
    TWCharacterDemoParameters player;
    std::size_t size;
    bool startsWithLFO;
};

// Each player's own pairs first, the debug pairs last; the pad's LFO pairs stand after its own.
TEST(TWCharacterDemoParameters, SynthPagesStartWithThePlayersOwnPairsAndEndWithTheDebugPairs) {
    // The sizes are exact, so adding or removing a pair in one of these lists, or in the shared
    // debug list they end with, needs a matching change here.
    const ListCase cases[] = {{TWCharacterDemoParameters::synthStepBass, 51, false},
                              {TWCharacterDemoParameters::synthSubBass, 49, false},
                              {TWCharacterDemoParameters::synthModulatedPad, 60, false},
                              {TWCharacterDemoParameters::electronicDrummerV2, 55, false}};
    for (const auto& c : cases) {
        const auto& list = demoParameterList(c.player);
        ASSERT_EQ(list.size(), c.size) << static_cast<int>(c.player);
        // False in all four cases: even a page that includes LFO pairs must not open with them.
        EXPECT_EQ(list.front() == TWParameterIDs::lfoDemoParameters().front(), c.startsWithLFO);
        EXPECT_EQ(list.back(), TWParameterIDs::commonDebugDemoParameters().back());
    }
}

} // namespace
