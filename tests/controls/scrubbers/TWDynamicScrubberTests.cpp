// The value label above knobs and vertical sliders, over a slider bound to the sample host.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/scrubbers/ScrubberTesting.hpp"
#include "controls/scrubbers/TWDynamicScrubber.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Shows a stored value times `factor`.
struct Scaled final : TWValueTransformer<double> {
    // The factor must not be zero, as inverse() divides by it. With 0.5 a stored 10 is shown as 5,
    // and a typed 12.5 is stored as 25.
    explicit Scaled(double factor) : factor(factor) {}
    double forward(double value) const override { return value * factor; }
    double inverse(double value) const override { return value / factor; }
    double factor;
};

// The caller's side: its own editing flag and the scrubber over its view model.
struct Caller {
    std::shared_ptr<TWGenericSliderViewModel<double>> model;
    // The flag is shared because the window holds a copy of the Caller: a test that sets it
    // through its own copy reaches the one on screen.
    std::shared_ptr<bool> callerEditing = std::make_shared<bool>(false);
    double factor = 1;
    bool showsValueOnTap = true;
    double additionalWidth = 0;
    std::string label = "Swing";

    ui::View body(ui::Context&) const {
        auto flag = callerEditing;
        // The binding reads and writes the shared flag directly and tells nobody of a change, so a
        // test that sets the flag has to give the window its root again.
        ui::Binding<bool> isEditing([flag] { return *flag; }, [flag](bool value) { *flag = value; });
        auto text = label;
        return TWDynamicScrubber<TWEditorControlLabelView>(
            model, isEditing, std::make_shared<const Scaled>(factor), showsValueOnTap,
            [text] { return TWEditorControlLabelView(text); }, "Swing amount", TWLayoutDeskora::controlColumnWidth,
            additionalWidth);
    }
};

ui::NodePtr scrubberNode(const ui::ViewHost& window) { return t::findByType<vf::Scrubber<double>>(window); }

TEST(TWDynamicScrubber, ShowsTheLabelAndTheRoundedTransformedValueWhileTheCallerEdits) {
    // Halves go to the even neighbour: 50.5 shows as 50 and 51.5 as 52. The transformer runs
    // before the rounding, so 0.25 times 200 gives 50 and not 0.
    const struct {
        double stored;
        double factor;
        const char* shown;
    } cases[] = {
        {50.4, 1, "50"}, {50.6, 1, "51"}, {50.5, 1, "50"}, {51.5, 1, "52"}, {0.25, 200, "50"}, {-3.4, 1, "-3"},
    };
    for (const auto& c : cases) {
        HostedSlider<double> f(-100, 100, c.stored);
        Caller caller{f.viewModel};
        caller.factor = c.factor;
        f.show(caller);
        EXPECT_TRUE(t::findByText(f.shown(), "Swing")) << c.shown;
        // Before the caller edits, only the label is there; this makes sure that the value found
        // below comes from the flag.
        EXPECT_FALSE(t::findByText(f.shown(), c.shown));
        *caller.callerEditing = true;
        // Setting the root again makes the body run and read the flag, which has no way of
        // announcing its new value.
        f.shown().setRoot(caller);
        f.shown().update();
        EXPECT_TRUE(t::findByText(f.shown(), c.shown)) << c.stored << " × " << c.factor;
        EXPECT_TRUE(t::findByText(f.shown(), "%"));
        EXPECT_FALSE(t::findByText(f.shown(), "Swing"));
    }
}

TEST(TWDynamicScrubber, TypedTextSendsTheInverseOfTheNumberAtItsStartInOneEdit) {
    // The factor is 0.5, so the inverse doubles what was typed: 12.5 is sent as 25, and 300 as 600
    // although the range ends at 100. Text with no number at its start opens no edit at all. 1e308
    // is finite, but its double is past the largest double and becomes infinite.
    const struct {
        const char* typed;
        Calls calls;
    } cases[] = {
        {" 12.5 and letters", {"startEditing", "setValue(Test.value, 25)", "endEditing"}},
        {"300", {"startEditing", "setValue(Test.value, 600)", "endEditing"}}, // not limited to the range
        {"0x1A", {"startEditing", "setValue(Test.value, 0)", "endEditing"}},  // no hex: the 0 before it
        {"letters only", {}},
        {"inf", {}},
        {"-nan", {}},
        // A finite text whose inverse is not: the edit opens, but nothing that is no number is sent.
        {"1e308", {"startEditing", "endEditing"}},
    };
    for (const auto& c : cases) {
        HostedSlider<double> f(0, 100, 10.0);
        Caller caller{f.viewModel};
        caller.factor = 0.5;
        f.show(caller);
        // A click without a drag opens the entry as a presentation, so its title and field are
        // searched in that content and not in the window's root.
        t::click(f.shown(), t::centre(scrubberNode(f.shown())));
        ASSERT_EQ(f.shown().presentations().size(), 1u) << c.typed;
        const auto& entry = f.shown().presentations()[0].content;
        EXPECT_TRUE(t::findByText(entry, "Swing amount")) << "the entry's title";
        t::type(f.shown(), t::findByType<ui::TextField>(entry), c.typed, true);
        EXPECT_EQ(f.host->calls(), c.calls) << c.typed;
    }
}

TEST(TWDynamicScrubber, ADragIsOneHostEditAndShowsTheValueUntilItEnds) {
    HostedSlider<double> f(0, 100, 40.0);
    Caller caller{f.viewModel};
    f.show(caller);
    const auto centre = t::centre(scrubberNode(f.shown()));
    t::mouseDown(f.shown(), centre);
    // Up means a smaller y. Moving 30 points raises the value from 40 to 50, and 60 points to 60,
    // so three points make one unit in this range.
    t::moveMouse(f.shown(), {centre.x, centre.y - 30});
    EXPECT_TRUE(t::findByText(f.shown(), "50")) << "the scrubber's own edit shows the value";
    t::moveMouse(f.shown(), {centre.x, centre.y - 60});
    t::mouseUp(f.shown(), {centre.x, centre.y - 60});
    // Both moves lie between one start and one end, which makes the whole drag a single edit for
    // the host.
    EXPECT_EQ(f.host->calls(),
              (Calls{"startEditing", "setValue(Test.value, 50)", "setValue(Test.value, 60)", "endEditing"}));
    EXPECT_TRUE(t::findByText(f.shown(), "Swing"));
    // The scrubber tracks its own drag apart from the binding it was given and shows the value
    // when either is set.
    EXPECT_FALSE(*caller.callerEditing) << "the caller's flag is the caller's";
}

TEST(TWDynamicScrubber, ADragCutByTheViewGoingOrTheBindingBeingReplacedIsOneEdit) {
    // Either way the view loses its binding in the middle of a drag, after an edit was opened but
    // before the button is released.
    for (const bool replaced : {false, true}) {
        HostedSlider<double> f(0, 100, 40.0);
        f.show(Caller{f.viewModel});
        const auto centre = t::centre(scrubberNode(f.shown()));
        t::mouseDown(f.shown(), centre);
        t::moveMouse(f.shown(), {centre.x, centre.y - 30});
        if (replaced) {
            // A new player: a new view model and interactor for the same parameter, the old ones gone.
            auto model = TWGenericSliderViewModel<double>::make();
            // The new interactor is registered and set up while the old one is still held; the
            // assignments that follow drop the fixture's references to the old pair.
            auto interactor = f.registered(TWGenericSliderInteractor<double>::make(f.host, model, kParameter));
            f.setUp();
            f.interactor = interactor;
            f.viewModel = model;
            f.shown().setRoot(Caller{model});
            f.shown().update();
        } else {
            // The scrubber leaves the tree with the button still down, so the edit has to be
            // closed by its removal and not by the release.
            f.shown().setRoot(ui::Text("gone"));
            f.shown().update();
        }
        // The pointer goes on after the cut. These events must not open a second edit, nor close
        // the first one twice.
        t::moveMouse(f.shown(), {centre.x, centre.y - 60});
        t::mouseUp(f.shown(), {centre.x, centre.y - 60});
        EXPECT_EQ(f.calls("startEditing"), 1u) << (replaced ? "replaced" : "gone");
        EXPECT_EQ(f.calls("endEditing"), 1u) << (replaced ? "replaced" : "gone");
        // A depth of zero shows that the edit is closed, so the host is not left waiting for an
        // end.
        EXPECT_EQ(f.host->editDepth(), 0);
    }
}

TEST(TWDynamicScrubber, WithShowsValueOnTapTheOpenEntryTurnsTheLabelIntoTheValue) {
    for (const bool showsValueOnTap : {true, false}) {
        HostedSlider<double> f(0, 100, 40.0);
        Caller caller{f.viewModel};
        caller.showsValueOnTap = showsValueOnTap;
        f.show(caller);
        t::click(f.shown(), t::centre(scrubberNode(f.shown())));
        // The search starts at the window's root, so the label is judged apart from the texts of
        // the open entry.
        EXPECT_EQ(static_cast<bool>(t::findByText(f.shown().root(), "40")), showsValueOnTap);
        EXPECT_EQ(static_cast<bool>(t::findByText(f.shown().root(), "Swing")), !showsValueOnTap);
    }
}

TEST(TWDynamicScrubber, IsAtMostItsStandardAndAdditionalWidthAndCentred) {
    // The limit is the column width of 90 plus the additional width, so 24 more makes 114. The
    // short label shares the limit of 90 without having to fill it.
    const struct {
        std::string label;
        double additionalWidth;
        double maxWidth;
    } cases[] = {
        {"A caption far too long for its column", 0, 90},
        {"A caption far too long for its column", 24, 114},
        {"Swing", 0, 90},
    };
    for (const auto& c : cases) {
        HostedSlider<double> f(0, 100, 40.0);
        Caller caller{f.viewModel};
        caller.label = c.label;
        caller.additionalWidth = c.additionalWidth;
        f.show(caller, {400, 100});
        const auto frame = scrubberNode(f.shown())->frame();
        EXPECT_LE(frame.size.width, c.maxWidth) << c.label;
        // The lower bound catches a label squeezed to almost nothing, which the upper limit alone
        // would let through.
        EXPECT_GT(frame.size.width, 20) << c.label;
        // The window is 400 wide, so the middle is 200: a scrubber 90 wide runs from 155 to 245.
        EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width / 2, 200) << c.label;
    }
}

TEST(TWDynamicScrubber, DrawsInTheControlColoursWithItsScaledLabelStyle) {
    HostedSlider<double> f(0, 100, 40.0);
    Caller caller{f.viewModel};
    f.show(caller);
    const auto node = scrubberNode(f.shown());
    const auto* colors = t::modifier<vf::ScrubberColorsModifier>(node);
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->colors->label(), TWColors::controlLabel());
    EXPECT_EQ(colors->colors->value(), TWColors::controlValue());
    // The modifier holds the style through a base type, so it is cast before the label settings
    // can be read.
    const auto* style = dynamic_cast<const vf::ParameterLabelScrubberStyle*>(t::modifier<vf::ScrubberStyleModifier>(node)->style.get());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->font, vf::ScaleableFont::system(13, ui::FontWeight::regular));
    // Nobody is editing, so the value is hidden; showing it on tap is passed on from the Caller's
    // default.
    EXPECT_FALSE(style->showsValue);
    EXPECT_TRUE(style->labelShowsValueOnTap);
    // The names are compared in order, so swapping two modifiers fails as well as adding or
    // dropping one.
    EXPECT_EQ(controls_testing::modifierNames(node), (std::vector<std::string>{"scrubberStyle", "scrubberColors", "frame"}));
}

TEST(TWDynamicScrubber, ARangeTheWrongWayRoundScrubsOnlyToItsMinimum) {
    // With the minimum of 80 above the maximum of 20, the only value the drag may send is 80,
    // although the stored 50 lies between the two.
    HostedSlider<double> f(80, 20, 50.0);
    f.show(Caller{f.viewModel});
    const auto centre = t::centre(scrubberNode(f.shown()));
    // The drag moves up in three steps, yet 80 is written once: a step that gives the same value
    // again sends nothing.
    t::dragFrom(f.shown(), centre, {centre.x, centre.y - 90}, 3);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 80)", "endEditing"}));
}

} // namespace
