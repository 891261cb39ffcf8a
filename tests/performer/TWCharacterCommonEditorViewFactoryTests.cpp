// The shared controls' views over a common factory bound to the sample host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/BindingTestSupport.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/AccessibilityTree.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace binding_test;
namespace t = ui::testing;

double midX(const ui::Rect& r) { return r.origin.x + r.size.width / 2; }

// Host, factory and window for one rendered view. The constructor gives the parameters their
// starting values, a test may then store others, and show() comes last because it delivers the
// host values before the view is laid out.
struct ViewFixture : HostedBinding {
    ViewFixture() {
        factory = TWCharacterCommonEditorFactory::make(host, ids, dispatcher,
                                                       base::NumberFormatter::make(base::NumberFormatterOptions(
                                                           base::NumberFormatterStyle::percent, "en_US")));
        // These eight parameters share the range 0 to 100 and the value 40, so a control that is
        // missing or disabled in a test is not so for want of a range or a value.
        for (const auto& id : {ids.complexity, ids.intensity, ids.swing, ids.fillAmount, ids.fillComplexity, ids.feel,
                               ids.dynamics, ids.humanize}) {
            host->setRange(id, {0.0, 100.0, std::nullopt, std::nullopt});
            host->store(id, 40.0);
        }
        // Both locks start open, so the knobs are enabled until a test closes one. A false swing
        // type is the "8th" state and true is "16th".
        host->store(ids.swingLock, false);
        host->store(ids.fillLock, false);
        host->store(ids.swingType, false);
        host->store(ids.speed, 0);
    }
    // Call once the stored values are final. setUp() must precede the window so that its first
    // layout already sees the host values, and update() must run before any node or frame is
    // looked up.
    void show(ui::View view, ui::Size size = {600, 400}) {
        setUp();
        window = std::make_unique<ui::ViewHost>(std::move(view), size);
        window->update();
    }
    ui::NodePtr node(const std::string& id) const { return t::findByIdentifier(*window, id); }
    // The control identified `id` lies inside the view that carries the help identifier.
    bool helped(const std::string& id, const std::string& helpIdentifier) const {
        // The help identifier sits on an enclosing view, so the search for the control starts from
        // that node and not from the root. A control elsewhere in the window therefore does not
        // count.
        const auto helpedNode = t::findByHelpIdentifier(window->root(), helpIdentifier);
        return helpedNode && t::findByIdentifier(helpedNode, id);
    }
    // Every element of the accessibility tree, depth first.
    std::vector<ui::AccessibilityElement> spoken() const {
        std::vector<ui::AccessibilityElement> all;
        // The lambda calls itself by name, which is why it is stored in a std::function. An
        // element is pushed before its children, so parents precede their descendants in the
        // result.
        std::function<void(const std::vector<ui::AccessibilityElement>&)> walk = [&](const auto& elements) {
            for (const auto& element : elements) {
                all.push_back(element);
                walk(element.children);
            }
        };
        walk(t::accessibilityTree(window->root()));
        return all;
    }
    // Finds the first slider spoken with this label, and returns a copy because the list is a
    // temporary. The tree is walked again on each call, so call it after update() to see a new
    // state. An empty result means the slider is not spoken, even if its node still exists.
    std::optional<ui::AccessibilityElement> slider(const std::string& label) const {
        for (const auto& element : spoken()) {
            if (element.role == ui::AccessibilityRole::slider && element.properties.label == label) return element;
        }
        return std::nullopt;
    }

    // Initialised before the constructor body runs, which already uses these identifiers to build
    // the factory and fill the host.
    TWCharacterCommonParameterIDs ids = TWCharacterCommonParameterIDs::acousticDrummerV2();
    std::shared_ptr<TWCharacterCommonEditorFactory> factory;
    TWCharacterCommonEditorViewFactory views() const { return {factory}; }
    std::unique_ptr<ui::ViewHost> window;
};

// Compares two windows of the same size: one with both sliders, one with intensity only. Frames
// are comparable because both views are fixed to their own size and hosted alike.
TEST(TWCharacterCommonEditorViewFactory, HiddenComplexityKeepsTheWidthAndCentresIntensity) {
    ViewFixture both;
    both.show(both.views().complexityIntensitySliders().fixedSize());
    ViewFixture single;
    single.show(single.views().intensitySliderOnly().fixedSize());
    // The hidden row keeps both sliders' places; the visible intensity slider stands in its middle.
    EXPECT_EQ(single.node("complexitySlider")->frame(), both.node("complexitySlider")->frame());
    // Two nodes share this identifier: the first belongs to the hidden row that only reserves
    // space, the second is the slider the user sees. The indices below rely on that order.
    const auto intensities = t::findAllByIdentifier(single.window->root(), "intensitySlider");
    ASSERT_EQ(intensities.size(), 2u);
    EXPECT_EQ(intensities[0]->frame(), both.node("intensitySlider")->frame());
    const auto rowLeft = both.node("complexitySlider")->frame().origin.x;
    const auto& right = both.node("intensitySlider")->frame();
    // The row runs from the left edge of complexity to the right edge of intensity. With edges at
    // 100 and 500 the visible slider would have to be centred on 300, give or take half a unit for
    // rounding.
    EXPECT_NEAR(midX(intensities[1]->frame()), (rowLeft + right.origin.x + right.size.width) / 2, 0.5);
    ASSERT_TRUE(both.slider("Complexity")) << t::dumpAccessibilityTree(*both.window);
    EXPECT_FALSE(single.slider("Complexity")) << "the hidden slider is not spoken";
    EXPECT_TRUE(single.slider("Intensity"));
    EXPECT_TRUE(both.helped("complexitySlider", "BDE_015_ComplexitySlider"));
    EXPECT_TRUE(both.helped("intensitySlider", "BDE_016_IntensitySlider"));
}

struct ControlCase {
    const char* identifier;
    const char* helpIdentifier;
};

TEST(TWCharacterCommonEditorViewFactory, MainPanelIsOneGroupOfFillAndSwingControls) {
    const ControlCase cases[] = {{"fillAmountKnob", "BDE_90_FillAmountKnob"},
                                 {"fillComplexityKnob", "BDE_91_FillComplexityKnob"},
                                 {"swingKnob", "BDE_92_SwingKnob"},
                                 {"eighthSixteenthNoteButton", "BDE_93_EighthSixteenButton"}};
    // Both layouts must offer the same controls under the same help identifiers; the flag is
    // printed with a failure to tell which layout broke.
    for (const bool regular : {true, false}) {
        ViewFixture f;
        f.show(regular ? f.views().mainSidePanelRegular() : f.views().mainSidePanelAlternative());
        for (const auto& c : cases) {
            EXPECT_TRUE(f.helped(c.identifier, c.helpIdentifier)) << c.identifier << " regular " << regular;
        }
        const auto tree = t::accessibilityTree(f.window->root());
        // A single root element means that the panel is announced as one group. The size is
        // asserted first because the lines below index into the tree.
        ASSERT_EQ(tree.size(), 1u) << t::dumpAccessibilityTree(*f.window);
        EXPECT_EQ(tree[0].properties.label, "Main Panel");
        EXPECT_FALSE(tree[0].children.empty());
    }
}

// Closes the fill lock first and the swing lock second, so each lock is seen to disable its own
// controls without touching the other's.
TEST(TWCharacterCommonEditorViewFactory, LocksDrawTheirControlsLocked) {
    ViewFixture f;
    f.show(f.views().mainSidePanelRegular());
    EXPECT_TRUE(f.slider("Fill Complexity")->enabled);
    f.host->change(f.ids.fillLock, true);
    // change() reaches the view models, but the accessibility tree shows the new state only after
    // the window has updated.
    f.window->update();
    EXPECT_FALSE(f.slider("Fill Amount")->enabled);
    EXPECT_FALSE(f.slider("Fill Complexity")->enabled);
    EXPECT_TRUE(f.slider("Swing")->enabled);
    // The note button is no slider, so its state is read from its node instead of from slider().
    EXPECT_TRUE(t::isEnabled(f.node("eighthSixteenthNoteButton")));
    f.host->change(f.ids.swingLock, true);
    f.window->update();
    EXPECT_FALSE(f.slider("Swing")->enabled);
    EXPECT_FALSE(t::isEnabled(f.node("eighthSixteenthNoteButton")));
}

TEST(TWCharacterCommonEditorViewFactory, SwingTypeButtonShowsAndWritesTheHostValue) {
    ViewFixture f;
    // Replaces the false stored by the constructor, and must stand before show() so that the first
    // layout reads "16th".
    f.host->store(f.ids.swingType, true);
    f.show(f.views().swingControlsCentered());
    const auto button = f.node("eighthSixteenthNoteButton");
    EXPECT_TRUE(t::findByText(button, "16th"));
    // Empties the record so that the comparison below sees nothing but the writes caused by the
    // tap.
    f.host->clearCalls();
    ASSERT_TRUE(t::tap(*f.window, button));
    EXPECT_EQ(f.host->calls(), Calls{"setValue(" + f.ids.swingType + ", false)"});
    f.window->update();
    EXPECT_TRUE(t::findByText(f.node("eighthSixteenthNoteButton"), "8th"));
}

TEST(TWCharacterCommonEditorViewFactory, SpeedMenuNamesTheShownItem) {
    ViewFixture f;
    f.show(f.views().speedMenu());
    EXPECT_EQ(t::identifierParameter(f.node("speed"), "value"), "Standard");
    EXPECT_TRUE(f.helped("speed", "BDE_043_SpeedPopupMenu"));
    // Zero was shown as "Standard", whereas 9 has no item. The menu must then name nothing instead
    // of keeping the old name.
    f.host->change(f.ids.speed, 9);
    f.window->update();
    const auto value = t::identifierParameter(f.node("speed"), "value");
    // The message is evaluated only on failure, and failure implies that a value exists, so the
    // dereference cannot hit an empty optional.
    EXPECT_TRUE(!value || value->empty()) << *value;
}

TEST(TWCharacterCommonEditorViewFactory, FeelKnobDropsItsLabelsWhereTheHeightIsShort) {
    ViewFixture tall;
    tall.show(tall.views().feelKnobWithLabels(), {300, 400});
    EXPECT_TRUE(t::findByText(*tall.window, "Pull"));
    EXPECT_TRUE(t::findByText(*tall.window, "Push"));
    // The threshold is measured and not written down as a number, so the test survives a change of
    // fonts or spacing.
    const double labelledHeight = tall.node("feelKnob")->frame().size.height;

    ViewFixture low;
    // One unit less than the labelled height is enough to force the form without labels: a
    // measured 120 would leave 119. The width stays unconstrained, so height alone decides.
    low.show(low.views().feelKnobWithLabels().frame(std::nullopt, labelledHeight - 1), {300, 400});
    EXPECT_FALSE(t::findByText(*low.window, "Pull"));
    EXPECT_TRUE(low.helped("feelKnob", "BDE_94_FeelKnob"));
}

TEST(TWCharacterCommonEditorViewFactory, DetailsPanelHoldsItsFourControls) {
    const ControlCase cases[] = {{"feelKnob", "BDE_94_FeelKnob"},
                                 {"speed", "BDE_043_SpeedPopupMenu"},
                                 {"dynamics", "BDE_95_DynamicsKnob"},
                                 {"humanize", "BDE_96_HumanizeKnob"}};
    for (const bool regular : {true, false}) {
        ViewFixture f;
        f.show(regular ? f.views().detailsSidePanelRegular() : f.views().detailsSidePanelAlternative());
        for (const auto& c : cases) {
            EXPECT_TRUE(f.helped(c.identifier, c.helpIdentifier)) << c.identifier << " regular " << regular;
        }
        // Seeing "Pull" shows that either panel leaves the feel knob enough height for its labels.
        EXPECT_TRUE(t::findByText(*f.window, "Pull"));
    }
}

} // namespace
