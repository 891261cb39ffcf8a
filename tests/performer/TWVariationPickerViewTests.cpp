/*
 * Places a complete picker, wired to a sample host, in a window and exercises it as a user would,
 * by tapping, hovering and dismissing. Host values flow through the interactors and presenters
 * into the view models, and the views redraw from those at the next update. A tap on a row runs
 * the other way, through the popover interactor to the host, and the result returns along the
 * first path. Further tests cover the width-dependent layouts, the choice between sheet and
 * popover, and the spoken text.
 */
#include "performer/TWVariationPickerView.hpp"

#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "binding/BindingTestSupport.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "performer/TWVariationPickerPopoverView.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using performer_test::numberedPatterns;
using performer_test::patternListValue;

constexpr const char* parameter = "Test.variation";
constexpr const char* patternsKey = "Test.variationPatterns";

// A plain picker over the sample host, wired as its factory wires it, in a window.
struct PickerFixture : binding_test::HostedBinding {
    // The two size classes are separate inputs. The first selects the picker's own layout, and the
    // second, which may be absent, is the platform's class that decides how the popover is
    // presented.
    explicit PickerFixture(TWHorizontalSizeClass sizeClass = TWHorizontalSizeClass::xlarge,
                           std::optional<ui::UserInterfaceSizeClass> platformClass = std::nullopt) {
        host->setRange(parameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue(numberedPatterns(4))}});
        // Stored as a floating-point number, although the label is expected to read 3 without a
        // decimal part.
        host->store(parameter, 3.0);
        auto configuration = TWVariation::InteractorConfiguration::generic(host, parameter, patternsKey);
        auto provider = std::make_shared<TWGenericVariationPatternProvider>(host, patternsKey);
        picker.labelViewModel = TWVariation::LabelGlyphViewModel::make();
        picker.patternViewModel = TWVariation::PatternViewModel::make();
        picker.popoverVariationsViewModel = TWVariation::PickerPopoverVariationsViewModel::make();
        // One presenter serves both button interactors, so the variation's pattern and the lane
        // states meet in the same pattern view model. The provider is shared as well, which keeps
        // the button and the popover on the same pattern list.
        auto buttonPresenter = TWVariation::PickerButtonPresenter::make(picker.labelViewModel, picker.patternViewModel, provider);
        // The helper registers each receiver and passes it back, so the list is filled and
        // connected in one step.
        picker.interactors = {
            registered(TWVariation::PickerButtonInteractor::make(host, buttonPresenter, configuration)),
            registered(TWVariation::PickerPatternLaneEnabledInteractor::make(
                host, buttonPresenter, TWVariation::PickerPatternLaneEnabledConfiguration::constant({true})))};
        // Kept outside the receiver list but registered in the same way. It serves both
        // directions, feeding the popover's rows and carrying a chosen number to the host.
        picker.popoverInteractor = registered(TWGenericVariationSliderInteractor::make(
            configuration, host, TWVariation::PickerPopoverPresenter::make(picker.popoverVariationsViewModel, provider)));
        // Must follow the registrations and precede the view, so that the window's first layout
        // already has the values of the host.
        setUp();
        ui::View view = ui::View(TWVariation::PickerView{picker, selection})
                            .accessibilityIdentifier("picker")
                            .environment<TWHorizontalSizeClassKey>(sizeClass);
        // Without a platform class the environment is left untouched, so that case runs with
        // whatever default the key has.
        if (platformClass) view = view.environment<ui::HorizontalSizeClassKey>(platformClass);
        // The spacers take up the surplus room to the right and below, so the picker's frame shows
        // its own size rather than that of the 600 by 300 window.
        window = std::make_unique<ui::ViewHost>(ui::VStack({ui::HStack({view, ui::Spacer()}), ui::Spacer()}), ui::Size{600, 300});
    }
    ui::ViewHost& view() { return *window; }
    ui::NodePtr button() { return t::findByType<ui::Button>(t::findByIdentifier(view(), "picker")); }
    // A failed assertion in here ends just this helper. The calling test carries on, so its own
    // checks on the list have to catch a popover that did not open.
    void openPopover() {
        ASSERT_TRUE(t::tap(view(), button()));
        view().update();
    }

    TWVariation::Picker picker;
    std::shared_ptr<TWGenericBooleanViewModel> selection = TWGenericBooleanViewModel::make(false);
    // Members are destroyed in reverse order, so the window goes first, while the picker and the
    // selection it displays still exist.
    std::unique_ptr<ui::ViewHost> window;
};

struct WidthCase {
    const char* name;
    TWHorizontalSizeClass sizeClass;
    bool showsGrid;
};

class PickerWidths : public ::testing::TestWithParam<WidthCase> {};

// The grid and the compact representation must exclude each other. Exactly one number label is
// expected in either layout, so the compact form may not add a second.
TEST_P(PickerWidths, ShowTheNumberBesideTheGridOrAloneWhenNarrow) {
    PickerFixture f(GetParam().sizeClass);
    auto& host = f.view();
    const auto labels = t::findAllByType<TWVariation::LabelView>(host);
    ASSERT_EQ(labels.size(), 1u);
    const auto grid = t::findByType<TWVariationPatternView>(host);
    EXPECT_EQ(grid != nullptr, GetParam().showsGrid);
    const auto compact = t::findByType<TWVariation::PickerMenuCompactPickerRepresentation>(host);
    EXPECT_EQ(compact == nullptr, GetParam().showsGrid);
    if (grid) {
        const auto label = labels[0]->frame();
        EXPECT_DOUBLE_EQ(grid->frame().origin.x - (label.origin.x + label.size.width), 14);
        EXPECT_NEAR(label.origin.y + label.size.height / 2, grid->frame().origin.y + grid->frame().size.height / 2, 1e-9)
            << "the number is centred on the grid";
        // The button shows the pattern of variation 3 (host value 3, minimum 1).
        EXPECT_EQ(f.picker.patternViewModel->variationPattern.get(), numberedPatterns(4)[2]);
    } else {
        EXPECT_GE(compact->frame().size.width, 100);
        EXPECT_LE(compact->frame().size.width, 200);
    }
    EXPECT_EQ(t::findByIdentifier(host, "picker")->frame().size.height >= 58, true);
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, PickerWidths,
                         ::testing::Values(WidthCase{"XSmall", TWHorizontalSizeClass::xsmall, false},
                                           WidthCase{"Small", TWHorizontalSizeClass::small, false},
                                           WidthCase{"Medium", TWHorizontalSizeClass::medium, true},
                                           WidthCase{"XLarge", TWHorizontalSizeClass::xlarge, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TWVariationPickerView, NeverLowerThanFiftyEightPoints) {
    // Uses the compact layout, where the height comes out at exactly 58. The content alone would
    // therefore not be taller, and the minimum decides.
    PickerFixture f(TWHorizontalSizeClass::small);
    EXPECT_DOUBLE_EQ(t::findByIdentifier(f.view(), "picker")->frame().size.height, 58);
}

TEST(TWVariationPickerView, PressingOpensTheListAndWritesNothing) {
    PickerFixture f;
    // Clears the record after the fixture's setup, so that the empty list checked below speaks for
    // the opening alone.
    f.host->clearCalls();
    // Before the press the list is not in the tree at all, rather than being present and hidden.
    EXPECT_FALSE(t::findByIdentifier(f.view(), "bandlingVarMenu"));
    f.openPopover();
    EXPECT_TRUE(f.selection->isOn.get());
    const auto list = t::findByIdentifier(f.view(), "bandlingVarMenu");
    ASSERT_TRUE(list);
    EXPECT_EQ(t::accessibility(t::findByIdentifier(f.view(), "Variation_3")).value, "selected");
    EXPECT_TRUE(f.host->calls().empty());

    ASSERT_TRUE(t::tap(f.view(), t::findByType<ui::Button>(t::findByIdentifier(f.view(), "Variation_1"))));
    f.view().update();
    // One write and no edit bracket. The label and the highlight checked next change because that
    // write comes back from the host through the interactors.
    EXPECT_EQ(f.host->calls(), binding_test::Calls{"setValue(Test.variation, 1)"});
    EXPECT_EQ(f.picker.labelViewModel->label.get(), "1");
    EXPECT_EQ(t::accessibility(t::findByIdentifier(f.view(), "Variation_1")).value, "selected");
    EXPECT_TRUE(f.selection->isOn.get()) << "a choice leaves the list open";

    // Dismissal must write false back to the shared selection. Otherwise the flag would stay on
    // and the list would still be shown after the update.
    ASSERT_TRUE(t::dismissPopover(f.view(), t::findByIdentifier(f.view(), "picker")));
    f.view().update();
    EXPECT_FALSE(f.selection->isOn.get());
    EXPECT_FALSE(t::findByIdentifier(f.view(), "bandlingVarMenu"));
}

struct PresentationCase {
    const char* name;
    std::optional<ui::UserInterfaceSizeClass> platformClass;
    vf::PresentationStyle expected;
};

class PopoverPresentation : public ::testing::TestWithParam<PresentationCase> {};

TEST_P(PopoverPresentation, IsASheetOnlyWhenThePlatformIsCompact) {
    // The picker's own class stays at xlarge in each case, so a sheet can come from nothing but
    // the platform's class.
    PickerFixture f(TWHorizontalSizeClass::xlarge, GetParam().platformClass);
    f.openPopover();
    const auto list = t::findByType<TWVariationPickerPopoverView>(f.view());
    ASSERT_TRUE(list);
    const auto* style = t::modifier<vf::PresentationStyleModifier>(list);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->style, GetParam().expected);
    // The list limits text scaling to a range, and both ends are checked so that neither bound can
    // be dropped unnoticed.
    const auto* typeSizes = t::modifier<ui::DynamicTypeSizeRange>(list);
    ASSERT_TRUE(typeSizes);
    EXPECT_EQ(typeSizes->smallest, ui::DynamicTypeSize::xSmall);
    EXPECT_EQ(typeSizes->largest, ui::DynamicTypeSize::xxxLarge);
    if (GetParam().expected == vf::PresentationStyle::sheet) return; // a sheet's rows spread their grids
    // The rows' grids use the popover's dot metrics: columns 8 points apart.
    const auto circles = t::findAllByType<ui::ShapeView>(t::findByIdentifier(f.view(), "Variation_2"));
    // These are left edges, not centres, so a 4-point dot lies 2 points right of its 8-point
    // column. With columns 16 apart, a dot at 2 and a full circle at 16 differ by 14. Sorting
    // yields neighbouring columns as long as the pattern has one lane, since a second lane would
    // repeat the same positions.
    std::vector<double> xs;
    for (const auto& node : circles) {
        if (node->view().as<ui::ShapeView>()->shape.kind() == ui::Shape::Kind::circle) xs.push_back(node->contentFrame().origin.x);
    }
    ASSERT_GE(xs.size(), 2u);
    std::sort(xs.begin(), xs.end());
    EXPECT_DOUBLE_EQ(xs[1] - xs[0], 8 + 8 - 2) << "an active circle, then a dot inset by 2 in its cell";
}

INSTANTIATE_TEST_SUITE_P(PlatformClasses, PopoverPresentation,
                         ::testing::Values(PresentationCase{"Compact", ui::UserInterfaceSizeClass::compact, vf::PresentationStyle::sheet},
                                           PresentationCase{"Regular", ui::UserInterfaceSizeClass::regular, vf::PresentationStyle::popover},
                                           PresentationCase{"None", std::nullopt, vf::PresentationStyle::popover}),
                         [](const auto& info) { return std::string(info.param.name); });

ui::Paint symbolTint(const ui::NodePtr& label) {
    const auto image = t::findByType<ui::Image>(label);
    const auto* colour = t::modifier<ui::ForegroundColor>(image);
    // A symbol without a foreground colour counts as clear, so a missing tint shows up as a failed
    // comparison instead of a null dereference.
    return colour ? ui::Paint(colour->color) : ui::Paint(ui::Color::clear());
}

TEST(TWVariationLabelView, NumberTakesTheActiveColoursOnlyBesideTheGrid) {
    namespace P = TWColors::VariationPicker;
    for (const auto& [sizeClass, active] : std::vector<std::pair<TWHorizontalSizeClass, bool>>{
             {TWHorizontalSizeClass::small, false}, {TWHorizontalSizeClass::medium, true}}) {
        PickerFixture f(sizeClass);
        // A function and not a stored node, because the label is read again after the popover has
        // opened and the tree has been updated.
        const auto label = [&] { return t::findByType<TWVariation::LabelView>(f.view()); };
        EXPECT_EQ(symbolTint(label()), ui::Paint(P::numberBackground()));
        EXPECT_EQ(t::findByType<ui::Image>(label())->view().as<ui::Image>()->imageName(), "3.circle.fill");
        f.openPopover();
        // Opening is the sole change between the two readings. At the small class the tint must
        // stay as it was, and at the medium class it must switch to the active colour.
        EXPECT_EQ(symbolTint(label()), ui::Paint(active ? P::numberBackgroundActive() : P::numberBackground()))
            << sizeClass.description();
    }
}

TEST(TWVariationPickerView, HoverTintsTheRoundedBackground) {
    PickerFixture f;
    // Looks the background up afresh at each call and returns a pointer into the tree, or null
    // when the button has no background. The pointer should be used at once and not kept across an
    // update.
    const auto backgroundPaint = [&] {
        const auto background = t::child(f.button(), ui::ChildRole::background);
        return background ? background->view().as<ui::Color>() : nullptr;
    };
    ASSERT_TRUE(backgroundPaint());
    // At rest the background exists but is clear, so hovering changes the colour of a view that is
    // already there.
    EXPECT_EQ(*backgroundPaint(), ui::Color::clear());
    // The hover handler need not be on the identified node itself, so the first node below it that
    // carries the modifier is used.
    const auto hoverArea = t::find(t::findByIdentifier(f.view(), "picker"),
                                   [](const ui::Node& n) { return n.modifier<ui::OnHover>() != nullptr; });
    ASSERT_TRUE(t::hover(f.view(), hoverArea, true));
    f.view().update();
    EXPECT_EQ(*backgroundPaint(), TWColors::VariationPicker::numberBackground2());
    ASSERT_TRUE(t::hover(f.view(), hoverArea, false));
    f.view().update();
    EXPECT_EQ(*backgroundPaint(), ui::Color::clear());
}

TEST(TWVariationPickerView, SpeaksAsOnePatternElementWithTheSelectedNumber) {
    PickerFixture f;
    // Asks for the combined element that assistive technology would meet, not for the properties
    // of the single node.
    const auto element = t::accessibilityElement(f.view(), t::findByIdentifier(f.view(), "picker"));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->properties.label, "Pattern");
    EXPECT_EQ(element->properties.value, "Pattern 3");
    // Unlike the plain store in the fixture, this change is expected to reach the label without
    // another setUp. The view update is still needed before the tree shows it.
    f.host->change(parameter, 4.0);
    f.view().update();
    EXPECT_EQ(t::accessibilityElement(f.view(), t::findByIdentifier(f.view(), "picker"))->properties.value, "Pattern 4");
}

TEST(TWVariationPickerAccessibilityValue, ReadsTheWholeNumberBeforeAnyPoint) {
    // The part before the point must be a whole number with at least one digit: 12.5 gives 12 and
    // 7. gives 7, while .5 and a lone plus sign give nothing. Trailing letters void the text, and
    // a sign is accepted, with the plus dropped. The number of twenty nines exceeds the 64-bit
    // range and must give an empty value instead of a wrapped one.
    const std::pair<std::string, std::string> cases[] = {
        {"3", "Pattern 3"},   {"12.5", "Pattern 12"}, {"-2", "Pattern -2"}, {"+4", "Pattern 4"},
        {"", ""},            {"x", ""},             {"3a", ""},           {".5", ""},
        {"99999999999999999999", ""}, {"+", ""},    {"7.", "Pattern 7"},
    };
    for (const auto& [label, value] : cases) EXPECT_EQ(TWVariation::pickerAccessibilityValue(label), value) << label;
}

} // namespace

namespace {

TEST(TWVariationPickerButtonPatternView, RedrawsWithTheLaneStatesInThePickerColours) {
    namespace P = TWColors::VariationPicker;
    auto model = TWVariation::PatternViewModel::make();
    // Two lanes of one step each, of different kinds, with opposite enabled flags. The two rounds
    // together then cover four colours.
    model->variationPattern.set({"x", "a"});
    model->laneEnabledState.set({false, true});
    ui::ViewHost host(TWVariation::PickerButtonPatternView{model}, {400, 100});
    const auto firstStepFills = [&] {
        std::vector<std::pair<double, ui::Paint>> fills;
        for (const auto& node : t::findAllByType<ui::ShapeView>(host)) {
            const auto* shape = node->view().as<ui::ShapeView>();
            // A width of 8 picks the played steps and leaves out the 4-point dots. Each lane must
            // contribute exactly one such circle, or the first two entries would not stand for the
            // two lanes.
            if (shape->shape.kind() == ui::Shape::Kind::circle && node->contentFrame().size.width == 8) {
                fills.emplace_back(node->contentFrame().origin.y, *shape->fill);
            }
        }
        // Sorts by height alone, which puts the upper lane first and needs no ordering of paints.
        std::sort(fills.begin(), fills.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // The checked access throws if fewer than two circles were found, so a grid that drew
        // nothing fails here and is not read out of bounds.
        return std::vector<ui::Paint>{fills.at(0).second, fills.at(1).second};
    };
    EXPECT_EQ(firstStepFills(), (std::vector<ui::Paint>{P::dotInactive(), P::dotActive2()}));
    // The pattern stays as it is and the flags are swapped, so the new colours can come from the
    // lane states alone. No colour set is placed in the environment, hence the view must bring the
    // picker's colours itself.
    model->laneEnabledState.set({true, false});
    host.update();
    EXPECT_EQ(firstStepFills(), (std::vector<ui::Paint>{P::dotActive(), P::dotInactive2()}));
}

} // namespace
