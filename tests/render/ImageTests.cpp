/*
 * Follows images from files to pixels: a table maps names to files in one folder, decodeImage
 * turns SVG or PNG bytes into an image, a display list fits it into a frame, and a catalog chooses
 * between symbols and the tables of bundles. The fixture writes a small folder with good, broken
 * and forbidden entries for the tests that need files. A name or file that can't be used has to
 * give no image instead of an error.
 */
#include "base/TextFiles.hpp"
#include "render/ImageTable.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTesting.hpp"
#include "render/ImageCatalog.hpp"

namespace {

using namespace render::testing;

// Only the top half is painted, so a drawn copy shows whether the image kept its proportions and
// which way up it is.
constexpr std::string_view square =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\" viewBox=\"0 0 10 20\">"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00FF00\"/></svg>";

// A folder with an image table, an image, and a file next to the folder that no name may reach.
class ImageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests run side by side in separate processes
        // don't remove each other's files.
        root_ = std::filesystem::path(::testing::TempDir()) / ("tw-images-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "bundle" / "art");
        write(root_ / "bundle" / "art" / "square.svg", square);
        write(root_ / "bundle" / "broken.svg", "<svg");
        // A valid image, so that if a name did reach outside the folder, an image would come back
        // and the test would fail.
        write(root_ / "outside.svg", square);
        write(root_ / "bundle" / "images.tsv",
              "# name<TAB>file\n"
              "square\tart/square.svg\n"
              "broken\tbroken.svg\n"
              "gone\tnot-there.svg\n"
              "climber\t../outside.svg\n"
              "rooted\t/etc/passwd\n"
              "a/b\tart/square.svg\n"
              "square\tbroken.svg\n"
              "nofile\n");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    static void write(const std::filesystem::path& path, std::string_view text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a table loads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

TEST_F(ImageFolder, NamesAreKeysOnlyAndUnsafeOrUnknownOnesGiveNoImage) {
    const auto table = render::ImageTable::load(root_ / "bundle");
    EXPECT_EQ(table.malformedLines(), (std::vector<std::size_t>{5, 6, 7, 8, 9}));
    EXPECT_EQ(table.names(), (std::vector<std::string>{"broken", "gone", "square"}));

    const auto image = table.image("square");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name, "square");
    EXPECT_EQ(image->size, (ui::Size{10, 20}));
    EXPECT_EQ(table.image("square"), image); // decoded once

    // A file's own path within the folder is refused like any unknown name, and matching is exact,
    // so a capital letter or a trailing newline finds nothing.
    for (const std::string_view name :
         {"", "..", "../outside", "../outside.svg", "a/b", "art/square.svg", "art\\square", "/etc/passwd", "unknown", "broken", "gone",
          "square\n", "Square"}) {
        EXPECT_FALSE(table.image(name)) << '"' << name << '"';
    }
    EXPECT_FALSE(render::ImageTable::load(root_ / "no-such-folder").image("square"));
}

TEST_F(ImageFolder, ImagesFitTheirFrameAndTemplatesTakeTheTint) {
    // The table is a temporary and is gone after this line, so the image has to stay usable
    // without it.
    const auto image = render::ImageTable::load(root_ / "bundle").image("square");
    render::DisplayListBuilder builder({60, 20});
    // 10 by 20 fitted into 20 by 20: 10 wide, centred; its green square fills the top half.
    builder.image({{0, 0}, {20, 20}}, image, false, ui::Color::black());
    builder.image({{30, 0}, {20, 20}}, image, true, ui::Color::rgb(1, 0, 0));
    // At scale 2, pixel (8, 10) is the point (4, 5), just left of the image, which spans x 5 to
    // 15. The tinted copy spans 35 to 45, and its lower half stays clear because the tint colours
    // only what the image covers.
    const auto bitmap = draw(builder.finish(), 2);
    EXPECT_TRUE(near(bitmap.pixel(20, 10), green));
    EXPECT_TRUE(near(bitmap.pixel(20, 30), clear));
    EXPECT_TRUE(near(bitmap.pixel(8, 10), clear));
    EXPECT_TRUE(near(bitmap.pixel(80, 10), red));
    EXPECT_TRUE(near(bitmap.pixel(80, 30), clear));
}

TEST(ImageNames, PlainNamesOnly) {
    struct Case {
        std::string_view name;
        bool plain;
    };
    // Single dots are part of ordinary names, but two in a row are refused even inside a name, as
    // are both kinds of slash and control characters such as a tab.
    const Case cases[] = {
        {"waveform.shape.sine", true}, {"Icon_e_kick", true}, {"7.circle.fill", true}, {"", false},      {"..", false},
        {"../x", false},               {"a/b", false},        {"a\\b", false},         {"a..b", false}, {"tab\there", false},
    };
    for (const auto& testCase : cases) EXPECT_EQ(render::isPlainImageName(testCase.name), testCase.plain) << testCase.name;
}

TEST(ImageDecoding, PngPicturesDrawAtTheirPixelSize) {
    render::DisplayListBuilder picture({4, 2});
    picture.fill(render::Outline::rectangle({{0, 0}, {2, 2}}), ui::Color::rgb(1, 0, 0));
    picture.fill(render::Outline::rectangle({{2, 0}, {2, 2}}), ui::Color::rgb(0, 0, 1));
    const auto file = std::filesystem::path(::testing::TempDir()) / "tw-picture.png";
    ASSERT_TRUE(render::writePng(picture.finish(), {1}, file));
    const auto bytes = base::readFile(file);
    // Removed before the checks on its contents, so a failure there leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes);
    const auto image = render::decodeImage("picture", *bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, (ui::Size{4, 2}));

    render::DisplayListBuilder builder({40, 40});
    // The picture grows tenfold and sits at y 20 to 40. The pixel at (20, 12) is within the frame
    // but above the picture, so it stays clear.
    builder.image({{0, 10}, {40, 40}}, image, false, ui::Color::black()); // fitted: 40 by 20, centred
    const auto bitmap = draw(builder.finish());
    EXPECT_TRUE(near(bitmap.pixel(5, 25), red));
    EXPECT_TRUE(near(bitmap.pixel(35, 25), blue));
    EXPECT_TRUE(near(bitmap.pixel(20, 12), clear));
}

TEST(ImageDecoding, OnlySvgAndPngWithADrawableSize) {
    EXPECT_TRUE(render::decodeImage("square", square));
    EXPECT_FALSE(render::decodeImage("empty", ""));
    EXPECT_FALSE(render::decodeImage("text", "not an image"));
    EXPECT_FALSE(render::decodeImage("sizeless", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>"));
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // The 8 signature bytes are right, so it is the missing data after them that must be noticed.
    EXPECT_FALSE(render::decodeImage("cut", std::string_view("\x89PNG\r\n\x1A\n\0\0", 10)));
}

} // namespace

namespace {

TEST_F(ImageFolder, TheCatalogFindsSymbolsAndEachBundlesOwnImages) {
    render::ImageCatalog catalog;
    catalog.addBundle("Lib", render::ImageTable::load(root_ / "bundle"));
    struct Case {
        ui::Image image;
        const char* found; // the resolved name, or nullptr for none
        bool isTemplate;
    };
    const Case cases[] = {
        {ui::Image::system("lock.fill"), "lock.fill", true},
        {ui::Image::system("3.circle"), "3.circle", true},
        {ui::Image::system("square"), nullptr, true},         // a bundle image is no symbol
        {ui::Image::named("square", "Lib"), "square", false},
        {ui::Image::named("square", "Lib").renderingMode(ui::ImageRenderingMode::template_), "square", true},
        {ui::Image::named("square"), nullptr, false},         // the application registered no images
        {ui::Image::named("square", "Other"), nullptr, false},
        {ui::Image::named("lock.fill", "Lib"), nullptr, false}, // nor is a symbol a bundle image
        {ui::Image::named("../outside.svg", "Lib"), nullptr, false},
        {ui::Image::system("../symbols/lock.fill"), nullptr, true},
    };
    for (const auto& testCase : cases) {
        const auto image = catalog.image(testCase.image);
        if (testCase.found) {
            ASSERT_TRUE(image) << testCase.found;
            EXPECT_EQ(image->name, testCase.found);
        } else {
            EXPECT_FALSE(image) << testCase.image.attributes();
        }
        // Checked for images that were not found too: the answer depends on the request alone.
        // Symbols are templates by default, bundle images only when asked to be.
        EXPECT_EQ(render::ImageCatalog::drawsAsTemplate(testCase.image), testCase.isTemplate) << testCase.image.attributes();
    }
}

} // namespace
