/*
 * Assembles a fixed-height popover form with a menu picker and a scrubber in a single section. The
 * constructor copies the shared view models and the controller out of the bundle and takes over
 * the two titles; body observes both view models and returns the form.
 */
#include "editors/synths/bass/TWSynthBassDetailsMoreMenuView.hpp"

#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "controls/scrubbers/TWPopoverScrubberView.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

TWSynthBassDetailsMoreMenuView::TWSynthBassDetailsMoreMenuView(const TWSynthBassDetailsMoreMenuViewModels& viewModels, std::string title,
                                                               std::string offsetTitle)
    : ccTargetViewModel(viewModels.ccTargetViewModel), ccTargetController(viewModels.ccTargetController),
      offsetViewModel(viewModels.offsetViewModel), title(std::move(title)), offsetTitle(std::move(offsetTitle)) {}

ui::View TWSynthBassDetailsMoreMenuView::body(ui::Context& ctx) const {
    ctx.observe(ccTargetViewModel);
    ctx.observe(offsetViewModel);
    // The content closure holds its own copy of the view, so the titles and the shared view models
    // are still there if the form builds its content after this object is gone.
    const auto self = *this;
    return TWPopoverFormView(title, height, [self] {
        return ui::View(ui::Section(ui::View(ui::Group({
            ui::View(TWPopoverMenuPickerView{LocStrings::SynthMoreMenus::Common::ccTarget(), self.ccTargetViewModel, self.ccTargetController})
                .modifier(ZRVistaformControls::hintcardID("BDE_162_CCTarget")),
            ui::View(TWPopoverScrubberView(self.offsetTitle, self.offsetViewModel)).modifier(ZRVistaformControls::hintcardID("BDE_163_Offset")),
        }))));
    });
}

} // namespace ZRTonewrightUI
