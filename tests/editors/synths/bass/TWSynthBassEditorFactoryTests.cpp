/*
 * Checks the factory behind the main bass page, its slides section and the slide settings, at the
 * level of interactors and view models. A Built region makes the factory on request and can send a
 * first refresh, which carries the host's values into the view models; simulated drags, selections
 * and toggles are then compared with the calls the host recorded. Two visibility rules get their
 * own tests: one is fixed by the bass kind, the other follows the slide mode. The remaining tests
 * cover registration order, menu entries and the sharing of members between the factory and the
 * settings bundle.
 */
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/synths/bass/SynthBassTestSupport.hpp"

namespace {

using namespace synth_bass_test;
using Factory = TWSynthBassEditorFactory;
using Receiver = TWSlidesMoreMenuPitchBendVisibilityInteractor;
using Labels = std::vector<std::string>;

// Construction prepares the region only and leaves factory null. A test must call build or
// buildAndRefresh before using it, and may store or change host values in between.
struct Built : SynthBassRegion {
    explicit Built(CharacterType kind = CharacterType::synthStepBass) : SynthBassRegion(kind) {}
    // The last argument tells the factory whether this is a step bass. It is taken from the host's
    // character type, so it cannot disagree with the kind the region was made for.
    void build() {
        factory = Factory::make(host, dispatcher, pickerViewModel, factoryFactory->accessibilityFormatter(),
                                host->characterType() == CharacterType::synthStepBass);
    }
    // The full refresh stands in for the first announcement after an editor is built. Clearing the
    // calls afterwards lets a test compare only what its own action wrote.
    void buildAndRefresh() {
        build();
        dispatcher->dispatchAllValuesDidChange();
        host->clearCalls();
    }
    std::shared_ptr<Factory> factory;
};

// Flattens a menu entry into plain texts, so whole lists can be compared in one expectation.
struct Shown {
    std::string label, shortLabel, help;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Labels labels(const TWMenuPickerViewModel& menu) {
    Labels made;
    for (const auto& item : menu.items.get()) made.push_back(item.label);
    return made;
}

// T is deduced from both arguments and has to agree, which is why callers with an integer slider
// pass std::int64_t{55} and not a plain 55.
template <class T>
void drag(const TWGenericSliderViewModel<T>& viewModel, T to) {
    using Action = typename TWGenericSliderViewModel<T>::SliderAction;
    // Follows the order of a real gesture: begin, change, end. The host records the same three
    // steps, so leaving one out would change the expected calls.
    viewModel.sliderAction(Action::startEditing());
    viewModel.sliderAction(Action::setValue(to));
    viewModel.sliderAction(Action::endEditing());
}

// The boundary is passed with all three actions, because the slider has two handles and each one
// writes a different parameter.
void dragHandle(const Factory::DualSliderViewModel& viewModel, TWDualSliderBoundary boundary, std::int64_t to) {
    using Action = Factory::DualSliderViewModel::DualSliderAction;
    viewModel.sliderAction(Action::startEditing(boundary));
    viewModel.sliderAction(Action::setValue(to, boundary));
    viewModel.sliderAction(Action::endEditing(boundary));
}

// The expected sequence is built from the factory's own accessors and compared with the
// dispatcher's list, so a missing, extra or moved registration fails.
TEST(TWSynthBassEditorFactory, RegistersThePickerThenTheMainPageTheSlidesAndTheSlideSettings) {
    Built f;
    f.build();
    const auto& m = *f.factory;
    std::vector<const TWMessageReceiver*> expected;
    // The variation picker brings several interactors of its own, and they come before those of
    // the page.
    for (const auto& r : m.variationPicker().interactors) expected.push_back(r.get());
    // The explicit element type turns interactors of different classes into pointers to their
    // common receiver base, so one loop can collect them.
    for (const auto& r : std::initializer_list<std::shared_ptr<TWMessageReceiver>>{
             m.xyPadInteractor(), m.noteRangeDualSliderInteractor(), m.noteLengthSliderInteractor(), m.startSlidesPickerInteractor(),
             m.legatoScrubberInteractor(), m.curveScrubberInteractor(), m.sCurveInteractor(), m.slideLengthKnobInteractor(),
             m.slideAmountKnobInteractor(), m.addSubDivisionsMenuPickerInteractor(), m.autoLengthButtonInteractor(),
             m.slideModePickerInteractor(), m.midiMonoModePickerInteractor(), m.pitchBendRangeInteractor(),
             m.pitchBendSectionVisibilityInteractor()})
        expected.push_back(r.get());
    EXPECT_EQ(f.dispatcher->order, expected);
    EXPECT_EQ(f.host->calls(), Calls{}) << "building writes nothing";
}

TEST(TWSynthBassEditorFactory, TheFirstRefreshShowsTheHostsValues) {
    Built f;
    f.buildAndRefresh();
    const auto& m = *f.factory;
    // The pad is modelled as a dual slider: lower holds the horizontal melody value and upper the
    // vertical octave value. The distance of 0 matters because these are independent axes, unlike
    // the two ends of the note range, which must stay ten apart.
    EXPECT_EQ(m.xyPadViewModel()->lowerValue.get(), 30);
    EXPECT_EQ(m.xyPadViewModel()->upperValue.get(), 70);
    EXPECT_EQ(m.xyPadViewModel()->minimumValueDistance, 0);
    EXPECT_EQ(m.noteRangeDualSliderViewModel()->lowerValue.get(), 28);
    EXPECT_EQ(m.noteRangeDualSliderViewModel()->upperValue.get(), 60);
    EXPECT_EQ(m.noteRangeDualSliderViewModel()->maxValue, 127);
    EXPECT_EQ(m.noteRangeDualSliderViewModel()->minimumValueDistance, 10) << "the handles keep ten notes apart";
    EXPECT_DOUBLE_EQ(m.noteLengthSliderViewModel()->value.get(), 75);
    EXPECT_DOUBLE_EQ(m.noteLengthSliderViewModel()->minValue, 10);
    // This menu's host values begin at one, so entry 1 stands for the stored value 2. The MIDI
    // mono mode menu below uses the same shift, while the add notes and slide mode menus count
    // from zero.
    EXPECT_EQ(m.startSlidesPickerViewModel()->selectedIndex.get(), 1) << "less the declared minimum";
    EXPECT_EQ(m.startSlidesPickerViewModel()->selectedItemLabel.get(), "On Start") << "the closed menu shows the short label";
    EXPECT_EQ(m.legatoScrubberViewModel()->value.get(), 40);
    EXPECT_EQ(m.curveScrubberViewModel()->value.get(), 25);
    EXPECT_EQ(m.curveScrubberViewModel()->minValue, -100);
    EXPECT_TRUE(m.sCurveViewModel()->isOn.get());
    EXPECT_FALSE(m.autoLengthButtonViewModel()->isOn.get());
    EXPECT_DOUBLE_EQ(m.slideLengthKnobViewModel()->value.get(), 120);
    EXPECT_DOUBLE_EQ(m.slideLengthKnobViewModel()->maxValue, 500);
    EXPECT_DOUBLE_EQ(m.slideAmountKnobViewModel()->value.get(), 60);
    EXPECT_EQ(m.addSubDivisionsMenuPickerViewModel()->selectedItemLabel.get(), "16ths");
    EXPECT_EQ(m.slideModePickerViewModel()->selectedItemLabel.get(), "Pitch Bend");
    EXPECT_EQ(m.midiMonoModePickerViewModel()->selectedItemLabel.get(), "On (Ch. 1)");
    EXPECT_EQ(m.pitchBendRangeViewModel()->value.get(), 12);
    EXPECT_EQ(m.pitchBendRangeViewModel()->maxValue, 24);
    EXPECT_EQ(m.variationPicker().labelViewModel->label.get(), "2");
    EXPECT_EQ(m.variationPicker().patternViewModel->laneEnabledState.get(), std::vector<bool>{true}) << "one lane, always enabled";
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

// The cases cover dual sliders, single sliders, menus and toggles. Drags are expected as an
// editing pair around one write, while menus and toggles write once without a pair.
TEST(TWSynthBassEditorFactory, EachControlWritesItsOwnParameter) {
    using enum TWDualSliderBoundary;
    // Brings lower and upper into scope without their enum name, which keeps the table rows short.
    struct Case {
        const char* name;
        std::function<void(const Factory&)> use;
        Calls calls;
    };
    // Moving one pad handle must write one parameter only, so a horizontal drag to 45 leaves the
    // octave alone. For menus whose values begin at one, entry 2 writes 3; for those that begin at
    // zero, entry 1 writes 1. The curve row uses -30 because that scrubber's range goes below
    // zero.
    const Case cases[] = {
        {"xy pad, horizontal: melody only", [](const Factory& m) { dragHandle(*m.xyPadViewModel(), lower, 45); },
         {"startEditing", "setValue(SynthBassCommon.mComp, 45)", "endEditing"}},
        {"xy pad, vertical: octave only", [](const Factory& m) { dragHandle(*m.xyPadViewModel(), upper, 90); },
         {"startEditing", "setValue(SynthBassCommon.oComp, 90)", "endEditing"}},
        {"lowest note", [](const Factory& m) { dragHandle(*m.noteRangeDualSliderViewModel(), lower, 36); },
         {"startEditing", "setValue(SynthBassCommon.lowestNote, 36)", "endEditing"}},
        {"highest note", [](const Factory& m) { dragHandle(*m.noteRangeDualSliderViewModel(), upper, 72); },
         {"startEditing", "setValue(SynthBassCommon.highestNote, 72)", "endEditing"}},
        {"note length", [](const Factory& m) { drag(*m.noteLengthSliderViewModel(), 150.5); },
         {"startEditing", "setValue(SynthBassCommon.noteLength, 150.5)", "endEditing"}},
        {"slide start, from its minimum", [](const Factory& m) { m.startSlidesPickerInteractor()->select(2); },
         {"setValue(Slides.slideStart, 3)"}},
        {"legato", [](const Factory& m) { drag(*m.legatoScrubberViewModel(), std::int64_t{55}); },
         {"startEditing", "setValue(SynthBassCommon.legatoProb, 55)", "endEditing"}},
        {"curve", [](const Factory& m) { drag(*m.curveScrubberViewModel(), std::int64_t{-30}); },
         {"startEditing", "setValue(Slides.slidesCurve, -30)", "endEditing"}},
        {"s-curve", [](const Factory& m) { m.sCurveInteractor()->toggle(); }, {"setValue(Slides.sCurve, false)"}},
        {"auto length", [](const Factory& m) { m.autoLengthButtonInteractor()->toggle(); }, {"setValue(Slides.slideAutoLength, true)"}},
        {"slide time", [](const Factory& m) { drag(*m.slideLengthKnobViewModel(), 250.0); },
         {"startEditing", "setValue(Slides.slideLength, 250)", "endEditing"}},
        {"slide amount", [](const Factory& m) { drag(*m.slideAmountKnobViewModel(), 10.5); },
         {"startEditing", "setValue(Slides.slidesAmount, 10.5)", "endEditing"}},
        {"add notes", [](const Factory& m) { m.addSubDivisionsMenuPickerInteractor()->select(1); },
         {"setValue(SynthStepBass.addSubdivisions, 1)"}},
        {"slide mode", [](const Factory& m) { m.slideModePickerInteractor()->select(1); }, {"setValue(Slides.slideMode, 1)"}},
        {"midi mono mode, from its minimum", [](const Factory& m) { m.midiMonoModePickerInteractor()->select(2); },
         {"setValue(Slides.midiMonoMode, 3)"}},
        {"pitch-bend range", [](const Factory& m) { drag(*m.pitchBendRangeViewModel(), std::int64_t{2}); },
         {"startEditing", "setValue(Slides.pitchBendRange, 2)", "endEditing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built f;
        // The refresh is needed for the toggles, which write the opposite of the value shown: the
        // s-curve starts on and writes false, auto length starts off and writes true.
        f.buildAndRefresh();
        c.use(*f.factory);
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

// Whether the add notes menu is shown depends on the bass kind given to the factory, not on a
// parameter. The test therefore sends both a single change and a full refresh and expects the same
// answer.
TEST(TWSynthBassEditorFactory, OnlyTheStepBassShowsAddNotesAndNoMessageChangesThat) {
    for (const auto kind : {CharacterType::synthStepBass, CharacterType::synthSubBass}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Built f(kind);
        f.buildAndRefresh();
        const bool stepBass = kind == CharacterType::synthStepBass;
        EXPECT_EQ(f.factory->addSubDivisionsVisibilityViewModel()->isOn.get(), stepBass);
        // Zero is the "None" entry. It changes the menu's label for both kinds, but must not be
        // taken as a reason to hide the menu.
        f.host->change("SynthStepBass.addSubdivisions", std::int64_t{0});
        f.dispatcher->dispatchAllValuesDidChange();
        EXPECT_EQ(f.factory->addSubDivisionsVisibilityViewModel()->isOn.get(), stepBass);
        EXPECT_EQ(f.factory->addSubDivisionsMenuPickerViewModel()->selectedItemLabel.get(), "None") << "its menu is live either way";
    }
}

// Runs each stored value through both ways it can arrive, the single announcement and the full
// refresh, and expects the same visibility from either.
TEST(TWSynthBassEditorFactory, ThePitchBendRowsShowOnlyInThePitchBendMode) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> mode;
        bool shown;
    };
    // The rule accepts only the integer 0. Values that might convert to zero, such as false, 0.0
    // or the text "0", count as no match, and so does a missing value. Loosening the comparison
    // would make the rows appear for those.
    const Case cases[] = {
        {"pitch bend", base::AnyValue(std::int64_t{0}), true},
        {"studio bass", base::AnyValue(std::int64_t{1}), false},
        {"overlap", base::AnyValue(std::int64_t{2}), false},
        {"false, which is no mode although the pitch-bend mode is 0", base::AnyValue(false), false},
        {"true", base::AnyValue(true), false},
        {"a whole real number", base::AnyValue(0.0), false},
        {"a fraction", base::AnyValue(0.5), false},
        {"a text", base::AnyValue(std::string("0")), false},
        {"no value", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built f;
        // Stores a mode that hides the rows before the factory is built. The flag still being true
        // after build then shows that building does not apply the rule, and the refresh turning it
        // false shows that the refresh does.
        f.host->store("Slides.slideMode", std::int64_t{1});
        f.build();
        const auto& shown = f.factory->pitchBendSectionVisibilityViewModel()->isOn;
        EXPECT_TRUE(shown.get()) << "shown until the first refresh";
        f.dispatcher->dispatchAllValuesDidChange();
        EXPECT_FALSE(shown.get());
        // A stored value is announced by the host's change call. For the missing value the entry
        // is erased and the announcement is dispatched by hand, so the receiver looks up a
        // parameter that is no longer there.
        if (c.mode) {
            f.host->change("Slides.slideMode", *c.mode);
        } else {
            f.host->erase("Slides.slideMode");
            f.dispatcher->dispatchValueDidChange("Slides.slideMode");
        }
        EXPECT_EQ(shown.get(), c.shown) << "an announcement of the slide mode applies the rule";
        // Repeats the decision through the full refresh, which must not return the rows to their
        // initial shown state.
        f.dispatcher->dispatchAllValuesDidChange();
        EXPECT_EQ(shown.get(), c.shown);
    }
}

// Makes the receiver directly, without the factory, so that its subscription and its lifetime can
// be tested alone.
TEST(TWSynthBassEditorFactory, ThePitchBendRuleListensToTheSlideModeOnlyAndNeedsItsReceiver) {
    Built f;
    auto viewModel = TWGenericBooleanViewModel::make(true);
    auto receiver = Receiver::make(f.host, viewModel);
    EXPECT_EQ(receiver->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"Slides.slideMode"});
    // Registration is what connects the receiver to the host's announcements; the changes below
    // reach it through the dispatcher.
    f.dispatcher->register_(receiver);
    // The value 3 would hide the rows if it were read as a slide mode, so the unchanged flag shows
    // that the curve's announcement is not passed on to this receiver.
    f.host->change("Slides.slidesCurve", std::int64_t{3});
    EXPECT_TRUE(viewModel->isOn.get()) << "another parameter's announcement does not reach it";
    f.host->change("Slides.slideMode", std::int64_t{2});
    EXPECT_FALSE(viewModel->isOn.get());
    f.host->change("Slides.slideMode", std::int64_t{0});
    EXPECT_TRUE(viewModel->isOn.get());
    // The rule is a callable that asks for the current mode each time it is called. It is taken
    // while the mode is 0, so it first answers true.
    const auto rule = receiver->isPitchBendModeEnabled();
    EXPECT_TRUE(rule());
    // Drops the test's reference after the rule was copied out. The false answer that follows also
    // shows that registration with the dispatcher does not keep the receiver alive; with its
    // receiver gone, the rule treats the mode as not matching.
    receiver.reset();
    EXPECT_FALSE(rule()) << "the rule holds its receiver weakly";
}

// The bundle must hold the same objects as the factory, not copies. A separate view model would be
// left out when the registered interactors handle an announcement.
TEST(TWSynthBassEditorFactory, TheSlideSettingsBundleIsMadeOnceFromTheFactorysOwnMembers) {
    Built f;
    f.buildAndRefresh();
    const auto& m = *f.factory;
    const auto& bundle = m.slidesMoreMenuViewModels();
    // Compares addresses, so the accessor has to return a reference to one kept bundle and not
    // build a new one per call.
    EXPECT_EQ(&bundle, &m.slidesMoreMenuViewModels());
    EXPECT_EQ(bundle.modeViewModel, m.slideModePickerViewModel());
    EXPECT_EQ(bundle.modeController, m.slideModePickerInteractor());
    EXPECT_EQ(bundle.midiMonoModeViewModel, m.midiMonoModePickerViewModel());
    EXPECT_EQ(bundle.midiMonoModeController, m.midiMonoModePickerInteractor());
    EXPECT_EQ(bundle.pitchBendRangeViewModel, m.pitchBendRangeViewModel());
    EXPECT_EQ(bundle.pitchBendSectionVisibilityViewModel, m.pitchBendSectionVisibilityViewModel());
    // Follows one selection all the way round: the mode interactor writes 2 to the host, the host
    // announces the change, and the visibility interactor turns off the flag that the same bundle
    // exposes.
    bundle.modeController->select(2);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Slides.slideMode, 2)"});
    EXPECT_FALSE(bundle.pitchBendSectionVisibilityViewModel->isOn.get()) << "the host's announcement hides the rows";
}

TEST(TWSynthBassEditorFactory, TheMenusListTheirEntriesWithShortLabelsAndHelp) {
    // A missing short label is turned into the text "none", so that it can be told apart from a
    // short label that repeats the full one, as the "Auto" entry has.
    const auto shown = [](const std::vector<TWMenuPickerItem>& items) {
        std::vector<Shown> made;
        for (const auto& i : items) made.push_back({i.label, i.shortLabel.value_or("none"), i.hintcardIdentifier});
        return made;
    };
    EXPECT_EQ(shown(Factory::startSlidesPickerItems()),
              (std::vector<Shown>{{"Towards Next Note", "To Next", "BDE_170_NextNote"},
                                  {"On Note Start", "On Start", "BDE_171_NoteStart"},
                                  {"Auto", "Auto", "BDE_172_Auto"}}));
    EXPECT_EQ(shown(Factory::addSubDivisionsPickerItems()),
              (std::vector<Shown>{{"None", "none", ""}, {"8ths", "none", ""}, {"16ths", "none", ""}}));
    EXPECT_EQ(shown(Factory::slideModePickerItems()),
              (std::vector<Shown>{{"Pitch Bend", "none", "BDE_174_SlidePitchBend"},
                                  {"Studio Bass", "none", "BDE_175_SlideStudioBass"},
                                  {"Overlap", "none", "BDE_176_SlideOverlap"}}));
    EXPECT_EQ(shown(Factory::midiMonoModePickerItems()),
              (std::vector<Shown>{{"Off", "none", "BDE_178_MIDIoff"},
                                  {"On (Base Channel 1)", "On (Ch. 1)", "BDE_179_OnBase1"},
                                  {"On (Base Channel 16)", "On (Ch. 16)", "BDE_180_OnBase16"}}));
    // The earlier expectations call static functions and need no instance. This part builds a
    // factory to show that the entries also reach the view model through a refresh.
    Built f;
    f.buildAndRefresh();
    EXPECT_EQ(labels(*f.factory->slideModePickerViewModel()), (Labels{"Pitch Bend", "Studio Bass", "Overlap"}))
        << "the interactor asks the provider";
}

TEST(TWSynthBassEditorFactory, TheHostsAnnouncementsReachTheSharedViewModels) {
    Built f;
    f.buildAndRefresh();
    // Keeps its own copy of the pointer taken before the changes. The new value must appear in
    // this object, since a view already bound to it would not notice a replacement.
    const auto before = f.factory->legatoScrubberViewModel();
    f.host->change("SynthBassCommon.legatoProb", std::int64_t{80});
    f.host->change("SynthBassCommon.oComp", std::int64_t{5});
    EXPECT_EQ(f.factory->legatoScrubberViewModel(), before) << "made once and kept";
    EXPECT_EQ(before->value.get(), 80);
    // Only the octave was announced, so the pad's upper value becomes 5 while the lower stays at
    // 30. The upper value may lie below the lower one here, because the pad sets no minimum
    // distance between them.
    EXPECT_EQ(f.factory->xyPadViewModel()->upperValue.get(), 5);
    EXPECT_EQ(f.factory->xyPadViewModel()->lowerValue.get(), 30);
}

} // namespace
