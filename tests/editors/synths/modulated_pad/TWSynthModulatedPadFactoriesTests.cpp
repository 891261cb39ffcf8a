/*
 * Checks the modulated pad's own factories and its parameter ID lists without building a view. A
 * fixture declares five parameters on a host, builds the common controls, the details factory and
 * the header factory on one dispatcher, refreshes them and empties the call log, so a test sees
 * just the calls it causes. The slider tests then work in both directions: they act on a view
 * model and read the host's log, or change the host and read the view models. The last three tests
 * need no host and check the ID lists and the main page's configuration directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../SynthTestSupport.hpp"
#include "editors/synths/chord_stabs/TWSynthSharedMenuPickerItems.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWSynthModulatedPadParameterIDs.hpp"

namespace {

using namespace synth_test;
namespace PadIDs = ZRTonewrightCore::TWParameterIDs::SynthModulatedPad;

// The modulated pad's own factories over a host with their parameters, next to the common
// controls, as the shell builds them, refreshed once.
struct PadHost : HostedSynth {
    PadHost() {
        // The five values differ from one another, so a control bound to the wrong parameter shows
        // a wrong number.
        host->declareReal("SynthKeysCommon.rComp", 0, 100, 40);
        host->declareReal("SynthModulatedPad.envAmount", 0, 100, 70);
        host->declareReal("SynthKeysCommon.chordRoll", 0, 100, 15);
        host->declareReal("SynthKeysCommon.intensity", 0, 100, 55);
        host->declareInteger("SynthKeysCommon.phraseVariation", 0, 8, 3);
        // Construction order matters: the registration test reads the tail of the dispatcher's
        // order, so the details factory has to come before the header and both after the common
        // controls.
        common = TWCharacterCommonEditorFactory::make(host, PadIDs::commonParameterIDs(), dispatcher, formatter);
        details = std::make_shared<TWSynthModulatedPadEditorFactoryDetails>(host, dispatcher, formatter);
        header = std::make_shared<TWSynthModulatedPadEditorFactory>(host, dispatcher, formatter);
        refresh();
        // Drops whatever building and refreshing logged, because the tests compare the whole log
        // with a single expected call.
        host->clearCalls();
    }
    std::shared_ptr<TWCharacterCommonEditorFactory> common;
    std::shared_ptr<TWSynthModulatedPadEditorFactoryDetails> details;
    std::shared_ptr<TWSynthModulatedPadEditorFactory> header;
};

TEST(TWSynthModulatedPadFactories, RegisterTheirInteractorsInOrder) {
    PadHost e;
    const auto& order = e.dispatcher->order;
    const std::vector<const TWMessageReceiver*> own{e.details->strumKnobInteractor().get(), e.details->velocityKnobInteractor().get(),
                                                    e.details->phraseVariationScrubberInteractor().get(),
                                                    e.header->envAmountSliderInteractor().get(), e.header->envComplexitySliderInteractor().get()};
    // With fewer than five entries, the iterator arithmetic below would step in front of the
    // beginning, so the test stops here first.
    ASSERT_GE(order.size(), own.size());
    // Compares the last five entries alone; what the common controls registered before them is
    // left open. With 12 receivers the comparison would start at index 7.
    EXPECT_EQ(std::vector<const TWMessageReceiver*>(order.end() - static_cast<std::ptrdiff_t>(own.size()), order.end()), own);
    EXPECT_EQ(e.header->envAmountSliderInteractor()->viewModel(), e.header->envAmountSliderViewModel());
}

TEST(TWSynthModulatedPadFactories, EachSliderShowsAndWritesItsParameter) {
    using Member = std::function<std::shared_ptr<TWGenericSliderViewModel<double>>(const PadHost&)>;
    // Holds a getter instead of a view model, since each case builds its own host and the view
    // model exists only after that.
    struct Case {
        const char* name;
        Member viewModel;
        double shown;
        std::string written;
    };
    const Case cases[] = {
        {"complexity", [](const PadHost& e) { return e.header->envComplexitySliderViewModel(); }, 40, "setValue(SynthKeysCommon.rComp, 12)"},
        {"amount", [](const PadHost& e) { return e.header->envAmountSliderViewModel(); }, 70, "setValue(SynthModulatedPad.envAmount, 12)"},
        {"strum", [](const PadHost& e) { return e.details->strumKnobViewModel(); }, 15, "setValue(SynthKeysCommon.chordRoll, 12)"},
        {"velocity", [](const PadHost& e) { return e.details->velocityKnobViewModel(); }, 55, "setValue(SynthKeysCommon.intensity, 12)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case keeps the log down to the one write under test.
        PadHost e;
        const auto vm = c.viewModel(e);
        EXPECT_DOUBLE_EQ(vm->value.get(), c.shown);
        vm->sliderAction(TWGenericSliderViewModel<double>::SliderAction::setValue(12));
        // Equality with the whole log also shows that no second parameter was written and that the
        // value was not written twice.
        EXPECT_EQ(e.host->calls(), Calls{c.written});
    }
    // The phrase variation is an integer slider with another view model type, so it cannot join
    // the table of doubles above.
    PadHost e;
    EXPECT_EQ(e.details->phraseVariationScrubberViewModel()->value.get(), 3);
    e.details->phraseVariationScrubberViewModel()->sliderAction(TWGenericSliderViewModel<std::int64_t>::SliderAction::setValue(6));
    EXPECT_EQ(e.host->calls(), Calls{"setValue(SynthKeysCommon.phraseVariation, 6)"});
}

TEST(TWSynthModulatedPadFactories, SharedParametersMoveEveryControlBoundToThem) {
    PadHost e;
    e.host->change("SynthModulatedPad.envAmount", 20.0);
    EXPECT_DOUBLE_EQ(e.header->envAmountSliderViewModel()->value.get(), 20);
    EXPECT_DOUBLE_EQ(e.header->envComplexitySliderViewModel()->value.get(), 40) << "the amount alone";
    EXPECT_DOUBLE_EQ(e.common->intensitySliderViewModel()->value.get(), 55);
    e.host->change("SynthKeysCommon.rComp", 90.0);
    EXPECT_DOUBLE_EQ(e.header->envComplexitySliderViewModel()->value.get(), 90);
    // One change to rComp has to reach two view models, the header's and the common controls'; the
    // intensity below is shared in the same way by the velocity knob and the common slider.
    EXPECT_DOUBLE_EQ(e.common->complexitySliderViewModel()->value.get(), 90);
    e.host->change("SynthKeysCommon.intensity", 5.0);
    EXPECT_DOUBLE_EQ(e.details->velocityKnobViewModel()->value.get(), 5);
    EXPECT_DOUBLE_EQ(e.common->intensitySliderViewModel()->value.get(), 5);
}

TEST(TWSynthModulatedPadParameterIDs, TheDemoListHoldsThePadsPairsThenTheLFOsThenTheDebugPairs) {
    const auto& list = PadIDs::demoParameters();
    const auto& lfo = ZRTonewrightCore::TWParameterIDs::lfoDemoParameters();
    const auto& debug = ZRTonewrightCore::TWParameterIDs::commonDebugDemoParameters();
    // The pad's own 35 pairs take indexes 0 to 34, which is why the LFO's first pair is expected
    // at 35 further down.
    ASSERT_EQ(list.size(), 35 + lfo.size() + debug.size());
    // Equal addresses from two calls mean that both return the same list object, not equal copies.
    EXPECT_EQ(&list, &PadIDs::demoParameters()) << "built once";
    EXPECT_EQ(list[0].second, "accentsFromChords");
    EXPECT_EQ(list[1], (ZRTonewrightUI::TWDemoParameter{"SynthModulatedPad.autoAlignPhase", "autoAlignPhase"}));
    EXPECT_EQ(list[14], (ZRTonewrightUI::TWDemoParameter{"Common.follow", "Follow Mode"}));
    EXPECT_EQ(list[21].second, "Manual Pattern");
    EXPECT_EQ(list[34], (ZRTonewrightUI::TWDemoParameter{"SynthCommon.variation", "variation"}));
    EXPECT_EQ(list[35], lfo.front());
    EXPECT_EQ(list.back(), debug.back());
}

TEST(TWSynthModulatedPadParameterIDs, TheCommonControlsHaveNoFillAmountFillComplexityFeelOrDynamics) {
    const auto& ids = PadIDs::commonParameterIDs();
    EXPECT_EQ(ids.complexity, "SynthKeysCommon.rComp");
    EXPECT_EQ(ids.intensity, "SynthKeysCommon.intensity");
    EXPECT_EQ(ids.swing, "SynthKeysCommon.swing");
    EXPECT_EQ(ids.swingType, "SynthKeysCommon.swingType");
    EXPECT_EQ(ids.humanize, "SynthKeysCommon.humanize");
    for (const auto* empty : {&ids.fillAmount, &ids.fillComplexity, &ids.feel, &ids.dynamics}) EXPECT_EQ(*empty, "");
}

TEST(TWSynthModulatedPadMainConfiguration, BindsThePadPageToTheSynthsParametersAndLists) {
    const auto configuration = makeSynthModulatedPadMainConfiguration();
    EXPECT_EQ(configuration.rightHandVoicingMenuPickerItems, TWSynthSharedMenuPickerItems::rightHandVoicingItems());
    // The size is asserted before index 3 is read, here and for the tie notes, so a shorter list
    // ends the test instead of being read past its end.
    ASSERT_EQ(configuration.leftHandVoicingMenuPickerItems.size(), 4U);
    EXPECT_EQ(configuration.leftHandVoicingMenuPickerItems[3].shortLabel, std::optional<std::string>("Add Fifth & Oct"));
    EXPECT_EQ(configuration.leftHandVoicingMenuPickerItems[3].hintcardIdentifier, "BDE_063_LeftHandVoicingTriad");
    ASSERT_EQ(configuration.tieNotesMenuPickerItems.size(), 4U);
    EXPECT_EQ(configuration.tieNotesMenuPickerItems[3].label, "Right+Left Hand");
    const auto& ids = configuration.parameterIDs;
    EXPECT_EQ(ids.lowerEnabled, "SynthKeysCommon.lowerEnabled");
    EXPECT_EQ(ids.upperPosition, "SynthKeysCommon.upperPosition");
    EXPECT_EQ(ids.lowerVoicingStyle, "SynthKeysCommon.lowerVoicingStyle");
    EXPECT_EQ(ids.tieNotes, "SynthModulatedPad.tieNotes");
    EXPECT_EQ(ids.noteStartOffset, "SynthModulatedPad.noteStartOffset");
    EXPECT_EQ(ids.noteLengthOffset, "SynthModulatedPad.noteLengthOffset");
}

} // namespace
