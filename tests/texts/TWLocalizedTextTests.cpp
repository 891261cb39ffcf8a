/*
 * Checks how the library's texts are found, kept and formatted, with German tables from a fixture
 * and English as the fallback. A text is looked up in the tables on its first read and then kept,
 * so a test that changes languages or bundles has to make the library forget its resolved texts
 * before it reads them again. A counter hooked into the lookups shows how often the tables were
 * really asked, also with several threads and with aliases. The last tests compare the
 * change-player alert object with the same texts read through its C functions.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <type_traits>

#include "texts/Alerts.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStrings.hpp"
#include "texts/SwitchingCharacterWithDirtySettingsStringsBridge.h"
#include "texts/TextsTestSupport.hpp"

namespace {

using namespace ZRTonewrightUI;
using texts_test::FixtureTexts;

// Counts the lookups per key.
class LookupCounter {
public:
    // The observer keeps a pointer to this object, so a counter must stay where it is while
    // lookups can happen. The lock is needed because lookups may come from several reader threads.
    LookupCounter() {
        TWTextsTesting::setLookupObserver([this](const TWTextEntry& entry) {
            std::lock_guard lock(mutex_);
            ++counts_[std::string(entry.key)];
        });
    }
    // Removes whatever observer is installed, so counters must not overlap: the end of one would
    // silence the other.
    ~LookupCounter() { TWTextsTesting::setLookupObserver({}); }
    // Asking for a key that was not looked up adds it with 0, which leaves the total unchanged.
    int operator[](const std::string& key) {
        std::lock_guard lock(mutex_);
        return counts_[key];
    }
    // The sum over all keys reveals lookups a test didn't think of: one expected key with a count
    // of 1 and a total of 1 means that nothing else was read.
    int total() {
        std::lock_guard lock(mutex_);
        int sum = 0;
        for (const auto& [key, count] : counts_) sum += count;
        return sum;
    }

private:
    std::mutex mutex_;
    std::map<std::string, int> counts_;
};

// Holds the accessor and not its result, so the same row can be read again after the language has
// changed.
struct TextCase {
    const char* name;
    const std::string& (*text)();
    const char* german; // with the fixture's German tables
    const char* english; // with a language no table has
};

class TWLocalizedText : public FixtureTexts {};

TEST_F(TWLocalizedText, ReadsTheBestMatchingTableElseTheDefaultElseTheKey) {
    // The rows cover each step of the search. The main editor is in the German table and gives
    // "Haupt"; the envelope editor is not and gives its default; the drum kit has an empty default
    // and gives its key. Format texts come back with their placeholders untouched.
    const TextCase cases[] = {
        {"translated", LocStrings::EditorPicker::mainEditor, "Haupt", "Main"},
        {"not in the table", LocStrings::EditorPicker::envelopeEditor, "Envelope", "Envelope"},
        {"multi-line value", LocStrings::EditorControls::manualPatternEmptyPatternPromptDeskora,
         "Klicke auf einen Schritt, um ein manuelles Pattern zu erstellen.", "Click a step to create a manual pattern."},
        {"English key, translated", LocStrings::LockSettings::title, "Einstellungen sperren", "Lock Settings"},
        {"English key, empty default", LocStrings::LockSettings::drumKit, "Drum Kit", "Drum Kit"},
        {"misspelt key used as written", LocStrings::LegacyCompatibility::buttonUpdateRegionLabel, "Update", "Update"},
        {"fuzzy entry", LocStrings::EditorControls::regenerateButtonLabel, "Regenerate", "Regenerate"},
        {"alert", Alerts::SwitchingCharacterWithDirtySettings::title, "Bandling wechseln?", "Change Bandling?"},
        {"duration", LocStrings::MusicalDuration::oneBar, "1 Takt", "1 Bar"},
        {"duration default", LocStrings::MusicalDuration::sixtyFourthNoteTriplet, "1/64t", "1/64t"},
        {"host table's library key is not read", LocStrings::EditorPicker::detailsEditor, "Details", "Details"},
        {"unformatted format text", LocStrings::EditorControls::manualPatternPatternLengthBarsLabel, "%d Takte",
         "%d Bars"},
        {"host fills the alert body", Alerts::SwitchingPatch::body,
         "Do you want to download the sound pack with the missing instrument (total size of %@)?",
         "Do you want to download the sound pack with the missing instrument (total size of %@)?"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text(), c.german) << c.name;

    // Neither language has a table, so every row has to fall back to English. The German texts
    // kept by the first loop must be forgotten for this to work, which this helper takes care of.
    useLanguages({"fr-FR", "it"}, "fr_FR");
    for (const auto& c : cases) EXPECT_EQ(c.text(), c.english) << c.name;
}

TEST_F(TWLocalizedText, PrefersTheFirstListedLanguageThatMatches) {
    // English comes first and matches, so the German entry behind it is not used although its
    // table has the text.
    useLanguages({"en-GB", "de"}, "en_GB");
    EXPECT_EQ(LocStrings::EditorPicker::mainEditor(), "Main");
    // French has no table and is passed over; the regional de-AT then matches the German table.
    useLanguages({"fr", "de-AT"}, "de_AT");
    EXPECT_EQ(LocStrings::EditorPicker::mainEditor(), "Haupt");
}

TEST_F(TWLocalizedText, LooksEachTextUpOnceAndKeepsIt) {
    LookupCounter lookups;
    const std::string& first = LocStrings::EditorPicker::mainEditor();
    // Equal addresses show that both reads return the same stored string, not two equal ones.
    EXPECT_EQ(&LocStrings::EditorPicker::mainEditor(), &first);
    EXPECT_EQ(lookups["Twr_Editor_Picker_Option_Main_Editor"], 1);

    // A change of language reaches a resolved text only in a new process.
    base::setPreferredLanguages({"en"});
    EXPECT_EQ(LocStrings::EditorPicker::mainEditor(), "Haupt");
    EXPECT_EQ(lookups.total(), 1);
}

TEST_F(TWLocalizedText, TextsNeverReadAreNeverLookedUp) {
    LookupCounter lookups;
    EXPECT_EQ(AxStrings::resetValueActionName(), "Reset Value");
    // One read gives one lookup in total, so reading a text doesn't load its neighbours.
    EXPECT_EQ(lookups.total(), 1);
}

// An alias has no key of its own to count, so the row names the key of its target.
struct AliasCase {
    const char* name;
    const std::string& (*alias)();
    const std::string& (*target)();
    const char* targetKey;
    const char* german;
};

TEST_F(TWLocalizedText, AnAliasReadsItsTargetInEitherOrder) {
    const AliasCase cases[] = {
        {"prompt", LocStrings::EditorControls::manualPatternEmptyPatternPrompt,
         LocStrings::EditorControls::manualPatternEmptyPatternPromptDeskora,
         "Twr_Editor_ManualPattern_Empty_Pattern_Prompt_Deskora",
         "Klicke auf einen Schritt, um ein manuelles Pattern zu erstellen."},
        {"manual mode prompt", LocStrings::EditorControls::manualPatternEnableManualModePrompt,
         LocStrings::EditorControls::manualPatternEnableManualModePromptDeskora,
         "Twr_Editor_ManualPattern_Enable_ManualMode_Prompt_Deskora", "Click below to use the manual pattern."},
        {"phrase variation", LocStrings::SynthStepBass::phraseVariation, LocStrings::ElectronicDrummer::phraseVariation,
         "Twr_Editor_ElectronicDrummer_PhraseVariation", "Phrasenvariation"},
        {"note length", LocStrings::SynthStepBass::noteLength, LocStrings::PadPlayer::noteLength,
         "Twr_Editor_PadPlayer_NoteLength", "Notenlänge"},
    };
    // Both orders are tried because the first read does the lookup: whichever name comes first,
    // the other one has to find the text already resolved.
    for (bool aliasFirst : {true, false}) {
        for (const auto& c : cases) {
            // Forgetting comes before each pair; otherwise the texts resolved in an earlier round
            // would leave the count at 0. The counter is made anew in each round for the same
            // reason, so that counts don't add up.
            TWTextsTesting::forgetResolvedTexts();
            LookupCounter lookups;
            const std::string& first = aliasFirst ? c.alias() : c.target();
            const std::string& second = aliasFirst ? c.target() : c.alias();
            EXPECT_EQ(first, c.german) << c.name;
            EXPECT_EQ(second, c.german) << c.name;
            EXPECT_EQ(lookups[c.targetKey], 1) << c.name;
            EXPECT_EQ(lookups.total(), 1) << c.name;
        }
    }
    // The chord stabs' own "Note Length" keeps its key.
    EXPECT_EQ(LocStrings::SynthChordStabs::noteLength(), "Note Length");
}

TEST_F(TWLocalizedText, GlyphNamesAndTheNoteRangeComeFromTheHostApplication) {
    EXPECT_EQ(LocStrings::GlyphDescription::claps(), "Klatschen");
    // The library's table is never searched for a glyph name.
    EXPECT_EQ(LocStrings::GlyphDescription::agogo(), "Agogo");
    EXPECT_EQ(LocStrings::NoteRangeSlider::range("C#4", "C#5"), "C#4 bis C#5");

    // A host without tables shows the English names.
    base::Bundle::setMain(base::Bundle(texts_test::fixtures() / "no such bundle"));
    TWTextsTesting::forgetResolvedTexts();
    EXPECT_EQ(LocStrings::GlyphDescription::claps(), "Claps");
    EXPECT_EQ(LocStrings::GlyphDescription::woodblock02(), "Woodblock");
    EXPECT_EQ(LocStrings::NoteRangeSlider::range("C1", "C2"), "C1 - C2");
}

TEST_F(TWLocalizedText, TwoThreadsReadingAnUnresolvedTextBothGetItAndItIsLookedUpOnce) {
    LookupCounter lookups;
    constexpr int readers = 8;
    // Holds all eight threads back until the last has arrived, so that they reach the unresolved
    // text as close together as possible.
    std::latch start(readers);
    // One slot for each thread, sized beforehand, so the threads write without a lock. The slots
    // are read after all threads have been joined.
    std::vector<const std::string*> seen(readers);
    std::vector<std::thread> threads;
    for (int i = 0; i < readers; ++i) {
        // The index is captured by value; by reference, the threads would read the loop variable
        // while it changes.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &Alerts::SwitchingCharacterWithDirtySettings::title();
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto* text : seen) {
        // Comparing addresses as well as texts shows that a single string was stored and handed to
        // every thread.
        EXPECT_EQ(text, seen[0]);
        EXPECT_EQ(*text, "Bandling wechseln?");
    }
    EXPECT_EQ(lookups["Switching_Bandling_Character_Alert_Title"], 1);
}

// Lambdas without captures convert to plain function pointers, so each row carries its own
// arguments. The result is returned by value because it is built anew on every call.
struct FormatCase {
    const char* name;
    std::string (*format)();
    const char* german;
    const char* english;
};

TEST_F(TWLocalizedText, FormatFunctionsFillTheirTextsAndFallBackToEnglishWhereAFormatDoesNotFit) {
    // A translated format is used if its placeholders fit the arguments, even in another order, as
    // in "Lead Vocal (Folgen:)". If a placeholder has the wrong type or there is one too many, the
    // English format is used in its place. Numbers follow the locale: 1234 becomes "1.234" in
    // German and "1,234" in English. Inserted names are not read as formats themselves, so "%d %@
    // %%" comes out unchanged.
    const FormatCase cases[] = {
        {"follow chords", [] { return LocStrings::Variations::followChords(); }, "Folgen: Chord Rhythm",
         "Follow: Chord Rhythm"},
        {"follow chords and track", [] { return LocStrings::Variations::followChordsAndTrack("Lead Vocal"); },
         "Folgen: Chord Rhythm / Lead Vocal", "Follow: Chord Rhythm / Lead Vocal"},
        {"follow track, reordered", [] { return LocStrings::Variations::followTrack("Lead Vocal"); },
         "Lead Vocal (Folgen:)", "Follow: Lead Vocal"},
        {"empty track name stays empty", [] { return LocStrings::Variations::followTrack(""); }, " (Folgen:)",
         "Follow: "},
        {"pattern: mistyped translation", [] { return AxStrings::patternValue(3); }, "Pattern 3", "Pattern 3"},
        {"pattern bar, positional", [] { return AxStrings::patternBarValue(2, 4); }, "Takt 2 von 4",
         "Pattern bar 2 of 4"},
        {"step in the locale's digits", [] { return AxStrings::stepWithNumber(1234); }, "Schritt 1.234", "Step 1,234"},
        {"following prompt", [] { return AxStrings::followingPrompt("Track 1"); }, "Following rhythm from Track 1",
         "Following rhythm from Track 1"},
        {"steps group", [] { return AxStrings::stepsGroupTitled("Snare"); }, "Snare Steps", "Snare Steps"},
        {"lock: extra placeholder", [] { return AxStrings::EditorControls::lockToggleLabel("Swing"); }, "Swing lock",
         "Swing lock"},
        {"bars", [] { return LocStrings::EditorControls::manualPatternPatternLengthBars(8); }, "8 Takte", "8 Bars"},
        {"steps", [] { return LocStrings::EditorControls::manualPatternPatternLengthSteps(-3); }, "-3 Steps",
         "-3 Steps"},
        {"note range", [] { return LocStrings::NoteRangeSlider::range("C1", "C2"); }, "C1 bis C2", "C1 - C2"},
        {"a name with a percent sign is inserted as it stands",
         [] { return AxStrings::EditorControls::lockToggleLabel("%d %@ %%"); }, "%d %@ %% lock", "%d %@ %% lock"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(), c.german) << c.name;
    // Replaces language and locale together, since the texts depend on one and the digit grouping
    // on the other.
    useLanguages({"en-US"}, "en_US");
    for (const auto& c : cases) EXPECT_EQ(c.format(), c.english) << c.name;
}

TEST_F(TWLocalizedText, FormatFunctionsLookTheirFormatUpOnceAndFormatOnEveryCall) {
    LookupCounter lookups;
    // The two numbers give different results from one kept format, so the format is stored and the
    // finished text is not.
    EXPECT_EQ(AxStrings::stepWithNumber(1), "Schritt 1");
    EXPECT_EQ(AxStrings::stepWithNumber(2), "Schritt 2");
    EXPECT_EQ(lookups["Twr_StepWithNumber_Label"], 1);
}

TEST_F(TWLocalizedText, AMalformedOrMissingTableShowsTheEnglishTexts) {
    // A table that can't be read and a bundle that doesn't exist have to end the same way, in the
    // English defaults, for plain texts as well as formats.
    for (const char* bundle : {"malformed", "no such bundle"}) {
        TWTextsTesting::setLibraryBundle(base::Bundle(texts_test::fixtures() / bundle));
        // The first round leaves English texts behind; without forgetting them, the second would
        // pass without touching its bundle.
        TWTextsTesting::forgetResolvedTexts();
        EXPECT_EQ(LocStrings::EditorPicker::mainEditor(), "Main") << bundle;
        EXPECT_EQ(LocStrings::LockSettings::title(), "Lock Settings") << bundle;
        EXPECT_EQ(AxStrings::patternBarValue(1, 2), "Pattern bar 1 of 2") << bundle;
    }
}

TEST(SwitchingCharacterWithDirtySettingsStrings, IsOneSharedInstanceOfTheChangePlayerAlert) {
    // No fixture sets the tables here, so title and body are compared with what the alert texts
    // give in the same process.
    const auto& strings = SwitchingCharacterWithDirtySettingsStrings::strings();
    EXPECT_EQ(&SwitchingCharacterWithDirtySettingsStrings::strings(), &strings);
    // Built from the texts as they stood at its first read.
    TWTextsTesting::forgetResolvedTexts();
    EXPECT_EQ(strings.title(), Alerts::SwitchingCharacterWithDirtySettings::title());
    EXPECT_EQ(strings.body(), Alerts::SwitchingCharacterWithDirtySettings::body());
    EXPECT_EQ(strings.option1(), "Change Bandling");
    EXPECT_EQ(strings.cancel(), "Cancel");

    // The host makes no instances of its own.
    using S = SwitchingCharacterWithDirtySettingsStrings;
    // Checked at compile time: with default, four-string and copy construction ruled out, the
    // shared instance is the one a host can get.
    static_assert(!std::is_default_constructible_v<S>);
    static_assert(!std::is_constructible_v<S, std::string, std::string, std::string, std::string>);
    static_assert(!std::is_copy_constructible_v<S> && !std::is_copy_assignable_v<S>);
}

TEST(SwitchingCharacterWithDirtySettingsStrings, ReadByNameThroughTheCInterfaceGivesTheSameTexts) {
    const auto& strings = SwitchingCharacterWithDirtySettingsStrings::strings();
    const auto* object = SwitchingCharacterWithDirtySettingsStrings_strings();
    EXPECT_EQ(object, SwitchingCharacterWithDirtySettingsStrings_strings());
    // A C string compared with a std::string is compared by its characters, so this checks the
    // wording and not the address.
    EXPECT_EQ(SwitchingCharacterWithDirtySettingsStrings_title(object), strings.title());
    EXPECT_EQ(SwitchingCharacterWithDirtySettingsStrings_body(object), strings.body());
    EXPECT_EQ(SwitchingCharacterWithDirtySettingsStrings_option1(object), strings.option1());
    EXPECT_EQ(SwitchingCharacterWithDirtySettingsStrings_cancel(object), strings.cancel());
    // A null object gives an empty string instead of a null pointer, so a C caller can use the
    // result without a check.
    EXPECT_STREQ(SwitchingCharacterWithDirtySettingsStrings_title(nullptr), "");
}

} // namespace
