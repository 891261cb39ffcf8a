// The synth basses' details pages as the host shows them: the whole editor over a region of each
// kind, the details page chosen through the host's UI state.
#include <gtest/gtest.h>

#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassDetailsControlCases.hpp"
#include "editors/synths/bass/SynthBassTestSupport.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace synth_bass_details_test;
namespace t = ui::testing;

// Sub and pump share one character type. What tells them apart is the pumping flag stored with the
// character's values.
CharacterType characterType(Face face) { return face == Face::step ? CharacterType::synthStepBass : CharacterType::synthSubBass; }

// The editor of one face as the host shows it, on its details page.
struct HostEditor : EditorPages {
    // The base is built over the stored region first, and the details page is opened in the body
    // afterwards. The character opened must have the same type as the one stored, so both come
    // from characterType.
    explicit HostEditor(Face face, ui::Size size = {1400, 480})
        : EditorPages(
              [face](SampleDatasource& host) {
                  // The step bass gets no flag at all, the sub bass false and the pump bass true.
                  const auto pumps = face == Face::step ? std::nullopt : std::optional<bool>(face == Face::pump);
                  synth_bass_test::storeSynthBassRegion(host, characterType(face), pumps);
                  storeManualSteps(host);
                  // Called without a pumping argument, so it declares controls but does not set
                  // the character values again; the flag and the variation patterns stay as stored
                  // two steps before.
                  storeBassDetails(kind(face))(host);
              },
              size) {
        openFromHost(Character{"id-bass", "Ronin", characterType(face), "Trap"}, TWEditorPage::details);
    }
    // Returns false if the button is not found or the tap is not taken. The window is updated
    // after the tap so that callers can search the opened content.
    bool openMoreMenu() {
        const auto more = t::findByType<TWPopoverMoreMenuView>(*window);
        if (!more || !t::tap(*window, t::findByType<ui::Button>(more))) return false;
        window->update();
        return true;
    }
    // The labels of the open phrase-length menu, and which of them is ticked.
    std::vector<std::pair<std::string, bool>> phraseLengths() {
        // A menu that is missing or does not open yields an empty list, which fails the caller's
        // comparison with the expected entries.
        const auto menu = t::findByType<ui::Menu>(byIdentifier("Restart"));
        std::vector<std::pair<std::string, bool>> shown;
        if (!menu || !t::openMenu(*window, menu)) return shown;
        for (const auto& entry : t::menuEntries(*window, menu)) {
            // An entry that is not a toggle is reported as not ticked.
            const auto toggle = entry->as<ui::Toggle>();
            shown.emplace_back(t::text(entry).value_or(""), toggle && toggle->isOn.get());
        }
        return shown;
    }
};

TEST(TWSynthBassDetailsFromHost, TheMoreButtonOpensTheKindsSettingsAndItsRowsWriteTheKindsParameters) {
    // The sub face is left out here. The pump face stands for the sub bass kind, whose target and
    // offset parameters the rows must write.
    struct Case {
        Face face;
        const char* title;
        const char* offsetTitle;
        std::optional<std::string> help;
    };
    const Case cases[] = {
        {Face::step, "Accent Settings", "Offset", "BDE_161_MoreButton"},
        {Face::pump, "Pumping Settings", "Shift Start", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.face));
        HostEditor e(c.face);
        ASSERT_TRUE(e.openMoreMenu()) << t::dumpTree(*e.window);
        const auto content = e.byIdentifier("moreMenu");
        ASSERT_TRUE(content);
        EXPECT_EQ(t::helpIdentifier(content), c.help);
        EXPECT_EQ(t::findByType<TWPopoverFormView>(content)->as<TWPopoverFormView>()->navigationTitle, c.title);
        EXPECT_TRUE(t::findByText(content, c.offsetTitle));
        const auto target = t::findByHelpIdentifier(content, "BDE_162_CCTarget");
        ASSERT_TRUE(target);
        EXPECT_TRUE(t::findByText(target, "CC 74")) << "the host's controller";
        ASSERT_TRUE(t::pick(*e.window, target, ui::AnyEquatable(std::int64_t{64})));
        const auto offset = t::findByType<ZRVistaformControls::Scrubber<std::int64_t>>(t::findByHelpIdentifier(content, "BDE_163_Offset"));
        // The offset is stored as 5, so one increment must send 6.
        ASSERT_TRUE(offset && t::increment(*e.window, offset));
        const auto& k = kind(c.face);
        // The whole call list is compared, order included: the controller pick sends a single
        // setValue, while the scrubber puts its own between startEditing and endEditing. A stray
        // write to the other kind's parameters would fail here too.
        EXPECT_EQ(e.host->calls(), (Calls{"setValue(" + k.moreMenuTarget + ", 64)", "startEditing", "setValue(" + k.moreMenuOffset + ", 6)",
                                          "endEditing"}));
    }
}

TEST(TWSynthBassDetailsFromHost, ThePhraseLengthMenuListsTheKindsLengthsAndTicksOnlyOneTheHostHolds) {
    struct Case {
        Face face;
        std::int64_t hostValue;
        std::vector<std::pair<std::string, bool>> shown;
        const char* closedLabel;
    };
    const Case cases[] = {
        {Face::step, 3, {{"Chord", false}, {"4 Bars", true}, {"2 Bars", false}, {"1 Bar", false}, {"1/2", false}, {"1/4", false}}, "4 Bars"},
        // Eight bars, which the step bass does not offer: nothing ticked, not the item at position 2.
        {Face::step, 2, {{"Chord", false}, {"4 Bars", false}, {"2 Bars", false}, {"1 Bar", false}, {"1/2", false}, {"1/4", false}}, ""},
        {Face::pump, 2, {{"Chord", false}, {"8 Bars", true}, {"4 Bars", false}, {"2 Bars", false}, {"1 Bar", false}}, "8 Bars"},
        {Face::sub, 7, {{"Chord", false}, {"8 Bars", false}, {"4 Bars", false}, {"2 Bars", false}, {"1 Bar", false}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(name(c.face)) + " " + std::to_string(c.hostValue));
        HostEditor e(c.face);
        // The region is stored with 3, so this changes the value under an already open page,
        // except in the first case, which sends 3 again.
        e.host->change(id(TWParameterIDs::SynthBassCommon::restart), c.hostValue);
        e.window->update();
        // The closed label is read before phraseLengths opens the menu.
        EXPECT_EQ(menuTitle(e.byIdentifier("Restart")), c.closedLabel);
        EXPECT_EQ(e.phraseLengths(), c.shown);
    }
}

TEST(TWSynthBassDetailsFromHost, AHostChangeWhileThePageIsOpenMovesOnlyItsKnob) {
    struct Case {
        Face face;
        const char* help;
        std::string parameter;
    };
    const Case cases[] = {
        {Face::step, "BDE_160_MIDIcc", id(TWParameterIDs::SynthStepBass::accentToMidiCC)},
        {Face::sub, "BDE_152_Triplets", id(TWParameterIDs::SynthSubBass::triplets)},
        {Face::pump, "BDE_158_PumpShape", id(TWParameterIDs::SynthSubBass::pumpShape)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.face));
        HostEditor e(c.face);
        // Looks the knob up anew on every call, so the text read after an update comes from the
        // current view. A missing element gives a text of its own, distinct from a knob without a
        // value.
        const auto spoken = [&e](const char* help) {
            const auto element = t::accessibilityElement(*e.window, t::findByType<AccessibilityKnob>(e.byHelp(help)));
            return element ? element->properties.value.value_or("") : std::string("(no element)");
        };
        // Taken before the change, as the reference for a knob that must stay put.
        const auto humanize = spoken("BDE_96_HumanizeKnob");
        // 100 is the top of each of these ranges and differs from the stored 75, 40 and 80, so an
        // unmoved knob cannot pass.
        e.host->change(c.parameter, 100.0);
        e.window->update();
        // The spoken value has no decimals, unlike the "75.0" form that the control cases read
        // from the identifier.
        EXPECT_EQ(spoken(c.help), "100");
        EXPECT_EQ(spoken("BDE_96_HumanizeKnob"), humanize);
    }
}

} // namespace
