/*
 * Lays the follow popover out in a view host over models the tests set by hand and a controller
 * that only writes requests down. Taps, toggles and menu picks end as entries in the controller's
 * log, while what is shown changes when a test sets a model and updates the host, so the two
 * directions can be checked apart. The first tests cover the variation rows and the manual row,
 * the later ones the margins, the extra section, the chord switch and the track menu. Nodes are
 * looked up by identifier, and again after an update.
 */
#include "performer/TWVariationFollowPickerPopoverView.hpp"

#include <gtest/gtest.h>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "performer/TWVariationPickerPopoverView.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using Calls = std::vector<std::string>;

// Changes no model, so anything that looks different after a tap would have to come from the view
// itself. That is what the tests on unchanged state rely on.
struct RecordingFollowController : TWVariationFollowPopoverControllerProtocol {
    void enableManualMode() override { calls.push_back("enableManualMode"); }
    void enableFollowChords() override { calls.push_back("enableFollowChords"); }
    void disableFollowChords() override { calls.push_back("disableFollowChords"); }
    void followTrack(const std::string& uuid) override { calls.push_back("followTrack(" + uuid + ")"); }
    void stopFollowing() override { calls.push_back("stopFollowing"); }
    void selectVariation(std::int64_t n) override { calls.push_back("selectVariation(" + std::to_string(n) + ")"); }
    // One log for all requests, in order of arrival, so a test can check the order between
    // different methods and also that nothing else was asked.
    Calls calls;
};

// The popover over models the test sets directly, as the presenters would.
struct Popover {
    // Rows and track provider are put in place before the host is built, because the view asks for
    // the tracks while it is being built.
    explicit Popover(std::size_t variations = 3) {
        std::vector<TWVariation::PickerPopoverVariationElement> rows;
        // Rows are numbered from 1, so three variations give "1.circle" to "3.circle" and none
        // gives an empty list. They all share one short pattern, as the tests here tell rows apart
        // by number.
        for (std::size_t i = 1; i <= variations; ++i) rows.push_back({std::to_string(i) + ".circle", {"x..x"}});
        variationsModel->variations.set(rows);
        // Reads the fixture's current track list on each call and counts the calls. It holds a
        // pointer to the fixture, which therefore has to stay at its address as long as the model
        // may ask.
        trackModel->followTracksProvider = [this] {
            ++trackListings;
            return tracks;
        };
        // The spacers take up what is left of the 600 by 800 host, so the popover is measured at
        // its own size. Presentation style and pattern metrics are set by hand, since no picker
        // surrounds the popover here.
        host = std::make_unique<ui::ViewHost>(
            ui::VStack({ui::HStack({ui::View(TWVariationFollowPickerPopoverView{
                                                 variationsModel, manualMode, firstUsage, followChords, trackModel, trackAllowed,
                                                 controller, additionalVisible,
                                                 [] { return ui::View(ui::Text("Brushes").accessibilityIdentifier("extra")); }})
                                        .modifier(vf::presentationStyle(vf::PresentationStyle::popover))
                                        .environment<TWVariationPatternMetricsKey>(TWVariationPatternMetrics::popover())
                                        .accessibilityIdentifier("popover"),
                                    ui::Spacer()}),
                        ui::Spacer()}),
            ui::Size{600, 800});
    }
    // Stands for the host's answer to a follow request. The three models are set before the one
    // update, so the view is not drawn from a half-changed state. The label is separate from the
    // uuid, which lets a test follow a track the menu doesn't list.
    void follow(const std::string& uuid, const std::string& label) {
        trackModel->isFollowingTrack.set(true);
        trackModel->selectedUUID.set(uuid);
        trackModel->label.set(label);
        host->update();
    }
    // Gives a null node when nothing carries the identifier, which tests use to check that an
    // element is absent. A node kept from before an update may be out of date, so ask again.
    ui::NodePtr node(std::string_view identifier) const { return t::findByIdentifier(*host, identifier); }
    // Takes the row's number, counted from 1. Zero matches no row and gives null.
    ui::NodePtr row(std::size_t number) const { return node("Variation_" + std::to_string(number)); }
    // The identifier sits on an outer node; the picker that can be opened and picked from is found
    // inside it.
    ui::NodePtr trackMenu() const { return t::findByType<ui::Picker>(node("followTrack")); }
    ui::NodePtr chordsSwitch() const { return t::findByType<ui::Toggle>(node("chordRhythmButton")); }
    // The open track menu's rows: their first text and whether each is marked.
    std::vector<std::pair<std::string, bool>> trackEntries() {
        // The menu has to be open before its entries are read. The check doesn't stop the function
        // on failure, because the stopping kind can't be used in a function that returns a value.
        EXPECT_TRUE(t::openMenu(*host, trackMenu()));
        std::vector<std::pair<std::string, bool>> entries;
        for (const auto& entry : t::menuEntries(*host, trackMenu())) {
            // A menu row is drawn as a toggle, and its binding says whether the row is marked.
            const auto* toggle = t::findByType<ui::Toggle>(entry)->view().as<ui::Toggle>();
            // A row without text shows up as an empty name instead of dropping out, so the number
            // of entries stays right.
            entries.emplace_back(t::text(entry).value_or(""), toggle->isOn.get());
        }
        return entries;
    }

    // The view gets these same shared models, so setting one here is what a presenter would do;
    // the picture follows with the next host update.
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> variationsModel = TWVariation::PickerPopoverVariationsViewModel::make();
    std::shared_ptr<TWGenericBooleanViewModel> manualMode = TWGenericBooleanViewModel::make(false);
    std::shared_ptr<TWGenericBooleanViewModel> firstUsage = TWGenericBooleanViewModel::make(false);
    std::shared_ptr<TWGenericBooleanViewModel> followChords = TWGenericBooleanViewModel::make(false);
    std::shared_ptr<TWFollowMenuViewModel> trackModel = TWFollowMenuViewModel::make();
    std::shared_ptr<TWFollowElementsVisibilityViewModel> trackAllowed = TWFollowElementsVisibilityViewModel::make();
    std::shared_ptr<RecordingFollowController> controller = std::make_shared<RecordingFollowController>();
    std::shared_ptr<TWGenericBooleanViewModel> additionalVisible = TWGenericBooleanViewModel::make(false);
    // Tests may add to this after construction; the view learns of it when it asks the provider
    // again.
    std::vector<TWFollowTrackData> tracks = {{"Lead Vocal", "uuid-vocal"}, {"Keys", "uuid-keys"}};
    int trackListings = 0;
    // Declared last so that it is destroyed first, while the models, the track list and the
    // counter its view can reach still exist.
    std::unique_ptr<ui::ViewHost> host;
};

// Lists the images below a node. Comparing the whole list with one name also proves that there is
// no second image.
std::vector<std::string> imageNames(const ui::NodePtr& root) {
    std::vector<std::string> names;
    for (const auto& node : t::findAllByType<ui::Image>(root)) names.push_back(node->view().as<ui::Image>()->imageName());
    return names;
}

TEST(TWVariationPickerVariationsOptionsAndManualView, RowsCarryTheirHelpAndTheManualRowFollowsManualMode) {
    Popover f(2);
    // The selection counts from 0 while rows count from 1, so index 1 marks row 2.
    f.variationsModel->selectedIndex.set(1);
    f.host->update();
    for (std::size_t number : {1u, 2u}) {
        EXPECT_EQ(t::helpIdentifier(f.row(number)), "BDE_018_Variations") << number;
        EXPECT_EQ(t::accessibility(f.row(number)).label, "Pattern " + std::to_string(number));
    }
    EXPECT_EQ(t::accessibility(f.row(2)).value, "selected");
    const auto manual = f.node("manualMode");
    ASSERT_TRUE(manual);
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(manual);
    ASSERT_TRUE(identifier);
    // The row is an element inside the popover's area, not a root of its own; the popover's list
    // is checked for the opposite further down.
    EXPECT_FALSE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);
    EXPECT_EQ(t::helpIdentifier(manual), "BDE_019_VariationsManualMode");
    EXPECT_EQ(t::accessibility(manual).label, "Manual Pattern");
    // A missing value and an empty one both mean not selected, so they are treated alike.
    EXPECT_EQ(t::accessibility(manual).value.value_or(""), "");
    EXPECT_EQ(imageNames(manual), std::vector<std::string>{"pencil.circle"});
    EXPECT_TRUE(t::findByText(manual, "Manual Pattern"));
    // The manual row stands last, below the variations.
    EXPECT_GT(manual->frame().origin.y, f.row(2)->frame().origin.y);

    // Manual mode on: the follow presenter has cleared the variation selection.
    f.manualMode->isOn.set(true);
    // Has to be set here as well: the view reads the manual flag and the selection from separate
    // models, and in this test nobody else clears the selection.
    f.variationsModel->selectedIndex.set(std::nullopt);
    f.host->update();
    EXPECT_EQ(t::accessibility(f.node("manualMode")).value, "selected");
    EXPECT_EQ(imageNames(f.node("manualMode")), std::vector<std::string>{"pencil.circle.fill"});
    EXPECT_EQ(t::accessibility(f.row(2)).value.value_or(""), "");
}

TEST(TWVariationPickerVariationsOptionsAndManualView, ManualRowExistsOnlyOnceTheRegionUsedIt) {
    // Runs with and without variations, to show that the manual row depends on the flag alone and
    // not on there being rows above it.
    for (const std::size_t variations : {0u, 3u}) {
        Popover f(variations);
        EXPECT_TRUE(f.node("manualMode")) << variations;
        // Works the other way round than one may expect: the manual row is there while this flag
        // is off and goes away when it is on.
        f.firstUsage->isOn.set(true);
        f.host->update();
        EXPECT_FALSE(f.node("manualMode")) << variations;
        // With no variations this looks for row 0, which doesn't exist; with three it makes sure
        // the flag took away the manual row and nothing else.
        EXPECT_EQ(static_cast<bool>(f.row(variations)), variations > 0);
    }
}

TEST(TWVariationPickerVariationsOptionsAndManualView, TapsAskTheControllerAndChangeNothingThemselves) {
    Popover f(3);
    ASSERT_TRUE(t::tap(*f.host, t::findByType<ui::Button>(f.row(1))));
    ASSERT_TRUE(t::tap(*f.host, t::findByType<ui::Button>(f.row(3))));
    ASSERT_TRUE(t::tap(*f.host, t::findByType<ui::Button>(f.node("manualMode"))));
    // The controller gets the row's number as shown, counted from 1, not the index the selection
    // model uses.
    EXPECT_EQ(f.controller->calls, (Calls{"selectVariation(1)", "selectVariation(3)", "enableManualMode"}));
    EXPECT_EQ(f.variationsModel->selectedIndex.get(), std::nullopt);
    EXPECT_FALSE(f.manualMode->isOn.get());
}

TEST(TWVariationFollowPickerPopoverView, IsOneRootAreaWithRowsInsideTheMargin) {
    Popover f(2);
    const auto list = f.node("bandlingVarMenu");
    ASSERT_TRUE(list);
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(list);
    ASSERT_TRUE(identifier);
    // The popover's list is the root area under which the rows and controls carry their element
    // identifiers.
    EXPECT_TRUE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::area);
    EXPECT_DOUBLE_EQ(f.row(1)->frame().origin.x - list->frame().origin.x, 10);
    // Right edge of the list minus right edge of the row, so the margin is checked on both sides
    // and not just where the row starts.
    EXPECT_DOUBLE_EQ(list->frame().origin.x + list->frame().size.width - (f.row(1)->frame().origin.x + f.row(1)->frame().size.width), 10);
    EXPECT_DOUBLE_EQ(f.row(1)->frame().origin.y - list->frame().origin.y, 10);
    // The follow section lies below the rows.
    EXPECT_GT(f.chordsSwitch()->frame().origin.y, f.node("manualMode")->frame().origin.y);

    // The manual-pattern row lines up with the variation rows, 8 points below the last one,
    // though their grids are wider than the popover leaves them.
    const auto manual = f.node("manualMode")->frame(), last = f.row(2)->frame();
    EXPECT_DOUBLE_EQ(manual.origin.x, last.origin.x);
    EXPECT_DOUBLE_EQ(manual.size.width, last.size.width);
    EXPECT_DOUBLE_EQ(manual.origin.y - (last.origin.y + last.size.height), 8);
    EXPECT_DOUBLE_EQ(manual.size.height, 33 + 2 * 6);
}

TEST(TWVariationFollowPickerPopoverView, ExtraElementComesFirstInASectionOfItsOwnWhileShown) {
    Popover f;
    // Searches anew on each call, so it can be used before and after an update. A section without
    // a header is reported as "(none)", which keeps it visible in the count and the order.
    const auto sectionHeaders = [&] {
        std::vector<std::string> headers;
        for (const auto& section : t::findAllByType<ui::Section>(f.node("popover"))) {
            const auto header = t::child(section, ui::ChildRole::header);
            headers.push_back(header ? t::text(header).value_or("") : "(none)");
        }
        return headers;
    };
    // Calls is used here as a plain list of strings; these are headers, not controller calls.
    EXPECT_EQ(sectionHeaders(), (Calls{"Follow Rhythm Of"}));
    EXPECT_FALSE(f.node("extra"));
    f.additionalVisible->isOn.set(true);
    f.host->update();
    // The extra element's section has no header and comes before the follow section, which keeps
    // its own.
    EXPECT_EQ(sectionHeaders(), (Calls{"(none)", "Follow Rhythm Of"}));
    ASSERT_TRUE(f.node("extra"));
    EXPECT_LT(f.node("extra")->frame().origin.y, f.chordsSwitch()->frame().origin.y);
}

TEST(TWVariationFollowPickerPopoverView, ChordSwitchAsksForTheChangeAndShowsOnlyTheHostsState) {
    Popover f;
    const auto sw = f.chordsSwitch();
    ASSERT_TRUE(sw);
    EXPECT_EQ(t::helpIdentifier(f.node("chordRhythmButton")), "BDE_020_VariationsChordRhythmSwitch");
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(f.node("chordRhythmButton"));
    EXPECT_FALSE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);
    EXPECT_TRUE(t::findByText(sw, "Chords"));
    const auto* style = t::modifier<ui::ToggleStyleModifier>(sw);
    ASSERT_TRUE(style);
    // The style is held through a base pointer, so its real type is asked for; another style would
    // give null and fail.
    EXPECT_TRUE(dynamic_cast<const ui::SwitchToggleStyle*>(style->style.get())) << "drawn as a switch";

    ASSERT_TRUE(t::toggle(*f.host, f.chordsSwitch()));
    // The switch reads its state from the followChords model, and the recording controller didn't
    // touch that, so it still shows off.
    EXPECT_FALSE(f.chordsSwitch()->view().as<ui::Toggle>()->isOn.get()) << "nothing changes until the host answers";
    // Plays the host's answer. Which request the next toggle sends depends on this state: off asks
    // to enable, on asks to disable.
    f.followChords->isOn.set(true);
    f.host->update();
    EXPECT_TRUE(f.chordsSwitch()->view().as<ui::Toggle>()->isOn.get());
    ASSERT_TRUE(t::toggle(*f.host, f.chordsSwitch()));
    EXPECT_EQ(f.controller->calls, (Calls{"enableFollowChords", "disableFollowChords"}));
}

TEST(TWVariationFollowPickerPopoverView, TrackMenuMarksWhatIsFollowed) {
    struct Case {
        const char* name;
        // Without a value nothing is followed and the models keep their initial state.
        std::optional<std::pair<std::string, std::string>> followed; // uuid, label
        // All menu rows in order with their marks, so a missing or additional row fails too.
        std::vector<std::pair<std::string, bool>> entries;
        std::string value;
    };
    // In the last case the followed track is no longer in the list: no row is marked, not even
    // Off, yet the closed menu still shows the name from the label model.
    const Case cases[] = {
        {"following nothing", std::nullopt, {{"Off", true}, {"Lead Vocal", false}, {"Keys", false}}, "Off"},
        {"following a listed track", std::pair<std::string, std::string>{"uuid-keys", "Keys"},
         {{"Off", false}, {"Lead Vocal", false}, {"Keys", true}}, "Keys"},
        {"following a track no longer listed", std::pair<std::string, std::string>{"uuid-gone", "Old Bass"},
         {{"Off", false}, {"Lead Vocal", false}, {"Keys", false}}, "Old Bass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new popover per case, so that a track followed in one doesn't carry over into the
        // next.
        Popover f;
        if (c.followed) f.follow(c.followed->first, c.followed->second);
        EXPECT_EQ(t::identifierParameter(f.node("followTrack"), "value"), c.value);
        EXPECT_EQ(t::helpIdentifier(f.node("followTrack")), "BDE_021_VariationsTrackPopupMenu");
        EXPECT_EQ(f.trackEntries(), c.entries);
    }
}

TEST(TWVariationFollowPickerPopoverView, ChoosingOffStopsAndChoosingATrackFollowsIt) {
    Popover f;
    f.follow("uuid-vocal", "Lead Vocal");
    // Rows are picked by their tag, not by their text. A track's tag is its uuid, and the tag of
    // the Off row reaches the controller as stopFollowing instead of followTrack.
    ASSERT_TRUE(t::pick(*f.host, f.trackMenu(), ui::AnyEquatable(std::string("uuid-keys"))));
    ASSERT_TRUE(t::pick(*f.host, f.trackMenu(), ui::AnyEquatable(std::string())));
    EXPECT_EQ(f.controller->calls, (Calls{"followTrack(uuid-keys)", "stopFollowing"}));
    EXPECT_EQ(f.trackModel->selectedUUID.get(), "uuid-vocal") << "nothing changes until the host answers";
}

TEST(TWVariationFollowPickerPopoverView, TrackListIsAskedForAgainWhenThePopoverIsBuiltAgain) {
    Popover f;
    // How often building asks for the list is not fixed, so the test compares with this count
    // later instead of expecting an exact number.
    const int first = f.trackListings;
    EXPECT_GE(first, 1);
    f.tracks.push_back({"Strings", "uuid-strings"});
    // Takes the old popover out of the tree first, so that the next root is a popover built anew
    // and not an update of the one before.
    f.host->setRoot(ui::View(ui::EmptyView()));
    f.host->update();
    // Uses the same models and controller, so the difference in the menu can only come from asking
    // for the tracks again. No builder for an extra element is passed this time.
    f.host->setRoot(ui::View(TWVariationFollowPickerPopoverView{f.variationsModel, f.manualMode, f.firstUsage, f.followChords,
                                                                f.trackModel, f.trackAllowed, f.controller,
                                                                f.additionalVisible, {}}));
    f.host->update();
    EXPECT_GT(f.trackListings, first);
    EXPECT_EQ(f.trackEntries().back(), (std::pair<std::string, bool>{"Strings", false}));
}

TEST(TWVariationFollowPickerPopoverView, ManualModeDimsAndDisablesTheTrackMenuButNotTheSwitch) {
    Popover f;
    // Looks the label up again on each call. A text without an opacity modifier counts as fully
    // opaque, so the helper works whether the view drops the modifier or sets it to 1.
    const auto labelOpacity = [&] {
        const auto label = t::child(f.trackMenu(), ui::ChildRole::label);
        const auto* opacity = t::modifier<ui::Opacity>(t::findByText(label, "Track"));
        return opacity ? opacity->value : 1.0;
    };
    EXPECT_DOUBLE_EQ(labelOpacity(), 1);
    EXPECT_TRUE(t::isEnabled(f.trackMenu()));
    f.manualMode->isOn.set(true);
    f.host->update();
    EXPECT_DOUBLE_EQ(labelOpacity(), 0.5);
    EXPECT_FALSE(t::isEnabled(f.trackMenu()));
    // A pick in a disabled menu is refused, and the log at the end shows that no followTrack got
    // through.
    EXPECT_FALSE(t::pick(*f.host, f.trackMenu(), ui::AnyEquatable(std::string("uuid-keys"))));
    EXPECT_TRUE(t::toggle(*f.host, f.chordsSwitch()));
    EXPECT_EQ(f.controller->calls, (Calls{"enableFollowChords"}));
}

TEST(TWVariationFollowPickerPopoverView, HiddenFollowElementsDisableOnlyTheTrackMenu) {
    Popover f;
    // The flag is about following tracks: the section, its header and the chord switch stay as
    // they are, and the menu is disabled, not removed.
    f.trackAllowed->shouldDisplayFollowElements.set(false);
    f.host->update();
    EXPECT_TRUE(t::findByText(f.node("popover"), "Follow Rhythm Of"));
    ASSERT_TRUE(f.trackMenu());
    EXPECT_FALSE(t::isEnabled(f.trackMenu()));
    EXPECT_TRUE(t::findByText(f.trackMenu(), "Track")) << "the menu keeps its place";
    EXPECT_TRUE(t::isEnabled(f.chordsSwitch()));
    EXPECT_TRUE(t::toggle(*f.host, f.chordsSwitch()));
    EXPECT_EQ(f.controller->calls, (Calls{"enableFollowChords"}));
}

} // namespace
