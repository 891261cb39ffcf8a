/*
 * Turns the lock popover's view model into a form: each section becomes a form section of toggle
 * rows with its footer, inside a navigation stack. The body observes the view model, so setting
 * new sections redraws it, and the redraw also reads the height. The presentation style comes in
 * through a publisher, is kept as view state and decides on the Done button.
 */
#include "shell/LockButtonPopoverContentView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "texts/LocStringsLockSettings.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;
namespace ax = ZRAccessibility;

namespace {

// Titles serve as the row identities, so two items of one section must not share a title.
ui::View sectionView(const LockButtonPopoverViewModelSection& section) {
    auto rows = ui::ForEach(
        section.items, [](const LockButtonPopoverViewModelItem& item) { return item.title; },
        [](const LockButtonPopoverViewModelItem& item) {
            return ui::View(TWToggleItemView{item.title, item.viewModel})
                .modifier(ax::zrAccessibilityIdentifier(item.accessibilityIdentifier, false, ax::IdentifierScope::element));
        });
    return ui::Section(ui::View(std::move(rows)), std::nullopt, ui::View(ui::Text(section.footer)).padding(8));
}

} // namespace

ui::View LockButtonPopoverContentView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    auto presentationStyle = ctx.state<vf::PresentationStyle>("presentationStyle", vf::PresentationStyle::automatic);
    const auto dismiss = ctx.environment<ui::DismissKey>();

    auto sections = ui::ForEach(
        viewModel->sections.get(), [](const LockButtonPopoverViewModelSection& section) { return section.id; },
        sectionView);
    // The rows start at the top of the height the popover asks for, as a list does.
    auto form = ui::View(ui::Form(ui::View(std::move(sections))))
                    .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
                    .navigationTitle(LocStrings::LockSettings::title());
    auto withDone = navigationDoneButton(form, presentationStyle.get() == vf::PresentationStyle::sheet,
                                         [dismiss] { dismiss(); });
    // The ideal height is the number behind the view model's choice: 355 for small, 445 for large.
    return ui::View(ui::NavigationStack(std::move(withDone)))
        .frame(ui::FlexibleFrame{.minWidth = minimumWidth, .idealWidth = idealWidth, .idealHeight = rawValue(viewModel->viewHeight)})
        .onReceive(presentationStylePublisher,
                   rx::CallbackOf<vf::PresentationStyle>([presentationStyle](vf::PresentationStyle style) {
                       // The state handle is captured by value, because styles arrive after body
                       // has returned.
                       presentationStyle.set(style);
                   }));
}

} // namespace ZRTonewrightUI
