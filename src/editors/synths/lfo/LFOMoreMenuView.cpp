/*
 * Builds the LFO settings popover from view models it is handed. The body subscribes to them,
 * reads the flag for the additional parameters, and passes the form a height and a content closure
 * that both follow from that one reading. The controls work on the shared view models directly, so
 * the popover keeps no values of its own.
 */
#include "editors/synths/lfo/LFOMoreMenuView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "controls/scrubbers/TWPopoverScrubberView.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthMoreMenus;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

} // namespace

ui::View LFOMoreMenuView::body(ui::Context& ctx) const {
    const auto& m = viewModels;
    // The CC target's controller is not in this list: it takes the picker's actions, while the
    // state to redraw from is in the view model.
    for (const auto& observed : std::initializer_list<std::shared_ptr<rx::ObservableObject>>{
             m.curveViewModel, m.sCurveViewModel, m.ccTargetViewModel, m.toVelocityViewModel, m.toNoteLengthViewModel, m.offsetViewModel,
             m.showLFOAdditionalMoreMenuParametersViewModel})
        ctx.observe(observed);
    // Read once so that height and rows agree: the two extra rows account for the 279 - 202 = 77
    // of additional height.
    const bool additional = m.showLFOAdditionalMoreMenuParametersViewModel->isOn.get();
    // Capturing m copies the struct of shared pointers, not the reference, so the closure keeps
    // the view models alive even if it outlives this view.
    return TWPopoverFormView(Texts::LFO::title(), additional ? extendedHeight : compactHeight, [m, additional] {
        const ui::View shape = ui::Section(ui::View(ui::Group({
            ui::View(TWPopoverScrubberView(Texts::LFO::curve(), m.curveViewModel)).modifier(hintcardID("BDE_183_LFOcurve")),
            ui::View(TWPopoverToggleView{Texts::LFO::sCurve(), m.sCurveViewModel}).modifier(hintcardID("BDE_184_LFOsCurve")),
        })));
        std::vector<ui::View> assignment{
            ui::View(TWPopoverMenuPickerView{Texts::Common::ccTarget(), m.ccTargetViewModel, m.ccTargetController})
                .modifier(hintcardID("BDE_185_LFOccTarget")),
            ui::View(TWPopoverScrubberView(Texts::Common::offset(), m.offsetViewModel)).modifier(hintcardID("BDE_186_LFOoffset")),
        };
        // The extra rows go at the end of the assignment group, so the target and offset rows keep
        // their places when the flag changes.
        if (additional) {
            assignment.push_back(ui::View(TWPopoverScrubberView(Texts::LFO::toVelocity(), m.toVelocityViewModel))
                                     .modifier(hintcardID("BDE_187_LFOtoVelocity"))
                                     .modifier(ax::zrAccessibilityIdentifier("Velocity", false, ax::IdentifierScope::element)));
            assignment.push_back(ui::View(TWPopoverScrubberView(Texts::LFO::toNoteLength(), m.toNoteLengthViewModel))
                                     .modifier(hintcardID("BDE_188_LFOtoNoteLength"))
                                     .modifier(ax::zrAccessibilityIdentifier("noteLength", false, ax::IdentifierScope::element)));
        }
        return ui::View(ui::Group({shape, ui::Section(Texts::Common::assignment(), ui::View(ui::Group(std::move(assignment))))}));
    });
}

} // namespace ZRTonewrightUI
