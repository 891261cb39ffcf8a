/*
 * Checks how the envelope factory ties view models and interactors to host parameters, using a
 * simulated host. The binding tests work in two directions: they change a host value and read the
 * view model, or act on a control and compare the recorded host calls as text. First readings such
 * as an attack of 10 come from the host's initial state. Changes made through change() do not
 * appear in the call log, so the log holds what the controls wrote.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EnvelopeTestSupport.hpp"

namespace {

using namespace envelope_test;
using Factory = TWSynthEditorFactoryEnvelope;

TEST(TWSynthEditorFactoryEnvelope, RegistersTheVariationPickerThenThePageThenThePopover) {
    EnvelopeHost e;
    const auto& f = *e.factory;
    // Raw pointers are compared, so the test fixes both which objects are registered and their
    // order.
    std::vector<const TWMessageReceiver*> expected;
    for (const auto& receiver : f.variationPicker().interactors) expected.push_back(receiver.get());
    // Without this guard an empty picker would let the order check pass with no variation
    // interactor registered.
    ASSERT_FALSE(expected.empty());
    const auto own = [&expected](const auto& interactor) { expected.push_back(interactor.get()); };
    own(f.envAttackScrubberInteractor());
    own(f.envAttackCurveScrubberInteractor());
    own(f.envHoldScrubberInteractor());
    own(f.envDecayScrubberInteractor());
    own(f.envDecayCurveScrubberInteractor());
    own(f.envPhaseKnobInteractor());
    own(f.envAlignPickerInteractor());
    own(f.invertButtonInteractor());
    own(f.lengthInteractor());
    own(f.ccTargetInteractor());
    own(f.offsetInteractor());
    EXPECT_EQ(e.dispatcher->order, expected);
    EXPECT_EQ(e.host->calls(), Calls{}) << "building reads, never writes";
}

TEST(TWSynthEditorFactoryEnvelope, ThePopoverBundleIsBuiltOnceFromThePopoversMembers) {
    EnvelopeHost e;
    const auto& f = *e.factory;
    const auto& more = f.moreMenuViewModels();
    // Equal addresses show that a second call returns the same bundle. The checks below compare
    // pointers too, so they demand the same objects and not merely equal values.
    EXPECT_EQ(&more, &f.moreMenuViewModels());
    EXPECT_EQ(more.lengthViewModel, f.lengthViewModel());
    EXPECT_EQ(more.lengthController, f.lengthInteractor());
    EXPECT_EQ(more.ccTargetViewModel, f.ccTargetViewModel());
    EXPECT_EQ(more.ccTargetController, f.ccTargetInteractor());
    EXPECT_EQ(more.offsetViewModel, f.offsetViewModel());
    // The interactors drive the very view models the page shows.
    EXPECT_EQ(f.envAttackScrubberInteractor()->viewModel(), f.envAttackScrubberViewModel());
    EXPECT_EQ(f.invertButtonInteractor()->viewModel(), f.invertButtonViewModel());
}

TEST(TWSynthEditorFactoryEnvelope, BindsEachSliderToItsParameterWithAnEditGesture) {
    using Read = std::function<double(const Factory&)>;
    using Drag = std::function<void(const Factory&)>;
    // Pairs a reader with a drag for one slider, named by a pointer to the factory's accessor. The
    // factory is passed at call time because each row builds its own, and the reading is widened
    // to double so that whole and real sliders fit in one table.
    const auto intSlider = [](const std::shared_ptr<Factory::IntSliderViewModel>& (Factory::*member)() const, std::int64_t value) {
        return std::pair{Read([member](const Factory& f) { return double((f.*member)()->value.get()); }), Drag([member, value](const Factory& f) {
                             const auto& vm = (f.*member)();
                             // The value has to be sent between the start and the end of editing,
                             // since the host is expected to log both around the write.
                             vm->sliderAction(Factory::IntSliderViewModel::SliderAction::startEditing());
                             vm->sliderAction(Factory::IntSliderViewModel::SliderAction::setValue(value));
                             vm->sliderAction(Factory::IntSliderViewModel::SliderAction::endEditing());
                         })};
    };
    const auto realSlider = [](const std::shared_ptr<Factory::RealSliderViewModel>& (Factory::*member)() const, double value) {
        return std::pair{Read([member](const Factory& f) { return (f.*member)()->value.get(); }), Drag([member, value](const Factory& f) {
                             const auto& vm = (f.*member)();
                             vm->sliderAction(Factory::RealSliderViewModel::SliderAction::startEditing());
                             vm->sliderAction(Factory::RealSliderViewModel::SliderAction::setValue(value));
                             vm->sliderAction(Factory::RealSliderViewModel::SliderAction::endEditing());
                         })};
    };
    // Each row holds the reading expected from the initial host value and the call expected after
    // the drag: the attack first reads 10, then 55 is written.
    const std::vector<std::tuple<const char*, std::pair<Read, Drag>, double, std::string>> cases{
        {"attack", intSlider(&Factory::envAttackScrubberViewModel, 55), 10, "setValue(SynthModulatedPad.envAttack, 55)"},
        {"attack curve", intSlider(&Factory::envAttackCurveScrubberViewModel, 25), -30, "setValue(SynthModulatedPad.envAttackCurve, 25)"},
        {"hold", intSlider(&Factory::envHoldScrubberViewModel, 0), 20, "setValue(SynthModulatedPad.envHold, 0)"},
        {"decay", intSlider(&Factory::envDecayScrubberViewModel, 100), 40, "setValue(SynthModulatedPad.envDecay, 100)"},
        {"decay curve", intSlider(&Factory::envDecayCurveScrubberViewModel, -70), 60, "setValue(SynthModulatedPad.envDecayCurve, -70)"},
        {"shift start", realSlider(&Factory::envPhaseKnobViewModel, -12.5), 12, "setValue(SynthModulatedPad.envPhase, -12.5)"},
        {"offset: a whole number", intSlider(&Factory::offsetViewModel, 9), -8, "setValue(SynthKeysCommon.envOffset, 9)"},
    };
    for (const auto& [name, accessors, shown, written] : cases) {
        SCOPED_TRACE(name);
        // A fresh host per row keeps the writes of one row out of the next row's log.
        EnvelopeHost e;
        EXPECT_DOUBLE_EQ(accessors.first(*e.factory), shown);
        accessors.second(*e.factory);
        EXPECT_EQ(e.host->calls(), (Calls{"startEditing", written, "endEditing"}));
    }
}

TEST(TWSynthEditorFactoryEnvelope, MenusCountTheirPositionsFromTheDeclaredMinimum) {
    struct Case {
        const char* name;
        std::string parameter;
        std::int64_t hostValue;
        std::optional<std::int64_t> position;
        std::string label;
        const std::shared_ptr<TWMenuPickerViewModel>& (Factory::*viewModel)() const;
    };
    // With a minimum of 1, align value 2 gives position 2 - 1 = 1, while 3 gives 2, which is past
    // the two items. The CC target counts from 0, so 74 stays 74.
    const Case cases[] = {
        {"align: start on step", pad("autoAlignPhase"), 1, 0, "Start", &Factory::envAlignPickerViewModel},
        {"align: peak on step", pad("autoAlignPhase"), 2, 1, "Peak", &Factory::envAlignPickerViewModel},
        {"align: past the list selects nothing", pad("autoAlignPhase"), 3, std::nullopt, "", &Factory::envAlignPickerViewModel},
        {"length: absolute clipped", pad("envLengthType"), 3, 2, "Absolute Clipped", &Factory::lengthViewModel},
        {"length: below the list selects nothing", pad("envLengthType"), 0, std::nullopt, "", &Factory::lengthViewModel},
        {"cc target", keys("envTarget"), 74, 74, "", &Factory::ccTargetViewModel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvelopeHost e;
        e.host->change(c.parameter, c.hostValue);
        // The dereference binds before the member-pointer operator, so the accessor is called on
        // the factory object itself.
        const auto& vm = (*e.factory.*c.viewModel)();
        EXPECT_EQ(vm->selectedIndex.get(), c.position);
        // A row with a position but no label, such as the CC target, skips the label check. A row
        // without a position must show an empty label.
        if (!c.label.empty() || !c.position) {
            EXPECT_EQ(vm->selectedItemLabel.get(), c.label);
        }
    }
    EnvelopeHost e;
    // Writing adds the minimum back: position 1 goes out as 2 and position 3 as 4, while the CC
    // target's 7 is unchanged.
    e.factory->envAlignPickerInteractor()->select(1);
    e.factory->lengthInteractor()->select(3);
    e.factory->ccTargetInteractor()->select(7);
    EXPECT_EQ(e.host->calls(), (Calls{"setValue(SynthModulatedPad.autoAlignPhase, 2)", "setValue(SynthModulatedPad.envLengthType, 4)",
                                      "setValue(SynthKeysCommon.envTarget, 7)"}));
}

TEST(TWSynthEditorFactoryEnvelope, OffersTheAlignLengthAndCCTargetItemsInOrder) {
    EnvelopeHost e;
    const auto align = envAlignPickerItems();
    // Stops on a wrong count, because the lines below index both items.
    ASSERT_EQ(align.size(), 2U);
    EXPECT_EQ(align[0].label, "Start on Step");
    // The picker reports the short label for a selected item, as the menu test shows with "Start".
    // The length items have none, so their full label is reported instead.
    EXPECT_EQ(align[0].shortLabel, std::optional<std::string>("Start"));
    EXPECT_EQ(align[1].label, "Peak on Step");
    EXPECT_EQ(align[1].shortLabel, std::optional<std::string>("Peak"));
    EXPECT_EQ(e.factory->envAlignPickerViewModel()->items.get().size(), 2U);
    EXPECT_EQ(e.factory->lengthViewModel()->items.get().size(), 4U);
    const auto length = lengthPickerItems();
    std::vector<std::string> labels;
    for (const auto& item : length) {
        labels.push_back(item.label);
        EXPECT_EQ(item.shortLabel, std::nullopt) << item.label;
        EXPECT_EQ(item.hintcardIdentifier, "") << item.label;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Relative", "Absolute Scaled", "Absolute Clipped", "Absolute / Fixed AD"}));
    EXPECT_EQ(e.factory->ccTargetViewModel()->items.get().size(), 128U);
}

TEST(TWSynthEditorFactoryEnvelope, TheInvertButtonFollowsTheHostAndWritesTheNegation) {
    EnvelopeHost e;
    const auto& vm = e.factory->invertButtonViewModel();
    EXPECT_FALSE(vm->isOn.get());
    // The host switches the value on first, so the toggle has to write false. This shows that the
    // button negates the host's current value and not the one it started with.
    e.host->change(pad("invertShape"), true);
    EXPECT_TRUE(vm->isOn.get());
    e.factory->invertButtonInteractor()->toggle();
    EXPECT_EQ(e.host->calls(), Calls{"setValue(SynthModulatedPad.invertShape, false)"});
}

TEST(TWSynthEditorFactoryEnvelope, AReleasedFactorysControlsNoLongerHearTheHost) {
    EnvelopeHost e;
    // Copies the shared pointer so that the view model outlives the factory; a reference into the
    // factory would dangle after the reset.
    const auto viewModel = e.factory->envAttackScrubberViewModel();
    e.factory.reset();
    e.host->change(pad("envAttack"), std::int64_t{90});
    // Still the initial 10, so the host's 90 did not reach a control whose factory is gone.
    EXPECT_EQ(viewModel->value.get(), 10);
}

} // namespace
