/*
 * Pins text layout down in two ways: against literal widths, lines and baselines that hold for the
 * pinned fonts only, and against ui::pango::shapeText, the layout that drawing uses. Most tests
 * build a request, lay it out and compare the lines shown. Later tests also read process-wide
 * counters before and after a call to learn which path measured the text, so the order of calls
 * around those readings matters. Direct use of Pango happens under ui::pango::lock(), and no test
 * calls ui::layoutText while it holds that lock.
 */
#include "ui/TextLayout.hpp"

#include <gtest/gtest.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/PangoText.hpp"
#include "ui/PlainTextLine.hpp"
#include "ui/SameTextLayout.hpp"

namespace {

// Pango measures in 1/1024 points; the expectations are printed to four places.
constexpr double tolerance = 0.0001;

// The single run carries no font of its own, so the request's font decides. Width, height, line
// limit, truncation and alignment stay at their defaults until a test sets them.
ui::TextLayoutRequest request(std::string text, ui::Font font = ui::Font::system(13)) {
    ui::TextLayoutRequest made;
    made.runs = {ui::TextRun{std::move(text)}};
    made.font = font;
    return made;
}

// Keeps just the text of each line, with any ellipsis the layout put in, so that a failed
// comparison prints readable lines.
std::vector<std::string> shownLines(const ui::TextLayoutResult& result) {
    std::vector<std::string> texts;
    for (const auto& line : result.lines) texts.push_back(line.text);
    return texts;
}

class TextLayout : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running. Without the pinned fonts nearly
    // every literal width below would fail, and this one message says why instead.
    void SetUp() override {
        ASSERT_TRUE(ui::pango::pinnedFontsAvailable())
            << "the pinned fonts are missing: run scripts/install-deps.sh (fonts-inter, fonts-dejavu-core, fonts-symbola)";
    }
};

// The file fontconfig picked for a font, through the same context the measurements use.
std::string loadedFile(const ui::Font& font) {
    // The context is shared by the whole process, so the lock is held from loading the font until
    // its path has been copied.
    std::lock_guard guard(ui::pango::lock());
    PangoFont* loaded = pango_context_load_font(ui::pango::context(), ui::pango::fontDescription(font, ui::DynamicTypeSize::large));
    // The two fallback words are returned as if they were paths, so a failed load shows up in the
    // comparison as a plain mismatch with the expected file. Nothing has to be released on this
    // early return.
    if (!loaded) return "none";
    std::string file = "not a fontconfig font";
    if (PANGO_IS_FC_FONT(loaded)) {
        FcChar8* path = nullptr;
        // The path points into the font's pattern and is not a copy. Assigning it to the string
        // copies it, which has to happen before the font is released below.
        if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(loaded)), FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
    }
    g_object_unref(loaded);
    return file;
}

TEST_F(TextLayout, EveryWeightAndDesignLoadsAPinnedFile) {
    const std::string inter = "/usr/share/fonts/opentype/inter/";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    struct Case {
        ui::FontWeight weight;
        ui::FontDesign design;
        std::string file;
    };
    // Inter has a file for each of the nine weights, while the monospaced family has two: medium
    // falls to the regular file and semibold to the bold one. Serif and rounded have no family of
    // their own and load Inter.
    const Case cases[] = {
        {ui::FontWeight::ultraLight, ui::FontDesign::standard, inter + "Inter-ExtraLight.otf"},
        {ui::FontWeight::thin, ui::FontDesign::standard, inter + "Inter-Thin.otf"},
        {ui::FontWeight::light, ui::FontDesign::standard, inter + "Inter-Light.otf"},
        {ui::FontWeight::regular, ui::FontDesign::standard, inter + "Inter-Regular.otf"},
        {ui::FontWeight::medium, ui::FontDesign::standard, inter + "Inter-Medium.otf"},
        {ui::FontWeight::semibold, ui::FontDesign::standard, inter + "Inter-SemiBold.otf"},
        {ui::FontWeight::bold, ui::FontDesign::standard, inter + "Inter-Bold.otf"},
        {ui::FontWeight::heavy, ui::FontDesign::standard, inter + "Inter-ExtraBold.otf"},
        {ui::FontWeight::black, ui::FontDesign::standard, inter + "Inter-Black.otf"},
        {ui::FontWeight::semibold, ui::FontDesign::serif, inter + "Inter-SemiBold.otf"},
        {ui::FontWeight::regular, ui::FontDesign::rounded, inter + "Inter-Regular.otf"},
        {ui::FontWeight::regular, ui::FontDesign::monospaced, dejavu + "DejaVuSansMono.ttf"},
        {ui::FontWeight::medium, ui::FontDesign::monospaced, dejavu + "DejaVuSansMono.ttf"},
        {ui::FontWeight::semibold, ui::FontDesign::monospaced, dejavu + "DejaVuSansMono-Bold.ttf"},
        {ui::FontWeight::bold, ui::FontDesign::monospaced, dejavu + "DejaVuSansMono-Bold.ttf"},
    };
    for (const auto& c : cases) {
        const ui::Font font = ui::Font::system(13, c.weight, c.design);
        EXPECT_EQ(loadedFile(font), c.file) << font.description();
    }
}

// Each pinned file's pattern, as the file's own name gives it.
std::map<std::string, std::string> describedPatterns(const FcFontSet* set) {
    // Keying by path makes two font sets comparable whatever order fontconfig lists them in. A
    // null set gives an empty map, and a pattern without a path goes under its own key, so it
    // still shows up as a difference.
    std::map<std::string, std::string> described;
    for (int index = 0; set && index < set->nfont; ++index) {
        FcChar8* file = nullptr;
        FcPatternGetString(set->fonts[index], FC_FILE, 0, &file);
        // FcNameUnparse hands over a newly allocated string. The map stores a copy, so the
        // original is freed right after.
        FcChar8* name = FcNameUnparse(set->fonts[index]);
        described[file ? reinterpret_cast<const char*>(file) : "no file"] = reinterpret_cast<const char*>(name);
        FcStrFree(name);
    }
    return described;
}

// The context's fonts may come from the system's font caches: they are exactly the pinned files,
// described as scanning the files themselves describes them (character sets included), and
// nothing else of their directories.
TEST_F(TextLayout, TheContextKnowsThePinnedFilesAsScanningThemDescribesThem) {
    // A separate configuration is filled by scanning the files directly, which leaves the one used
    // by the shared context untouched and gives an independent description to compare with.
    FcConfig* scanned = FcConfigCreate();
    for (const auto& file : ui::pango::pinnedFontFiles()) {
        ASSERT_TRUE(FcConfigAppFontAddFile(scanned, reinterpret_cast<const FcChar8*>(file.c_str()))) << file;
    }
    // The font set belongs to the configuration, so its patterns are turned into strings before
    // the configuration is destroyed.
    const auto expected = describedPatterns(FcConfigGetFonts(scanned, FcSetApplication));
    FcConfigDestroy(scanned);
    std::lock_guard guard(ui::pango::lock());
    FcConfig* used = pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(pango_context_get_font_map(ui::pango::context())));
    ASSERT_NE(used, nullptr);
    // The pinned files are registered as application fonts. A system set here would mean that
    // fonts installed on the machine could be picked too, and the measurements would differ
    // between machines.
    EXPECT_EQ(FcConfigGetFonts(used, FcSetSystem), nullptr);
    const auto actual = describedPatterns(FcConfigGetFonts(used, FcSetApplication));
    // Comparing the two maps alone would not notice two pinned files ending up under one key,
    // since both maps would shrink alike. The count does.
    EXPECT_EQ(actual.size(), ui::pango::pinnedFontFiles().size());
    EXPECT_EQ(actual, expected);
}

TEST_F(TextLayout, NaturalWidthAndLineHeightFollowSizeWeightAndTextSize) {
    // Here width and height are the line's own fractional extents, and size is the whole text's
    // size, rounded up to whole points: 37.4678 by 15.7334 becomes 38 by 16.
    struct Case {
        std::string text;
        ui::Font font;
        ui::DynamicTypeSize typeSize;
        double width;
        double height;
        ui::Size size;
    };
    const auto large = ui::DynamicTypeSize::large;
    // Heights follow the point size alone: 17 points give 20.5742, which is 15.7334 times 17/13,
    // for each weight listed. The largest text size here scales both directions alike, as 50.6895
    // / 37.4678 and 21.2852 / 15.7334 are both about 1.353.
    const Case cases[] = {
        {"Swing", ui::Font::system(13), large, 37.4678, 15.7334, {38, 16}},
        {"Swing", ui::Font::system(13, ui::FontWeight::medium), large, 38.1133, 15.7334, {39, 16}},
        {"Swing", ui::Font::system(13, ui::FontWeight::semibold), large, 38.7695, 15.7334, {39, 16}},
        {"Swing", ui::Font::system(13, ui::FontWeight::bold), large, 39.4150, 15.7334, {40, 16}},
        {"Drummer Kit", ui::Font::system(17, ui::FontWeight::ultraLight), large, 98.0156, 20.5742, {99, 21}},
        {"Drummer Kit", ui::Font::system(17), large, 100.8643, 20.5742, {101, 21}},
        {"Drummer Kit", ui::Font::system(17, ui::FontWeight::heavy), large, 107.0156, 20.5742, {108, 21}},
        // Body text is 13 points at the default text size and grows with it; a headline is semibold.
        {"Swing", ui::Font::body(), large, 37.4678, 15.7334, {38, 16}},
        {"Swing", ui::Font::body(), ui::DynamicTypeSize::xxxLarge, 50.6895, 21.2852, {51, 22}},
        {"Swing", ui::Font::headline(), large, 38.7695, 15.7334, {39, 16}},
        {"Swing", ui::Font::caption(), large, 28.8213, 12.1025, {29, 13}},
        // Serif and rounded keep the UI family.
        {"Swing", ui::Font::system(13, ui::FontWeight::regular, ui::FontDesign::serif), large, 37.4678, 15.7334, {38, 16}},
    };
    for (const auto& c : cases) {
        auto made = request(c.text, c.font);
        made.typeSize = c.typeSize;
        const auto result = ui::layoutText(made);
        SCOPED_TRACE(c.font.description() + " " + c.text);
        // The checks below index the first line, so the test stops here if there is none.
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.lines[0].text, c.text);
        EXPECT_NEAR(result.lines[0].frame.size.width, c.width, tolerance);
        EXPECT_NEAR(result.lines[0].frame.size.height, c.height, tolerance);
        // The rounded size is compared exactly, without a tolerance, because it consists of whole
        // numbers.
        EXPECT_EQ(result.size, c.size);
        EXPECT_FALSE(result.truncated);
    }
}

// The comparison is strict, so two neighbouring weights that resolved to the same font file would
// fail here even if each of them loaded a pinned file.
TEST_F(TextLayout, HeavierWeightsAreWider) {
    double previous = 0;
    for (auto weight : {ui::FontWeight::thin, ui::FontWeight::light, ui::FontWeight::regular, ui::FontWeight::medium,
                        ui::FontWeight::semibold, ui::FontWeight::bold, ui::FontWeight::black}) {
        const double width = ui::layoutText(request("Swing", ui::Font::system(13, weight))).lines[0].frame.size.width;
        EXPECT_GT(width, previous) << ui::nameOf(weight);
        previous = width;
    }
}

TEST_F(TextLayout, ARunsFontWinsOverTheViewsFont) {
    ui::TextLayoutRequest made;
    // The view's regular font would give 37.4678 for this word. The expected 39.4150 is the bold
    // width, so it can only come from the run.
    made.font = ui::Font::system(13);
    made.runs = {ui::TextRun{"Swing", ui::Font::system(13, ui::FontWeight::bold)}};
    EXPECT_NEAR(ui::layoutText(made).lines[0].frame.size.width, 39.4150, tolerance);

    // The first run has no font and takes the view's regular one, while the second brings its own.
    // Both still join into a single line, whose width covers the two fonts together.
    made.runs = {ui::TextRun{"Swing "}, ui::TextRun{"Groove", ui::Font::system(13, ui::FontWeight::bold)}};
    const auto mixed = ui::layoutText(made);
    EXPECT_EQ(mixed.lines[0].text, "Swing Groove");
    EXPECT_NEAR(mixed.lines[0].frame.size.width, 86.8652, tolerance);
}

// Proportional ones take about 6.04 points each and zeros 8.125. With monospaced digits both take
// about 8.42, so the shared width is wider than either of them, not the width of the widest
// proportional digit.
TEST_F(TextLayout, MonospacedDigitsMakeEveryDigitEquallyWide) {
    const ui::Font proportional = ui::Font::system(13);
    const ui::Font tabular = proportional.monospacedDigit();
    auto width = [](const char* text, ui::Font font) { return ui::layoutText(request(text, font)).lines[0].frame.size.width; };
    EXPECT_NEAR(width("1111", proportional), 24.1523, tolerance);
    EXPECT_NEAR(width("0000", proportional), 32.5000, tolerance);
    EXPECT_NEAR(width("1111", tabular), 33.6836, tolerance);
    EXPECT_NEAR(width("0000", tabular), 33.6836, tolerance);
    // Digits of different shapes in one text must not be kerned against each other either, so this
    // compares a mixed text with a uniform one and allows no tolerance beyond rounding of doubles.
    EXPECT_DOUBLE_EQ(width("1234", tabular), width("0000", tabular));
}

TEST_F(TextLayout, MonospacedDesignUsesTheMonospacedFamily) {
    const ui::Font mono = ui::Font::system(13).monospaced();
    // The narrowest and the widest letters make the strongest contrast: in a proportional font
    // these two texts would differ by far, here each letter takes 31.3086 / 4, about 7.83 points.
    const auto narrow = ui::layoutText(request("iiii", mono));
    const auto wide = ui::layoutText(request("WWWW", mono));
    EXPECT_NEAR(narrow.lines[0].frame.size.width, 31.3086, tolerance);
    EXPECT_DOUBLE_EQ(wide.lines[0].frame.size.width, narrow.lines[0].frame.size.width);
    // Line height and baseline come from the monospaced family as well. They are smaller than
    // Inter's 15.7334 and 12.5938 at the same point size, so rows that mix the two designs cannot
    // assume equal heights.
    EXPECT_NEAR(narrow.lines[0].frame.size.height, 15.1328, tolerance);
    EXPECT_NEAR(narrow.firstBaseline, 12.0674, tolerance);
}

TEST_F(TextLayout, WrapsAtWordsWithinTheWidthAndInsideAWordOnlyWhenItIsWider) {
    struct Case {
        std::string text;
        double maxWidth;
        std::vector<std::string> lines;
    };
    // The 84.6 case sits just under the width of "Humanize the", which the same text shows to be
    // at most 85 points when laid out in 100. The second word moves down and the later lines break
    // differently. The space at a break belongs to neither shown line, and a carriage return with
    // its newline counts as one break.
    const Case cases[] = {
        {"Humanize the groove of the drummer", ui::infinity, {"Humanize the groove of the drummer"}},
        {"Humanize the groove of the drummer", 150, {"Humanize the groove of", "the drummer"}},
        {"Humanize the groove of the drummer", 100, {"Humanize the", "groove of the", "drummer"}},
        {"Humanize the groove of the drummer", 84.6, {"Humanize", "the groove of", "the drummer"}},
        {"Supercalifragilistic", 50, {"Superc", "alifragili", "stic"}},
        // Paragraph breaks start lines at any width.
        {"Swing\nGroove", ui::infinity, {"Swing", "Groove"}},
        {"Swing\r\nGroove\u2028Feel\u2029Fill", ui::infinity, {"Swing", "Groove", "Feel", "Fill"}},
    };
    for (const auto& c : cases) {
        auto made = request(c.text);
        made.maxWidth = c.maxWidth;
        const auto result = ui::layoutText(made);
        SCOPED_TRACE(c.text + " in " + std::to_string(c.maxWidth));
        EXPECT_EQ(shownLines(result), c.lines);
        EXPECT_FALSE(result.truncated);
        // Checks the fractional width of each line and not the rounded size, so a line that runs
        // over by less than a point is caught.
        for (const auto& line : result.lines) EXPECT_LE(line.frame.size.width, c.maxWidth);
    }
    // A word broken inside shows its pieces as they are, without a hyphen added: each line is as
    // wide as its text alone.
    auto broken = request("Supercalifragilistic");
    broken.maxWidth = 50;
    for (const auto& line : ui::layoutText(broken).lines) {
        // Pango by default may add a hyphen where it breaks inside a word. Laying out each piece
        // alone and unbounded gives its width without one, so an added hyphen would make the
        // broken line wider than its piece.
        EXPECT_NEAR(line.frame.size.width, ui::layoutText(request(line.text)).lines.at(0).frame.size.width, tolerance) << line.text;
    }
}

// A container often offers a text the size it has just reported. The reported width must therefore
// be enough for the widest line, or the text would wrap anew and change its height.
TEST_F(TextLayout, ProposingTheMeasuredSizeBackKeepsTheSameLines) {
    for (double maxWidth : {ui::infinity, 150.0, 100.0, 84.6, 61.3}) {
        auto made = request("Humanize the groove of the drummer");
        made.maxWidth = maxWidth;
        const auto first = ui::layoutText(made);
        // The size is rounded up for this reason. In 100 points the widest line lies between 84
        // and 85 and 85 is reported; an offer of 84 would push a word to the next line, as the
        // 84.6 case of the wrapping test shows.
        made.maxWidth = first.size.width;
        const auto again = ui::layoutText(made);
        EXPECT_EQ(shownLines(again), shownLines(first)) << maxWidth;
        EXPECT_EQ(again.size, first.size) << maxWidth;
    }
}

TEST_F(TextLayout, LinesStackWithTheirBaselines) {
    auto made = request("Humanize the groove of the drummer");
    made.maxWidth = 100;
    const auto result = ui::layoutText(made);
    ASSERT_EQ(result.lines.size(), 3u);
    // The ascent is the distance from a line's top to its baseline. The third line thus starts at
    // 31.4668 and has its baseline at 44.0606.
    const double lineHeight = 15.7334, ascent = 12.5938;
    for (std::size_t index = 0; index < result.lines.size(); ++index) {
        const auto& line = result.lines[index];
        // The literal line height is itself rounded to four places and multiplied by the index, so
        // its rounding error grows with each line and the tolerance is wider here.
        EXPECT_NEAR(line.frame.origin.y, static_cast<double>(index) * lineHeight, 3 * tolerance);
        EXPECT_NEAR(line.baseline, line.frame.origin.y + ascent, tolerance);
    }
    EXPECT_DOUBLE_EQ(result.firstBaseline, result.lines.front().baseline);
    EXPECT_DOUBLE_EQ(result.lastBaseline, result.lines.back().baseline);
    // Three lines of 15.7334 are 47.2002 high, which rounds up to 48. The baselines above keep
    // their fractions.
    EXPECT_EQ(result.size, (ui::Size{85, 48}));
}

TEST_F(TextLayout, AlignmentPlacesLinesWithinTheBox) {
    struct Case {
        ui::TextAlignment alignment;
        double firstX;
        double secondX;
    };
    // Offsets are measured within the text's own box of 147 points, not within the 150 offered.
    // The first line is 146.7861 wide, so trailing leaves 0.2139 before it and centring half of
    // that. The second is 79.2549 wide and gets 67.7451 and 33.8726.
    const Case cases[] = {
        {ui::TextAlignment::leading, 0, 0},
        {ui::TextAlignment::center, 0.1069, 33.8726},
        {ui::TextAlignment::trailing, 0.2139, 67.7451},
    };
    for (const auto& c : cases) {
        auto made = request("Humanize the groove of the drummer");
        made.maxWidth = 150;
        made.alignment = c.alignment;
        const auto result = ui::layoutText(made);
        ASSERT_EQ(result.lines.size(), 2u);
        // The box hugs the widest line, rounded up. If it took the whole offered width, each
        // centred or trailing offset below would be larger.
        EXPECT_EQ(result.size.width, 147);
        EXPECT_NEAR(result.lines[0].frame.origin.x, c.firstX, tolerance);
        EXPECT_NEAR(result.lines[1].frame.origin.x, c.secondX, tolerance);
    }
}

TEST_F(TextLayout, ALineLimitShortensTheLastShownLineWithAnEllipsis) {
    using Mode = ui::TruncationMode;
    // Truncated tells whether text was left out, not whether a limit was set: a limit of three on
    // a text of three lines leaves it false.
    struct Case {
        Mode mode;
        std::optional<int> limit;
        std::vector<std::string> lines;
        bool truncated;
    };
    // In 100 points the text wraps to three lines. With a limit of two the first line stays as it
    // wrapped, and everything after it, "groove of the drummer", is shortened as one line. Head
    // and middle therefore still show the end of the text, even though it would have stood on the
    // third line.
    const Case cases[] = {
        {Mode::tail, 1, {"Humanize the \u2026"}, true},
        {Mode::middle, 1, {"Human\u2026ummer"}, true},
        {Mode::head, 1, {"\u2026f the drummer"}, true},
        // With more lines the last one shown carries the rest of the text.
        {Mode::tail, 2, {"Humanize the", "groove of the \u2026"}, true},
        {Mode::middle, 2, {"Humanize the", "groove \u2026ummer"}, true},
        {Mode::head, 2, {"Humanize the", "\u2026f the drummer"}, true},
        {Mode::tail, 3, {"Humanize the", "groove of the", "drummer"}, false},
        {Mode::head, std::nullopt, {"Humanize the", "groove of the", "drummer"}, false},
        // A limit below one keeps one line.
        {Mode::tail, 0, {"Humanize the \u2026"}, true},
    };
    for (const auto& c : cases) {
        auto made = request("Humanize the groove of the drummer");
        made.maxWidth = 100;
        // An empty optional means no limit. That differs from zero, which is treated as one.
        made.lineLimit = c.limit;
        made.truncation = c.mode;
        const auto result = ui::layoutText(made);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " limit " + (c.limit ? std::to_string(*c.limit) : "none"));
        EXPECT_EQ(shownLines(result), c.lines);
        EXPECT_EQ(result.truncated, c.truncated);
        // The ellipsis has to fit within the width too, so characters make room for it.
        EXPECT_LE(result.size.width, 100);
        // The height counts only the lines shown: one gives 16, two 31.4668 and so 32, three
        // 47.2002 and so 48.
        EXPECT_EQ(result.size.height, std::ceil(15.7334 * static_cast<double>(c.lines.size())));
    }
}

TEST_F(TextLayout, AHeightKeepsTheLinesThatFitAndShortensTheLastOne) {
    using Mode = ui::TruncationMode;
    // The limit is kept next to the height because the two act together: whichever allows fewer
    // lines decides, and the last line kept is shortened in the same way for both.
    struct Case {
        double height;
        Mode mode;
        std::optional<int> limit;
        std::vector<std::string> lines;
        bool truncated;
    };
    // Lines are 15.7334 high: two take 31.4668, three 47.2002.
    const Case cases[] = {
        {ui::infinity, Mode::tail, std::nullopt, {"Humanize the", "groove of the", "drummer"}, false},
        {48, Mode::tail, std::nullopt, {"Humanize the", "groove of the", "drummer"}, false},
        {47.2, Mode::tail, std::nullopt, {"Humanize the", "groove of the …"}, true},
        {32, Mode::tail, std::nullopt, {"Humanize the", "groove of the …"}, true},
        {32, Mode::head, std::nullopt, {"Humanize the", "…f the drummer"}, true},
        {31, Mode::tail, std::nullopt, {"Humanize the …"}, true},
        // Less than a line still shows one.
        {5, Mode::tail, std::nullopt, {"Humanize the …"}, true},
        {0, Mode::middle, std::nullopt, {"Human…ummer"}, true},
        // The smaller of the line limit and the height wins.
        {100, Mode::tail, 1, {"Humanize the …"}, true},
        {20, Mode::tail, 3, {"Humanize the …"}, true},
    };
    for (const auto& c : cases) {
        // A height of 47.2 misses the three lines by 0.0002 and shows two, while 48 shows all
        // three. In the same way 32 holds two lines and 31 only one. The fit is judged by the
        // fractional line heights.
        auto made = request("Humanize the groove of the drummer");
        made.maxWidth = 100;
        made.maxHeight = c.height;
        made.truncation = c.mode;
        made.lineLimit = c.limit;
        const auto result = ui::layoutText(made);
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", mode " << static_cast<int>(c.mode));
        EXPECT_EQ(shownLines(result), c.lines);
        EXPECT_EQ(result.truncated, c.truncated);
        EXPECT_EQ(result.size.height, std::ceil(15.7334 * static_cast<double>(c.lines.size())));
        // The reported height is rounded up, so offering it back leaves room for the same lines
        // and never for one more: 32 covers two lines of 31.4668 but not three. For heights below
        // one line this offers more than before, 16 instead of 5, and still one line is shown.
        made.maxHeight = result.size.height;
        EXPECT_EQ(shownLines(ui::layoutText(made)), c.lines) << "its own height back keeps its lines";
    }
}

TEST_F(TextLayout, TheNarrowestLayoutKeepsTheLinesThatFitTheHeight) {
    for (const double height : {ui::infinity, 40.0, 32.0, 10.0}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        auto made = request("Swing");
        // The height applies to both layouts the call returns, though only the width separates
        // them. The separate layout at width 0 is the reference for the narrowest one.
        made.maxHeight = height;
        const auto both = ui::layoutTextNaturalAndNarrowest(made);
        ASSERT_TRUE(both.narrowest.has_value());
        made.maxWidth = 0;
        const auto narrowest = ui::layoutText(made);
        EXPECT_EQ(shownLines(*both.narrowest), shownLines(narrowest));
        EXPECT_EQ(both.narrowest->size, narrowest.size);
        EXPECT_EQ(both.narrowest->truncated, narrowest.truncated);
        // At width 0 each of the five letters has its own line, unless the height allows fewer: 40
        // / 15.7334 is 2.54 and gives two lines, 10 gives none and is raised to one. Infinity
        // takes its own branch because converting it to an integer is undefined.
        EXPECT_EQ(narrowest.lines.size(), std::isinf(height) ? 5u : std::max(1u, static_cast<unsigned>(height / 15.7334)));
    }
}

TEST_F(TextLayout, ParagraphsPastTheLimitJoinTheLastLine) {
    auto made = request("Swing\nGroove\nFeel");
    made.lineLimit = 2;
    // Unbounded, the rest fits on the last line whole.
    auto result = ui::layoutText(made);
    // The newline between the joined paragraphs shows as a space, so the last line stays a single
    // line. Nothing is left out, so the text does not count as truncated although it had more
    // paragraphs than the limit.
    EXPECT_EQ(shownLines(result), (std::vector<std::string>{"Swing", "Groove Feel"}));
    EXPECT_FALSE(result.truncated);

    // Now the joined line "Groove Feel" is too wide, so it is shortened like any other last line.
    // The first paragraph is not affected.
    made.maxWidth = 60;
    result = ui::layoutText(made);
    EXPECT_EQ(shownLines(result), (std::vector<std::string>{"Swing", "Groove \u2026"}));
    EXPECT_TRUE(result.truncated);
}

TEST_F(TextLayout, EmptyTextIsOneLineHighAndZeroWide) {
    // A request without runs and one with a single empty run must behave alike. Both keep the
    // height and baseline of the font, so a label does not jump when its text arrives or is
    // cleared.
    ui::TextLayoutRequest noRuns;
    noRuns.font = ui::Font::system(13);
    for (const auto& made : {noRuns, request("")}) {
        const auto result = ui::layoutText(made);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.lines[0].text, "");
        EXPECT_EQ(result.size, (ui::Size{0, 16}));
        EXPECT_NEAR(result.firstBaseline, 12.5938, tolerance);
    }
}

TEST_F(TextLayout, InvalidUtf8ShowsReplacementCharacters) {
    struct Case {
        std::vector<ui::TextRun> runs;
        std::string shown;
    };
    const std::string replacement = "\uFFFD";
    // Each invalid byte shows as one replacement character. The third case spreads the three bytes
    // of one valid character over two runs; joining the runs first would make it valid, so the
    // three replacements show that each run is checked alone. Lengths are given explicitly because
    // a string built from a plain literal would end at the zero byte.
    const Case cases[] = {
        {{ui::TextRun{std::string("Sw\xff\xfeing", 7)}}, "Sw" + replacement + replacement + "ing"},
        {{ui::TextRun{std::string("Sw\0ing", 6)}}, "Sw" + replacement + "ing"},
        // A sequence cut between two runs is invalid in each.
        {{ui::TextRun{"Sw\xe2\x82"}, ui::TextRun{"\xac" "ing"}}, "Sw" + replacement + replacement + replacement + "ing"},
        {{ui::TextRun{"\xc0"}}, replacement},
    };
    for (const auto& c : cases) {
        ui::TextLayoutRequest made;
        made.font = ui::Font::system(13);
        made.runs = c.runs;
        const auto result = ui::layoutText(made);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.lines[0].text, c.shown);
        // Replacement characters must take up room, so broken input stays visible instead of
        // collapsing to nothing.
        EXPECT_GT(result.size.width, 0);
    }
}

TEST_F(TextLayout, NoWidthOrAnUnusableOneEndsWithoutLooping) {
    struct Case {
        double maxWidth;
        std::optional<int> limit;
        std::size_t lines;
        bool truncated;
    };
    // Zero, negative and undefined widths all act as no width: each line takes one character even
    // though it does not fit, which is what makes the wrapping come to an end. Five letters thus
    // give five lines. Only a limit can cut this short.
    const Case cases[] = {
        {0, std::nullopt, 5, false},          // a character a line
        {0.5, std::nullopt, 5, false},
        {-5, std::nullopt, 5, false},
        {std::nan(""), std::nullopt, 5, false},
        {0, 1, 1, true},                      // the ellipsis alone
        {1e300, std::nullopt, 1, false},      // wider than Pango can hold: unbounded
    };
    for (const auto& c : cases) {
        auto made = request("Swing");
        made.maxWidth = c.maxWidth;
        made.lineLimit = c.limit;
        const auto result = ui::layoutText(made);
        EXPECT_EQ(result.lines.size(), c.lines) << c.maxWidth;
        EXPECT_EQ(result.truncated, c.truncated) << c.maxWidth;
    }
    // The table checks only counts. This repeats the case with a limit of one to see that the line
    // left over holds the ellipsis and no letter beside it.
    auto cut = request("Swing");
    cut.maxWidth = 0;
    cut.lineLimit = 1;
    EXPECT_EQ(ui::layoutText(cut).lines[0].text, "\u2026");
}

TEST_F(TextLayout, AnUnusableFontSizeShowsNothing) {
    // Unlike an empty text, which keeps the height of its font, a text with an unusable size takes
    // no room at all. There is still one line, so code that reads the first line keeps working.
    for (double size : {0.0, -3.0, std::nan(""), ui::infinity}) {
        const auto result = ui::layoutText(request("Swing", ui::Font::system(size)));
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.size, (ui::Size{0, 0})) << size;
    }
}

TEST_F(TextLayout, ShapedLinesAreDrawnWhereTheyWereMeasured) {
    auto made = request("Humanize the groove of the drummer");
    made.maxWidth = 150;
    made.lineLimit = 2;
    made.alignment = ui::TextAlignment::center;
    // The longer text no longer fits in two lines of 150 points, which makes the last line a
    // shortened one. That line is a separate layout, so both kinds of lines are compared below.
    made.runs[0].text += " and the bass";
    // Held to the end of the test, since the loop reads Pango's own lines and not only the
    // measured result.
    std::lock_guard guard(ui::pango::lock());
    const auto shaped = ui::pango::shapeText(made);
    ASSERT_EQ(shaped.lines.size(), shaped.result.lines.size());
    ASSERT_TRUE(shaped.result.truncated);
    for (std::size_t index = 0; index < shaped.lines.size(); ++index) {
        const auto& measured = shaped.result.lines[index];
        PangoRectangle logical;
        // The logical rectangle is in Pango units and relative to the line's start. Scaled to
        // points and added to the drawing origin, its left edge must be the frame's left edge,
        // while the vertical origin is already the baseline.
        pango_layout_line_get_extents(shaped.lines[index].line, nullptr, &logical);
        EXPECT_NEAR(shaped.lines[index].origin.x + logical.x / double(PANGO_SCALE), measured.frame.origin.x, tolerance);
        EXPECT_DOUBLE_EQ(shaped.lines[index].origin.y, measured.baseline);
    }
    // The shortened line is its own layout, so drawing it draws the ellipsis.
    EXPECT_TRUE(pango_layout_is_ellipsized(shaped.lastLine.get()));
}

// The ellipsis takes its own width wherever it stands: the room a shortened line leaves is not
// hidden in it (it showed as a gap after the ellipsis), and the line is as wide as its glyphs.
TEST_F(TextLayout, TheEllipsisIsAsWideAsItIsSetAsText) {
    // Measured before the loop takes the lock, as the ellipsis on its own is the reference for all
    // modes and widths.
    const double ellipsisWidth = ui::layoutText(request("\u2026")).lines[0].frame.size.width;
    using Mode = ui::TruncationMode;
    for (const Mode mode : {Mode::head, Mode::middle, Mode::tail}) {
        for (const double width : {60.0, 80.0, 100.0, 120.0}) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", width " << width);
            auto made = request("Humanize the latest notes");
            made.lineLimit = 1;
            made.truncation = mode;
            made.maxWidth = width;
            // Taken anew for each width and released at the end of the round, so it covers the
            // walk over the line's glyph runs.
            std::lock_guard guard(ui::pango::lock());
            const auto shaped = ui::pango::shapeText(made);
            ASSERT_TRUE(shaped.result.truncated);
            double runs = 0, ellipsis = 0;
            // A shaped line is a list of glyph runs, and Pango flags the one that stands for the
            // ellipsis. Summing the advances gives the line's width independently of the measured
            // frame, and the flagged part on its own shows any spare room hidden in the ellipsis.
            for (GSList* node = shaped.lines[0].line->runs; node; node = node->next) {
                const auto* run = static_cast<const PangoGlyphItem*>(node->data);
                const double runWidth = pango_glyph_string_get_width(run->glyphs) / double(PANGO_SCALE);
                runs += runWidth;
                if (run->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) ellipsis += runWidth;
            }
            EXPECT_NEAR(ellipsis, ellipsisWidth, tolerance);
            EXPECT_NEAR(shaped.result.lines[0].frame.size.width, runs, tolerance);
            // The offered widths are whole numbers, so a line that fits still fits after its width
            // is rounded up.
            EXPECT_LE(shaped.result.size.width, width);
        }
    }
}

// The narrowest layout taken from the natural shaping is exactly what laying out at width 0
// gives, wherever it is given.
TEST_F(TextLayout, TheNarrowestLayoutFromTheNaturalShapingIsTheOneAtWidthZero) {
    struct Case {
        std::string text;
        ui::Font font;
        std::optional<int> limit;
        ui::TextAlignment alignment;
        bool answered; // plain characters in one font need no second shaping
    };
    // Texts marked as answered consist of plain letters, digits and a few signs. The others hold
    // something that may shape or break differently when each character stands alone, such as a
    // space, a combining mark, a colon or the letters "ffi" that a font may join. The limits cover
    // both sides: five lines just hold "Swing", two cut it.
    const Case cases[] = {
        {"42", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, true},
        {"row66", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, true},
        {"Wavy", ui::Font::system(20, ui::FontWeight::bold), std::nullopt, ui::TextAlignment::center, true},
        {"AVAWAY", ui::Font::system(13), std::nullopt, ui::TextAlignment::trailing, true}, // kerned pairs
        {"-12.5dB", ui::Font::system(13, ui::FontWeight::regular, ui::FontDesign::monospaced), std::nullopt,
         ui::TextAlignment::leading, true},
        {"Swing", ui::Font::system(13), 5, ui::TextAlignment::leading, true},
        {"Swing", ui::Font::system(13), 2, ui::TextAlignment::leading, true},        // the limit cuts
        {"row132", ui::Font::system(13), 1, ui::TextAlignment::center, true},
        {"x", ui::Font::system(13), 1, ui::TextAlignment::leading, true},               // one character: nothing to cut
        {"\u05E9\u05DC\u05D5\u05DD", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false}, // right to left
        {"Wavy", ui::Font::system(20, ui::FontWeight::bold), 3, ui::TextAlignment::trailing, true},
        {"-12.5dB", ui::Font::system(13, ui::FontWeight::regular, ui::FontDesign::monospaced), 1, ui::TextAlignment::leading, true},
        {"Low cut", ui::Font::system(13), 1, ui::TextAlignment::leading, false},
        {"Low cut", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false}, // a space
        {"Two\nlines", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false},
        {"e\u0301t\u00e9", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false}, // a combining mark
        {"12:30", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false},
        {"office", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false},
        {"\u266B\u00e9", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false},
        {"tabular 10", ui::Font::system(13).monospacedDigit(), std::nullopt, ui::TextAlignment::leading, false},
        {"Swing", ui::Font::system(0), std::nullopt, ui::TextAlignment::leading, false},
        {"", ui::Font::system(13), std::nullopt, ui::TextAlignment::leading, false},
    };
    using Mode = ui::TruncationMode;
    for (const auto& c : cases) {
        // The mode matters only when the limit cuts lines off, but each text runs with all three
        // so that an unused mode is shown to change nothing.
        for (const Mode mode : {Mode::head, Mode::middle, Mode::tail}) {
            SCOPED_TRACE(testing::Message() << c.text << ", mode " << static_cast<int>(mode));
            auto made = request(c.text, c.font);
            made.lineLimit = c.limit;
            made.truncation = mode;
            made.alignment = c.alignment;
            // A width that the call did use would wrap longer texts and give a different natural
            // layout from the unbounded one below.
            made.maxWidth = 120; // not looked at
            const auto both = ui::layoutTextNaturalAndNarrowest(made);
            made.maxWidth = ui::infinity;
            const auto natural = ui::layoutText(made);
            EXPECT_EQ(both.natural.size, natural.size);
            EXPECT_EQ(shownLines(both.natural), shownLines(natural));
            // The expectation goes one way. A text marked as not answered may still come with a
            // narrowest layout, and then it has to be right, since the checks below run whenever
            // there is one.
            if (c.answered) {
                EXPECT_TRUE(both.narrowest.has_value());
            }
            if (!both.narrowest) continue;
            made.maxWidth = 0;
            const auto narrowest = ui::layoutText(made);
            EXPECT_EQ(both.narrowest->size, narrowest.size);
            EXPECT_EQ(shownLines(*both.narrowest), shownLines(narrowest));
            // The loop indexes both results, so unequal counts must stop the test before it.
            ASSERT_EQ(both.narrowest->lines.size(), narrowest.lines.size());
            for (std::size_t index = 0; index < narrowest.lines.size(); ++index) {
                EXPECT_EQ(both.narrowest->lines[index].frame, narrowest.lines[index].frame) << index;
                EXPECT_EQ(both.narrowest->lines[index].baseline, narrowest.lines[index].baseline) << index;
            }
            EXPECT_EQ(both.narrowest->firstBaseline, narrowest.firstBaseline);
            EXPECT_EQ(both.narrowest->lastBaseline, narrowest.lastBaseline);
            EXPECT_EQ(both.narrowest->truncated, narrowest.truncated);
        }
    }
}

} // namespace

namespace {

// Titles may be a pictograph alone (the control-knobs sign with its emoji selector): the pinned
// fonts draw it, never a box for a missing glyph.
TEST_F(TextLayout, PictographsHaveAGlyph) {
    // The first text ends in the emoji selector and the second does not. Font fallback may treat
    // the two differently, so both are tried.
    for (const std::string text : {"\xF0\x9F\x8E\x9B\xEF\xB8\x8F", "\xF0\x9F\x8E\x9B"}) {
        const auto made = request(text);
        std::lock_guard guard(ui::pango::lock());
        const auto shaped = ui::pango::shapeText(made);
        // Pango counts the characters for which no font had a glyph. Width alone would not tell,
        // because the box drawn in their place is wide as well.
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(shaped.body.get()), 0) << text;
        EXPECT_GT(shaped.result.size.width, 0) << text;
    }
}

} // namespace

namespace {

using ui::testing::expectSameLayout;

// Measuring reuses the process's layouts and shares attributes between texts; each text still
// measures exactly as a layout of its own (the one drawing gets) shapes it, whatever the text
// measured before it left in the layout: a width, an ellipsis, runs in other fonts.
TEST_F(TextLayout, MeasuringShapesEachTextAsALayoutOfItsOwn) {
    // The order of the cases is part of the test, as each one can inherit something from the one
    // before: a plain word follows a shortened text, and proportional digits follow tabular ones.
    // Digits that kept the tabular attribute would measure 33.6836 instead of 24.1523.
    struct Case {
        const char* name;
        std::vector<ui::TextRun> runs;
        ui::Font font;
        double maxWidth;
        std::optional<int> lineLimit;
        ui::TruncationMode truncation;
    };
    using Mode = ui::TruncationMode;
    const ui::Font body = ui::Font::system(13);
    const std::string longText = "Humanize the groove with a little more swing on the off-beats";
    const Case cases[] = {
        {"kerned pairs", {ui::TextRun{"AVAWAY To"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"shortened at its tail", {ui::TextRun{longText}}, body, 120, 1, Mode::tail},
        {"plain after a shortened one", {ui::TextRun{"Swing"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"symbols from the fallback font", {ui::TextRun{"\u266B \u2318 \xF0\x9F\x8E\x9B"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"combining marks", {ui::TextRun{"e\u0301te\u0301 cafe\u0301"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"right to left", {ui::TextRun{"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"right to left, wrapped and shortened", {ui::TextRun{"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"}},
         body, 50, 1, Mode::middle},
        {"a run in its own font", {ui::TextRun{"Tempo "}, ui::TextRun{"120", ui::Font::system(13, ui::FontWeight::bold)}}, body,
         ui::infinity, std::nullopt, Mode::tail},
        {"plain after runs", {ui::TextRun{"Tempo 120"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"tabular digits", {ui::TextRun{"1111"}}, body.monospacedDigit(), ui::infinity, std::nullopt, Mode::tail},
        {"proportional digits after tabular ones", {ui::TextRun{"1111"}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"wrapped on three lines, the head shortened", {ui::TextRun{longText}}, body, 90, 3, Mode::head},
        {"wrapped, no limit", {ui::TextRun{longText}}, body, 90, std::nullopt, Mode::tail},
        {"unbounded after wrapping", {ui::TextRun{longText}}, body, ui::infinity, std::nullopt, Mode::tail},
        {"empty", {ui::TextRun{""}}, body, 40, 1, Mode::tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TextLayoutRequest made;
        made.runs = c.runs;
        made.font = c.font;
        made.maxWidth = c.maxWidth;
        made.lineLimit = c.lineLimit;
        made.truncation = c.truncation;
        // Measured before the lock is taken, and before the reference layout is made, so the call
        // meets the shared layout as the previous case left it.
        const auto measured = ui::layoutText(made);
        std::lock_guard guard(ui::pango::lock());
        expectSameLayout(measured, ui::pango::shapeText(made).result);
    }
}

} // namespace

namespace {

// The layout and the narrowest layout (width 0) of a request, both laid out by a PangoLayout.
struct LaidOut {
    ui::TextLayoutResult natural, narrowest;
};

// Takes the request by value because it changes the width for the second layout. The first layout
// uses the width it was given, so callers leave that unbounded to get the natural one.
LaidOut byLayout(ui::TextLayoutRequest made) {
    // One lock covers both layouts, so the pair is made without another thread's work in between.
    std::lock_guard guard(ui::pango::lock());
    LaidOut laidOut{ui::pango::shapeText(made).result, {}};
    made.maxWidth = 0;
    laidOut.narrowest = ui::pango::shapeText(made).result;
    return laidOut;
}

// Sizes, weights, designs and monospaced digits: each its own font, with its own tables.
std::vector<ui::Font> plainFonts() {
    using W = ui::FontWeight;
    using D = ui::FontDesign;
    // The first entry, the 13-point regular font, is also the one whose answers from pairs the
    // later test collects, so it has to stay in the list.
    return {
        ui::Font::system(13), ui::Font::system(9), ui::Font::system(17.5), ui::Font::system(28, W::bold),
        ui::Font::system(13, W::thin), ui::Font::system(13, W::light), ui::Font::system(13, W::medium),
        ui::Font::system(13, W::semibold), ui::Font::system(13, W::black), ui::Font::system(13, W::regular, D::serif),
        ui::Font::system(13, W::regular, D::rounded), ui::Font::system(13, W::regular, D::monospaced),
        ui::Font::system(11, W::bold, D::monospaced), ui::Font::system(13).monospacedDigit(),
        ui::Font::system(20, W::semibold).monospacedDigit(), ui::Font::headline(), ui::Font::caption2(),
    };
}

std::string describe(const ui::Font& font) {
    // A font may leave its weight open, and that is named as regular here.
    return testing::PrintToString(font.pointSize()) + " points, weight " + std::to_string(static_cast<int>(font.weight.value_or(ui::FontWeight::regular))) +
           ", design " + std::to_string(static_cast<int>(font.design)) + (font.monospacedDigits ? ", tabular" : "");
}

// A text of one run in a font that has all its characters, on one line within its width, is
// measured from one shaping call; it must measure exactly as its layout, to the last Pango unit,
// whatever the font does with kerning, ligatures and contextual forms. Anything else is laid out.
TEST_F(TextLayout, APlainLineMeasuresFromOneShapingExactlyAsItsLayout) {
    // Builds all 95 printable ASCII characters in one text, so that each of them is measured at
    // least once in each font.
    const std::string printable = [] {
        std::string all;
        for (char c = 0x20; c < 0x7f; ++c) all += c;
        return all;
    }();
    const std::vector<std::string> texts = {
        "Swing", "AV", "To", "AVAWAY", "Type", "fi", "office", "ffl", "Wi-Fi", " Swing", "Swing ", "  Low  cut  ", " ",
        "42", "0", "-12.5 dB", "12:30", "1/4", "100%", "#1", "*", "(x)", "a/b", "L&R", "It's", "\"quoted\"", "x=y+z",
        "{a}[b]<c>|\\", "@home", "$5", "~`^_", "->", "...", "Tempo 120", "row66", printable,
    };
    const ui::TextAlignment alignments[] = {ui::TextAlignment::leading, ui::TextAlignment::center, ui::TextAlignment::trailing};
    // Runs on across texts and fonts, so alignments and text sizes vary without multiplying the
    // number of cases. It is raised between its two uses: the fifth text is centred, from a turn
    // of 4, and gets the largest text size, from a turn of 5.
    std::size_t turn = 0;
    for (const auto& font : plainFonts()) {
        for (const auto& text : texts) {
            SCOPED_TRACE("\"" + text + "\" at " + describe(font));
            auto made = request(text, font);
            made.alignment = alignments[turn++ % 3];
            made.typeSize = turn % 5 == 0 ? ui::DynamicTypeSize::xxxLarge : ui::DynamicTypeSize::large;
            // The reference is laid out before the counter is read. Done later, its own layouts
            // could be counted as work of the measuring call.
            const auto expected = byLayout(made);

            const auto laidOut = ui::pango::laidOutTextCount();
            const auto both = ui::layoutTextNaturalAndNarrowest(made);
            expectSameLayout(both.natural, expected.natural);
            // The narrowest layout is optional. Where it is missing there is nothing to compare,
            // and the natural one must match all the same.
            if (both.narrowest) expectSameLayout(*both.narrowest, expected.narrowest);
            // Within its natural width, and within a width of a fraction of a point more.
            const double natural = expected.natural.lines.front().frame.size.width;
            // Results are collected first and compared after the counter check, because the
            // comparison itself makes layouts. The exact natural width is the tightest that must
            // still count as fitting, with no allowance for rounding.
            std::vector<ui::TextLayoutResult> measured;
            for (const double width : {natural, natural + 0.3}) {
                made.maxWidth = width;
                measured.push_back(ui::layoutText(made));
            }
            EXPECT_EQ(ui::pango::laidOutTextCount(), laidOut) << "a plain line was laid out";
            for (std::size_t index = 0; index < measured.size(); ++index) {
                // Restores the width each result was measured with, since the request still holds
                // the last one. A trailing or centred line would otherwise be compared with a
                // layout made for another box.
                made.maxWidth = index == 0 ? natural : natural + 0.3;
                std::lock_guard guard(ui::pango::lock());
                expectSameLayout(measured[index], ui::pango::shapeText(made).result);
            }
        }
    }
}

// A plain line whose character pairs other texts showed is measured without shaping it; it must
// measure exactly as its layout, natural and narrowest, whatever the font kerns, joins or
// substitutes: a character the font may do more with than kern a pair is shaped every time.
TEST_F(TextLayout, APlainLineOfPairsSeenBeforeMeasuresExactlyAsItsLayout) {
    const std::vector<std::string> texts = {
        "AVAWAY To", "Type", "LTA", "Wo.", "r,y.", "F.P.", "fi", "ffl", "office", "Swing", "Swung", "Tempo 120", "row66",
        "host0row12", "0123456789", "-12.5 dB", "+3", "1/4", "12:30", "100%", "3x4", "a->b", "<=>", "i j", "(x)", "[q]",
        "  Low  cut  ", "Wi-Fi", "It's \"quoted\"", "~`^_|\\", "#1 @home $5 &", "...", "kHz", "Hz", "ms", "QQ", "oo",
    };
    // Collects the texts that raised the pair counter, for the plain 13-point font only. Other
    // fonts must measure correctly but need not answer from pairs.
    std::set<std::string> pairedInBody;
    for (const auto& font : plainFonts()) {
        for (const auto& text : texts) {
            SCOPED_TRACE("\"" + text + "\" at " + describe(font));
            // Its pairs, each in another text: the text with its first character again, and without it.
            for (const auto& teacher : {text + text.front(), text.substr(1)}) ui::layoutText(request(teacher, font));
            auto made = request(text, font);
            const auto expected = byLayout(made);
            // Read after the teaching texts and the reference layout, so only the next call can
            // raise it.
            const auto paired = ui::pango::pairedTextCount();
            const auto both = ui::layoutTextNaturalAndNarrowest(made);
            if (font == ui::Font::system(13) && ui::pango::pairedTextCount() > paired) pairedInBody.insert(text);
            expectSameLayout(both.natural, expected.natural);
            if (both.narrowest) expectSameLayout(*both.narrowest, expected.narrowest);
            // Asks once more with a bound equal to the natural width, which the line just fits.
            // This result also has to match a layout made with that same bound.
            made.maxWidth = expected.natural.lines.front().frame.size.width;
            const auto within = ui::layoutText(made);
            std::lock_guard guard(ui::pango::lock());
            expectSameLayout(within, ui::pango::shapeText(made).result);
        }
    }
    // Plain words and numbers of the UI font are answered from their pairs.
    for (const char* text : {"Type", "Swung", "Tempo 120", "row66", "host0row12", "0123456789", "kHz", "  Low  cut  "})
        EXPECT_TRUE(pairedInBody.count(text)) << text << " was shaped again";
}

// Runs, characters outside printable ASCII, breaks and widths the line does not fit in take the
// layout, which still measures what it draws.
TEST_F(TextLayout, TextsOutsideAPlainLineAreLaidOut) {
    struct Case {
        const char* name;
        std::vector<ui::TextRun> runs;
        double maxWidth;
    };
    const ui::Font body = ui::Font::system(13);
    // Each case breaks one condition of a plain line: a character outside printable ASCII, a
    // break, a second run, no text at all, or a width the line does not fit in. Two runs in the
    // same font are enough, even though the same characters in one run would be measured without a
    // layout.
    const Case cases[] = {
        {"right to left", {ui::TextRun{"\u05E9\u05DC\u05D5\u05DD"}}, ui::infinity},
        {"a Latin letter past ASCII", {ui::TextRun{"Gr\u00FC\u00DFe"}}, ui::infinity},
        {"a pictograph", {ui::TextRun{"Go \xF0\x9F\x8E\x9B"}}, ui::infinity},
        {"a symbol of the fallback font", {ui::TextRun{"\u266B"}}, ui::infinity},
        {"a tab", {ui::TextRun{"a\tb"}}, ui::infinity},
        {"a newline", {ui::TextRun{"Two\nlines"}}, ui::infinity},
        {"a carriage return", {ui::TextRun{"Two\rlines"}}, ui::infinity},
        {"a control character", {ui::TextRun{"a\x7f"}}, ui::infinity},
        {"invalid UTF-8", {ui::TextRun{"a\xC3"}}, ui::infinity},
        {"too wide for its width", {ui::TextRun{"Humanize the groove"}}, 50},
        {"a word too wide for its width", {ui::TextRun{"Humanize"}}, 20},
        {"no width", {ui::TextRun{"Swing"}}, 0},
        {"two runs", {ui::TextRun{"Tempo "}, ui::TextRun{"120"}}, ui::infinity},
        {"two runs in two fonts", {ui::TextRun{"Tempo "}, ui::TextRun{"120", ui::Font::system(13, ui::FontWeight::bold)}}, ui::infinity},
        {"empty", {ui::TextRun{""}}, ui::infinity},
        {"no runs", {}, ui::infinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TextLayoutRequest made;
        made.runs = c.runs;
        made.font = body;
        made.maxWidth = c.maxWidth;
        // The counter only shows that something was laid out between the two readings, so it is
        // read right before the call and checked before the reference layout below adds to it.
        const auto laidOut = ui::pango::laidOutTextCount();
        const auto measured = ui::layoutText(made);
        EXPECT_GT(ui::pango::laidOutTextCount(), laidOut);
        std::lock_guard guard(ui::pango::lock());
        expectSameLayout(measured, ui::pango::shapeText(made).result);
    }
    // Just past its natural width, a line does not fit.
    auto made = request("Swing", body);
    // This first call only finds out the natural width. The counter is read after it, so whatever
    // it does has no part in the check.
    const double natural = ui::layoutText(made).lines.front().frame.size.width;
    // One Pango unit is 1/1024 of a point, the smallest step a width can fall short by. Together
    // with the plain-line test, which accepts the exact natural width, this fixes the limit
    // between the two paths to a single unit.
    made.maxWidth = natural - 1.0 / PANGO_SCALE;
    const auto laidOut = ui::pango::laidOutTextCount();
    const auto measured = ui::layoutText(made);
    EXPECT_GT(ui::pango::laidOutTextCount(), laidOut);
    std::lock_guard guard(ui::pango::lock());
    expectSameLayout(measured, ui::pango::shapeText(made).result);
}

} // namespace
