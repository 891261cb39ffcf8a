/*
 * Shows the envelope settings as a popover form with two sections, bound to view models and
 * controllers handed in from outside.
 */
#include "editors/synths/envelope/EnvelopeMoreMenuView.hpp"

#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "controls/scrubbers/TWPopoverScrubberView.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthMoreMenus;

} // namespace

ui::View EnvelopeMoreMenuView::body(ui::Context& ctx) const {
    const auto& m = viewModels;
    // The list names the base type so that menu and slider view models, which differ in type, fit
    // in one loop. The controllers are only passed to the pickers and are not observed.
    for (const auto& observed : std::initializer_list<std::shared_ptr<rx::ObservableObject>>{m.lengthViewModel, m.ccTargetViewModel, m.offsetViewModel})
        ctx.observe(observed);
    // Captures a copy of the models, so the content builder does not refer back to this view.
    return TWPopoverFormView(Texts::Envelope::title(), height, [m] {
        const ui::View length =
            ui::Section(ui::View(TWPopoverMenuPickerView{Texts::Envelope::lengthLabel(), m.lengthViewModel, m.lengthController}));
        const ui::View assignment = ui::Section(
            Texts::Common::assignment(),
            ui::View(ui::Group({ui::View(TWPopoverMenuPickerView{Texts::Common::ccTarget(), m.ccTargetViewModel, m.ccTargetController}),
                                ui::View(TWPopoverScrubberView(Texts::Common::offset(), m.offsetViewModel))})));
        return ui::View(ui::Group({length, assignment}));
    });
}

} // namespace ZRTonewrightUI
