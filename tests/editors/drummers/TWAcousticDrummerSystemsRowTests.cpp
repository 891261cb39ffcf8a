/*
 * Checks the row of three buttons that shows and changes which kit piece has the focus and whether
 * the systems play. The SystemsRow fixture puts optional values for the two parameters into the
 * host, then registers and refreshes the interactor, which sets the lights of three toggle view
 * models. A press goes through a toggle controller to the interactor, which writes to the host,
 * and the lights change when the host reports the new values. Tests therefore compare both the
 * host's recorded calls and the lights that result.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerSystemsRow.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "binding/BindingTestSupport.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"

namespace {

using namespace binding_test;
using Button = TWVariationButtonRowButtonID;

const std::string kFocus = "kitpieceFocus";
const std::string kEnabled = "systemsEnabled";

// The row as the acoustic drummer's factory builds it, registered and refreshed.
struct SystemsRow : HostedBinding {
    // The values go into the host before registration and setUp(), so the first refresh already
    // sees them. An empty optional leaves its parameter unset. The member initialisers below have
    // run by the time this body starts, so the interactor exists.
    SystemsRow(std::optional<base::AnyValue> focus, std::optional<base::AnyValue> enabled) {
        if (focus) host->store(kFocus, *focus);
        if (enabled) host->store(kEnabled, *enabled);
        registered(interactor);
        setUp();
    }
    // Lights of the buttons from left to right: hi-hat, cymbals, toms.
    std::vector<bool> lights() const { return {hiHat->state.get(), cymbals->state.get(), toms->state.get()}; }
    // The controller lives for one press only; whatever must last between presses is in the host
    // or the interactor.
    void press(Button button) { TWAcousticDrummerSystemsToggleController(button, interactor).toggle(); }

    std::shared_ptr<TWGlyphToggleViewModel> hiHat = TWGlyphToggleViewModel::make(TWGlyph::hihatclosed().glyphDescription(), false);
    std::shared_ptr<TWGlyphToggleViewModel> toms = TWGlyphToggleViewModel::make(TWGlyph::lowtom().glyphDescription(), false);
    std::shared_ptr<TWGlyphToggleViewModel> cymbals = TWGlyphToggleViewModel::make(TWGlyph::crash().glyphDescription(), false);
    // Must stay declared after the three view models, because members are initialised in order of
    // declaration and this one copies their pointers. The arguments run hi-hat, toms, cymbals,
    // like focus 1, 2 and 3, whereas the buttons run hi-hat, cymbals, toms.
    std::shared_ptr<TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2> interactor =
        std::make_shared<TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2>(host, hiHat, toms, cymbals, kFocus, kEnabled);
};

TEST(TWAcousticDrummerSystemsRow, LightsTheFocusedPieceOnlyWhileTheSystemsPlay) {
    struct Case {
        std::optional<base::AnyValue> focus, enabled;
        std::vector<bool> lights;
    };
    // Focus 2 lights the third button and focus 3 the second, since the toms sit at the right.
    // With the systems off, or with a focus such as 7 that matches no piece, all three stay dark.
    const Case cases[] = {
        {1, true, {true, false, false}},  {2, true, {false, false, true}},  {3, true, {false, true, false}},
        {2, false, {false, false, false}}, {7, true, {false, false, false}},
    };
    for (const auto& c : cases) {
        SystemsRow f(c.focus, c.enabled);
        EXPECT_EQ(f.lights(), c.lights) << f.host->value(kFocus)->asInt().value_or(-1);
    }
}

TEST(TWAcousticDrummerSystemsRow, APressWritesFocusAndEnablingAsTheRowsRuleSays) {
    struct Case {
        const char* name;
        std::int64_t focus;
        bool enabled;
        Button button;
        Calls calls;
        std::vector<bool> lightsAfter;
    };
    // Pressing a piece without the focus writes the focus first, then switches the systems on if
    // they were off. Pressing the focused piece writes only the enabling, inverted: with focus 3
    // and on, the middle button writes false. Focus 9 matches no button, so the left press writes
    // 1 and leaves the enabling alone.
    const Case cases[] = {
        {"another piece moves the focus", 1, true, Button::middle, {"setValue(kitpieceFocus, 3)"}, {false, true, false}},
        {"the right button is the toms", 1, true, Button::right, {"setValue(kitpieceFocus, 2)"}, {false, false, true}},
        {"the lit piece switches off", 3, true, Button::middle, {"setValue(systemsEnabled, false)"}, {false, false, false}},
        {"the focused piece switches back on", 2, false, Button::right, {"setValue(systemsEnabled, true)"}, {false, false, true}},
        {"another piece while off moves and switches on", 2, false, Button::left,
         {"setValue(kitpieceFocus, 1)", "setValue(systemsEnabled, true)"}, {true, false, false}},
        {"a focus out of range: the button's piece, enabling kept", 9, true, Button::left, {"setValue(kitpieceFocus, 1)"},
         {true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemsRow f(c.focus, c.enabled);
        // Drops what the fixture's set-up recorded, so that the comparison sees the press alone.
        f.host->clearCalls();
        f.press(c.button);
        EXPECT_EQ(f.host->calls(), c.calls);
        EXPECT_EQ(f.lights(), c.lightsAfter) << "after the host reports back";
    }
}

TEST(TWAcousticDrummerSystemsRow, WithoutUsableHostValuesNothingIsWrittenOrLit) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> focus, enabled;
    };
    const Case cases[] = {
        {"no enabling", 1, std::nullopt},
        {"no focus", std::nullopt, true},
        {"a focus that is text", std::string("2"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemsRow f(c.focus, c.enabled);
        // The light is set by hand, against what the host could justify. A refresh that fell back
        // to dark on a missing or non-numeric value would clear it, so this tells "left alone"
        // from "switched off".
        f.hiHat->state.set(true);
        f.interactor->allValuesDidChange();
        EXPECT_TRUE(f.hiHat->state.get()) << "the lights stay as they are";
        f.host->clearCalls();
        for (auto button : {Button::left, Button::middle, Button::right}) f.press(button);
        EXPECT_EQ(f.host->calls(), Calls{});
    }
}

TEST(TWAcousticDrummerSystemsRow, ListensToBothParameters) {
    SystemsRow f(1, true);
    // Both IDs must be in the set, as a change of either one alters the lights: the focus moves
    // the light and the enabling puts it out.
    EXPECT_EQ(f.interactor->supportedValueDidChangeParameterIDs(), (TWParameterIDSet{kFocus, kEnabled}));
    f.host->change(kFocus, 3);
    EXPECT_EQ(f.lights(), (std::vector<bool>{false, true, false}));
    f.host->change(kEnabled, false);
    EXPECT_EQ(f.lights(), (std::vector<bool>{false, false, false}));
}

} // namespace
