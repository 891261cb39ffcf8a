/*
 * Drives the built bass details page through a test window for three faces: step bass, sub bass
 * and pumping sub bass. A Page stores the host's values, builds the factories over them and shows
 * the view, after which the tests find nodes by identifier, help identifier, text or type. Input
 * goes in through simulated taps, picks and increments and is checked against the host's recorded
 * calls; host changes go the other way and are read back after a window update. The later tests
 * measure node frames to pin the layout at several window sizes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassDetailsControlCases.hpp"
#include "editors/synths/bass/TWSynthStepBassEditorViewFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthSubBassEditorViewFactoryDetails.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace synth_bass_details_test;
namespace t = ui::testing;

// The details page of one face over its factories, in a window of the given size.
struct Page : EditorPages, BassDetailsFactories {
    // The bases are built in the order they are declared, so the region with its stored values and
    // pumping flag exists before BassDetailsFactories receives it through *this. The order matters
    // because the sub bass configuration reads the flag when it is made and does not follow later
    // changes.
    explicit Page(Face face, ui::Size size = {1100, 320})
        : EditorPages(storeBassDetails(kind(face), pumpingFlag(face)), size), BassDetailsFactories(*this, kind(face)) {
        // The sub and pump faces go through the same view factory and differ only by the
        // configuration handed to it. The two factories take the common view factory and the more
        // menu in opposite order.
        show(face == Face::step ? TWSynthStepBassEditorViewFactoryDetails{details, moreMenu, commonViewFactory()}.makeView()
                                : TWSynthSubBassEditorViewFactoryDetails{details, commonViewFactory(), moreMenu, configuration}.makeView());
    }
    // Opens the more button's popover; false when the page has none.
    bool openMoreMenu() {
        // The button is looked up inside the more menu view, so another button on the page cannot
        // be tapped by mistake. The update after the tap is what brings the popover's content into
        // the tree for the lookups that follow.
        const auto more = t::findByType<TWPopoverMoreMenuView>(*window);
        if (!more || !t::tap(*window, t::findByType<ui::Button>(more))) return false;
        window->update();
        return true;
    }
};

TEST(TWSynthBassDetailsPages, EveryControlOfEachFaceShowsTheHostsValueAndWritesItsParameter) {
    for (const Face face : {Face::step, Face::sub, Face::pump}) {
        for (const auto& c : controlsOf(face)) {
            SCOPED_TRACE(std::string(name(face)) + ": " + c.identifier);
            // A new page per control gives each check fresh stored values and an empty start, so
            // an edit made for one control cannot colour the result of the next.
            Page p(face);
            checkControl(p, c);
        }
    }
}

TEST(TWSynthBassDetailsPages, EachFaceShowsItsHeadlinesAndOnlyItsOwnKnobs) {
    // An empty topHeadline means the face has no headline over its knobs, which is the case for
    // the plain sub bass.
    struct Case {
        Face face;
        std::optional<std::string> topHeadline;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    // These lists are the knobs that tell the faces apart. What one face must show, the other two
    // must lack, so the lists are combined below into both expectations. Transpose is added
    // separately because it is a menu that only the step face shows.
    const std::vector<std::string> stepKnobs{"Velocity", "noteLength", "midiCC"}, subKnobs{"repeat", "triplets"},
        pumpKnobs{"pumpAmount", "pumpShape"};
    // The first list is taken by value and extended as a copy, so the shared lists stay unchanged
    // and calls can be nested.
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {Face::step, "Accents", join(stepKnobs, {"Transpose"}), join(subKnobs, pumpKnobs)},
        {Face::sub, std::nullopt, subKnobs, join(join(stepKnobs, pumpKnobs), {"Transpose"})},
        {Face::pump, "Pumping", pumpKnobs, join(join(stepKnobs, subKnobs), {"Transpose"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.face));
        Page p(c.face);
        for (const auto& identifier : c.shown) EXPECT_TRUE(p.byIdentifier(identifier)) << identifier;
        for (const auto& identifier : c.notShown) EXPECT_FALSE(p.byIdentifier(identifier)) << identifier;
        // The assertion has to come before the frame comparison, which needs a node to measure.
        const auto middle = t::findByText(*p.window, "Phrase Variation");
        ASSERT_TRUE(middle);
        EXPECT_LE(maxY(middle), minY(p.byIdentifier("Rhythm"))) << "the middle headline above the scrubbers";
        for (const char* headline : {"Accents", "Pumping"}) {
            const auto found = t::findByText(*p.window, headline);
            // Comparing an empty optional with a text gives false, so for the sub face both
            // headlines must be absent. For the step face "Accents" must be found and "Pumping"
            // must not.
            EXPECT_EQ(static_cast<bool>(found), c.topHeadline == headline) << headline;
            if (found) {
                EXPECT_LE(maxY(found), minY(p.byIdentifier(c.shown.front()))) << "the top headline above the knobs";
            }
        }
    }
}

TEST(TWSynthBassDetailsPages, TheMoreButtonOpensTheKindsSettingsWithItsIdentifiersOnTheContent) {
    struct Case {
        Face face;
        bool hasMoreButton;
        const char* title;
        const char* offsetTitle;
        std::optional<std::string> help;
        std::string target;
        std::string offset;
    };
    // The step and pump popovers share one form but differ in title, in the name of the offset row
    // and in the parameters they write. Only the step face's content carries a help identifier.
    // The sub face has no button, so its remaining fields are unused.
    const Case cases[] = {
        {Face::step, true, "Accent Settings", "Offset", "BDE_161_MoreButton", stepBass.moreMenuTarget, stepBass.moreMenuOffset},
        {Face::pump, true, "Pumping Settings", "Shift Start", std::nullopt, subBass.moreMenuTarget, subBass.moreMenuOffset},
        {Face::sub, false, "", "", std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.face));
        Page p(c.face);
        EXPECT_FALSE(p.byIdentifier("moreMenu")) << "nothing carries the identifier while the popover is closed";
        // For the sub face the expected result is false: the helper finds no more menu view and
        // returns before tapping anything.
        ASSERT_EQ(p.openMoreMenu(), c.hasMoreButton);
        if (!c.hasMoreButton) {
            EXPECT_FALSE(t::findByText(*p.window, "Pumping Settings"));
            continue;
        }
        const auto content = p.byIdentifier("moreMenu");
        ASSERT_TRUE(content) << t::dumpTree(*p.window);
        // Both sides are optional, so the pumping face passes only when its content has no help
        // identifier at all.
        EXPECT_EQ(t::helpIdentifier(content), c.help);
        const auto form = t::findByType<TWPopoverFormView>(content);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->as<TWPopoverFormView>()->navigationTitle, c.title);
        EXPECT_TRUE(t::findByText(content, "CC Target"));
        EXPECT_TRUE(t::findByText(content, c.offsetTitle));
        // The popover's rows write the kind's own parameters.
        const auto menu = t::findByHelpIdentifier(content, "BDE_162_CCTarget");
        // The entry is picked by its tag, not by its position: tag 64 is written to the host as
        // 64.
        ASSERT_TRUE(menu && t::pick(*p.window, menu, ui::AnyEquatable(std::int64_t{64})));
        const auto offset = t::findByType<ZRVistaformControls::Scrubber<std::int64_t>>(t::findByHelpIdentifier(content, "BDE_163_Offset"));
        ASSERT_TRUE(offset && t::increment(*p.window, offset));
        // A menu pick is a single write, while the scrubber step is wrapped in startEditing and
        // endEditing. The calls are not cleared after the popover opens, so a write made by
        // opening it would also fail this comparison.
        EXPECT_EQ(p.host->calls(), (Calls{"setValue(" + c.target + ", 64)", "startEditing", "setValue(" + c.offset + ", 6)", "endEditing"}));
    }
}

// Read once, the values named went stale with the first change the host announced.
TEST(TWSynthBassDetailsPages, TheValuesNamedFollowTheHostAndARebuildReadsTheSame) {
    Page p(Face::step);
    p.host->change(id(TWParameterIDs::SynthStepBass::accentToVelocity), 100.0);
    // In the step bass list the value 7 belongs to the sixth entry, "1/4", which is the text
    // expected below.
    p.host->change(id(TWParameterIDs::SynthBassCommon::restart), std::int64_t{7});
    // The host change reaches the view models at once, but the identifiers are read from the
    // window's tree, which has to be updated first.
    p.window->update();
    EXPECT_EQ(t::identifierParameter(p.byHelp("BDE_158_VelocityAccent"), "value"), "100.0");
    EXPECT_EQ(t::identifierParameter(p.byHelp("BDE_156_Restart"), "value"), "1/4");
    // The second view is built over the same factories, so it has to start from the view models'
    // current values and not from those stored when the page was first made.
    const auto rebuilt = TWSynthStepBassEditorViewFactoryDetails{p.details, p.moreMenu, p.commonViewFactory()}.makeView();
    p.show(rebuilt);
    EXPECT_EQ(t::identifierParameter(p.byHelp("BDE_158_VelocityAccent"), "value"), "100.0");
    EXPECT_EQ(t::identifierParameter(p.byHelp("BDE_156_Restart"), "value"), "1/4");
}

} // namespace

namespace {

// Stacked, the page needs the height of both halves to show whole.
const PageSize detailsPageSizes[] = {{"xlarge", {1100, 320}, true}, {"large", {900, 540}, false}, {"medium", {700, 540}, false}};

// Checks relative positions instead of fixed coordinates, so spacing may change as long as order,
// rows and columns hold. The wide size puts the side panel to the right of the main editor; the
// two narrower sizes stack it below.
TEST(TWSynthBassDetailsPages, KnobsAboveScrubbersBesideOrAboveTheSidePanelAtEachSize) {
    struct FaceCase {
        Face face;
        std::vector<const char*> knobs;
        std::vector<const char*> menus;  // in the order the stacked panel shows them
    };
    const FaceCase faces[] = {
        {Face::step, {"Velocity", "noteLength", "midiCC"}, {"Restart", "Transpose", "speed"}},
        {Face::sub, {"repeat", "triplets"}, {"Restart", "speed"}},
        {Face::pump, {"pumpAmount", "pumpShape"}, {"Restart", "speed"}},
    };
    for (const auto& f : faces) {
        for (const auto& s : detailsPageSizes) {
            SCOPED_TRACE(std::string(name(f.face)) + " at " + s.name);
            Page p(f.face, s.size);
            std::vector<ui::NodePtr> knobs, menus, scrubbers;
            for (const char* id : f.knobs) knobs.push_back(p.byIdentifier(id));
            for (const char* id : f.menus) menus.push_back(p.byIdentifier(id));
            for (const char* id : {"Rhythm", "Octave", "Melody"}) scrubbers.push_back(p.byIdentifier(id));
            const auto feel = p.byIdentifier("feelKnob"), humanize = p.byIdentifier("humanize");
            // Every node must be found before any frame is compared. The lists are checked
            // separately from the two side panel knobs, which are used one by one later.
            for (const auto& n : {knobs, menus, scrubbers}) ASSERT_TRUE(std::all_of(n.begin(), n.end(), [](const auto& x) { return x != nullptr; }));
            ASSERT_TRUE(feel && humanize);
            // Neighbours are compared in pairs: the right edge of one must lie strictly left of
            // the next, and their tops may differ by half a point at most. Menus are left out
            // because their arrangement depends on the window size.
            for (const auto& row : {knobs, scrubbers}) {
                for (std::size_t i = 1; i < row.size(); ++i) {
                    EXPECT_LT(maxX(row[i - 1]), minX(row[i])) << "left to right";
                    EXPECT_NEAR(minY(row[i - 1]), minY(row[i]), 0.5) << "one row";
                }
            }
            EXPECT_LE(maxY(knobs.front()), minY(scrubbers.front())) << "the knobs above the phrase variation";
            // Side by side, the panel has two columns: the menus stacked on the left, feel above
            // humanize on the right. The humanize knob is the one tested against the window's
            // height because it ends its column.
            if (s.sideBySide) {
                EXPECT_LE(maxX(scrubbers.back()), minX(menus.front())) << "the panel beside the main editor";
                for (std::size_t i = 1; i < menus.size(); ++i) {
                    EXPECT_LE(maxY(menus[i - 1]), minY(menus[i])) << "the menus in one column";
                    EXPECT_NEAR(midX(menus[i - 1]), midX(menus[i]), 1);
                }
                EXPECT_LE(maxY(feel), minY(humanize));
                EXPECT_LE(maxX(menus.front()), minX(feel)) << "the knobs in the right column";
                EXPECT_LE(maxY(humanize), s.size.height);
            } else {
                EXPECT_LE(maxY(scrubbers.front()), minY(feel)) << "the panel below the main editor";
                EXPECT_LT(maxX(feel), minX(humanize));
                EXPECT_NEAR(minY(feel), minY(humanize), 0.5) << "the knobs in one row";
                // Starts at zero because the first menu must also lie under the knobs; only the
                // comparison with a left neighbour needs to skip it.
                for (std::size_t i = 0; i < menus.size(); ++i) {
                    EXPECT_LE(maxY(feel), minY(menus[i])) << "the menus under the knobs";
                    EXPECT_NEAR(minY(menus[i]), minY(menus.front()), 0.5) << "the menus in one row";
                    if (i > 0) {
                        EXPECT_LE(maxX(menus[i - 1]), minX(menus[i])) << "side by side, not overlapping";
                    }
                }
                // The outer edges of the menu row must stay within the window's width, which is
                // tightest at 700 points.
                EXPECT_GE(minX(menus.front()), 0);
                EXPECT_LE(maxX(menus.back()), s.size.width);
            }
        }
    }
}

TEST(TWSynthStepBassEditorViewFactoryDetails, TheSpeedMenuKeepsTwelvePointsAboveTheFootOfItsColumn) {
    // The humanize knob ends the other column at the same foot; the other gaps share what is left.
    for (const ui::Size size : {ui::Size{1100, 320}, ui::Size{1100, 480}}) {
        SCOPED_TRACE(size.height);
        Page p(Face::step, size);
        const auto speed = p.byIdentifier("speed"), humanize = p.byIdentifier("humanize");
        ASSERT_TRUE(speed && humanize);
        // Both sizes must give the same 12 point difference, so the extra 160 points of height may
        // not move the speed menu away from the foot of its column.
        EXPECT_NEAR(maxY(humanize) - maxY(speed), 12, 0.5);
        EXPECT_LT(maxY(p.byIdentifier("Restart")), minY(p.byIdentifier("Transpose")));
    }
}

} // namespace
