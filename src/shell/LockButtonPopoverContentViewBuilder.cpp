/*
 * Joins the popover's view, its view model and the builder of its rows. makeView gives out a view
 * over the shared view model, and when that view appears, refreshSections asks the row builder for
 * the sections of the current character type and stores them with a matching height.
 */
#include "shell/LockButtonPopoverContentViewBuilder.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "shell/LockButtonPopoverContentView.hpp"

namespace ZRTonewrightUI {

LockButtonPopoverContentViewBuilder::LockButtonPopoverContentViewBuilder(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<LockButtonPopoverViewModel> viewModel,
    rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
      presentationStylePublisher_(std::move(presentationStylePublisher)) {}

std::shared_ptr<LockButtonPopoverContentViewBuilder> LockButtonPopoverContentViewBuilder::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<LockButtonPopoverViewModel> viewModel,
    rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher) {
    // make_shared needs a public constructor, and makeView needs a shared owner for
    // shared_from_this, so instances should come from here.
    return std::make_shared<LockButtonPopoverContentViewBuilder>(Token{}, std::move(datasource), std::move(viewModel),
                                                                 std::move(presentationStylePublisher));
}

const std::shared_ptr<LockButtonPopoverContentViewModelItemsBuilder>& LockButtonPopoverContentViewBuilder::builder() {
    if (!builder_) builder_ = std::make_shared<LockButtonPopoverContentViewModelItemsBuilder>(datasource_);
    return builder_;
}

// Passing null drops the current builder; the next call to builder() then makes a new one with new
// rows.
void LockButtonPopoverContentViewBuilder::setBuilder(std::shared_ptr<LockButtonPopoverContentViewModelItemsBuilder> builder) {
    builder_ = std::move(builder);
}

void LockButtonPopoverContentViewBuilder::refreshSections() {
    viewModel_->sections.set(builder()->sections(datasource_->characterType()));
    const auto kind = rawValue(datasource_->characterType());
    // Kinds 2 and 3 are those for which lockItems returns four rows instead of two, so this test
    // must change together with that switch.
    viewModel_->viewHeight = (kind == 2 || kind == 3) ? ViewHeight::large : ViewHeight::small;
}

ui::View LockButtonPopoverContentViewBuilder::makeView() {
    namespace ax = ZRAccessibility;
    return ui::View(LockButtonPopoverContentView{viewModel_, presentationStylePublisher_})
        .modifier(ax::zrAccessibilityIdentifier("lockSettingsMenu", true, ax::IdentifierScope::area))
        .onAppear([self = shared_from_this()] { self->refreshSections(); });
}

} // namespace ZRTonewrightUI
