/*
 * Builds the content of the slide settings popover from view models made elsewhere. Each run of
 * the body registers the models it depends on, reads the visibility flag once and lists the
 * sections to match, so a change of mode reaches the rows through that flag.
 */
#include "editors/synths/slides/SlidesMoreMenuView.hpp"

#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "controls/scrubbers/TWPopoverScrubberView.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthMoreMenus::Slides;
using ZRVistaformControls::hintcardID;

} // namespace

ui::View SlidesMoreMenuView::body(ui::Context& ctx) const {
    const auto& m = viewModels;
    // The visibility model has to be in this list: without it, a change of the flag alone would
    // not bring the pitch-bend rows in or out.
    for (const auto& observed : std::initializer_list<std::shared_ptr<rx::ObservableObject>>{
             m.modeViewModel, m.midiMonoModeViewModel, m.pitchBendRangeViewModel, m.pitchBendSectionVisibilityViewModel})
        ctx.observe(observed);
    const bool pitchBend = m.pitchBendSectionVisibilityViewModel->isOn.get();
    // Captures copies of the models and of the flag, so the content does not depend on this view's
    // lifetime. It yields one section, or two when the flag is on.
    return TWPopoverFormView(Texts::title(), height, [m, pitchBend] {
        std::vector<ui::View> sections{ui::Section(
            ui::View(TWPopoverMenuPickerView{Texts::mode(), m.modeViewModel, m.modeController}).modifier(hintcardID("BDE_173_SlideMode")))};
        if (pitchBend) {
            sections.push_back(ui::Section(ui::View(ui::Group({
                ui::View(TWPopoverMenuPickerView{Texts::midiMonoMode(), m.midiMonoModeViewModel, m.midiMonoModeController})
                    .modifier(hintcardID("BDE_177_MIDImonoMode")),
                ui::View(TWPopoverScrubberView(Texts::pitchBendRangeLabel(), m.pitchBendRangeViewModel))
                    .modifier(hintcardID("BDE_181_PitchBendRange")),
            }))));
        }
        return ui::View(ui::Group(std::move(sections)));
    });
}

} // namespace ZRTonewrightUI
