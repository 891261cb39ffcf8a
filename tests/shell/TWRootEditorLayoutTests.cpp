#include "shell/TWRootEditorLayout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/layout/TWSizeClassReader.hpp"
#include "performer/TWComplexityIntensitySliderGroup.hpp"
#include "shell/TWCharacterPickerAndRegenerateButtonView.hpp"
#include "shell/ShellLayoutTesting.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;
using shell_layout_test::fixedPart;
using shell_layout_test::frameText;
using shell_layout_test::text;
namespace t = ui::testing;

// Stand-ins: a 200x22 page picker, a 128x150 header group, a 180x90 control with a 90x20 headline,
// and a page area whose page is 150 high and as wide as offered.
struct RootParts {
    bool headline = true;
    std::vector<std::string>* built = nullptr;

    TWRootEditorLayout layout() const {
        const auto logged = [log = built](const std::string& id, std::function<ui::View()> make) {
            return [log, id, make] {
                if (log) log->push_back(id);
                return make();
            };
        };
        const auto model = TWEditorAreaSegmentedControlViewModel::make({main, details});
        const auto page = [] { return ui::View(ui::Color::blue().frame(std::nullopt, 150).accessibilityIdentifier("page")); };
        return TWRootEditorLayout(logged("picker", fixedPart("picker", 200, 22)), logged("header", fixedPart("header", 128, 150)),
                                  logged("sliders", fixedPart("sliders", 180, 90)),
                                  logged("headline", headline ? fixedPart("headline", 90, 20) : [] { return ui::View(); }),
                                  logged("editor", [model, page] {
                                      return ui::View(TWEditorAreaView(model, page, nullptr, nullptr, nullptr, nullptr, nullptr));
                                  }));
    }
};

ui::View hosted(const ui::View& layout) { return TWSizeClassReader{layout}; }

struct Frames {
    std::string picker, header, sliders, headline, page;
};

Frames framesOf(const ui::ViewHost& host) {
    return {frameText(host, "picker"), frameText(host, "header"), frameText(host, "sliders"), frameText(host, "headline"),
            frameText(host, "page")};
}

void expectFrames(const Frames& actual, const Frames& expected, const std::string& label) {
    EXPECT_EQ(actual.picker, expected.picker) << label;
    EXPECT_EQ(actual.header, expected.header) << label;
    EXPECT_EQ(actual.sliders, expected.sliders) << label;
    EXPECT_EQ(actual.headline, expected.headline) << label;
    EXPECT_EQ(actual.page, expected.page) << label;
}

TEST(TWRootEditorLayout, PlacesItsFiveViewsByTheHorizontalSizeClass) {
    const struct {
        double width;
        bool sideBySide;
        Frames frames;
    } cases[] = {
        // Stacked, scrolling: header row 134 high with 12 above and below, the header group's top on
        // the control's top under the headline; the page picker; the page area at most 460 wide
        // with 8 on each side, at least 212 high.
        {322, false, {"61,158 200x22", "7,14 128x150", "135,14 180x90", "180,-1 90x20", "8,211 306x150"}},
        {445, false, {"122.5,158 200x22", "68.5,14 128x150", "196.5,14 180x90", "241.5,-1 90x20", "8,211 429x150"}},
        {786, false, {"293,158 200x22", "239,14 128x150", "367,14 180x90", "412,-1 90x20", "163,211 460x150"}},
        // Side by side: the page picker centred over the page area; the header block left of it;
        // at large the row takes the height there is, at xlarge at most 278, and the page area is
        // at most 460, then at most 720 wide.
        {787, true, {"464.5,0 200x22", "21,128 128x150", "158,158 180x90", "203,143 90x20", "354,64 421x150"}},
        {1015, true, {"578.5,0 200x22", "115.5,128 128x150", "252.5,158 180x90", "297.5,143 90x20", "448.5,64 460x150"}},
        {1016, true, {"579,0 200x22", "21,78 128x150", "158,108 180x90", "203,93 90x20", "354,22 650x150"}},
        {1400, true, {"771,0 200x22", "178,78 128x150", "315,108 180x90", "360,93 90x20", "511,22 720x150"}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(hosted(RootParts{}.layout()), {c.width, 400});
        const auto label = std::to_string(c.width);
        EXPECT_EQ(t::findByType<ui::ScrollView>(host) == nullptr, c.sideBySide) << label;
        expectFrames(framesOf(host), c.frames, label);
    }
}

TEST(TWRootEditorLayout, InTheSideBySideArrangementThePagePickerIsCentredOverThePageArea) {
    for (const double width : {787.0, 900.0, 1016.0, 1200.0}) {
        ui::ViewHost host(hosted(RootParts{}.layout()), {width, 400});
        const auto picker = t::findByIdentifier(host, "picker")->frame();
        const auto page = t::findByIdentifier(host, "page")->frame();
        EXPECT_EQ(picker.origin.x + picker.size.width / 2, page.origin.x + page.size.width / 2) << width;
        EXPECT_NE(picker.origin.x + picker.size.width / 2, width / 2) << width;
    }
}

TEST(TWRootEditorLayout, AnEmptyHeadlineTakesNoRoom) {
    const struct {
        double width;
        std::string header, sliders;
    } cases[] = {
        // Side by side: the header row as with a headline.
        {1016, "21,78 128x150", "158,108 180x90"},
        // Stacked: the header group's top still on the control's top, now at the top of the row.
        {786, "239,4 128x150", "367,4 180x90"},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(hosted(RootParts{.headline = false}.layout()), {c.width, 400});
        EXPECT_EQ(frameText(host, "header"), c.header) << c.width;
        EXPECT_EQ(frameText(host, "sliders"), c.sliders) << c.width;
    }
}

// The header as the editor builds it: the header group of a 114x94 player picker (100 high with
// its top padding) over a 85x22 regenerate button, and the pair of header sliders, each 80 wide and
// growing from 75 without end.
TWRootEditorLayout headerOfSliders(bool headline) {
    const auto slider = [](const char* id) {
        return ui::View(ui::Color::red().frame(ui::FlexibleFrame{.minHeight = 75, .maxHeight = ui::infinity}).frame(80, std::nullopt))
            .accessibilityIdentifier(id);
    };
    const auto model = TWEditorAreaSegmentedControlViewModel::make({main, details});
    const auto page = [] { return ui::View(ui::Color::blue().frame(std::nullopt, 150)); };
    return TWRootEditorLayout(
        fixedPart("picker", 200, 22),
        [] {
            return ui::View(TWCharacterPickerAndRegenerateButtonView(ui::Color::blue().frame(114, 94).accessibilityIdentifier("player"),
                                                                     ui::Color::blue().frame(85, 22).accessibilityIdentifier("regenerate")));
        },
        [slider] { return ui::View(TWComplexityIntensitySliderGroup(slider("complexity"), slider("intensity"), false)); },
        headline ? fixedPart("headline", 90, 20) : TWRootEditorLayout::Builder([] { return ui::View(); }),
        [model, page] { return ui::View(TWEditorAreaView(model, page, nullptr, nullptr, nullptr, nullptr, nullptr)); });
}

TEST(TWRootEditorLayout, TheHeaderSlidersAndTheRegenerateButtonFillTheHeaderRowsHeight) {
    const struct {
        double width;
        bool headline;
        std::string player, regenerate, complexity, intensity;
    } cases[] = {
        // Stacked: the row is 134 high below 12; the sliders take all of it and the regenerate
        // button ends where they do.
        {322, false, "22,12 114x100", "36.5,124 85x22", "143,12 80x134", "227,12 80x134"},
        {445, false, "83.5,12 114x100", "98,124 85x22", "204.5,12 80x134", "288.5,12 80x134"},
        {786, false, "254,12 114x100", "268.5,124 85x22", "375,12 80x134", "459,12 80x134"},
        // The headline stands on the header group's top and takes its height from the sliders.
        {786, true, "254,22 114x100", "268.5,134 85x22", "375,22 80x114", "459,22 80x114"},
        // Side by side: the header block at most 278 high, less 24 above and below.
        {787, false, "28,88 114x100", "42.5,296 85x22", "158,88 80x230", "242,88 80x230"},
        {1016, false, "28,38 114x100", "42.5,246 85x22", "158,38 80x230", "242,38 80x230"},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(hosted(headerOfSliders(c.headline)), {c.width, 400});
        const auto label = std::to_string(c.width) + (c.headline ? " with a headline" : "");
        EXPECT_EQ(frameText(host, "player"), c.player) << label;
        EXPECT_EQ(frameText(host, "regenerate"), c.regenerate) << label;
        EXPECT_EQ(frameText(host, "complexity"), c.complexity) << label;
        EXPECT_EQ(frameText(host, "intensity"), c.intensity) << label;
    }
}

// The layout's own choices ignore the vertical class: arrangement, page picker and page area stay.
// (The header block's padding container tightens its spacers below regular, as it does anywhere.)
TEST(TWRootEditorLayout, TheVerticalSizeClassChoosesNothing) {
    for (const double width : {445.0, 787.0, 1016.0}) {
        ui::ViewHost regular(hosted(RootParts{}.layout()), {width, 400});
        const auto expected = framesOf(regular);
        for (const auto vertical : {TWVerticalSizeClass::minimal, TWVerticalSizeClass::compact}) {
            ui::ViewHost host(hosted(ui::View(RootParts{}.layout()).environment<TWVerticalSizeClassKey>(vertical)), {width, 400});
            const auto label = std::to_string(width) + " " + vertical.description();
            EXPECT_EQ(t::findByType<ui::ScrollView>(host) == nullptr, t::findByType<ui::ScrollView>(regular) == nullptr) << label;
            const auto frames = framesOf(host);
            EXPECT_EQ(frames.picker, expected.picker) << label;
            EXPECT_EQ(frames.page, expected.page) << label;
        }
    }
}

TEST(TWRootEditorLayout, BuildsEachViewOnceInOrderAndKeepsThemAcrossAChangeOfArrangement) {
    std::vector<std::string> built;
    const auto layout = RootParts{.built = &built}.layout();
    const std::vector<std::string> order{"picker", "header", "sliders", "headline", "editor"};
    EXPECT_EQ(built, order);
    ui::ViewHost host(hosted(layout), {1016, 400});
    host.setWindowSize({786, 400});
    host.update();
    EXPECT_TRUE(t::findByType<ui::ScrollView>(host));
    EXPECT_TRUE(t::findByIdentifier(host, "page"));
    EXPECT_EQ(built, order);
}

} // namespace
