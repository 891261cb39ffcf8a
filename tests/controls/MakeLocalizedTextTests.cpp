/*
 * Checks that makeLocalizedText shows the string its accessor returns without looking it up or
 * formatting it again. One test hosts the view and reads the text node, the other reads the string
 * straight from the returned text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/MakeLocalizedText.hpp"
#include "texts/LocStringsLegacyCompatibility.hpp"
#include "texts/LocStringsVariations.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(MakeLocalizedText, ShowsWhatTheAccessorReturnsVerbatim) {
    struct Case {
        const char* name;
        std::function<std::string()> accessor;
        std::string shown;
    };
    const Case cases[] = {
        {"a text of the catalogue", LocStrings::LegacyCompatibility::buttonConvertToMIDILabel, "Convert"},
        {"a filled format", [] { return LocStrings::Variations::followChordsAndTrack("Bass"); },
         "Follow: Chord Rhythm / Bass"},
        // What the accessor returns is already localized: a key or a format in it stays as it is.
        {"key and format characters", [] { return std::string("Twr_Editor_Follow_Label %@ 100% %d"); },
         "Twr_Editor_Follow_Label %@ 100% %d"},
        {"an empty text", [] { return std::string(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The node is found by identifier because one case shows an empty text, which a search by
        // content could not pick out.
        ui::ViewHost host(ui::VStack({makeLocalizedText(c.accessor).accessibilityIdentifier("text")}), {400, 200});
        auto node = testing::findByIdentifier(host, "text");
        ASSERT_TRUE(node);
        EXPECT_EQ(testing::text(node), c.shown);
    }
}

TEST(MakeLocalizedText, ReadsTheAccessorEachTimeTheViewIsMade) {
    std::string current = "Off";
    // Captures by reference, so the change to `current` reaches the next call. A result cached
    // from the first call would still give "Off".
    auto accessor = [&current] { return current; };
    EXPECT_EQ(makeLocalizedText(accessor).string(), "Off");
    current = "Aus";
    EXPECT_EQ(makeLocalizedText(accessor).string(), "Aus");
}

} // namespace
