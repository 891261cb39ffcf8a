/*
 * Keeps six prebuilt pages and puts the one the picker points at on screen. The constructor fills
 * the slots, and body then only chooses among them by the index the view model reports, so
 * switching pages runs no builder again.
 */
#include "shell/TWEditorAreaView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "shell/EditorAreaCenter.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

// Members are initialised in declaration order, so the builders run from slot 1 to slot 6.
TWEditorAreaView::TWEditorAreaView(std::shared_ptr<TWEditorAreaSegmentedControlViewModel> model, const PageBuilder& page1,
                                   const PageBuilder& page2, const PageBuilder& page3, const PageBuilder& page4,
                                   const PageBuilder& page5, const PageBuilder& page6)
    : viewModel(std::move(model)),
      page1View(built(page1)),
      page2View(built(page2)),
      page3View(built(page3)),
      page4View(built(page4)),
      page5View(built(page5)),
      page6View(built(page6)) {}

ui::View TWEditorAreaView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const ui::View* const slots[] = {&page1View, &page2View, &page3View, &page4View, &page5View, &page6View};
    const auto position = viewModel->selectedIndex();
    // An index outside 0 to 5 gives an empty view instead of a read past the array: 2 shows
    // page3View, while -1 or 6 leaves the area blank.
    const auto page = position >= 0 && position < 6 ? *slots[position] : ui::View();
    const auto selected = viewModel->selectedPage.get();
    // Identifier and value come from the selected page, not from its position, so they name that
    // page even when the slot is blank.
    return ui::View(ui::VStack(ui::alignment::hCenter, 0, {page}))
        .modifier(ZRAccessibility::zrAccessibilityIdentifier(accessibilityIdentifierLowerCased(selected), false))
        .alignmentGuide(EditorAreaCenter::alignment(), [](const ui::ViewDimensions& d) { return d.width / 2; })
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(AxStrings::groupLabel())
        .accessibilityValue(title(selected));
}

} // namespace ZRTonewrightUI
