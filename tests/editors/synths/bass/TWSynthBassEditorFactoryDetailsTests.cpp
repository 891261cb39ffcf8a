/*
 * Checks the factory that makes the interactors and view models of the bass details page, without
 * building a view. A host stores parameter values, the dispatcher delivers announcements to the
 * registered interactors, and those update the view models; menu selections and slider drags
 * travel back to the host, where the recorded calls are compared. The same factory serves step and
 * sub bass, with the phrase length entries supplied by the kind's provider. The last tests cover
 * the configuration that turns the host's pumping flag into the pair of knobs a sub bass page
 * shows.
 */
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassDetailsTestSupport.hpp"

namespace {

using namespace synth_bass_details_test;
using Details = TWSynthBassEditorFactoryDetails;

// A region without the details parameters.
const StoreRegion nothing = [](SampleDatasource&) {};

// Registration order is the order in which the dispatcher lists its receivers, so it is compared
// as a sequence and not as a set. Both kinds must register the same controls, including those
// their own page does not show.
TEST(TWSynthBassEditorFactoryDetails, RegistersAllTwelveInteractorsInTheirOrderForBothKinds) {
    for (const auto* kind : {&stepBass, &subBass}) {
        SCOPED_TRACE(kind->name);
        PlayerRegion e(nothing);
        const auto d = Details::make(e.host, e.dispatcher, e.factoryFactory->accessibilityFormatter(), kind->provider());
        // Raw pointers are enough for the comparison because the factory d stays alive until the
        // end of the loop body.
        const Receivers expected{
            d->rhythmScrubberInteractor().get(),     d->octaveScrubberInteractor().get(),   d->melodyScrubberInteractor().get(),
            d->restartPickerInteractor().get(),      d->transposePickerInteractor().get(),  d->accentToNoteLengthInteractor().get(),
            d->accentToVelocityInteractor().get(),   d->accentToMidiCCInteractor().get(),   d->tripletsKnobInteractor().get(),
            d->repeatsKnobInteractor().get(),        d->pumpShapeKnobInteractor().get(),    d->pumpAmountKnobInteractor().get(),
        };
        EXPECT_EQ(e.dispatcher->order, expected);
        // Two calls must give the same pointer; otherwise a view and its interactor could end up
        // with separate view models and drift apart.
        EXPECT_EQ(d->repeatsKnobViewModel(), d->repeatsKnobViewModel()) << "made once and kept";
        EXPECT_EQ(e.host->calls(), Calls{}) << "building writes nothing";
    }
}

TEST(TWSynthBassEditorFactoryDetails, TheFirstRefreshShowsTheHostsValuesAndRanges) {
    BassDetailsHost e(subBass);
    const auto& d = *e.details;
    EXPECT_EQ(d.rhythmScrubberViewModel()->value.get(), 3);
    EXPECT_EQ(d.octaveScrubberViewModel()->value.get(), 5);
    EXPECT_EQ(d.melodyScrubberViewModel()->value.get(), 1);
    EXPECT_EQ(d.melodyScrubberViewModel()->maxValue, 8);
    // Taking the address of each result works only because the accessors return references to
    // pointers the factory keeps. They stay valid here as long as e.details lives.
    const std::pair<const std::shared_ptr<Details::SliderViewModel>*, double> knobs[] = {
        {&d.accentToVelocityKnobViewModel(), 25}, {&d.accentToNoteLengthKnobViewModel(), 50}, {&d.accentToMidiCCKnobViewModel(), 75},
        {&d.repeatsKnobViewModel(), 20},           {&d.tripletsKnobViewModel(), 40},           {&d.pumpAmountKnobViewModel(), 60},
        {&d.pumpShapeKnobViewModel(), 80},
    };
    for (const auto& [viewModel, value] : knobs) {
        EXPECT_DOUBLE_EQ((*viewModel)->value.get(), value);
        EXPECT_DOUBLE_EQ((*viewModel)->maxValue, 100);
    }
    EXPECT_EQ(labels(*d.transposePickerViewModel()),
              (Labels{"Shift All", "Shift Bass Notes", "Shift First Note In Chord", "Shift on Phrase Start", "Shift None"}))
        << "registered and read for the sub bass too, which never shows it";
    // Entries count from zero while the host's values start at one, so index 2 stands for the
    // stored value 3. The same shift applies in reverse when an entry is selected.
    EXPECT_EQ(d.transposePickerViewModel()->selectedIndex.get(), 2) << "less the declared minimum";
    EXPECT_EQ(d.transposePickerViewModel()->selectedItemLabel.get(), "1st In Chord") << "the closed menu shows the short label";
}

// Covers both directions of the mapping between host values and menu positions. The two kinds
// offer different sets of lengths, so the same host value can sit at different positions.
TEST(TWSynthBassEditorFactoryDetails, ThePhraseLengthMenuMapsTheHostsValuesToTheKindsItems) {
    struct Case {
        const BassKind* kind;
        std::int64_t hostValue;
        std::optional<std::int64_t> selected;
        const char* label;
        std::int64_t pick;
        const char* written;
    };
    // Value 3 means "4 Bars" for both kinds but is entry 2 for the sub bass and entry 1 for the
    // step bass, which has no entry for value 2. Picking the step bass's entry 5 therefore writes
    // 7, where a plain shift by one would write 6. The rows without a selection also pick an
    // entry, to show that the menu still writes from that state.
    const Case cases[] = {
        {&subBass, 3, 2, "4 Bars", 1, "setValue(SynthBassCommon.restart, 2)"},
        {&stepBass, 3, 1, "4 Bars", 5, "setValue(SynthBassCommon.restart, 7)"},
        {&stepBass, 1, 0, "Chord", 4, "setValue(SynthBassCommon.restart, 6)"},
        {&subBass, 5, 4, "1 Bar", 0, "setValue(SynthBassCommon.restart, 1)"},
        // Lengths the kind has no item for show no selection, not the item at that position.
        {&stepBass, 2, std::nullopt, "", 3, "setValue(SynthBassCommon.restart, 5)"},
        {&subBass, 6, std::nullopt, "", 2, "setValue(SynthBassCommon.restart, 3)"},
        {&stepBass, 0, std::nullopt, "", 0, "setValue(SynthBassCommon.restart, 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name) + " " + std::to_string(c.hostValue));
        BassDetailsHost e(*c.kind);
        // The value arrives as an announcement after the first refresh, so an earlier valid
        // selection has to be replaced, or cleared when the kind has no such length.
        e.host->change(id(TWParameterIDs::SynthBassCommon::restart), c.hostValue);
        const auto& menu = *e.details->restartPickerViewModel();
        EXPECT_EQ(menu.selectedIndex.get(), c.selected);
        EXPECT_EQ(menu.selectedItemLabel.get(), c.label);
        // Drops the calls recorded so far, leaving only the write made by the pick to compare.
        e.host->clearCalls();
        e.details->restartPickerInteractor()->select(c.pick);
        EXPECT_EQ(e.host->calls(), Calls{c.written});
    }
}

// Compares the complete label lists, so an added, missing or reordered entry fails. Order matters
// because the picker is driven by position.
TEST(TWSynthBassEditorFactoryDetails, EachKindOffersItsOwnPhraseLengths) {
    struct Case {
        const BassKind* kind;
        Labels labels;
    };
    const Case cases[] = {
        {&stepBass, {"Chord", "4 Bars", "2 Bars", "1 Bar", "1/2", "1/4"}},
        {&subBass, {"Chord", "8 Bars", "4 Bars", "2 Bars", "1 Bar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->name);
        BassDetailsHost e(*c.kind);
        EXPECT_EQ(labels(*e.details->restartPickerViewModel()), c.labels);
        for (const auto& item : e.details->restartPickerItemsProvider().items) {
            // Without a short label the closed menu shows the full one, as the "4 Bars" selection
            // does in the mapping test.
            EXPECT_FALSE(item.shortLabel.has_value()) << item.label;
            EXPECT_EQ(item.hintcardIdentifier, "") << item.label;
        }
    }
}

// The view model and interactor are held here on their own, beyond the life of the factory that
// made them. The interactor must cope with its source of entries being gone and empty the menu
// instead of leaving the old list.
TEST(TWSynthBassEditorFactoryDetails, ThePhraseLengthItemsAreGoneWithTheFactory) {
    BassDetailsHost e(stepBass);
    const auto viewModel = e.details->restartPickerViewModel();
    const auto interactor = e.details->restartPickerInteractor();
    e.details.reset();
    // The configuration also owns the factory, so resetting e.details alone would leave the
    // entries alive.
    e.configuration.reset();
    // Nothing clears the menu at the moment the factory goes; the next full refresh asks for the
    // entries, finds none and updates the view model.
    interactor->allValuesDidChange();
    EXPECT_TRUE(viewModel->items.get().empty());
    EXPECT_EQ(viewModel->selectedIndex.get(), std::nullopt);
}

// The region stores no details parameters, so the refresh finds no value for this menu. The five
// entries still appear because they do not depend on the host's value, while the selection stays
// empty and the label blank. The first entry must not be chosen as a default.
TEST(TWSynthBassEditorFactoryDetails, AMissingChordResponseLeavesItsMenuWithoutASelection) {
    PlayerRegion e(nothing);
    const auto d = Details::make(e.host, e.dispatcher, e.factoryFactory->accessibilityFormatter(), RestartPickerItemsProvider::subBass());
    e.refresh();
    EXPECT_EQ(labels(*d->transposePickerViewModel()).size(), 5U);
    EXPECT_EQ(d->transposePickerViewModel()->selectedIndex.get(), std::nullopt);
    EXPECT_EQ(d->transposePickerViewModel()->selectedItemLabel.get(), "");
}

// Uses one step bass host for all controls, including those that write sub bass parameters,
// because the factory makes the full set for either kind.
TEST(TWSynthBassEditorFactoryDetails, EveryMenuAndSliderWritesItsOwnParameter) {
    namespace IDs = TWParameterIDs;
    struct Case {
        const char* name;
        std::function<void(const Details&)> use;
        Calls calls;
    };
    // Sliders write the value they are given, inside an editing pair, while the chord response
    // menu writes its position plus one: entry 4 becomes 5. The octave and triplets rows use zero,
    // which has to be written like any other value.
    const Case cases[] = {
        {"rhythm", [](const Details& d) { drag<std::int64_t>(*d.rhythmScrubberViewModel(), 7); }, edit("SynthBassCommon.rVar", "7")},
        {"octave", [](const Details& d) { drag<std::int64_t>(*d.octaveScrubberViewModel(), 0); }, edit("SynthBassCommon.oVar", "0")},
        {"melody", [](const Details& d) { drag<std::int64_t>(*d.melodyScrubberViewModel(), 2); }, edit("SynthBassCommon.mVar", "2")},
        {"chord response", [](const Details& d) { d.transposePickerInteractor()->select(4); }, {"setValue(SynthStepBass.transposeMode, 5)"}},
        {"accent to velocity", [](const Details& d) { drag(*d.accentToVelocityKnobViewModel(), 0.5); },
         edit("SynthStepBass.accentToVelocity", "0.5")},
        {"accent to note length", [](const Details& d) { drag(*d.accentToNoteLengthKnobViewModel(), 0.125); },
         edit("SynthStepBass.accentToNoteLength", "0.125")},
        {"accent to MIDI CC", [](const Details& d) { drag(*d.accentToMidiCCKnobViewModel(), 1.0); }, edit("SynthStepBass.accentToMidiCC", "1")},
        {"repeats", [](const Details& d) { drag(*d.repeatsKnobViewModel(), 0.5); }, edit("SynthSubBass.repeats", "0.5")},
        {"triplets", [](const Details& d) { drag(*d.tripletsKnobViewModel(), 0.0); }, edit("SynthSubBass.triplets", "0")},
        {"pump amount", [](const Details& d) { drag(*d.pumpAmountKnobViewModel(), 0.25); }, edit("SynthSubBass.pumpAmount", "0.25")},
        {"pump shape", [](const Details& d) { drag(*d.pumpShapeKnobViewModel(), 0.75); }, edit("SynthSubBass.pumpShape", "0.75")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own host, so its list of calls holds only this control's edit. The
        // calls are not cleared first, so building and the first refresh must have written
        // nothing.
        BassDetailsHost e(stepBass);
        c.use(*e.details);
        EXPECT_EQ(e.host->calls(), c.calls);
    }
}

// Changes one knob and one scrubber and checks a neighbour of each. Repeats must still read 20 and
// rhythm 3, the values from the first refresh.
TEST(TWSynthBassEditorFactoryDetails, AHostChangeMovesOnlyItsOwnControl) {
    BassDetailsHost e(subBass);
    e.host->change(id(TWParameterIDs::SynthSubBass::triplets), 90.0);
    e.host->change(id(TWParameterIDs::SynthBassCommon::oVar), std::int64_t{8});
    EXPECT_DOUBLE_EQ(e.details->tripletsKnobViewModel()->value.get(), 90);
    EXPECT_DOUBLE_EQ(e.details->repeatsKnobViewModel()->value.get(), 20);
    EXPECT_EQ(e.details->octaveScrubberViewModel()->value.get(), 8);
    EXPECT_EQ(e.details->rhythmScrubberViewModel()->value.get(), 3);
}

TEST(TWSynthBassEditorFactoryDetailsViewConfiguration, ThePumpingFlagChoosesThePumpBassOnlyWhenItReadsTrue) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> flag;
        bool pump;
    };
    // The flag is read as a boolean, not by its text or by being nonzero: the integer 1 counts as
    // true, but 2 and the text "true" do not. An absent flag gives the plain sub bass.
    const Case cases[] = {
        {"absent", std::nullopt, false},
        {"true", base::AnyValue(true), true},
        {"false", base::AnyValue(false), false},
        {"a text", base::AnyValue(std::string("true")), false},
        {"two", base::AnyValue(std::int64_t{2}), false},
        {"one, a number that reads as a flag", base::AnyValue(std::int64_t{1}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BassDetailsHost e(subBass, c.flag);
        const auto& configuration = *e.configuration;
        const auto& d = *e.details;
        EXPECT_EQ(configuration.showsMoreMenu(), c.pump);
        if (c.pump) {
            EXPECT_EQ(configuration.headline(), "Pumping");
            EXPECT_EQ(configuration.firstKnobItem(), (TWControlConfiguration{"Amount", "pumpAmount", "BDE_157_PumpAmount"}));
            EXPECT_EQ(configuration.secondKnobItem(), (TWControlConfiguration{"Shape", "pumpShape", "BDE_158_PumpShape"}));
            // Pointers are compared, not values, to prove that the knob is bound to the factory's
            // own view model and will follow its interactor.
            EXPECT_EQ(configuration.firstKnobViewModel(), d.pumpAmountKnobViewModel());
            EXPECT_EQ(configuration.secondKnobViewModel(), d.pumpShapeKnobViewModel());
        } else {
            EXPECT_EQ(configuration.headline(), std::nullopt);
            EXPECT_EQ(configuration.firstKnobItem(), (TWControlConfiguration{"Repeats", "repeat", "BDE_151_Repeats"}));
            EXPECT_EQ(configuration.secondKnobItem(), (TWControlConfiguration{"Triplets", "triplets", "BDE_152_Triplets"}));
            EXPECT_EQ(configuration.firstKnobViewModel(), d.repeatsKnobViewModel());
            EXPECT_EQ(configuration.secondKnobViewModel(), d.tripletsKnobViewModel());
        }
    }
}

// Two lifetime rules are checked: the choice between pump and plain sub bass is fixed when the
// configuration is made, and the configuration keeps the factory alive.
TEST(TWSynthBassEditorFactoryDetailsViewConfiguration, IsDecidedWhenMadeAndKeepsItsFactory) {
    BassDetailsHost e(subBass, base::AnyValue(true));
    e.host->setCharacterValues(base::AnyValue::Dictionary{{kPumping, base::AnyValue(false)}});
    EXPECT_TRUE(e.configuration->showsMoreMenu()) << "a later character change waits for the next editor build";
    // A second configuration over the same host and factory reads the new flag, which shows that
    // the change did reach the host and that only the earlier object kept its choice.
    EXPECT_FALSE(makeSynthSubBassDetailsViewConfiguration(e.host, e.details)->showsMoreMenu());
    const auto viewModel = e.details->pumpAmountKnobViewModel();
    const std::weak_ptr<Details> factory = e.details;
    // Gives up the test's own strong reference. The weak pointer can then stay valid only through
    // the configuration.
    e.details.reset();
    ASSERT_FALSE(factory.expired()) << "the configuration holds its factory";
    EXPECT_EQ(e.configuration->firstKnobViewModel(), viewModel);
}

} // namespace
