/*
 * Builds one details page whose knob pair, headline and more menu come from the configuration
 * object, while the side panel and the phrase variation row stay the same. makeView reads the
 * configuration through its base interface and does not check which variant it holds. Another
 * variant with two knobs could therefore be shown without a change here.
 */
#include "editors/synths/bass/TWSynthSubBassEditorViewFactoryDetails.hpp"

#include "controls/layout/TWDetailsSidePanels.hpp"
#include "editors/synths/bass/TWSynthBassDetailsPageControls.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetailsViewConfiguration.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"
#include "texts/LocStringsSynthStepBass.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Controls = TWSynthBassDetailsPageControls;

// Spreads a configuration item into the separate arguments of the shared knob builder, where the
// accessibility identifier comes before the hint card ID.
ui::View knob(const TWControlConfiguration& item, const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel) {
    return Controls::knob(item.title, viewModel, item.accessibilityIdentifier, item.hintcardID);
}

} // namespace

ui::View TWSynthSubBassEditorViewFactoryDetails::makeView() const {
    const auto self = *this;
    // This is dereferenced without a check, so a configuration must be set before makeView is
    // called; makeSynthSubBassDetailsViewConfiguration returns a non-null one in both of its
    // cases.
    const auto& configuration = *self.configuration;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels(
            [&] {
                // The layout's slots are filled by position; their names are the drummers'.
                return ui::View(TWDetailsEditorSidePanelControlsLayout(
                    [&] { return Controls::phraseLengthMenu(*self.factory); }, [&] { return self.commonViewFactory.speedMenu(); },
                    [&] { return self.commonViewFactory.feelKnobWithLabels(); }, [&] { return self.commonViewFactory.humanizeKnob(); }));
            },
            [&] {
                // The same controls as in the first version, with the knobs above the menus.
                return ui::View(ui::VStack(ui::alignment::hCenter, std::nullopt,
                                           {
                                               ui::HStack(ui::alignment::top, std::nullopt,
                                                          {self.commonViewFactory.feelKnob(), self.commonViewFactory.humanizeKnob()}),
                                               ui::HStack(ui::alignment::vCenter, std::nullopt,
                                                          {Controls::phraseLengthMenu(*self.factory), self.commonViewFactory.speedMenu()}),
                                           }));
            }),
        [&] {
            return ui::View(TWSynthDetailsEditorAreaViewContentLayout(
                [&] {
                    // Each column takes an item and a view model from the same position; mixing
                    // first and second would put one knob's label on the other's value.
                    return ui::View(TWEditorSynthDisplayFixedSizeColumnsHStack(
                        ui::alignment::top, [&] { return knob(configuration.firstKnobItem(), configuration.firstKnobViewModel()); },
                        [&] { return knob(configuration.secondKnobItem(), configuration.secondKnobViewModel()); }));
                },
                [&] { return Controls::phraseVariationRow(*self.factory); },
                [&] {
                    // The layout takes a builder for this slot, so a page without the menu returns
                    // an empty view. The check comes first, and moreMenuFactory is not touched in
                    // that case.
                    if (!configuration.showsMoreMenu()) return ui::View(ui::EmptyView());
                    return Controls::moreMenu(self.moreMenuFactory, LocStrings::SynthMoreMenus::PumpBass::title(),
                                              LocStrings::SynthMoreMenus::PumpBass::shiftStart(), std::nullopt);
                },
                configuration.headline(), LocStrings::SynthStepBass::phraseVariation()));
        });
}

} // namespace ZRTonewrightUI
