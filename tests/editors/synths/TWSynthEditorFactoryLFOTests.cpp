/*
 * Exercises the LFO factory against a simulated host, from registration order to slider, menu and
 * switch bindings. Control writes are compared as call text, after conversion where a menu counts
 * positions or a rate knob runs from 0 to 1. The flag for the additional menu rows takes another
 * path: it is read from the character's values when the factory is built and again on a region
 * selection, and reading it writes nothing to the host.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LFOTestSupport.hpp"
#include "texts/TWFrameworkBundle.hpp"

namespace {

using namespace synth_test;
using Factory = TWSynthEditorFactoryLFO;
using lfo_test::LFOHost;
using lfo_test::kFlag;
using lfo_test::lfo;

TEST(TWSynthEditorFactoryLFO, RegistersThePageThenThePopoverAndTheCharacterFlagApart) {
    LFOHost e;
    const auto& f = *e.factory;
    // The comparison is exact, so it also proves that the interactor of the character flag is not
    // in the dispatcher's order.
    const std::vector<const TWMessageReceiver*> expected{
        f.phaseScrubberInteractor().get(),     f.symmetryScrubberInteractor().get(),         f.lfoSegmentedInteractor().get(),
        f.lfoAmountKnobInteractor().get(),     f.lfoRegionOrChordRateKnobInteractor().get(), f.lfoBeatsRateKnobInteractor().get(),
        f.lfoFreeRateKnobInteractor().get(),   f.lfoSyncPickerInteractor().get(),            f.curveInteractor().get(),
        f.sCurveInteractor().get(),            f.ccTargetInteractor().get(),                 f.toVelocityInteractor().get(),
        f.toNoteLengthInteractor().get(),      f.offsetInteractor().get(),
    };
    EXPECT_EQ(e.dispatcher->order, expected);
    const auto& more = f.moreMenuViewModels();
    // The bundle must be the same on a second call, and its members must be the objects the
    // factory hands out, so that popover and page share one state.
    EXPECT_EQ(&more, &f.moreMenuViewModels());
    EXPECT_EQ(more.curveViewModel, f.curveViewModel());
    EXPECT_EQ(more.sCurveViewModel, f.sCurveViewModel());
    EXPECT_EQ(more.ccTargetViewModel, f.ccTargetViewModel());
    EXPECT_EQ(more.ccTargetController, f.ccTargetInteractor());
    EXPECT_EQ(more.toVelocityViewModel, f.toVelocityViewModel());
    EXPECT_EQ(more.toNoteLengthViewModel, f.toNoteLengthViewModel());
    EXPECT_EQ(more.offsetViewModel, f.offsetViewModel());
    EXPECT_EQ(more.showLFOAdditionalMoreMenuParametersViewModel, f.showLFOAdditionalMoreMenuParametersViewModel());
}

TEST(TWSynthEditorFactoryLFO, BindsEachSliderToItsParameter) {
    // The drag here is a lone setValue with no start or end of editing, which is why each row
    // expects exactly one host call.
    const auto intSlider = [](const std::shared_ptr<Factory::IntSliderViewModel>& (Factory::*member)() const, std::int64_t value) {
        return std::pair{std::function<double(const Factory&)>([member](const Factory& f) { return double((f.*member)()->value.get()); }),
                         std::function<void(const Factory&)>([member, value](const Factory& f) {
                             (f.*member)()->sliderAction({Factory::IntSliderViewModel::SliderAction::Kind::setValue, value});
                         })};
    };
    const auto realSlider = [](const std::shared_ptr<Factory::RealSliderViewModel>& (Factory::*member)() const, double value) {
        return std::pair{std::function<double(const Factory&)>([member](const Factory& f) { return (f.*member)()->value.get(); }),
                         std::function<void(const Factory&)>([member, value](const Factory& f) {
                             (f.*member)()->sliderAction({Factory::RealSliderViewModel::SliderAction::Kind::setValue, value});
                         })};
    };
    // The curve row is bound to LFO.shape; LFO.curve belongs to the S-curve switch, which has its
    // own test.
    const std::vector<std::tuple<const char*, std::pair<std::function<double(const Factory&)>, std::function<void(const Factory&)>>, double,
                                 std::string>>
        cases{
            {"phase", intSlider(&Factory::phaseScrubberViewModel, -45), 90, "setValue(LFO.phase, -45)"},
            {"symmetry", intSlider(&Factory::symmetryScrubberViewModel, 7), 20, "setValue(LFO.symmetry, 7)"},
            {"amount", realSlider(&Factory::lfoAmountKnobViewModel, 55), 30, "setValue(LFO.amount, 55)"},
            {"beats rate", realSlider(&Factory::lfoBeatsRateKnobViewModel, 6), 4, "setValue(LFO.rateBeats, 6)"},
            {"curve row: the shape", intSlider(&Factory::curveViewModel, -20), 50, "setValue(LFO.shape, -20)"},
            {"to velocity", intSlider(&Factory::toVelocityViewModel, 11), 10, "setValue(LFO.toVelocity, 11)"},
            {"to note length", intSlider(&Factory::toNoteLengthViewModel, 12), -10, "setValue(LFO.toNoteLength, 12)"},
            {"offset", intSlider(&Factory::offsetViewModel, -5), 3, "setValue(LFO.offset, -5)"},
            // Knob positions 0...1 against rates 0.01...16; a rate of 1 sits in the middle.
            {"free rate: 0.01 at the bottom, the top writes 16", realSlider(&Factory::lfoFreeRateKnobViewModel, 1), 0,
             "setValue(LFO.rateFree, 16)"},
            {"scale rate: 1 in the middle, the middle writes 1", realSlider(&Factory::lfoRegionOrChordRateKnobViewModel, 0.5), 0.5,
             "setValue(LFO.rateScale, 1)"},
        };
    for (const auto& [name, accessors, shown, written] : cases) {
        SCOPED_TRACE(name);
        LFOHost e;
        // The tolerance is for the rate knobs, whose positions are computed from rates; exact
        // equality would depend on rounding.
        EXPECT_NEAR(accessors.first(*e.factory), shown, 1e-9);
        accessors.second(*e.factory);
        ASSERT_EQ(e.host->calls().size(), 1U);
        EXPECT_EQ(e.host->calls()[0], written);
    }
}

TEST(TWSynthEditorFactoryLFO, CountsTheWaveformAndSyncPositionsFromTheDeclaredMinimum) {
    LFOHost e;
    const auto& f = *e.factory;
    struct Case {
        const char* parameter;
        std::int64_t hostValue;
        std::int64_t position;
        // Null marks a waveform row, which is checked by position alone.
        const char* syncLabel;
    };
    // Both parameters count from 1, so host value 4 is position 4 - 1 = 3.
    const Case cases[] = {{"rateSync", 4, 3, "Free"}, {"rateSync", 3, 2, "Beats"}, {"rateSync", 1, 0, "Region"}, {"type", 4, 3, nullptr},
                          {"type", 1, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.hostValue));
        // The rows share one host, and repeated changes to a parameter replace the value left by
        // an earlier row.
        e.host->change(lfo(c.parameter), c.hostValue);
        if (c.syncLabel) {
            EXPECT_EQ(f.lfoSyncPickerViewModel()->selectedIndex.get(), c.position);
            EXPECT_EQ(f.lfoSyncPickerViewModel()->selectedItemLabel.get(), c.syncLabel);
        } else {
            EXPECT_EQ(f.lfoSegmentedViewModel()->selectedIndex.get(), c.position);
        }
    }
    // Empties the log so that the comparison below sees the next three writes alone.
    e.host->clearCalls();
    // Position 1 is written as 2 and sync position 4 as 5, but the CC target counts from 0 and
    // keeps its 1.
    f.lfoSegmentedViewModel()->action(1);
    f.lfoSyncPickerInteractor()->select(4);
    f.ccTargetInteractor()->select(1);
    EXPECT_EQ(e.host->calls(), (Calls{"setValue(LFO.type, 2)", "setValue(LFO.rateSync, 5)", "setValue(LFO.target, 1)"}));
    EXPECT_EQ(f.ccTargetViewModel()->items.get().size(), 128U);
    const auto& waveforms = f.lfoSegmentedViewModel()->items.get();
    ASSERT_EQ(waveforms.size(), 4U);
    EXPECT_EQ(waveforms[2].title, "Pulse");
    // The identifier differs from the visible title, and the page tests find the button by the
    // identifier, so the two cannot be swapped.
    EXPECT_EQ(waveforms[2].accessibilityIdentifier, "waveSquare");
    EXPECT_EQ(waveforms[3].glyph, TWSegmentedControlItem::Glyph::custom("waveform.shape.random", frameworkBundle()));
}

TEST(TWSynthEditorFactoryLFO, TheSCurveSwitchWritesTheNegationOfTheCurveParameter) {
    LFOHost e;
    const auto& viewModel = e.factory->sCurveViewModel();
    // The switch starts on because the host's curve is true, so a single action has to write
    // false.
    EXPECT_TRUE(viewModel->isOn.get());
    viewModel->action();
    EXPECT_EQ(e.host->calls(), Calls{"setValue(LFO.curve, false)"});
}

TEST(TWSynthEditorFactoryLFO, ReadsTheAdditionalRowsFlagFromTheCharacterAtOnceAndOnEveryRegionSelection) {
    struct Case {
        const char* name;
        // Empty stands for a missing value, which reads as false. So does a value of another type:
        // neither the text "yes" nor the integer 2 counts as true.
        std::optional<base::AnyValue> atCreation;
        bool shownAtCreation;
        std::optional<base::AnyValue> afterSelection;
        bool shownAfterSelection;
    };
    const Case cases[] = {
        {"true, then a character without the key", base::AnyValue(true), true, std::nullopt, false},
        {"missing, then true", std::nullopt, false, base::AnyValue(true), true},
        {"not a Bool", base::AnyValue(std::string("yes")), false, base::AnyValue(std::int64_t{2}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is given to the host before the factory exists, because the first read happens
        // while the factory is built.
        LFOHost e(c.atCreation);
        const auto& flag = e.factory->showLFOAdditionalMoreMenuParametersViewModel();
        EXPECT_EQ(flag->isOn.get(), c.shownAtCreation) << "read at creation, before any refresh of the parameters";
        // The values are replaced before the selection message is sent, since that message makes
        // the flag read them again. An empty afterSelection passes no dictionary at all, and the
        // flag still has to become false.
        e.host->setCharacterValues(c.afterSelection ? std::optional(base::AnyValue::Dictionary{{kFlag, *c.afterSelection}}) : std::nullopt);
        e.host->sendRegionSelectionDidChange();
        EXPECT_EQ(flag->isOn.get(), c.shownAfterSelection);
        EXPECT_EQ(e.host->calls(), Calls{}) << "nothing written";
    }
}

TEST(TWSynthEditorFactoryLFO, AFlagReaderThatOutlivesItsFactoryReadsFalse) {
    LFOHost e(base::AnyValue(true));
    // Both objects are held by copies of their pointers, so they stay alive when the factory is
    // released.
    const auto interactor = e.factory->showLFOAdditionalMoreMenuParametersInteractor();
    const auto flag = e.factory->showLFOAdditionalMoreMenuParametersViewModel();
    // The flag has to be true first, or the false at the end would prove nothing.
    ASSERT_TRUE(flag->isOn.get());
    e.factory.reset();
    // Asks for a refresh with the factory gone. The host's value is still true, so the false that
    // follows comes from the lost factory and not from the data.
    interactor->allValuesDidChange();
    EXPECT_FALSE(flag->isOn.get());
}

} // namespace
