/*
 * Arranges one details page from shared control builders. makeView passes the container two
 * versions of the side panel, which hold the same controls in different arrangements, and one
 * content builder with the accent knobs, the phrase variation row and the more menu. Both panels
 * and the content draw on the same details factory, so a control shown in either panel works on
 * the same state.
 */
#include "editors/synths/bass/TWSynthStepBassEditorViewFactoryDetails.hpp"

#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "editors/synths/bass/TWSynthBassDetailsPageControls.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"
#include "texts/LocStringsSynthStepBass.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthStepBass;
namespace Controls = TWSynthBassDetailsPageControls;

// Three builders fill three columns, aligned at the top so that columns of different heights still
// start on one line. Each knob ties a label and a view model to an accessibility identifier and a
// hint card, so these four have to be changed together.
ui::View accentRow(const TWSynthBassEditorFactoryDetails& f) {
    return TWEditorSynthDisplayFixedSizeColumnsHStack(
        ui::alignment::top,
        [&] { return Controls::knob(Texts::accentsToVelocityKnobLabel(), f.accentToVelocityKnobViewModel(), "Velocity", "BDE_158_VelocityAccent"); },
        [&] { return Controls::knob(Texts::accentsToNoteLengthLabel(), f.accentToNoteLengthKnobViewModel(), "noteLength", "BDE_159_NoteLength"); },
        [&] { return Controls::knob(Texts::accentsToMidiCCLabel(), f.accentToMidiCCKnobViewModel(), "midiCC", "BDE_160_MIDIcc"); });
}

} // namespace

ui::View TWSynthStepBassEditorViewFactoryDetails::makeView() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels(
            [&] {
                // The first slot takes the menus and the second the knobs. The spacers with a
                // least length of 0 can shrink away when height is short and take up spare height
                // between the menus otherwise.
                return ui::View(TWEditorMainPanelControlsViewLayout(
                    [&] {
                        return ui::View(ui::Group({
                            Controls::phraseLengthMenu(*self.factory),
                            ui::Spacer(0),
                            Controls::chordResponseMenu(*self.factory),
                            ui::Spacer(0),
                            self.commonViewFactory.speedMenu(),
                            // The one gap that keeps its length: the speed menu stays clear of the foot.
                            ui::View(ui::Spacer(12)).frame(ui::FlexibleFrame{.maxHeight = 12}),
                        }));
                    },
                    [&] {
                        return ui::View(
                            ui::Group({self.commonViewFactory.feelKnobWithLabels(), ui::Spacer(0), self.commonViewFactory.humanizeKnob()}));
                    }));
            },
            [&] {
                // This version puts the knobs above the menus and uses the plain feel knob where
                // the first uses the labelled one. A control added to one version has to be added
                // to the other as well, or it would be missing whenever the other is shown.
                return ui::View(ui::VStack(ui::alignment::hCenter, std::nullopt,
                                           {
                                               ui::HStack(ui::alignment::top, std::nullopt,
                                                          {self.commonViewFactory.feelKnob(), self.commonViewFactory.humanizeKnob()}),
                                               // Three menus are wider than the panel's column: at their own width they
                                               // keep "Chord Response" whole and stand out evenly on both sides.
                                               ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt,
                                                                   {Controls::phraseLengthMenu(*self.factory),
                                                                    Controls::chordResponseMenu(*self.factory), self.commonViewFactory.speedMenu()}))
                                                   .fixedSize(true, false),
                                           }));
            }),
        [&] {
            // The layout takes its parts by position: the knob row, the variation row, the more
            // menu, then the headlines for the two rows. Each headline has to keep the same order
            // as its row.
            return ui::View(TWSynthDetailsEditorAreaViewContentLayout(
                [&] { return accentRow(*self.factory); }, [&] { return Controls::phraseVariationRow(*self.factory); },
                [&] {
                    // This page shows the menu without a condition, so it uses moreMenuFactory in
                    // every case. The last argument is optional: the sub bass page passes no hint
                    // card there.
                    return Controls::moreMenu(self.moreMenuFactory, LocStrings::SynthMoreMenus::Accents::title(),
                                              LocStrings::SynthMoreMenus::Common::offset(), std::string("BDE_161_MoreButton"));
                },
                Texts::accentsGroupLabel(), Texts::phraseVariation()));
        });
}

} // namespace ZRTonewrightUI
