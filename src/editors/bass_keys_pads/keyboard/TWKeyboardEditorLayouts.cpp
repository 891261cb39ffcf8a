/*
 * Arranges ready-made views into the pages and rows of the keyboard players' editors. Each
 * constructor turns its builders into views, and the body later places those same views in stacks,
 * with spacers that set how far the gaps may shrink or grow. The two menu layouts share one path:
 * a title and its menus become a column, and two columns are joined around a divider. That join
 * relies on a common alignment guide, which the titles and the divider each set to their own
 * offset.
 */
#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"

#include <memory>

#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"

namespace ZRTonewrightUI {

namespace {

// The minimum length is what the gap keeps when space is short, and the optional maximum height
// caps its growth. Without a cap the spacer may take whatever height is left over.
ui::View spacer(std::optional<double> minLength, std::optional<double> maxHeight = std::nullopt) {
    ui::View made = ui::Spacer(minLength);
    if (maxHeight) made = made.frame(ui::FlexibleFrame{.maxHeight = maxHeight});
    return made;
}

// The title's guide sits 2 below its top, so the divider's top lines up there whatever the title's height.
ui::View menusColumn(const ui::View& title, std::vector<ui::View> content) {
    std::vector<ui::View> children;
    children.reserve(content.size() + 1);
    // The guide is set after the padding, which is at the bottom only and so does not move the top
    // that the guide counts from.
    children.push_back(title.padding(ui::Edges::bottom, 4).alignmentGuide(verticalDividerToLabel(), [](const ui::ViewDimensions&) {
        return 2.0;
    }));
    for (auto& view : content) children.push_back(std::move(view));
    // With a stack spacing of 0, the 4 points under the title are the only gap added here.
    return ui::VStack(ui::alignment::leading, 0, std::move(children));
}

// The row lines up the titles' guide at 2 with the divider's guide at 0, so a divider 75 high runs
// from 2 to 77 points below the titles' top. The label style is set on the whole row and so
// reaches the menus of both columns.
ui::View menusRow(ui::View left, double dividerHeight, ui::View right) {
    // The guide goes on the stack, which is exactly the divider's height: a stack does not pass on
    // its children's guides across its axis.
    auto divider = ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt,
                                       {ui::View(TWControlDivider{}).frame(std::nullopt, dividerHeight)}))
                       .alignmentGuide(verticalDividerToLabel(), [](const ui::ViewDimensions&) { return 0.0; })
                       .frame(ui::FlexibleFrame{.maxWidth = 32});
    return ui::View(ui::HStack(verticalDividerToLabel(), 0, {std::move(left), std::move(divider), std::move(right)}))
        .labeledContentStyle(std::make_shared<TWMenuPickerHorizontalSpacedLabelStyle>());
}

} // namespace

// The builders are run here and not kept, so they need to live only until the constructor returns.
TWKeyboardMainEditorLayout::TWKeyboardMainEditorLayout(const TWKeyboardLayoutBuilder& makeTop,
                                                       const TWKeyboardLayoutBuilder& makeMiddle,
                                                       const TWKeyboardLayoutBuilder& makeBottom)
    : top(built(makeTop)), middle(built(makeMiddle)), bottom(built(makeBottom)) {}

ui::View TWKeyboardMainEditorLayout::body(ui::Context&) const {
    // The spacers need at least 12 + 14 + 12 = 38 points, which leaves 115 of the minimum 153 for
    // the two views. The first two gaps stop growing at 30 and 32; the last has no cap and takes
    // what remains.
    auto column = ui::View(ui::VStack(ui::alignment::hCenter, 0,
                                      {spacer(12, 30), middle, spacer(14, 32), bottom, spacer(12)}))
                      .frame(ui::FlexibleFrame{.maxWidth = 394, .minHeight = 153, .maxHeight = 201})
                      .layoutPriority(1);
    // Header and column together ask for 58 + 153 = 211 to 76 + 201 = 277 points, plus the
    // divider. The outer frame fills the page, and leading alignment places this stack at its
    // leading edge, centred vertically.
    return ui::View(ui::VStack(ui::alignment::hCenter, 0,
                               {top.frame(ui::FlexibleFrame{.minHeight = 58, .maxHeight = 76}), TWEditorViewDivider{},
                                std::move(column)}))
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::leading()});
}

TWKeyboardVariationRowLayout::TWKeyboardVariationRowLayout(const TWKeyboardLayoutBuilder& makeLeftHand,
                                                           const TWKeyboardLayoutBuilder& makeRightHand,
                                                           const TWKeyboardLayoutBuilder& makeVariationPicker,
                                                           bool trailingSpacer)
    : leftHand(built(makeLeftHand)), rightHand(built(makeRightHand)), variationPicker(built(makeVariationPicker)),
      includeTrailingSpacer(trailingSpacer) {}

ui::View TWKeyboardVariationRowLayout::body(ui::Context&) const {
    // The pair of hands stretches to the row's full height. The 48 points are added on both sides
    // of the pair, so they also separate it from the picker.
    std::vector<ui::View> children{
        ui::View(ui::HStack(ui::alignment::vCenter, 12, {leftHand, rightHand}))
            .frame(ui::FlexibleFrame{.maxHeight = ui::infinity})
            .padding(ui::Edges::horizontal, 48),
        variationPicker,
    };
    // The spacer takes the spare width after the picker, which keeps the hands and the picker
    // together at the leading side.
    if (includeTrailingSpacer) children.emplace_back(ui::Spacer());
    return ui::HStack(variationIconCenter(), 0, std::move(children));
}

// Members are initialised in the order they are declared, so the builders run titles first, then
// the left column, then the right.
TWKeyboardTwoColumnMenusLayout::TWKeyboardTwoColumnMenusLayout(
    const TWKeyboardLayoutBuilder& makeLeftTitle, const TWKeyboardLayoutBuilder& makeRightTitle,
    const TWKeyboardLayoutBuilder& makeLeftTop, const TWKeyboardLayoutBuilder& makeLeftBottom,
    const TWKeyboardLayoutBuilder& makeRightTop, const TWKeyboardLayoutBuilder& makeRightBottom)
    : leftTitle(built(makeLeftTitle)), rightTitle(built(makeRightTitle)), leftTop(built(makeLeftTop)),
      leftBottom(built(makeLeftBottom)), rightTop(built(makeRightTop)), rightBottom(built(makeRightBottom)) {}

// The divider is 75 high for two menus per column, against the 43 that make() uses for one.
ui::View TWKeyboardTwoColumnMenusLayout::body(ui::Context&) const {
    return menusRow(menusColumn(leftTitle, {leftTop, leftBottom}), 75, menusColumn(rightTitle, {rightTop, rightBottom}));
}

TWKeyboardMainEditorMenusLayout::TWKeyboardMainEditorMenusLayout(
    const TWKeyboardLayoutBuilder& makeLeftTitle, const TWKeyboardLayoutBuilder& makeRightTitle,
    const TWKeyboardLayoutBuilder& makeLeftContent, const TWKeyboardLayoutBuilder& makeRightContent, double divider)
    : leftTitle(built(makeLeftTitle)), rightTitle(built(makeRightTitle)), leftContent(built(makeLeftContent)),
      rightContent(built(makeRightContent)), dividerHeight(divider) {}

ui::View TWKeyboardMainEditorMenusLayout::make(const TWKeyboardLayoutBuilder& leftTitle,
                                               const TWKeyboardLayoutBuilder& rightTitle,
                                               const TWKeyboardLayoutBuilder& leftContent,
                                               const TWKeyboardLayoutBuilder& rightContent,
                                               const TWKeyboardLayoutBuilder& below) {
    // The list is evaluated from left to right, so the four menu builders run before the one for
    // the view below.
    return ui::VStack(ui::alignment::hCenter, 0,
                      {TWKeyboardMainEditorMenusLayout(leftTitle, rightTitle, leftContent, rightContent, 43), built(below)});
}

ui::View TWKeyboardMainEditorMenusLayout::body(ui::Context&) const {
    return menusRow(menusColumn(leftTitle, {leftContent}), dividerHeight, menusColumn(rightTitle, {rightContent}));
}

TWKeyboardDetailsEditorLayout::TWKeyboardDetailsEditorLayout(const TWKeyboardLayoutBuilder& makeTop,
                                                             const TWKeyboardLayoutBuilder& makeBottom)
    : top(built(makeTop)), bottom(built(makeBottom)) {}

// The vertical label style is set on the lower view alone, so the upper one keeps whatever style
// surrounds the layout. The three gaps have different limits: the first may grow to 40, the middle
// one stays between 2 and 15, and the last keeps at least 4 without a cap.
ui::View TWKeyboardDetailsEditorLayout::body(ui::Context&) const {
    auto stack = ui::View(ui::VStack(ui::alignment::hCenter, 0,
                                     {spacer(std::nullopt, 40), top, spacer(2, 15),
                                      bottom.labeledContentStyle(std::make_shared<TWMenuPickerVerticalCenteredLabelStyle>()),
                                      spacer(4)}))
                     .padding(ui::Edges::horizontal, 24)
                     .padding(ui::Edges::top, 12);
    // The container's 12 to 24 points at the top add to the stack's own 12, giving 24 to 36 before
    // the first spacer counts. At the bottom its 24 to 36 come on top of the last spacer's 4 or
    // more.
    return ui::View(TWAdaptiveVerticalPaddingContainer{.topMinHeight = 12,
                                                       .topMaxHeight = 24,
                                                       .bottomMinHeight = 24,
                                                       .bottomMaxHeight = 36,
                                                       .content = std::move(stack)})
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

} // namespace ZRTonewrightUI
