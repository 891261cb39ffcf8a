#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorViewFactoryV2.hpp"

#include <cmath>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandMenuView.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsAcousticPiano.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Keyboard = LocStrings::SharedKeyboardPlayer;
using ZRVistaformControls::hintcardID;

ui::View identified(ui::View control, const std::string& identifier) {
    return std::move(control).modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

ui::View withValue(ui::View control, const std::string& value) {
    return std::move(control).modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", value)}));
}

// The knob's value in whole hundredths. The product is rounded to nine places first, so that a
// value such as 0.29, which doubles hold as 0.28999..., reads as 29 and not 28.
std::int64_t wholeHundredths(double value) { return static_cast<std::int64_t>(std::trunc(std::round(value * 100 * 1e9) / 1e9)); }

// Its "value" parameter is the knob's value in hundredths.
struct GraceNotesKnob {
    static constexpr std::string_view name = "GraceNotesKnob";
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        auto knob = ui::View(TWKnobGroupFactory::makeStandardKnobGroup(
            LocStrings::AcousticPiano::graceNotes(), viewModel, TWKnobGroupFactory::defaultLockViewModel(),
            TWKnobGroupFactory::defaultTransformer(), std::nullopt, "", 30));
        return withValue(identified(std::move(knob), "graceNotesKnob"), std::to_string(wholeHundredths(viewModel->value.get())))
            .modifier(hintcardID("BDE_080_GraceNotesKnob"));
    }
};

ui::View columnTitle(const std::string& text) {
    return semiboldFontWeight(TWEditorControlLabelView(text)).accessibilityHidden(true);
}

ui::View container(ui::View content, const std::string& label) {
    return std::move(content).accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel(label);
}

} // namespace

TWEditorAreaView TWAcousticPianoEditorViewFactoryV2::makeView() const {
    const auto self = *this;
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainPage(); }, [self] { return self.detailsPage(); },
        [self] { return ui::View(TWManualModeContainerView{self.manualModeFactory->manualModeViewModel()}); },
        [self] { return ui::View(self.demoViewFactory.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); });
}

ui::View TWAcousticPianoEditorViewFactoryV2::mainPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.mainSidePanelRegular(); },
                               [self] { return self.commonViewFactory.mainSidePanelAlternative(); }),
        [self] {
            return container(TWKeyboardMainEditorLayout([self] { return self.headerRow(); },
                                                         [self] { return self.handPositionSection(); },
                                                         [self] { return self.menusSection(); }),
                             AxStrings::mainEditorGroupLabel());
        });
}

ui::View TWAcousticPianoEditorViewFactoryV2::detailsPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([self] { return self.commonViewFactory.detailsSidePanelRegular(); },
                               [self] { return self.commonViewFactory.detailsSidePanelAlternative(); }),
        [self] {
            return container(TWKeyboardDetailsEditorLayout([self] { return self.graceNotesKnob(); },
                                                           [self] { return self.additionalMenu(); }),
                             AxStrings::detailsEditorGroupLabel());
        });
}

ui::View TWAcousticPianoEditorViewFactoryV2::headerRow() const {
    const auto self = *this;
    return TWKeyboardVariationRowLayout([self] { return self.leftHandIcon(); }, [self] { return self.rightHandIcon(); },
                                        [self] { return self.variationPicker(); }, false);
}

ui::View TWAcousticPianoEditorViewFactoryV2::handPositionSection() const {
    auto slider = handPositionHintcardAndAXId(TWHandPositionDualSlider{factory->noteRangeDualSliderViewModel(),
                                                                       Keyboard::labelLeftHand(), Keyboard::labelRightHand(),
                                                                       factory->leftHandMuteButtonViewModel(),
                                                                       factory->rightHandMuteButtonViewModel()});
    return container(std::move(slider), AxStrings::handsPositionGroupLabel());
}

ui::View TWAcousticPianoEditorViewFactoryV2::menusSection() const {
    const auto self = *this;
    return container(TWKeyboardTwoColumnMenusLayout([] { return columnTitle(Keyboard::labelLeftHand()); },
                                                    [] { return columnTitle(Keyboard::labelRightHand()); },
                                                    [self] { return self.leftHandVoicingMenu(); },
                                                    [self] { return self.leftHandStyleMenu(); },
                                                    [self] { return self.rightHandVoicingMenu(); },
                                                    [self] { return self.rightHandMovementMenu(); }),
                     AxStrings::optionsLabel());
}

ui::View TWAcousticPianoEditorViewFactoryV2::leftHandIcon() const {
    return identified(TWGlyphSymbolToggleView{factory->leftHandMuteButtonViewModel(), factory->leftHandMuteButtonInteractor()},
                      "leftHandIcon")
        .modifier(hintcardID("BDE_055_LeftHandIcon"));
}

ui::View TWAcousticPianoEditorViewFactoryV2::rightHandIcon() const {
    return identified(TWGlyphSymbolToggleView{factory->rightHandMuteButtonViewModel(), factory->rightHandMuteButtonInteractor()},
                      "rightHandIcon")
        .modifier(hintcardID("BDE_056_RightHandIcon"));
}

ui::View TWAcousticPianoEditorViewFactoryV2::variationPicker() const {
    const auto self = *this;
    return identified(TWVariation::FollowPickerView{factory->variationPicker(), TWGenericBooleanViewModel::make(false),
                                                    factory->additionalPopoverElementVisibilityViewModel(),
                                                    [self] { return self.steadyEighthsToggle(); }},
                      "variations")
        .modifier(hintcardID("BDE_017_VariationSelecter"));
}

ui::View TWAcousticPianoEditorViewFactoryV2::steadyEighthsToggle() const {
    return TWToggleView{LocStrings::AcousticPiano::toggleLabelSteady8ths(), factory->steadyEightsStateViewModel(),
                        factory->steadyEightsStateInteractor()};
}

ui::View TWAcousticPianoEditorViewFactoryV2::leftHandVoicingMenu() const {
    return TWKeyboardHandMenuView{Keyboard::voicing(), factory->leftHandVoicingMenuPickerViewModel(),
                     factory->leftHandVoicingMenuPickerInteractor(), "leftHandVoicing", "BDE_059_LeftHandVoicingPopupMenu",
                     AxStrings::leftHandVoicingPopupLabel()};
}

ui::View TWAcousticPianoEditorViewFactoryV2::leftHandStyleMenu() const {
    return TWKeyboardHandMenuView{Keyboard::playingStyle(), factory->leftHandPlayingStyleMenuPickerViewModel(),
                     factory->leftHandPlayingStyleMenuPickerInteractor(), "leftHandStyle", "BDE_064_LeftHandStylePopupMenu",
                     AxStrings::leftHandStylePopupLabel()};
}

ui::View TWAcousticPianoEditorViewFactoryV2::rightHandVoicingMenu() const {
    return TWKeyboardHandMenuView{Keyboard::voicing(), factory->rightHandVoicingMenuPickerViewModel(),
                     factory->rightHandVoicingMenuPickerInteractor(), "rightHandVoicing", "BDE_074_RightHandVoicingPopupMenu",
                     AxStrings::rightHandVoicingPopupLabel()};
}

ui::View TWAcousticPianoEditorViewFactoryV2::rightHandMovementMenu() const {
    return TWKeyboardHandMenuView{Keyboard::melodyMovement(),
                     factory->rightHandMelodicMovementMenuPickerViewModel(),
                     factory->rightHandMelodicMovementMenuPickerInteractor(),
                     "rightHandMovement",
                     "BDE_069_RightHandMovementPopupMenu",
                     AxStrings::rightHandMovementPopupLabel()};
}

ui::View TWAcousticPianoEditorViewFactoryV2::graceNotesKnob() const { return GraceNotesKnob{factory->graceNotesAmountViewModel()}; }

ui::View TWAcousticPianoEditorViewFactoryV2::additionalMenu() const {
    const auto& configuration = factory->additionalMenuConfiguration();
    return TWKeyboardHandMenuView{configuration.title,
                     factory->additionalMenuContentViewModel(),
                     factory->additionalMenuContentInteractor(),
                     configuration.accessibilityIdentifier,
                     configuration.hintcardID,
                     ""};
}

} // namespace ZRTonewrightUI
