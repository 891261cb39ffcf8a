/*
 * Checks how the configuration turns two of the character's values into the piano's additional
 * menu and its steady-eighths toggle, and that the four hand menus do not depend on the character.
 * The values are put on the host as a dictionary, and the configuration looks them up there each
 * time it is asked. Matching is by exact text, and anything else counts as no value, which gives
 * empty answers instead of an error. The two values are independent of each other, so the tests
 * vary one while the other is fixed or absent.
 */
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoFactoryConfiguration.hpp"

#include <gtest/gtest.h>

#include "binding/BindingTestSupport.hpp"

namespace {

using namespace binding_test;
using Labels = std::vector<std::string>;

// These keys must equal the ones the configuration looks up. With a different spelling, the cases
// that expect a menu or a toggle would get the empty answers of a character without values.
const std::string kAdditionalMenu = "AcousticPianoV2.additionalMenu";
const std::string kPopoverElement = "AcousticPianoV2.additionalPopoverElement";

// Reduces the items to their labels, so that a case can list plain text; the short label and the
// hintcard identifier are checked separately where they matter.
Labels labels(const std::vector<TWMenuPickerItem>& items) {
    Labels made;
    for (const auto& item : items) made.push_back(item.label);
    return made;
}

// The order of the members matters: the configuration is initialised from f.host, so f has to be
// declared first. The character's values are set in the constructor's body, after the
// configuration exists, which works because it reads them when asked and not when made.
struct Configured {
    explicit Configured(base::AnyValue::Dictionary values) { f.host->setCharacterValues(std::move(values)); }
    HostedBinding f;
    TWAcousticPianoFactoryConfiguration configuration{f.host};
};

TEST(TWAcousticPianoFactoryConfiguration, TheCharactersAdditionalMenuChoosesItsTitleItemsAndParameter) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> value;
        TWControlConfiguration configuration;
        Labels items;
        std::string parameterID;
    };
    // The first two cases are the texts that are recognised. A different letter case, a trailing
    // space, a number and a missing value all end in the same way: an empty configuration, no
    // items and an empty parameter identifier.
    const Case cases[] = {
        {"phrasing", std::string("Phrasing"), {"Phrasing", "phrasing", "BDE_081_PhrasingPopupMenu"},
         {"Short", "Accentuated", "Medium", "Sustained"}, "phrasing"},
        {"arpeggio mode", std::string("ArpMode"), {"Arpeggio Mode", "arpeggioMode", "BDE_086_ArpeggioModePopupMenu"},
         {"Up", "Down", "Mixed", "Chords & Up", "Chords & Down", "Chords & Mixed"}, "arpDirection"},
        {"another letter case", std::string("arpmode"), {}, {}, ""},
        {"a name with a space", std::string("Phrasing "), {}, {}, ""},
        {"not text", 1, {}, {}, ""},
        {"no value", std::nullopt, {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base::AnyValue::Dictionary values;
        // For "no value" the key itself is left out of the dictionary, which is a different input
        // from a key holding something unsuitable.
        if (c.value) values.emplace(kAdditionalMenu, *c.value);
        const Configured configured(values);
        const auto& configuration = configured.configuration;
        EXPECT_EQ(configuration.additionalMenuConfiguration(), c.configuration);
        EXPECT_EQ(labels(configuration.additionalMenuItems()), c.items);
        for (const auto& item : configuration.additionalMenuItems()) {
            // These items carry neither a short label nor a hintcard, unlike most of the hand
            // menus' items.
            EXPECT_FALSE(item.shortLabel);
            EXPECT_EQ(item.hintcardIdentifier, "");
        }
        EXPECT_EQ(configuration.additionalMenuParameterID(), c.parameterID);
        EXPECT_FALSE(configuration.additionalPopoverElement()) << "the menu's value offers no steady-eighths toggle";
    }
}

// The accepted spelling is "SteadyEights", without the second h; "SteadyEighths" is refused just
// as a changed letter case is. The boolean true is refused too, because the value has to be text
// and is not read as a switch.
TEST(TWAcousticPianoFactoryConfiguration, OnlyTheExactSteadyEighthsValueOffersTheToggle) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> value;
        bool offered;
    };
    const Case cases[] = {
        {"steady eighths", std::string("SteadyEights"), true},
        {"another letter case", std::string("steadyEights"), false},
        {"another text", std::string("SteadyEighths"), false},
        {"not text", true, false},
        {"no value", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu's value is present in each case, so a refused toggle cannot be put down to a
        // character without any values.
        base::AnyValue::Dictionary values{{kAdditionalMenu, std::string("Phrasing")}};
        if (c.value) values.emplace(kPopoverElement, *c.value);
        const Configured configured(values);
        EXPECT_EQ(configured.configuration.additionalPopoverElement(), c.offered);
    }
}

// One configuration object is kept through three characters. Storing any answer inside it would
// make the later expectations fail.
TEST(TWAcousticPianoFactoryConfiguration, FollowsTheCurrentCharacterAtEveryCall) {
    HostedBinding f;
    const TWAcousticPianoFactoryConfiguration configuration{f.host};
    EXPECT_EQ(configuration.additionalMenuParameterID(), "") << "no character values at all";
    EXPECT_FALSE(configuration.additionalPopoverElement());
    f.host->setCharacterValues(base::AnyValue::Dictionary{{kAdditionalMenu, std::string("ArpMode")},
                                                          {kPopoverElement, std::string("SteadyEights")}});
    EXPECT_EQ(configuration.additionalMenuParameterID(), "arpDirection");
    EXPECT_EQ(configuration.additionalMenuItems().size(), 6u);
    EXPECT_TRUE(configuration.additionalPopoverElement());
    // Setting the values replaces the whole dictionary, so the popover element from the previous
    // character is gone and the toggle is no longer offered.
    f.host->setCharacterValues(base::AnyValue::Dictionary{{kAdditionalMenu, std::string("Phrasing")}});
    EXPECT_EQ(configuration.additionalMenuConfiguration().accessibilityIdentifier, "phrasing");
    EXPECT_EQ(configuration.additionalMenuItems().size(), 4u);
    EXPECT_FALSE(configuration.additionalPopoverElement());
}

TEST(TWAcousticPianoFactoryConfiguration, TheHandMenusListFixedItemsWhateverTheCharacter) {
    using Items = std::vector<TWMenuPickerItem>;
    // Each item is the label in the opened menu, the short label for the selection and the
    // hintcard identifier. The order is part of the contract, because an item's position is what
    // the menu writes: "Large Range" at index 3 writes 3.
    const Items movement{{"Minimal Range", "Minimal", "BDE_070_RightHandMovementNone"},
                         {"Small Range", "Small", "BDE_071_RightHandMovementLow"},
                         {"Medium Range", "Medium", "BDE_072_RightHandMovementMedium"},
                         {"Large Range", "Large", "BDE_073_RightHandMovementHigh"}};
    const Items rightVoicing{{"2 Voice", "2 Voice", "BDE_110_RhVoice2Voice"},
                             {"2 Voice (Fixed Interval)", "2 Voice (FI)", "BDE_111_RhVoice2VoiceFI"},
                             {"2 Voice (Common Tone)", "2 Voice (CT)", "BDE_112_RhVoice2VoiceCT"},
                             {"3 Voice (Common Tone)", "3 Voice (CT)", "BDE_113_RhVoice3VoiceCT"},
                             {"Full Chord", "Full Chord", "BDE_114_RhVoiceFullChord"},
                             {"Full Chord (Fixed Inversion)", "Full Chord (FI)", "BDE_115_RhVoiceFullChordFI"},
                             {"4+ Voice", "4+ Voice", "BDE_116_RhVoice4Voice"},
                             {"4+ Voice (Fixed Inversion)", "4+ Voice (FI)", "BDE_117_RhVoice4VoiceFI"}};
    // The two labels can differ in wording and not just in length: "Root & Octave" in the list is
    // shown as "Add Octave" once selected.
    const Items leftVoicing{{"Root Only", "Root Only", "BDE_060_LeftHandVoicingBasic"},
                            {"Root & Octave", "Add Octave", "BDE_061_LeftHandVoicingOctave"},
                            {"Root & Fifth", "Add Fifth", "BDE_062_LeftHandVoicingFifth"},
                            {"Root, Fifth & Octave", "Add Fifth & Oct", "BDE_063_LeftHandVoicingTriad"}};
    // This list is the one whose positions are shifted by the parameter's minimum of 1, so
    // "Sustain Only" at index 0 stands for 1. Its last two items have an empty hintcard
    // identifier.
    const Items leftStyle{{"Sustain Only", "Sustain Only", "BDE_065_LeftHandStyleStatic"},
                          {"Simple", "Simple", "BDE_066_LeftHandStyleSimple"},
                          {"Moderate", "Moderate", "BDE_067_LeftHandStyleModerate"},
                          {"Complex", "Complex", "BDE_068_LeftHandStyleComplex"},
                          {"Follow Right Hand", "Follow RH", ""},
                          {"Steady 8ths", "Steady 8ths", ""}};
    // One character without values and one with both set: the two extremes between which the hand
    // menus must not differ.
    const base::AnyValue::Dictionary characters[] = {
        {},
        {{kAdditionalMenu, std::string("ArpMode")}, {kPopoverElement, std::string("SteadyEights")}},
    };
    for (const auto& values : characters) {
        SCOPED_TRACE(values.size());
        const Configured configured(values);
        const auto& configuration = configured.configuration;
        // Asking twice shows that handing out a list does not use it up or change it for the next
        // caller.
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(configuration.rightHandMelodicMovementItems(), movement);
            EXPECT_EQ(configuration.rightHandVoicingItems(), rightVoicing);
            EXPECT_EQ(configuration.leftHandVoicingItems(), leftVoicing);
            EXPECT_EQ(configuration.leftHandPlayingStyleItems(), leftStyle);
        }
    }
}

} // namespace
