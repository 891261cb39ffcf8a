/*
 * Pins the wording, order and help identifiers of the chord stabs menus, and the settings of the
 * extra phrasing menu, against written-out tables. Each menu is fetched through a callable,
 * reduced to comparable entries and checked item by item, so a changed word or a moved item fails
 * under the name of its menu. Both voicing lists are checked through the configuration and through
 * the shared items, which keeps the two sources in step. One constant configuration serves both
 * tests.
 */
#include "editors/synths/chord_stabs/TWAcousticPianoFactoryChordStabsConfiguration.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/TWSynthKeysParameterIDs.hpp"
#include "editors/synths/chord_stabs/TWSynthSharedMenuPickerItems.hpp"

namespace {

using namespace ZRTonewrightUI;
using Items = std::vector<TWMenuPickerItem>;

// One entry as the menu shows it: label, closed label, help identifier.
struct Entry {
    std::string label;
    std::string shortLabel; // empty: none
    std::string help;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// An absent short label turns into an empty string here, so a table row with an empty second field
// accepts both a missing short label and one that is present but empty.
std::vector<Entry> entries(const Items& items) {
    std::vector<Entry> made;
    for (const auto& item : items) made.push_back({item.label, item.shortLabel.value_or(""), item.hintcardIdentifier});
    return made;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Entry.
// A failed comparison then prints the three texts instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << "{" << e.label << " | " << e.shortLabel << " | " << e.help << "}"; }

const TWAcousticPianoFactoryChordStabsConfiguration configuration;

TEST(TWAcousticPianoFactoryChordStabsConfiguration, EachHandMenuListsItsEntriesInOrder) {
    struct Case {
        const char* name;
        std::function<Items()> items;
        std::vector<Entry> expected;
    };
    // Position carries meaning: the stored upperVoicingStyle counts from 0 into this list, so a
    // stored 14 selects "Root & Fifth", which the closed menu shows as "Add Fifth". Inserting an
    // entry in the middle would shift what the stored values after it mean.
    const std::vector<Entry> rightHandVoicings{
        {"1 Voice", "1 Voice", ""},
        {"2 Voice", "2 Voice", ""},
        {"2 Voice (Fixed Interval)", "2 Voice (FI)", ""},
        {"2 Voice (Common Tone)", "2 Voice (CT)", ""},
        {"3 Voice (Common Tone)", "3 Voice (CT)", ""},
        {"3 Voice Wide", "3 Voice Wide", ""},
        {"Full Chord", "Full Chord", ""},
        {"Full Chord (Fixed Inversion)", "Full Chord (FI)", ""},
        {"Stacked", "Stacked", ""},
        {"Stacked (Fixed Inversion)", "Stacked (FI)", ""},
        {"Shape 1", "Shape 1", ""},
        {"Shape 2", "Shape 2", ""},
        {"Shape 3", "Shape 3", ""},
        {"Root Only", "Root Only", ""},
        {"Root & Fifth", "Add Fifth", ""},
        {"Root, Fifth & Octave", "Add Fifth & Oct", ""},
    };
    const std::vector<Entry> leftHandVoicings{
        {"Root Only", "Root Only", "BDE_060_LeftHandVoicingBasic"},
        {"Root & Octave", "Add Octave", "BDE_061_LeftHandVoicingOctave"},
        {"Root & Fifth", "Add Fifth", "BDE_062_LeftHandVoicingFifth"},
        {"Root, Fifth & Octave", "Add Fifth & Oct", "BDE_063_LeftHandVoicingTriad"},
        {"Broken", "Broken", ""},
    };
    // The lists are wrapped in lambdas so that the loop can ask for each one several times. The
    // four phrasing entries belong to this configuration; the menu on the details page has seven
    // of its own. An empty list for melodic movement is an expected answer, not a placeholder.
    const Case cases[] = {
        {"right-hand voicing", [] { return configuration.rightHandVoicingItems(); }, rightHandVoicings},
        {"shared right-hand voicing", [] { return TWSynthSharedMenuPickerItems::rightHandVoicingItems(); },
         rightHandVoicings},
        {"left-hand voicing", [] { return configuration.leftHandVoicingItems(); }, leftHandVoicings},
        {"shared left-hand voicing", [] { return TWSynthSharedMenuPickerItems::leftHandVoicingItems(); },
         leftHandVoicings},
        {"left-hand playing style",
         [] { return configuration.leftHandPlayingStyleItems(); },
         {{"Sustain Only", "Sustain Only", "BDE_065_LeftHandStyleStatic"},
          {"Simple", "Simple", "BDE_066_LeftHandStyleSimple"},
          {"Moderate", "Moderate", "BDE_067_LeftHandStyleModerate"},
          {"Complex", "Complex", "BDE_068_LeftHandStyleComplex"},
          {"Follow Right Hand", "Follow RH", ""},
          {"Steady 4ths", "Steady 4ths", ""},
          {"Steady 8ths", "Steady 8ths", ""}}},
        {"phrasing",
         [] { return configuration.additionalMenuItems(); },
         {{"Short", "", ""}, {"Accentuated", "", ""}, {"Medium", "", ""}, {"Sustained", "", ""}}},
        {"melodic movement", [] { return configuration.rightHandMelodicMovementItems(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries(c.items()), c.expected);
        EXPECT_EQ(c.items(), c.items()) << "every call answers alike";
    }
}

TEST(TWAcousticPianoFactoryChordStabsConfiguration, ThePhrasingMenuAndTheSteadyEighthsToggleAreAlwaysThere) {
    EXPECT_EQ(configuration.additionalMenuConfiguration(),
              (TWControlConfiguration{"Phrasing", "phrasing", "BDE_081_PhrasingPopupMenu"}));
    EXPECT_EQ(configuration.additionalMenuParameterID(), ZRTonewrightCore::TWParameterIDs::SynthChordStabs::phrasing);
    EXPECT_NE(configuration.additionalMenuParameterID(), "phrasing") << "the core's constant, not the piano's";
    EXPECT_TRUE(configuration.additionalPopoverElement());
}

} // namespace
