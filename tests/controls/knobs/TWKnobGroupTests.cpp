// Knob groups over a slider bound to the sample host, driven by the pointer and by assistive
// technologies, at the size classes where they change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/knobs/LockGlyph.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/knobs/TWKnobGroupKnobColors.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/scrubbers/ScrubberTesting.hpp"
#include "controls/style/TWColors.hpp"
#include "texts/AxStrings.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Knob.hpp"
#include "vistaform/KnobStyle.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using ZRTonewrightUI::TWHorizontalSizeClass;

// The value of 20 differs from the default of 50, so a reset shows up as a change. On a range of
// 0...100 the tests can tell the travel of the pointer from the values: 20 points are worth 10.
struct KnobGroupFixture : HostedSlider<double> {
    KnobGroupFixture() : HostedSlider<double>(0, 100, 20.0, 50.0) {}

    // Builds the common case: with the fixture's lock, under a given size class and, if asked for,
    // with captions. The identifier is the one group() looks for.
    void showStandard(TWHorizontalSizeClass sizeClass = TWHorizontalSizeClass::large,
                      std::optional<TWKnobBottomLabelStrings> captions = std::nullopt) {
        show(controls_testing::underSizeClasses(
                 TWKnobGroupFactory::makeStandardKnobGroup("Swing", viewModel, lock, nullptr, captions, "swingKnob"), sizeClass),
             {400, 300});
    }
    ui::NodePtr group() const { return t::findByIdentifier(*window, "swingKnob"); }
    ui::NodePtr knob() const { return t::findByType<vf::Knob>(*window); }
    // Aims at the canvas, the drawn knob. The centre is taken from the current layout, so captions
    // or a wide name don't make a press miss.
    ui::Point knobCentre() const { return t::centre(t::findByType<ui::Canvas>(*window)); }
    // Reads the colours where the knob is drawn, after the group's modifiers have been applied.
    std::shared_ptr<const vf::KnobColors> knobColors() const {
        return t::findByType<ui::Canvas>(*window)->environment().get<vf::KnobColorsKey>();
    }
    // Null when the knob has no style of this class, which the caller asserts. The style is owned
    // by the modifier on the node, so the pointer should be used before the next redraw.
    const vf::DefaultKnobStyle* knobStyle() const {
        return dynamic_cast<const vf::DefaultKnobStyle*>(t::modifier<vf::KnobStyleModifier>(knob())->style.get());
    }
    // Looks at the top elements and one level below them, because a group may or may not wrap its
    // knob in a containing element. The first slider met is taken; without one the result is
    // empty.
    std::optional<ui::AccessibilityElement> spokenKnob() const {
        for (const auto& element : t::accessibilityTree(window->root())) {
            if (element.role == ui::AccessibilityRole::slider) return element;
            for (const auto& inner : element.children) {
                if (inner.role == ui::AccessibilityRole::slider) return inner;
            }
        }
        return std::nullopt;
    }

    // Starts off, so a group is shown unlocked until a test sets it. Tests change it directly, as
    // an answer from the host would, and then update the window.
    std::shared_ptr<TWGenericBooleanViewModel> lock = TWGenericBooleanViewModel::make(false);
};

TEST(TWKnobGroupStandardView, TheKnobIsSmallBelowMediumAndRegularFromMediumUpOverItsSweep) {
    struct Case {
        TWHorizontalSizeClass sizeClass;
        vf::KnobSize size;
    };
    // The five classes put the boundary between small and medium.
    for (const auto& c : std::vector<Case>{{TWHorizontalSizeClass::xsmall, vf::KnobSize::small},
                                           {TWHorizontalSizeClass::small, vf::KnobSize::small},
                                           {TWHorizontalSizeClass::medium, vf::KnobSize::regular},
                                           {TWHorizontalSizeClass::large, vf::KnobSize::regular},
                                           {TWHorizontalSizeClass::xlarge, vf::KnobSize::regular}}) {
        KnobGroupFixture f;
        f.showStandard(c.sizeClass);
        const auto* style = f.knobStyle();
        ASSERT_TRUE(style) << c.sizeClass.description();
        EXPECT_EQ(style->size(), c.size) << c.sizeClass.description();
        // The sweep is the same at both sizes: 328 - 32 = 296 degrees. The tolerance absorbs the
        // rounding of the angle conversion.
        EXPECT_NEAR(style->minimumAngle().degrees(), 32, 1e-9);
        EXPECT_NEAR(style->maximumAngle().degrees(), 328, 1e-9);
        const double side = vf::diameter(c.size);
        EXPECT_EQ(t::findByType<ui::Canvas>(f.shown())->frame().size, (ui::Size{side, side})) << c.sizeClass.description();
    }
}

// A column of 90 puts the knob's centre 45 from its leading edge, with or without the two short
// captions.
TEST(TWKnobGroupStandardView, TheColumnIsAtLeastAControlColumnWideWithTheKnobPaddedInsideIt) {
    for (bool withCaptions : {false, true}) {
        KnobGroupFixture f;
        f.showStandard(TWHorizontalSizeClass::large,
                       withCaptions ? std::optional<TWKnobBottomLabelStrings>({"Pull", "Push"}) : std::nullopt);
        const auto column = f.group()->frame();
        const auto knob = t::findByType<ui::Canvas>(f.shown())->frame();
        EXPECT_EQ(column.size.width, 90) << withCaptions;
        EXPECT_DOUBLE_EQ(knob.origin.x + knob.size.width / 2, column.origin.x + 45) << "centred";
        const auto label = t::findByText(f.shown(), "Swing")->frame();
        EXPECT_DOUBLE_EQ(label.origin.y, column.origin.y + 6) << "the controls' top padding";
        EXPECT_GE(knob.origin.y, label.origin.y + label.size.height + 6);
        const double belowKnob = column.origin.y + column.size.height - (knob.origin.y + knob.size.height);
        if (!withCaptions) {
            // Without captions 2 + 4 = 6 points remain below the knob. With them the same 2 points
            // separate the knob from the captions instead.
            EXPECT_DOUBLE_EQ(belowKnob, 2 + 4) << "the knob's and the column's bottom paddings";
        } else {
            const auto pull = t::findByText(f.shown(), "Pull")->frame();
            EXPECT_DOUBLE_EQ(pull.origin.y, knob.origin.y + knob.size.height + 2);
            EXPECT_DOUBLE_EQ(pull.origin.x + pull.size.width, knob.origin.x + knob.size.width / 2 - 10.5);
            EXPECT_DOUBLE_EQ(t::findByText(f.shown(), "Push")->frame().origin.x, knob.origin.x + knob.size.width / 2 + 10.5);
        }
    }
}

// Here the captions need more than the minimum of 90. The column grows, and the left caption still
// ends 10.5 before the knob's centre, so the extra width doesn't pull them apart.
TEST(TWKnobGroupStandardView, WideCaptionsWidenTheColumnAndKeepThemUnderTheKnob) {
    KnobGroupFixture f;
    f.showStandard(TWHorizontalSizeClass::large, TWKnobBottomLabelStrings{"Much less", "Much more"});
    const auto column = f.group()->frame();
    const auto knob = t::findByType<ui::Canvas>(f.shown())->frame();
    EXPECT_GT(column.size.width, 90);
    const auto less = t::findByText(f.shown(), "Much less")->frame();
    EXPECT_DOUBLE_EQ(less.origin.x + less.size.width, knob.origin.x + knob.size.width / 2 - 10.5);
}

// The name is too long in both passes. With no extra width the two bounds meet and the column is
// exactly 90; with 40 it must grow, but to 130 at most.
TEST(TWKnobGroupStandardView, ALongNameWidensTheColumnUpToTheScrubbersExtraWidth) {
    const std::string name = "A considerably longer knob name";
    for (double additional : {0.0, 40.0}) {
        KnobGroupFixture f;
        f.show(TWKnobGroupFactory::makeStandardKnobGroup(name, f.viewModel, nullptr, nullptr, std::nullopt, "swingKnob", additional),
               {400, 300});
        const double width = f.group()->frame().size.width;
        EXPECT_GE(width, 90) << additional;
        EXPECT_LE(width, 90 + additional) << additional;
        if (additional > 0) {
            EXPECT_GT(width, 90);
        }
    }
}

// Each 20 points upwards add 10, so the moves write 30 and 40. The button is released where the
// last move ended and adds no write.
TEST(TWKnobGroupStandardView, ADragOfTheKnobIsOneHostEditAndTheNameShowsTheValueMeanwhile) {
    KnobGroupFixture f;
    f.showStandard();
    const auto from = f.knobCentre();
    t::mouseDown(f.shown(), from);
    t::moveMouse(f.shown(), {from.x, from.y - 20});
    // Checked with the button still down: the edit stays open between moves, so the host can treat
    // the whole drag as one change.
    EXPECT_EQ(f.host->editDepth(), 1);
    EXPECT_FALSE(t::findByText(f.shown(), "Swing")) << "the name turned into the value";
    t::moveMouse(f.shown(), {from.x, from.y - 40});
    t::mouseUp(f.shown(), {from.x, from.y - 40});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 30)", "setValue(Test.value, 40)", "endEditing"}));
    EXPECT_EQ(f.viewModel->value.get(), 40);
    EXPECT_TRUE(t::findByText(f.shown(), "Swing")) << "and back once the drag ended";
}

TEST(TWKnobGroupStandardView, AGroupRemovedMidDragClosesTheHostEditOnce) {
    KnobGroupFixture f;
    f.showStandard();
    const auto from = f.knobCentre();
    t::mouseDown(f.shown(), from);
    t::moveMouse(f.shown(), {from.x, from.y - 20});
    // The group disappears while its edit is open and has to close it. The later move would have
    // given 50, and neither it nor the release may reach the host.
    f.shown().setRoot(ui::Text("another page"));
    t::moveMouse(f.shown(), {from.x, from.y - 60});
    t::mouseUp(f.shown(), {from.x, from.y - 60});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 30)", "endEditing"}));
}

TEST(TWKnobGroupStandardView, ARegionChangeMidDragKeepsTheOneEdit) {
    KnobGroupFixture f;
    f.showStandard();
    const auto from = f.knobCentre();
    t::mouseDown(f.shown(), from);
    t::moveMouse(f.shown(), {from.x, from.y - 20});
    f.setUp(); // the host selected another region: every binding reads again
    f.shown().update();
    t::moveMouse(f.shown(), {from.x, from.y - 40});
    t::mouseUp(f.shown(), {from.x, from.y - 40});
    // Just the starts and ends are counted, since the bindings read again in the middle of the
    // drag. The last call has to be the end, so no write follows it.
    EXPECT_EQ(f.calls("startEditing"), 1u);
    EXPECT_EQ(f.calls("endEditing"), 1u);
    EXPECT_EQ(f.host->calls().back(), "endEditing");
}

TEST(TWKnobGroupStandardView, APlayerChangeMidDragEndsTheEditOnTheParameterItBeganOn) {
    KnobGroupFixture f;
    // The second parameter gets its range and value before setUp, which makes the new view model
    // read them. The calls this causes are cleared so that the list below starts with the drag.
    f.host->setRange("Test.other", {0.0, 100.0, std::nullopt, std::nullopt});
    f.host->store("Test.other", 70.0);
    auto otherModel = TWGenericSliderViewModel<double>::make();
    auto other = f.registered(TWGenericSliderInteractor<double>::make(f.host, otherModel, "Test.other"));
    f.setUp();
    f.host->clearCalls();
    f.showStandard();
    const auto from = f.knobCentre();
    t::mouseDown(f.shown(), from);
    t::moveMouse(f.shown(), {from.x, from.y - 20});
    // The new player's editor puts its own knob in the same place.
    f.shown().setRoot(controls_testing::underSizeClasses(
        TWKnobGroupFactory::makeStandardKnobGroup("Swing", otherModel, nullptr, nullptr, std::nullopt, "swingKnob"),
        TWHorizontalSizeClass::large));
    EXPECT_EQ(t::findByType<ui::Slider>(f.shown())->as<ui::Slider>()->value.get(), 70) << "shows the new parameter";
    // The drag keeps the binding it started with, so the value of 40 goes to the first parameter
    // although the knob on screen already belongs to the other. Otherwise the first parameter's
    // edit would stay open and the second would be closed without having been started.
    t::moveMouse(f.shown(), {from.x, from.y - 40});
    t::mouseUp(f.shown(), {from.x, from.y - 40});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 30)", "setValue(Test.value, 40)", "endEditing"}));
    // The new knob stands in the same place, so the old point still hits it. From 70 the 20 points
    // lead to 80.
    t::dragFrom(f.shown(), from, {from.x, from.y - 20}, 1);
    EXPECT_EQ(f.host->calls().back(), "endEditing");
    EXPECT_EQ(f.calls("setValue(Test.other, 80)"), 1u) << "the next drag edits the new parameter";
}

// Both ways are tested on the same window, so the change must arrive through an update and not
// just when the group is first built.
TEST(TWKnobGroupStandardView, LockingDimsTheKnobAndDisablesTheWholeColumnUnlockingRestoresIt) {
    KnobGroupFixture f;
    f.showStandard();
    EXPECT_EQ(f.knobColors()->body(), ZRTonewrightUI::TWKnobGroupKnobColorsDeskora(1).body());
    EXPECT_TRUE(f.spokenKnob()->enabled);

    f.lock->isOn.set(true);
    f.shown().update();
    EXPECT_EQ(f.knobColors()->body(), ZRTonewrightUI::TWKnobGroupKnobColorsDeskora(TWColors::lockedOpacity).body());
    EXPECT_FALSE(t::isEnabled(t::findByType<ui::Canvas>(f.shown())));
    EXPECT_FALSE(t::isEnabled(t::findByText(f.shown(), "Swing"))) << "the name's scrubber too";
    EXPECT_FALSE(f.spokenKnob()->enabled);
    const auto from = f.knobCentre();
    // One drag starts on the knob and one on the name, as both can edit the value. Neither may
    // send a call, not even an edit without a write.
    t::dragFrom(f.shown(), from, {from.x, from.y - 40});
    t::dragFrom(f.shown(), t::centre(t::findByText(f.shown(), "Swing")), {from.x, from.y - 80});
    EXPECT_EQ(f.host->calls(), Calls{});

    f.lock->isOn.set(false);
    f.shown().update();
    EXPECT_EQ(f.knobColors()->body(), ZRTonewrightUI::TWKnobGroupKnobColorsDeskora(1).body());
    EXPECT_TRUE(t::isEnabled(t::findByType<ui::Canvas>(f.shown())));
}

// No lock is handed in at all, which leaves the factory to supply its default, an unlocked one.
TEST(TWKnobGroupStandardView, AGroupWithoutALockIsNeverDimmed) {
    KnobGroupFixture f;
    f.show(TWKnobGroupFactory::makeStandardKnobGroup("Swing", f.viewModel));
    EXPECT_EQ(f.knobColors()->body(), ZRTonewrightUI::TWKnobGroupKnobColorsDeskora(1).body());
    EXPECT_TRUE(t::isEnabled(t::findByType<ui::Canvas>(f.shown())));
}

TEST(TWKnobGroupStandardView, AssistiveTechnologiesMeetATitledKnobThatResetsAndAnIdentifierWithTheValueText) {
    KnobGroupFixture f;
    f.showStandard();
    const auto identified = t::accessibility(f.group());
    EXPECT_EQ(t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(f.group())->scope, ZRAccessibility::IdentifierScope::element);
    EXPECT_FALSE(t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(f.group())->isRoot);
    // The first line ties the parameter to the view model's text and the second to a literal, so
    // two equally wrong texts can't pass.
    EXPECT_EQ(t::identifierParameter(f.group(), "value"), f.viewModel->accessibilityValue);
    EXPECT_EQ(t::identifierParameter(f.group(), "value"), "20");

    auto knob = f.spokenKnob();
    ASSERT_TRUE(knob);
    EXPECT_EQ(knob->properties.label, "Swing");
    // The reset goes from 20 to the default of 50 as a complete edit. The identifier's parameter
    // is read again right after it to show that the text isn't fixed when the view is built.
    EXPECT_TRUE(ui::performAccessibilityAction(f.shown(), *knob, ZRTonewrightUI::AxStrings::resetValueActionName()));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 50)", "endEditing"}));
    EXPECT_EQ(t::identifierParameter(f.group(), "value"), "50") << "follows the value at each redraw";
    // The name and the knob would otherwise be two elements speaking the same word.
    const auto spoken = t::dumpAccessibilityTree(f.shown());
    EXPECT_EQ(spoken.find("text \"Swing\""), std::string::npos) << "the name is hidden: the knob carries it\n" << spoken;
}

// An empty range, 30...30, and a reversed one, 60...10, both become a range holding just the
// minimum, so the second turns into 60...60. A drag then still opens and closes an edit but has no
// value to write. The test binds its own slider because the fixture's range is fixed.
TEST(TWKnobGroupStandardView, AnEmptyOrReversedHostRangeHoldsTheKnobAtTheMinimum) {
    for (auto bounds : std::vector<std::pair<double, double>>{{30, 30}, {60, 10}}) {
        HostedSlider<double> f(bounds.first, bounds.second, 45.0);
        f.show(TWKnobGroupFactory::makeStandardKnobGroup("Swing", f.viewModel, nullptr, nullptr, std::nullopt, "swingKnob"), {400, 300});
        const auto from = t::centre(t::findByType<ui::Canvas>(f.shown()));
        t::dragFrom(f.shown(), from, {from.x, from.y - 50});
        EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "endEditing"})) << bounds.first << "..." << bounds.second;
        const auto* knob = t::findByType<vf::Knob>(f.shown())->as<vf::Knob>();
        EXPECT_EQ(knob->range, (vf::ClosedRange<double>{bounds.first, bounds.first}));
    }
}

// Counts what the lock glyph asks of the lock's controller.
struct LockController final : ZRTonewrightUI::TWGenericToggleInteractorActions {
    // The counters separate the expected request from switching on or off explicitly. None of the
    // methods changes the lock, so tests can look at the glyph between the request and the answer.
    int toggles = 0;
    int others = 0;
    void switchOn() override { ++others; }
    void switchOff() override { ++others; }
    void toggle() override { ++toggles; }
};

struct LockToggleFixture : KnobGroupFixture {
    // The controller's initialiser runs before this body, so the group is built with a controller
    // that exists.
    LockToggleFixture() {
        show(TWKnobGroupFactory::makeLockToggleGlyphKnobGroup("Fills", viewModel, lock, controller, nullptr, std::nullopt, "Fills Lock",
                                                              "fillAmountKnob"),
             {400, 300});
    }
    ui::NodePtr glyph() const { return t::findByType<ZRTonewrightUI::LockGlyphView>(*window); }
    // Takes the last image under the glyph, since the one before it is the hidden spacer, which
    // shows an open lock in either state.
    std::string shownSymbol() const {
        return t::findAllByType<ui::Image>(glyph()).back()->as<ui::Image>()->imageName();
    }
    std::shared_ptr<LockController> controller = std::make_shared<LockController>();
};

// The click is a request: the controller is asked once, and the symbol and the host's calls stay
// as they were. The knob dims and the lock closes when the view model changes, which the test does
// by hand in place of the host.
TEST(TWKnobLockToggleGlyphGroup, AClickOnTheLockAsksTheControllerOnceAndTheGlyphFollowsOnlyTheHost) {
    LockToggleFixture f;
    EXPECT_EQ(f.shownSymbol(), "lock.open.fill");
    EXPECT_TRUE(t::click(f.shown(), t::centre(f.glyph())));
    EXPECT_EQ(f.controller->toggles, 1);
    EXPECT_EQ(f.controller->others, 0);
    EXPECT_EQ(f.shownSymbol(), "lock.open.fill") << "nothing changes before the host answers";
    EXPECT_EQ(f.host->calls(), Calls{});
    f.lock->isOn.set(true);
    f.shown().update();
    EXPECT_EQ(f.shownSymbol(), "lock.fill");
    EXPECT_EQ(f.knobColors()->body(), ZRTonewrightUI::TWKnobGroupKnobColorsDeskora(TWColors::lockedOpacity).body());
}

// Disabling the column as the standard group does would also disable the lock, and a locked knob
// could then not be unlocked here. The drag sends nothing while the click still reaches the
// controller.
TEST(TWKnobLockToggleGlyphGroup, WhileLockedOnlyTheKnobIsDisabledSoTheLockCanBeUndone) {
    LockToggleFixture f;
    f.lock->isOn.set(true);
    f.shown().update();
    EXPECT_FALSE(t::isEnabled(t::findByType<ui::Canvas>(f.shown())));
    EXPECT_TRUE(t::isEnabled(f.glyph()));
    const auto from = f.knobCentre();
    t::dragFrom(f.shown(), from, {from.x, from.y - 40});
    EXPECT_EQ(f.host->calls(), Calls{});
    EXPECT_TRUE(t::click(f.shown(), t::centre(f.glyph())));
    EXPECT_EQ(f.controller->toggles, 1);
}

// The lock beside the name doesn't change the knob's edit: 20 points up take 20 to 30 in one
// start, write and end.
TEST(TWKnobLockToggleGlyphGroup, ADragOfTheKnobIsOneHostEdit) {
    LockToggleFixture f;
    const auto from = f.knobCentre();
    t::dragFrom(f.shown(), from, {from.x, from.y - 20}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 30)", "endEditing"}));
}

TEST(TWKnobLockToggleGlyphGroup, AssistiveTechnologiesMeetTheLockToggleThenTheKnob) {
    LockToggleFixture f;
    const auto elements = t::accessibilityTree(f.shown().root());
    std::vector<ui::AccessibilityElement> flat;
    // Flattens the tree by one level: an element without children counts itself, one with children
    // is replaced by them. The result doesn't depend on whether the group wraps its parts.
    for (const auto& element : elements) {
        if (element.children.empty()) flat.push_back(element);
        for (const auto& inner : element.children) flat.push_back(inner);
    }
    ASSERT_EQ(flat.size(), 2u) << t::dumpAccessibilityTree(f.shown());
    EXPECT_EQ(flat[0].role, ui::AccessibilityRole::toggle);
    EXPECT_EQ(flat[0].properties.label, "Fills lock");
    EXPECT_EQ(flat[1].role, ui::AccessibilityRole::slider);
    EXPECT_EQ(flat[1].properties.label, "Fills");
    // Activating the toggle takes the same way as a click and reaches the controller, leaving the
    // lock itself unchanged.
    EXPECT_TRUE(ui::activate(f.shown(), flat[0]));
    EXPECT_EQ(f.controller->toggles, 1);

    f.lock->isOn.set(true);
    f.shown().update();
    const auto locked = f.spokenKnob();
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->enabled);
}

// The group takes no lock, and its scrubber gets a text binding made from the same view model that
// the knob edits.
struct StaticLabelFixture : KnobGroupFixture {
    StaticLabelFixture() {
        show(TWKnobGroupFactory::makeStaticLabelScrubberKnobGroup("Rate", viewModel, TWScrubberStringBindingFactory::makeBinding(viewModel),
                                                                  "rateKnob", vf::ParameterUnit{"Hz"}),
             {400, 300});
    }
};

// Two moves of 20 points each write 30 and 40 with no start or end around them, unlike the other
// groups. Code that expects an edit around each write can't rely on one here.
TEST(TWKnobGroupStaticLabelScrubberView, ItsKnobSendsOnlySetValuesWithoutAnEdit) {
    StaticLabelFixture f;
    const auto from = f.knobCentre();
    t::dragFrom(f.shown(), from, {from.x, from.y - 40}, 2);
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Test.value, 30)", "setValue(Test.value, 40)"}));
}

TEST(TWKnobGroupStaticLabelScrubberView, ShowsItsTitleAndUnitAndIsNeverDimmed) {
    StaticLabelFixture f;
    EXPECT_TRUE(t::findByText(f.shown(), "Rate"));
    // The scrubber's layout values are read from the view itself; its title and unit come from the
    // factory's arguments.
    const auto* scrubber = t::findByType<ZRTonewrightUI::TWTitledScrubber<double>>(f.shown())->as<ZRTonewrightUI::TWTitledScrubber<double>>();
    ASSERT_TRUE(scrubber);
    EXPECT_EQ(scrubber->unit, vf::ParameterUnit{"Hz"});
    EXPECT_EQ(scrubber->spacing, 1);
    EXPECT_EQ(scrubber->topPadding, 0);
    EXPECT_EQ(scrubber->bottomPadding, 0);
    EXPECT_EQ(f.knobColors()->body(), ZRTonewrightUI::TWKnobGroupKnobColorsDeskora(1).body());
    EXPECT_TRUE(t::isEnabled(t::findByType<ui::Canvas>(f.shown())));
    EXPECT_EQ(f.spokenKnob()->properties.label, "Rate");
    EXPECT_TRUE(t::findByIdentifier(f.shown(), "rateKnob"));
}

// The lock handed in is null, so the glyph needs a state to show and gets an open one. The click
// must not depend on it: the controller still receives the request, and the host gets no call.
TEST(TWKnobGroupFactory, AGlyphGroupHandedNoLockShowsAnOpenOneThatStillAsksTheController) {
    KnobGroupFixture f;
    auto controller = std::make_shared<LockController>();
    f.show(TWKnobGroupFactory::makeLockToggleGlyphKnobGroup("Fills", f.viewModel, nullptr, controller), {400, 300});
    const auto glyph = t::findByType<ZRTonewrightUI::LockGlyphView>(f.shown());
    ASSERT_TRUE(glyph);
    EXPECT_EQ(t::findAllByType<ui::Image>(glyph).back()->as<ui::Image>()->imageName(), "lock.open.fill");
    EXPECT_TRUE(t::click(f.shown(), t::centre(glyph)));
    EXPECT_EQ(controller->toggles, 1);
    EXPECT_EQ(f.host->calls(), Calls{});
}

// The identity must return exactly the same number in both directions, so the values are compared
// without a tolerance and include a negative, zero and a fraction.
TEST(TWKnobGroupFactory, TheDefaultsAreANewLockThatIsOffAndTheIdentity) {
    const auto first = TWKnobGroupFactory::defaultLockViewModel();
    const auto second = TWKnobGroupFactory::defaultLockViewModel();
    EXPECT_FALSE(first->isOn.get());
    // With one shared lock, locking a single knob would dim and disable each other knob that uses
    // the default.
    EXPECT_NE(first, second) << "each knob gets its own";
    const auto identity = TWKnobGroupFactory::defaultTransformer();
    for (double value : {-3.5, 0.0, 42.25}) {
        EXPECT_EQ(identity->forward(value), value);
        EXPECT_EQ(identity->inverse(value), value);
    }
    // Made from a name and a view model alone, the group has empty captions, no extra width, a
    // label view model filled with the name and a lock that is off.
    const auto group = TWKnobGroupFactory::makeStandardKnobGroup("Feel", TWGenericSliderViewModel<double>::make());
    EXPECT_EQ(group.bottomLabelStrings, (TWKnobBottomLabelStrings{}));
    EXPECT_EQ(group.additionalWidth, 0);
    EXPECT_EQ(group.labelViewModel->label.get(), "Feel");
    EXPECT_FALSE(group.isLockedViewModel->isOn.get());
}

} // namespace
