/*
 * Checks two icon toggles: one draws a glyph from the library's bundle, stretched to its square,
 * the other a symbol of fixed size centred in it. Both show a state held by a view model and send
 * clicks to a controller, so data comes in by one path and requests leave by another. The
 * recording controller changes no state, which lets the tests see the two paths apart. They read
 * tints, frames and effects from the display list, and also cover names that cannot be found,
 * spoken labels, identifiers and the hover area.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonsTesting.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWGlyphToggleStyles.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/style/TWColorAsset.hpp"
#include "ui/HitTesting.hpp"
#include "controls/style/TWColors.hpp"
#include "render/ImageTable.hpp"
#include "texts/TWFrameworkBundle.hpp"
#include "vistaform/PointerModifiers.hpp"

namespace {

using namespace ZRTonewrightUI;
using namespace buttons_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// The library's bundle images as the drawing layer finds them.
const render::ImageCatalog& bundleImages() {
    // A function-local static: the lambda runs once, on the first call, and the tests share the
    // result. The returned reference stays valid until the program ends.
    static const render::ImageCatalog catalog = [] {
        render::ImageCatalog made;
        // The images are filed under the bundle's name, so a view finds them when it asks for that
        // same bundle.
        made.addBundle(std::string(colorAssetBundle), render::ImageTable::load(frameworkBundle().resourcePath()));
        return made;
    }();
    return catalog;
}

// A bundle image we ship stands in for a kit-piece glyph.
const TWVariationGlyphDescription kGlyph{"waveform.shape.sine", "Kick"};
// The last field asks for the symbol to be mirrored left to right.
const TWGlyphSymbolToggleViewModel::Symbol kLeftHand{"hand.raised.fill", "Left Hand", true};

// Members are built in the order declared, so controller gets its default value after viewModel
// and before host. The view in host therefore receives a real controller although the initialiser
// list does not mention it; moving controller below host would break that.
struct GlyphToggle {
    explicit GlyphToggle(bool state, TWVariationGlyphDescription glyph = kGlyph)
        : viewModel(TWGlyphToggleViewModel::make(std::move(glyph), state)),
          host(ui::View(TWGlyphToggleView{viewModel, controller}), {100, 100}) {}

    std::shared_ptr<TWGlyphToggleViewModel> viewModel;
    std::shared_ptr<RecordingToggleController> controller = std::make_shared<RecordingToggleController>();
    ui::ViewHost host;
};

// Keeps the same member order as GlyphToggle for the same reason. The identifier is put on from
// outside the view, as a user of the view would do it.
struct SymbolToggle {
    explicit SymbolToggle(bool state, TWGlyphSymbolToggleViewModel::Symbol symbol = kLeftHand)
        : viewModel(TWGlyphSymbolToggleViewModel::make(std::move(symbol), state)),
          host(ui::View(TWGlyphSymbolToggleView{viewModel, controller}).accessibilityIdentifier("leftHandIcon"), {100, 100}) {}

    std::shared_ptr<TWGlyphSymbolToggleViewModel> viewModel;
    std::shared_ptr<RecordingToggleController> controller = std::make_shared<RecordingToggleController>();
    ui::ViewHost host;
};

// Finds the toggle by its node type, so it serves both views; callers compare its frame with what
// is drawn inside.
ui::NodePtr toggleOf(const ui::ViewHost& host) { return t::find(host.root(), [](const ui::Node& node) { return node.as<ui::Toggle>() != nullptr; }); }

TEST(TWGlyphToggleView, AKitPieceGlyphFillsTheThirtyTwoPointSquareInTheColourOfItsState) {
    const struct {
        bool state;
        ui::Color tint;
    } cases[] = {{true, TWColors::yellow()}, {false, TWColors::off()}};
    for (const auto& c : cases) {
        GlyphToggle f(c.state);
        const auto toggle = toggleOf(f.host);
        ASSERT_TRUE(toggle);
        EXPECT_EQ(toggle->frame().size, (ui::Size{32, 32}));
        // The glyph lives in the bundle, so the catalogue has to be passed; the default one holds
        // no bundle added by these tests.
        const auto drawn = drawing(f.host, bundleImages());
        ASSERT_EQ(drawn.images.size(), 1u);
        EXPECT_EQ(drawn.images[0].frame, toggle->frame()) << "stretched to the square";
        EXPECT_TRUE(drawn.images[0].isTemplate);
        // As a template image the glyph supplies the shape and the tint supplies the colour, so
        // the state shows in the tint alone.
        EXPECT_EQ(drawn.images[0].tint, c.tint) << c.state;
        EXPECT_TRUE(drawn.texts.empty()) << "the title is spoken, not shown";
    }
}

TEST(TWGlyphToggleView, AHostNamedGlyphIsFoundOnlyInTheBundlesTable) {
    // The first two spell a path to a glyph that does exist under its plain name. A name is a key
    // into the table and not a path, so they find nothing.
    const char* names[] = {"../images/waveform.shape.sine.svg", "images/waveform.shape.sine", "Icon_e_unknown", ""};
    for (const char* name : names) {
        GlyphToggle f(true, {name, "Snare"});
        const auto drawn = drawing(f.host, bundleImages());
        EXPECT_TRUE(drawn.images.empty()) << name;
        // The square keeps its size without an image, so the layout around it does not shift and
        // there is still something to click.
        EXPECT_EQ(toggleOf(f.host)->frame().size, (ui::Size{32, 32})) << name;
        ASSERT_TRUE(t::click(f.host, t::centre(toggleOf(f.host)))) << name;
        EXPECT_EQ(f.controller->requests, Requests{"toggle"}) << "still a working button: " << name;
    }
}

TEST(TWGlyphToggleView, AClickIsOneToggleRequestAndTheStateFollowsOnlyTheViewModel) {
    GlyphToggle f(false);
    ASSERT_TRUE(t::click(f.host, t::centre(toggleOf(f.host))));
    EXPECT_EQ(f.controller->requests, Requests{"toggle"});
    // The controller has recorded the request but changed nothing, so the tint is still that of
    // off.
    EXPECT_EQ(drawing(f.host, bundleImages()).images.at(0).tint, TWColors::off());
    // The state changes through the view model, and the host is updated before the next drawing is
    // read.
    f.viewModel->state.set(true);
    f.host.update();
    EXPECT_EQ(drawing(f.host, bundleImages()).images.at(0).tint, TWColors::yellow());
    const auto element = t::accessibilityElement(f.host, toggleOf(f.host));
    ASSERT_TRUE(element);
    // Activation through the accessibility element takes the same route as a click and adds a
    // second toggle request to the one from the pointer.
    ASSERT_TRUE(ui::activate(f.host, *element));
    EXPECT_EQ(f.controller->requests, (Requests{"toggle", "toggle"}));
}

TEST(TWGlyphToggleView, IsIdentifiedByItsIconAndSpokenByItsGlyphsName) {
    GlyphToggle f(true);
    // No identifier was given here: the view uses the glyph's icon name for it, and the glyph's
    // title for the spoken label below.
    const auto identified = t::findByIdentifier(f.host, "waveform.shape.sine");
    ASSERT_TRUE(identified);
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(identified);
    ASSERT_TRUE(identifier);
    EXPECT_FALSE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);
    const auto element = t::accessibilityElement(f.host, toggleOf(f.host));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->role, ui::AccessibilityRole::toggle);
    EXPECT_EQ(element->properties.label, "Kick");
    EXPECT_EQ(element->properties.value, "on");
    EXPECT_EQ(element->properties.identifier, "waveform.shape.sine");
    EXPECT_FALSE(t::modifier<vf::HoverEffectModifier>(t::find(f.host.root(), [](const ui::Node& n) { return n.as<ui::Button>() != nullptr; })))
        << "a kit-piece glyph shows no hover highlight";
}

TEST(TWGlyphToggleView, TakesTheSizeItIsGiven) {
    auto viewModel = TWGlyphToggleViewModel::make(kGlyph, true);
    // Width and height differ on purpose, so a view that swapped them or forced a square would
    // fail.
    ui::ViewHost host(ui::View(TWGlyphToggleView{viewModel, std::make_shared<RecordingToggleController>(), {20, 24}}), {100, 100});
    EXPECT_EQ(toggleOf(host)->frame().size, (ui::Size{20, 24}));
    EXPECT_EQ(drawing(host, bundleImages()).images.at(0).frame.size, (ui::Size{20, 24}));
}

TEST(TWGlyphSymbolToggleView, DrawsTheSymbolAtTwentyFourPointsCentredInItsSquare) {
    const struct {
        bool state;
        ui::Color tint;
    } cases[] = {{true, TWColors::yellow()}, {false, TWColors::off()}};
    for (const auto& c : cases) {
        SymbolToggle f(c.state);
        const auto toggle = toggleOf(f.host);
        EXPECT_EQ(toggle->frame().size, (ui::Size{32, 32}));
        // No bundle catalogue is passed, as the symbol is found without one.
        const auto drawn = drawing(f.host);
        ASSERT_EQ(drawn.images.size(), 1u);
        const auto& image = drawn.images[0];
        EXPECT_EQ(image.frame.size, (ui::Size{24, 24}));
        // The space left over is split evenly: (32 - 24) / 2 = 4 points on the left and at the
        // top.
        EXPECT_EQ(image.frame.origin.x - toggle->frame().origin.x, 4);
        EXPECT_EQ(image.frame.origin.y - toggle->frame().origin.y, 4);
        EXPECT_EQ(image.tint, c.tint) << c.state;
    }
}

TEST(TWGlyphSymbolToggleView, ASymbolNameTheSetLacksDrawsNothingAndStillToggles) {
    // Two path-like spellings around a real symbol name and one unknown name. The plain name draws
    // an image with the same default catalogue, so an empty result here comes from the name.
    const char* names[] = {"hand.raised.fill/../lock", "../symbols/hand.raised.fill.svg", "hand.wave.unknown"};
    for (const char* name : names) {
        SymbolToggle f(true, {name, "Left Hand", false});
        EXPECT_TRUE(drawing(f.host).images.empty()) << name;
        ASSERT_TRUE(t::click(f.host, t::centre(toggleOf(f.host)))) << name;
        EXPECT_EQ(f.controller->requests, Requests{"toggle"}) << name;
    }
}

TEST(TWGlyphSymbolToggleView, AMirroredSymbolIsMirroredLeftToRightOnly) {
    const struct {
        bool flip;
        std::size_t transforms;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SymbolToggle f(true, {"hand.raised.fill", "Right Hand", c.flip});
        const auto drawn = drawing(f.host);
        // A drawing can hold other kinds of effect, so the transforms are picked out before they
        // are counted.
        std::vector<render::Transform> transforms;
        for (const auto& effect : drawn.effects) {
            if (const auto* transform = std::get_if<render::TransformEffect>(&effect)) transforms.push_back(transform->transform);
        }
        ASSERT_EQ(transforms.size(), c.transforms) << c.flip;
        if (c.flip) {
            EXPECT_EQ(transforms[0].kind, render::Transform::Kind::scale);
            // x scaled by -1 with y left at 1 swaps left and right and keeps the symbol upright.
            EXPECT_EQ(transforms[0].x, -1);
            EXPECT_EQ(transforms[0].y, 1);
        }
    }
}

TEST(TWGlyphSymbolToggleView, HighlightsOnHoverEightPointsBeyondTheButton) {
    SymbolToggle f(false);
    // The hover effect sits on the button inside the toggle: the button is 24 points wide, the
    // toggle 32, and the offsets below are measured from the button.
    const auto button = t::find(f.host.root(), [](const ui::Node& n) { return n.as<ui::Button>() != nullptr; });
    ASSERT_TRUE(button);
    const auto* hover = t::modifier<vf::HoverEffectModifier>(button);
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->effect, vf::InternalHoverEffect::highlight);
    // A negative inset grows the shape, here by 8 points on each side.
    EXPECT_EQ(hover->contentShape, ui::RoundedRectangle(2, ui::RoundedCornerStyle::continuous).inset(-8));
    // The area reaches 8 points past the button (the 24-point symbol) on each side, and no further.
    const auto frame = button->frame();
    EXPECT_EQ(frame.size, (ui::Size{24, 24}));
    // With a reach of 8, points 6 or 7 outside the button are in and points 10 outside are out.
    // The other coordinate, 16 into a 24-point side, stays within the button, so one edge is tried
    // at a time.
    const struct {
        ui::Point point;
        bool inside;
    } points[] = {{{frame.origin.x - 6, frame.origin.y + 16}, true},
                  {{frame.origin.x + frame.size.width + 6, frame.origin.y + 16}, true},
                  {{frame.origin.x + 16, frame.origin.y - 7}, true},
                  {{frame.origin.x - 10, frame.origin.y + 16}, false},
                  {{frame.origin.x + 16, frame.origin.y + frame.size.height + 10}, false}};
    for (const auto& p : points) {
        // The chain lists the nodes hit at the point, so the button is in it exactly when the
        // enlarged area takes the pointer.
        const auto chain = ui::hitChain(f.host, p.point);
        EXPECT_EQ(std::find(chain.begin(), chain.end(), button) != chain.end(), p.inside) << p.point.x << ", " << p.point.y;
        // The pointer there lights the rounded area behind the symbol, or leaves it dark.
        t::moveMouse(f.host, p.point);
        // The symbol is drawn as an image, so a fill in this drawing can be the highlight. One
        // host serves the whole loop with the dark points last, which also shows that the
        // highlight goes out when the pointer leaves.
        const auto lit = drawing(f.host).fills;
        ASSERT_EQ(lit.size(), p.inside ? 1u : 0u) << p.point.x << ", " << p.point.y;
        if (p.inside) {
            // The button's frame grown by 8 on each side: the origin moves back by 8 and the size
            // gains 16, so 24 by 24 becomes 40 by 40.
            EXPECT_EQ(lit[0].outline.rect, (ui::Rect{{frame.origin.x - 8, frame.origin.y - 8}, {frame.size.width + 16, frame.size.height + 16}}));
            EXPECT_EQ(lit[0].outline.cornerSize, (ui::Size{2, 2}));
        }
    }
}

TEST(TWGlyphToggleView, ShowsNoHoverHighlight) {
    GlyphToggle f(true);
    // The pointer rests on the middle of the toggle, where a highlight would show if the view had
    // one.
    t::moveMouse(f.host, t::centre(toggleOf(f.host)));
    EXPECT_TRUE(drawing(f.host, bundleImages()).fills.empty());
}

TEST(TWGlyphSymbolToggleView, AClickIsOneToggleRequestAndTheUserIdentifiesIt) {
    SymbolToggle f(false);
    ASSERT_TRUE(t::click(f.host, t::centre(toggleOf(f.host))));
    EXPECT_EQ(f.controller->requests, Requests{"toggle"});
    const auto element = t::accessibilityElement(f.host, toggleOf(f.host));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->properties.label, "Left Hand");
    // The user's identifier names the view that holds the toggle.
    const auto identified = t::findByIdentifier(f.host, "leftHandIcon");
    ASSERT_TRUE(identified);
    // Searching from the identified node has to lead to this same toggle, which proves that the
    // identifier encloses it.
    EXPECT_EQ(t::find(identified, [](const ui::Node& n) { return n.as<ui::Toggle>() != nullptr; }), toggleOf(f.host));
    // The view itself adds no identifier, unlike the glyph view, so the one its user sets stands
    // alone.
    EXPECT_FALSE(t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(t::findByType<TWGlyphSymbolToggleView>(f.host)));
}

} // namespace
