/*
 * Checks the glyph catalogue: its order, the image and spoken name of each entry, the lookup by
 * name and the fixed accessors for single glyphs. The expected rows are a table in this test,
 * compared entry by entry with TWGlyph::catalogue() and with what glyphDescription() finds for the
 * same name. The last test follows each icon name into the framework bundle's image table and
 * renders the image, so a catalogue entry without a usable picture fails here.
 */
#include "editors/drummers/kit_pieces/TWGlyph.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "render/ImageTable.hpp"
#include "render/DisplayList.hpp"
#include "render/Renderer.hpp"
#include "texts/TWFrameworkBundle.hpp"

namespace {

using ZRTonewrightUI::TWGlyph;
using ZRTonewrightUI::TWVariationGlyphDescription;

struct Row {
    const char* name;
    const char* iconName;
    const char* spokenName; // the English text: the test's host has no tables of its own
};

// The row order is the expected catalogue order, so a new glyph needs its row at the same
// position. A key and its image can differ: "woodblock" shows Icon_e_claves, while
// Icon_e_woodblock belongs to "woodblock02". Spoken names may repeat, as with the two shakers;
// keys may not.
const Row catalogueRows[] = {
        {"agogo", "Icon_e_agogo", "Agogo"},
        {"bassdrops", "Icon_e_bassdrops_right", "Bassdrops"},
        {"bleep", "Icon_e_bleep1", "Bleep"},
        {"bongos", "Icon_e_bongos", "Bongos"},
        {"boom", "Icon_e_boom", "Boom"},
        {"cabasa", "Icon_e_cabasa", "Cabasa"},
        {"cajon", "Icon_e_cajon", "Cajon"},
        {"castanets", "Icon_e_castanets", "Castanets"},
        {"chimes", "Icon_e_chimes", "Chimes"},
        {"claps", "Icon_e_handclap", "Claps"},
        {"congas", "Icon_e_congas", "Congas"},
        {"crash", "Icon_e_crash", "Crash cymbal"},
        {"cowbell", "Icon_e_cowbell", "Cowbell"},
        {"footstomp", "Icon_e_footstomp", "Foot stomp"},
        {"fxmisc", "Icon_e_fxmisc", "Miscellaneous FX"},
        {"hihatclosed", "Icon_e_closed", "Hi-Hat closed"},
        {"hihatopen", "Icon_e_hihatopen", "Hi-Hat open"},
        {"jamBlock", "Icon_e_jamblock", "Jam block"},
        {"kick01", "Icon_e_kick2", "Kick"},
        {"lowtom", "Icon_e_lowtom", "Low Tom"},
        {"percussionmisc", "Icon_e_percussionmisc", "Miscellaneous percussion"},
        {"ride", "Icon_e_ride", "Ride cymbal"},
        {"rimclick", "Icon_e_rimclick", "Rim click"},
        {"riser", "Icon_e_riser", "Riser"},
        {"shaker", "Icon_e_shaker", "Shaker"},
        {"shaker02", "Icon_e_shaker2", "Shaker"},
        {"shekere", "Icon_e_shekere", "Shekere"},
        {"siren", "Icon_e_siren", "Siren"},
        {"sleighbells", "Icon_e_sleighbells", "Sleigh bells"},
        {"snare01", "Icon_e_snare2", "Snare"},
        {"swoosh", "Icon_e_swoosh", "Swoosh"},
        {"tambourine", "Icon_e_tambourine", "Tambourine"},
        {"timbales", "Icon_e_timbales", "Timbales"},
        {"triangle", "Icon_e_triangel", "Triangle"},
        {"woodblock", "Icon_e_claves", "Woodblock"},
        {"woodblock02", "Icon_e_woodblock", "Woodblock"},
        {"zap", "Icon_e_zap", "Zap"},
};

TEST(TWGlyph, TheCatalogueHoldsEveryGlyphInOrderWithItsImageAndSpokenName) {
    const auto& glyphs = TWGlyph::catalogue();
    // This has to stop the test, since the loop below uses the catalogue's index on the table and
    // would read past its end if the catalogue were longer.
    ASSERT_EQ(glyphs.size(), std::size(catalogueRows));
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const Row& row = catalogueRows[index];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(glyphs[index].name, row.name);
        EXPECT_EQ(glyphs[index].iconName, row.iconName);
        EXPECT_EQ(glyphs[index].accessibilityLabel, row.spokenName);
        EXPECT_EQ(TWGlyph::glyphDescription(row.name), (TWVariationGlyphDescription{row.iconName, row.spokenName}));
    }
    // The set drops repeated names, so equal sizes prove that each name is unique. The by-name map
    // would lose an entry to a repeated key in the same way.
    std::set<std::string> names;
    for (const auto& glyph : glyphs) names.insert(glyph.name);
    EXPECT_EQ(names.size(), glyphs.size()) << "every name once";
    EXPECT_EQ(TWGlyph::catalogueByName().size(), glyphs.size());
}

TEST(TWGlyph, TheFixedButtonsGlyphsAreTheCataloguesOwn) {
    EXPECT_EQ(TWGlyph::kick01().glyphDescription(), (TWVariationGlyphDescription{"Icon_e_kick2", "Kick"}));
    EXPECT_EQ(TWGlyph::jamBlock().name, "jamBlock");
    // Compares addresses, not contents: the accessor must hand out a reference to one lasting
    // object.
    EXPECT_EQ(&TWGlyph::snare01(), &TWGlyph::snare01()) << "made once";
}

TEST(TWGlyph, OnlyAnExactNameFindsAGlyph) {
    // Each of these is a near miss: wrong case in "jamblock" and "Kick01", a trailing space, an
    // empty name, an icon name in place of a key, and a plain unknown. The lookup neither folds
    // case nor trims, and reports a miss with an empty result.
    for (const char* name : {"jamblock", "Kick01", "kick01 ", "", "Icon_e_kick2", "unknown"}) {
        EXPECT_FALSE(TWGlyph::glyphDescription(name)) << '"' << name << '"';
    }
    EXPECT_TRUE(TWGlyph::glyphDescription("jamBlock"));
}

// Each image is in the staged bundle's table and draws inside its square.
TEST(TWGlyph, EveryGlyphsImageIsInTheLibrarysBundleAndDraws) {
    // The table is loaded once for the whole loop, and its malformed lines are checked first, so a
    // broken table shows up as such as well as through missing images.
    const auto table = render::ImageTable::load(ZRTonewrightUI::frameworkBundle().resourcePath());
    EXPECT_TRUE(table.malformedLines().empty());
    for (const auto& glyph : TWGlyph::catalogue()) {
        SCOPED_TRACE(glyph.iconName);
        const auto image = table.image(glyph.iconName);
        ASSERT_TRUE(image);
        // The canvas is 40 by 40 with the image in a 24 by 24 square at (8, 8). The bitmap is
        // twice that scale, so the square runs from 8 * 2 = 16 to (8 + 24) * 2 = 64 in pixels,
        // which are the limits checked below.
        render::DisplayListBuilder builder({40, 40});
        builder.image({{8, 8}, {24, 24}}, image, true, ui::Color::rgb(1, 1, 1));
        const auto bitmap = render::renderBitmap(builder.finish(), render::RenderOptions{2, nullptr});
        ASSERT_TRUE(bitmap);
        const auto ink = bitmap->inkBounds(0.5);
        // An image that draws nothing has no ink bounds, so this also catches blank pictures
        // before the bounds are used.
        ASSERT_TRUE(ink);
        EXPECT_GE(ink->x, 16);
        EXPECT_GE(ink->y, 16);
        EXPECT_LE(ink->x + ink->width, 64);
        EXPECT_LE(ink->y + ink->height, 64);
        // The square covers 48 by 48 pixels, so 24 * 24 = 576 asks the ink's bounding box to fill
        // at least a quarter of it.
        EXPECT_GE(ink->width * ink->height, 24 * 24) << "large enough to read on a button";
    }
}

} // namespace
