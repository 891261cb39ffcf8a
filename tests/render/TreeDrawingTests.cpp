/*
 * Lays small views out in a host, turns the host into a display list and checks what that list
 * holds. Some tests compare its printed description, which fixes order, nesting and coordinates at
 * once; others reach into single items and compare them with the frames that layout gave the
 * nodes. A few also draw the list and look at pixels. Content smaller than the window is centred
 * in it, and the expected positions follow from that.
 */
#include "render/TreeDrawing.hpp"

#include <gtest/gtest.h>

#include "RenderTesting.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

using namespace render::testing;

// The host takes over the view and lays it out in the window. The text returned begins with a size
// line for that window, which callers must include in what they expect.
std::string dump(ui::View view, ui::Size window) {
    ui::ViewHost host(std::move(view), window);
    const render::ImageCatalog images;
    return render::displayList(host, images).description();
}

TEST(TreeDrawing, EachViewPaintsFromItsFrameWithItsModifiersAroundIt) {
    struct Case {
        const char* name;
        ui::View view;
        // What follows the size line. Two spaces of indent mark each level of nesting, so a
        // wrapper is printed above what it holds.
        const char* dump;
    };
    // Positions come from centring in 40 by 40: a 20 by 10 frame starts at (40 - 20) / 2 = 10 and
    // (40 - 10) / 2 = 15. The inner border of width 2 is stroked half its width inside its box, so
    // 10 12 20 10 becomes 11 13 18 8. In the last case the row is 10 + 13 = 23 wide and starts at
    // 8.5; the hidden view still takes its 10, which puts the image at 18.5 and its centre, about
    // which it flips, at 18.5 + 6.5 = 25.
    const Case cases[] = {
        {"a colour fills its frame", ui::View(ui::Color::rgb(1, 0, 0)).frame(20, 10), "fill rect 10 15 20 10 #FF0000\n"},
        {"background behind, overlay over, both in the padded frame",
         ui::View(ui::Color::rgb(0, 0, 1))
             .frame(10, 10)
             .padding(5)
             .background(ui::Color::rgb(1, 0, 0))
             .overlay(ui::Shape::circle().stroke(ui::Color::white(), 2)),
         "fill rect 10 10 20 20 #FF0000\n"
         "fill rect 15 15 10 10 #0000FF\n"
         "stroke circle 10 10 20 20 #FFFFFF width 2\n"},
        {"clip, opacity and shadow wrap what is inside them, at their own frame",
         ui::View(ui::Color::rgb(0, 1, 0)).frame(10, 10).clipShape(ui::Shape::circle()).padding(5).opacity(0.5).shadow(ui::Color::black(), 2),
         "shadow #000000 radius 2 offset 0 0\n"
         "  opacity 0.5\n"
         "    clip circle 15 15 10 10\n"
         "      fill rect 15 15 10 10 #00FF00\n"},
        {"a border stays inside; a bare shape takes the foreground",
         ui::View(ui::VStack(ui::alignment::hCenter, 0,
                             {ui::Shape::roundedRectangle(3).strokeBorder(ui::Color::white(), 2).frame(20, 10),
                              ui::View(ui::Shape::capsule()).frame(20, 6).foregroundColor(ui::Color::rgb(1, 0, 0))})),
         "stroke roundedRect 11 13 18 8 radius 3 #FFFFFF box 10 12 20 10 width 2\n"
         "fill capsule 10 22 20 6 #FF0000\n"},
        {"a divider is a separator line across its stack",
         ui::View(ui::VStack(ui::alignment::hCenter, 0, {ui::View(ui::Color::rgb(1, 0, 0)).frame(20, 10), ui::Divider()})).frame(30, 11),
         "fill rect 10 14.5 20 10 #FF0000\n"
         "fill rect 5 24.5 30 1 #FFFFFF1F\n"},
        {"hidden keeps its place and draws nothing; a mirror flips about the frame's centre",
         ui::View(ui::HStack(ui::alignment::vCenter, 0,
                             {ui::View(ui::Color::white()).frame(10, 10).hidden(),
                              ui::View(ui::Image::system("hand.raised.fill")).scaleEffect(-1, 1)})),
         "transform scale -1 1 at 25 20\n"
         "  image \"hand.raised.fill\" in 18.5 13.5 13 13 template primary\n"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(dump(testCase.view, {40, 40}), std::string("size 40 40\n") + testCase.dump) << testCase.name;
    }
}

TEST(TreeDrawing, AScrollViewShowsItsContentOnlyInsideItself) {
    // The frame of 20 by 30 runs from y 5 to 35 in the window, while the content of height 100
    // runs on to 105.
    ui::ViewHost host(ui::View(ui::ScrollView(ui::View(ui::Color::rgb(1, 0, 0)).frame(20, 100))).frame(20, 30), {40, 40});
    const render::ImageCatalog images;
    const auto list = render::displayList(host, images);
    EXPECT_EQ(list.description(), "size 40 40\nclip rect 10 5 20 30\n  fill rect 10 5 20 100 #FF0000\n");
    const auto bitmap = draw(list);
    EXPECT_TRUE(near(bitmap.pixel(15, 20), red));
    // Row 37 is within the content but past the end of the clip at 35.
    EXPECT_TRUE(near(bitmap.pixel(15, 37), clear));
}

TEST(TreeDrawing, TextIsDrawnAsLayoutMeasuredIt) {
    ui::ViewHost host(ui::View(ui::Text("Kick Snare Hat")).font(ui::Font::system(13)).frame(60, 40), {100, 60});
    const render::ImageCatalog images;
    const auto list = render::displayList(host, images);
    ASSERT_EQ(list.items.size(), 1u);
    const auto& text = std::get<render::TextItem>(list.items.front().value);
    const auto node = ui::testing::findByText(host, "Kick Snare Hat");
    ASSERT_TRUE(node);
    // Origin and size are compared without tolerance, so text measured again for drawing with even
    // a slightly different result would fail here.
    EXPECT_EQ(text.origin, node->contentFrame().origin);
    EXPECT_EQ(text.layout.size, node->contentFrame().size);
    EXPECT_GT(text.layout.lines.size(), 1u); // wrapped in the frame's width
    const auto bitmap = draw(list, 2);
    const auto ink = bitmap.inkBounds(0.3);
    ASSERT_TRUE(ink);
    // The frame is in points and the ink in pixels at 2x, hence the doubling. One pixel of
    // overhang is allowed sideways, none up or down.
    EXPECT_GE(ink->x, node->contentFrame().origin.x * 2 - 1);
    EXPECT_LE(ink->x + ink->width, (node->contentFrame().origin.x + node->contentFrame().size.width) * 2 + 1);
    EXPECT_GE(ink->y, node->contentFrame().origin.y * 2);
    EXPECT_LE(ink->y + ink->height, (node->contentFrame().origin.y + node->contentFrame().size.height) * 2);
}

TEST(TreeDrawing, ATextOfferedLessHeightIsDrawnWithTheLinesThatFit) {
    // Three lines in 60 points wide; the frame holds two.
    const ui::Text text("Kick Snare Hat Clap");
    ui::ViewHost host(ui::View(text).font(ui::Font::system(13)).frame(60, 34), {100, 60});
    const render::ImageCatalog images;
    const auto list = render::displayList(host, images);
    ASSERT_EQ(list.items.size(), 1u);
    const auto& drawn = std::get<render::TextItem>(list.items.front().value);
    const auto node = ui::testing::findByText(host, "Kick Snare Hat Clap");
    ASSERT_TRUE(node);
    // The node reports the size of the shortened layout, not that of the full text, so layout and
    // drawing agree on where the text was cut.
    EXPECT_EQ(drawn.layout.size, node->contentFrame().size);
    EXPECT_EQ(drawn.layout.lines.size(), 2u);
    EXPECT_TRUE(drawn.layout.truncated);
    EXPECT_LE(node->contentFrame().size.height, 34);
}

TEST(TreeDrawing, ATextFieldIsABoxWithItsTextOrElseItsPrompt) {
    // The colour tells text from prompt: the prompt has the same white with an alpha of 0x59,
    // which is 89 of 255 or about 35 percent.
    const struct {
        const char* name;
        std::string text;
        std::string prompt;
        const char* shown; // none: nothing written in the box
        const char* colour;
    } cases[] = {
        {"its text", "12.5", "Swing", "12.5", "#FFFFFF"},
        {"its prompt while empty", "", "Swing", "Swing", "#FFFFFF59"},
        {"an empty box", "", "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(ui::View(ui::TextField(c.prompt, ui::Binding<std::string>::constant(c.text)))
                              .frame(60)
                              .foregroundColor(ui::Color::white()),
                          {100, 40});
        const render::ImageCatalog images;
        const auto list = render::displayList(host, images);
        const auto field = ui::testing::findByType<ui::TextField>(host)->contentFrame();
        // The fill of the box and its outline are there in each case; the writing, if there is
        // any, adds a third item.
        ASSERT_GE(list.items.size(), 2u) << c.name;
        const std::string description = list.description();
        // A field 60 wide in a window of 100 starts at (100 - 60) / 2 = 20.
        EXPECT_NE(description.find("fill roundedRect 20"), std::string::npos) << c.name << "\n" << description;
        EXPECT_NE(description.find("#1C1D21"), std::string::npos) << c.name;
        EXPECT_NE(description.find("stroke roundedRect"), std::string::npos) << c.name;
        // This has to come before the searches below, which cannot take a null string. It also
        // pins the empty box to its two items.
        if (!c.shown) {
            EXPECT_EQ(list.items.size(), 2u) << c.name;
            continue;
        }
        ASSERT_EQ(list.items.size(), 3u) << c.name;
        // The writing is not a direct item of the list but the only member of a group, so it is
        // reached in two steps.
        const auto& clip = std::get<render::Group>(list.items.back().value);
        ASSERT_EQ(clip.items.size(), 1u) << c.name;
        const auto& text = std::get<render::TextItem>(clip.items.front().value);
        // The text starts three points in from the left edge of the field and level with its top.
        EXPECT_EQ(text.origin, (ui::Point{field.origin.x + 3, field.origin.y})) << c.name;
        EXPECT_EQ(text.layout.lines.size(), 1u) << c.name;
        EXPECT_NE(description.find(c.shown), std::string::npos) << c.name;
        EXPECT_NE(description.find(c.colour), std::string::npos) << c.name;
    }
}

TEST(TreeDrawing, ASliderIsATrackTintedUpToItsValueUnderAThumb) {
    const struct {
        double value;
        // The share of the track that is tinted. Values outside the range of 0 to 100 are held at
        // its ends: 150 gives 1 and -10 gives 0.
        double tintedFraction;
    } cases[] = {{0, 0}, {25, 0.25}, {100, 1}, {150, 1}, {-10, 0}};
    for (const auto& c : cases) {
        ui::ViewHost host(ui::View(ui::Slider(ui::Binding<double>::constant(c.value), {0, 100})).frame(120),
                          {200, 40});
        const render::ImageCatalog images;
        const auto list = render::displayList(host, images);
        ASSERT_EQ(list.items.size(), 3u) << c.value << "\n" << list.description();
        // Items are found by their painting order: the track, then the tint over it, then the
        // thumb on top.
        const auto& track = std::get<render::FillItem>(list.items[0].value).outline.bounds();
        const auto& tinted = std::get<render::FillItem>(list.items[1].value).outline.bounds();
        const auto& thumb = std::get<render::FillItem>(list.items[2].value).outline.bounds();
        EXPECT_NEAR(tinted.size.width, track.size.width * c.tintedFraction, 1e-9) << c.value;
        // The centre of the thumb sits where the tint ends. On a track 120 wide, a value of 25
        // would tint 30 and centre the thumb 30 from the start.
        EXPECT_NEAR(thumb.origin.x + thumb.size.width / 2, track.origin.x + tinted.size.width, 1e-9) << c.value;
    }
}

TEST(TreeDrawing, ASegmentedPickerRaisesOnlyTheSelectedSegment) {
    auto rows = ui::ForEachIndex(3, [](std::size_t index) {
        // The index is cast so that the tag has the same type, int, as the value in the binding.
        return ui::View(ui::Text(std::to_string(index))).tag(ui::AnyEquatable(static_cast<int>(index)));
    });
    ui::ViewHost host(ui::View(ui::Picker(ui::Binding<int>::constant(2), ui::View(rows), ui::View()))
                          .pickerStyle(ui::PickerStyle::segmented),
                      {200, 40});
    const render::ImageCatalog images;
    const auto list = render::displayList(host, images);
    const auto picker = ui::testing::findByType<ui::Picker>(host)->contentFrame();
    const auto& raised = std::get<render::FillItem>(list.items.at(1).value).outline.bounds();
    // Tag 2 is the last of three equal segments, so it begins at two thirds of the width, and the
    // raised shape is inset by one point. In a picker 120 wide that is 80 + 1 = 81 from the left
    // edge.
    EXPECT_NEAR(raised.origin.x, picker.origin.x + picker.size.width * 2 / 3 + 1, 1e-9) << list.description();
    // The box, the raised segment and the three titles.
    EXPECT_EQ(list.items.size(), 5u) << list.description();
}

TEST(TreeDrawing, CanvasesDrawWhereTheyStand) {
    const ui::Canvas canvas([](ui::GraphicsContext& context, ui::Size size) {
        ui::Path bar;
        // The canvas draws from its own origin and is told its size; half of the width of 20 puts
        // the right edge of the bar at 10.
        bar.addRect({{0, 0}, {size.width / 2, size.height}});
        context.fill(bar, ui::Color::rgb(1, 0, 0));
    });
    ui::ViewHost host(ui::View(canvas).frame(20, 10), {40, 40});
    const render::ImageCatalog images;
    // The path keeps its local numbers and the transform alone moves it into place, to (40 - 20) /
    // 2 = 10 and (40 - 10) / 2 = 15.
    EXPECT_EQ(render::displayList(host, images).description(),
              "size 40 40\ntransform offset 10 15\n  fill path M 0 0 L 10 0 L 10 10 L 0 10 Z #FF0000 box 0 0 20 10\n");
}

} // namespace

namespace {

TEST(TreeDrawing, ANavigationStackDrawsItsBarItemsAsButtonsAboveItsContent) {
    // The content is 20 high, which leaves 44 of the 64 for the bar. The separator takes the bar's
    // last point, 53 to 54. The button adds 6 at each side and 3 above and below its 20 by 10
    // label, making 32 by 16; it ends at 104, 6 short of the stack's right edge, and its middle,
    // 32, is that of the bar.
    auto content = ui::View(ui::Color::rgb(1, 0, 0))
                       .frame(100, 20)
                       .toolbar({ui::ToolbarItem{ui::ToolbarPlacement::confirmationAction,
                                                 ui::Button([] {}, ui::View(ui::Color::rgb(0, 0, 1)).frame(20, 10))}});
    // The stack is 100 by 64 in the middle of a 120 by 84 window: the bar from y 10 to 54.
    EXPECT_EQ(dump(ui::NavigationStack(content), {120, 84}),
              "size 120 84\n"
              "fill rect 10 54 100 20 #FF0000\n"
              "fill rect 10 53 100 1 #FFFFFF1F\n"
              "fill roundedRect 72 24 32 16 radius 5 #FFFFFF24\n"
              "fill rect 78 27 20 10 #0000FF\n");
    // Without items the content alone, and no bar.
    EXPECT_EQ(dump(ui::NavigationStack(ui::View(ui::Color::rgb(1, 0, 0)).frame(100, 20)), {120, 84}),
              "size 120 84\nfill rect 10 32 100 20 #FF0000\n");
}

} // namespace
