/*
 * Draws the preview subjects and checks what comes out: the pictures and their written PNG and SVG
 * files, the texts that get shortened, and the palette that resolves named colours. The drawing
 * tests walk preview::subjects() and pass each one to preview::draw, so a new subject is covered
 * as soon as it is listed there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "preview/pages/PaletteColors.hpp"
#include "preview/pages/Picture.hpp"
#include "controls/style/TWColorAsset.hpp"

namespace {

namespace fs = std::filesystem;

// Returns a path without creating it: one test leaves the creation to preview::write, another puts
// a plain file there. A repeated seed gives the same path, so leftovers of a run that stopped
// early are deleted first.
fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("tw-preview-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    return folder;
}

TEST(PreviewSubjects, EachSizeOfEachSubjectWritesAPngAndAnSvg) {
    const auto folder = freshFolder("all");
    std::set<std::string> names;
    for (const auto& subject : preview::subjects()) {
        // With no sizes, the count check and the loop below would pass without testing anything.
        ASSERT_FALSE(subject.sizes.empty()) << subject.name;
        const auto pictures = preview::draw(subject);
        ASSERT_EQ(pictures.size(), subject.sizes.size()) << subject.name;
        for (const auto& picture : pictures) {
            // The set spans all subjects because their pictures share one folder.
            EXPECT_TRUE(names.insert(picture.name).second) << "two pictures named " << picture.name;
            EXPECT_FALSE(picture.list.items.empty()) << picture.name << " draws nothing";
            const auto written = preview::write(picture, folder);
            ASSERT_TRUE(written) << picture.name;
            EXPECT_GT(fs::file_size(written->png), 0u) << picture.name;
            EXPECT_GT(fs::file_size(written->svg), 0u) << picture.name;
        }
    }
    fs::remove_all(folder);
}

TEST(PreviewSubjects, ShortenOnlyTheTextsTheyShowShortened) {
    for (const auto& subject : preview::subjects()) {
        for (const auto& picture : preview::draw(subject)) {
            auto shortened = preview::truncatedTexts(picture.list);
            std::sort(shortened.begin(), shortened.end());
            // unique drops only neighbouring repeats, hence the sort before it. The expected list
            // is sorted but not reduced, so a subject must name each text once, and every one of
            // its sizes must shorten the same texts.
            shortened.erase(std::unique(shortened.begin(), shortened.end()), shortened.end());
            auto expected = subject.truncatedTexts;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shortened, expected) << picture.name;
        }
    }
}

TEST(PreviewWrite, AFolderThatCannotBeMadeIsAFailure) {
    const auto blocker = freshFolder("blocker");
    { std::ofstream(blocker.string()) << "a file, not a folder"; }
    const auto& subject = preview::subjects().front();
    const auto pictures = preview::draw(subject);
    ASSERT_FALSE(pictures.empty());
    // The parent is a regular file, so no folder can be made beneath it and write has to return an
    // empty result.
    EXPECT_FALSE(preview::write(pictures.front(), blocker / "inside"));
    fs::remove_all(blocker);
}

TEST(PaletteColors, ResolvesTheLibrarysColoursAndNoOtherBundles) {
    const preview::PaletteColors palette;
    const auto named = [&](const std::string& name, const std::string& bundle) {
        return render::resolve(ui::Color::named(name, bundle), &palette);
    };
    // Components run from 0 to 1 with alpha last, so the 0x14 of the border below is 20 / 255, or
    // about 8 percent white.
    EXPECT_EQ(named("TWEditorViewBackground1", "ZRTonewrightUI"), (ui::Color::Components{0x1E / 255.0, 0x20 / 255.0, 0x24 / 255.0, 1}));
    EXPECT_EQ(named("TWEditorViewBorderTop", "ZRTonewrightUI"), (ui::Color::Components{1, 1, 1, 0x14 / 255.0}));
    // The asset name exists, but under another bundle; both have to match.
    EXPECT_FALSE(named("TWEditorViewBackground1", "SomeOtherBundle"));
    EXPECT_FALSE(named("NoSuchColour", "ZRTonewrightUI"));
    // Every asset the code names draws.
    for (const auto asset : ZRTonewrightUI::allColorAssets) {
        EXPECT_TRUE(render::resolve(ZRTonewrightUI::namedColor(asset), &palette)) << ZRTonewrightUI::assetName(asset);
    }
}

} // namespace
