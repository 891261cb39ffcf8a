/*
 * Arranges five ready-made views in one of two ways. The body turns the horizontal size class into
 * two size limits, packs them with the views into one value and gives the adaptive container a
 * closure for each arrangement. Both arrangements draw on the same views, so a change to a view
 * shows in either, while spacing is set separately in each.
 */
#include "shell/TWRootEditorLayout.hpp"

#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWEditorAdaptiveContainerView.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWScrollView.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "shell/EditorAreaCenter.hpp"

namespace ZRTonewrightUI {

namespace {

using Layout = TWLayoutDeskora;

// The header group is 128 wide; its frame is narrower, so it reaches into the padding on both sides.
constexpr double headerGroupFrameWidth = 114;
// Used by both arrangements, so a change moves the headline in each.
constexpr double headlineDrop = 5;

// Captured by value in both closures, so they do not depend on the layout object. The height limit
// is read by the side-by-side arrangement only.
struct Parts {
    ui::View picker, headerGroup, sliders, headline, editor;
    double editorMaxWidth;
    std::optional<double> rowMaxHeight;
};

// The headline is an overlay on the sliders here, anchored by its bottom centre to their top
// centre, whereas the stacked arrangement makes it a stack child with a place of its own.
ui::View sideBySide(const Parts& p) {
    const auto control = overlayWithAlignmentGuides(p.sliders, ui::alignment::hCenter, ui::alignment::top, ui::alignment::hCenter,
                                                    ui::alignment::bottom, p.headline.offset(0, headlineDrop));
    // The frame of 114 and the padding of 16 on each side take 146 across. The group of 128
    // reaches 7 past the frame on either side when centred, which leaves 9 of each padding free.
    const auto headerRow = ui::HStack(ui::alignment::vCenter, 0,
                                      {p.headerGroup.frame(headerGroupFrameWidth, std::nullopt).padding(ui::Edges::horizontal, 16),
                                       control});
    // The bottom padding is applied after the height limits and so comes on top of them. The page
    // area below gets the same bottom padding.
    const auto headerBlock =
        ui::View(TWAdaptiveVerticalPaddingContainer{.topMinHeight = 12, .topMaxHeight = 24, .bottomMinHeight = 0,
                                                    .bottomMaxHeight = 24, .content = headerRow})
            .frame(ui::FlexibleFrame{.minHeight = Layout::minHeight, .maxHeight = Layout::editorAreaMaxHeight})
            .padding(ui::Edges::bottom, Layout::editorPadding);
    // The spacer's maximum width lets the gap shrink in a tight row but never grow past
    // editorPadding. The second frame is separate so that the row can fill the width while its
    // height stays limited.
    const auto row = ui::View(ui::HStack(ui::alignment::top, 0,
                                         {headerBlock, ui::View(ui::Spacer()).frame(ui::FlexibleFrame{.maxWidth = Layout::editorPadding}),
                                          p.editor.frame(ui::FlexibleFrame{.maxWidth = p.editorMaxWidth})
                                              .padding(ui::Edges::bottom, Layout::editorPadding)}))
                         .frame(ui::FlexibleFrame{.minHeight = Layout::minHeight, .maxHeight = p.rowMaxHeight})
                         .frame(ui::FlexibleFrame{.maxWidth = ui::infinity});
    // Plain centring would put the picker over the middle of header block and page area together;
    // the custom alignment centres it on the page area.
    return ui::View(ui::VStack(EditorAreaCenter::alignment(), 0, {p.picker, row})).padding(ui::Edges::horizontal, 12);
}

// The header group's guide is its top, and the headline's guide is its own height, which is its
// bottom. With a headline 20 high, the group's top stands 20 below the headline's top, level with
// the top of the sliders, because the inner stack has no spacing. The row is 134 high, and the
// padding of 12 above and below makes it 158.
ui::View stacked(const Parts& p) {
    const auto headline = ComplexityIntensitySliderHeadlineAlignment::alignment();
    const auto headerRow =
        ui::View(ui::HStack(headline, 0,
                            {p.headerGroup.alignmentGuide(headline, [](const ui::ViewDimensions&) { return 0.0; }),
                             ui::VStack(ui::alignment::hCenter, 0,
                                        {p.headline.offset(0, headlineDrop)
                                             .alignmentGuide(headline, [](const ui::ViewDimensions& d) { return d.height; }),
                                         p.sliders})}))
            .frame(std::nullopt, 134)
            .padding(ui::Edges::vertical, 12);
    // The page area has a minimum height but no maximum here, since the scroll view takes what
    // does not fit.
    const auto content = ui::View(ui::VStack(ui::alignment::hCenter, 0,
                                             {headerRow, p.picker,
                                              p.editor.frame(ui::FlexibleFrame{.maxWidth = p.editorMaxWidth})
                                                  .padding(ui::Edges::horizontal, 8)
                                                  .frame(ui::FlexibleFrame{.minHeight = Layout::minHeight})}));
    return TWScrollView{returning(content)};
}

} // namespace

// The order of the fields in the class, not of this list, decides the order in which the builders
// run. The builders are not stored, so whatever they capture has to live only until the
// constructor returns.
TWRootEditorLayout::TWRootEditorLayout(const Builder& picker, const Builder& headerGroup, const Builder& sliders,
                                       const Builder& headline, const Builder& editor)
    : editorAreaPicker(built(picker)),
      characterPickerAndRegenerateButtonView(built(headerGroup)),
      complexityAndIntensitySliders(built(sliders)),
      complexityIntensitySliderHeadline(built(headline)),
      editorView(built(editor)) {}

// Only xlarge gets the wider page area and a limited row height. Class large is also laid out side
// by side, but with mainEditorMaxWidth and no height limit; medium, the threshold itself, is still
// stacked.
ui::View TWRootEditorLayout::body(ui::Context& ctx) const {
    const bool widest = ctx.environment<TWHorizontalSizeClassKey>() == TWHorizontalSizeClass::xlarge;
    const Parts parts{editorAreaPicker,
                      characterPickerAndRegenerateButtonView,
                      complexityAndIntensitySliders,
                      complexityIntensitySliderHeadline,
                      editorView,
                      widest ? Layout::editorAreaMaxWidth : Layout::mainEditorMaxWidth,
                      widest ? std::optional<double>(Layout::editorAreaMaxHeight) : std::optional<double>(ui::infinity)};
    return ui::VStack(ui::alignment::hCenter, 0,
                      {TWEditorAdaptiveContainerView{.verticalThreshold = TWVerticalSizeClass::regular,
                                                     .horizontalThreshold = TWHorizontalSizeClass::medium,
                                                     .horizontalSplitContent = [parts] { return sideBySide(parts); },
                                                     .verticalSplitContent = [parts] { return stacked(parts); }}});
}

} // namespace ZRTonewrightUI
