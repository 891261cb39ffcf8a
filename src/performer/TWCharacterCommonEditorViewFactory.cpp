/*
 * Composes the shared player controls by pairing view models, locks and interactors taken from the
 * factory with localized labels, identifiers and hint cards. The panel methods hand the layouts
 * closures rather than finished views, and those closures call the single-control methods further
 * down. Two locks link controls: the fill lock goes to both fill knobs, the swing lock to the
 * swing knob and the swing type button. The factory pointer is dereferenced without a check, so it
 * must be set before a method that builds a control is called.
 */
#include "performer/TWCharacterCommonEditorViewFactory.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleMultiStateButtonView.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWDetailsSidePanels.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWComplexityIntensitySliderGroup.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsEditorControls.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::EditorControls;
using ZRVistaformControls::hintcardID;

// Shared recipe for both header sliders, so they differ only in view model, title, identifier and
// hint card. Every argument is taken by value and moved on.
TWVerticalSliderGroup headerSlider(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel, std::string title,
                                   std::string identifier, std::string hintcard) {
    return TWVerticalSliderGroup(std::move(viewModel), TWLockGlyphLabelViewModel::make(std::move(title), false),
                                 std::move(identifier), std::move(hintcard), 0);
}

// Rebuilt with every change of the menu, so that its identifier parameter names the item shown.
struct SpeedMenu {
    std::shared_ptr<TWMenuPickerViewModel> viewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> controller;

    // The menu is a view of its own because it needs a context to observe with; the factory
    // methods below have none.
    ui::View body(ui::Context& ctx) const {
        // The label further down is read with a plain get(), which yields only the value of that
        // moment, so this subscription is what brings a new selection into the identifier
        // parameter.
        ctx.observe(viewModel);
        return ui::View(TWMenuPickerView{Texts::tempoMenuLabel(), viewModel, controller})
            .labeledContentStyle(std::make_shared<TWMenuPickerVerticalCenteredLabelStyle>())
            .modifier(ZRAccessibility::zrAccessibilityIdentifier("speed", false,
                                                                 ZRAccessibility::IdentifierScope::element))
            .modifier(ZRAccessibility::zrIdentifierAdditionalParameters(
                {ZRAccessibility::IdentifierParameter::make("value", viewModel->selectedItemLabel.get())}))
            .modifier(hintcardID("BDE_043_SpeedPopupMenu"));
    }
};

} // namespace

ui::View TWCharacterCommonEditorViewFactory::complexityIntensitySliders() const {
    return makeComplexityIntensitySliders(false);
}

// The complexity slider is still built here, since the hidden row needs it to take up its usual
// width.
ui::View TWCharacterCommonEditorViewFactory::intensitySliderOnly() const { return makeComplexityIntensitySliders(true); }

// Both public variants come through here, so the identifiers and hint cards of the sliders are the
// same whether or not complexity is shown.
ui::View TWCharacterCommonEditorViewFactory::makeComplexityIntensitySliders(bool complexityHidden) const {
    return TWComplexityIntensitySliderGroup(
        headerSlider(factory->complexitySliderViewModel(), Texts::complexitySliderLabel(), "complexitySlider",
                     "BDE_015_ComplexitySlider"),
        headerSlider(factory->intensitySliderViewModel(), Texts::intensitySliderLabel(), "intensitySlider",
                     "BDE_016_IntensitySlider"),
        complexityHidden);
}

ui::View TWCharacterCommonEditorViewFactory::mainSidePanelRegular() const {
    // The closures capture a copy of this small struct instead of the this pointer. The copy
    // shares ownership of the factory, so they stay valid even if they run after the object that
    // made them is gone.
    auto self = *this;
    // The order of the closures is the contract with the layout: fill amount, fill complexity,
    // then swing. All three have the same shape, so a swap would compile and show controls in the
    // wrong places.
    return ui::View(TWEditorMainPanelControlsView([self] { return self.fillAmountKnob(); },
                                                  [self] { return self.fillComplexityKnob(); },
                                                  [self] { return self.swingControls(); }))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(AxStrings::mainEditorPanelLabel());
}

// Same closures, order and accessibility label as the regular panel, with only the layout type
// changed. A control added to one panel has to be added to the other as well.
ui::View TWCharacterCommonEditorViewFactory::mainSidePanelAlternative() const {
    auto self = *this;
    return ui::View(TWEditorMainPanelControlsCompactView{[self] { return self.fillAmountKnob(); },
                                                         [self] { return self.fillComplexityKnob(); },
                                                         [self] { return self.swingControls(); }})
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(AxStrings::mainEditorPanelLabel());
}

// The swing column is already centred horizontally, so the public name simply forwards to the
// private builder that the main panels use.
ui::View TWCharacterCommonEditorViewFactory::swingControlsCentered() const { return swingControls(); }

ui::View TWCharacterCommonEditorViewFactory::swingControls() const {
    // The knob sits above its type button; the empty optional leaves the spacing to the stack's
    // default.
    return ui::VStack(ui::alignment::hCenter, std::nullopt, {swingKnob(), swingTypeButton()});
}

ui::View TWCharacterCommonEditorViewFactory::detailsSidePanelRegular() const {
    auto self = *this;
    // Closure order is feel, speed, dynamics, humanize, and it must match the compact variant
    // below. The speed entry yields a menu while the other three yield knobs.
    return TWDetailsEditorSidePanelControlsLayout([self] { return self.feelKnob(); }, [self] { return self.speedMenu(); },
                                                  [self] { return self.dynamicsKnob(); },
                                                  [self] { return self.humanizeKnob(); });
}

ui::View TWCharacterCommonEditorViewFactory::detailsSidePanelAlternative() const {
    auto self = *this;
    return TWEditorDetailsPanelControlsCompactView([self] { return self.feelKnob(); },
                                                   [self] { return self.speedMenu(); },
                                                   [self] { return self.dynamicsKnob(); },
                                                   [self] { return self.humanizeKnob(); });
}

ui::View TWCharacterCommonEditorViewFactory::fillAmountKnob() const {
    // This knob receives the fill lock's view model together with its interactor, so it can both
    // show and toggle the lock.
    return ui::View(TWKnobGroupFactory::makeLockToggleGlyphKnobGroup(
                        Texts::fillAmountKnobLabel(), factory->fillAmountSliderViewModel(),
                        factory->fillAmountLockViewModel(), factory->fillAmountLockInteractor(),
                        TWKnobGroupFactory::defaultTransformer(), std::nullopt, Texts::fillsLock(), "fillAmountKnob"))
        .modifier(hintcardID("BDE_90_FillAmountKnob"));
}

// Drawn locked by the fill lock, which only the fill amount knob can change.
ui::View TWCharacterCommonEditorViewFactory::fillComplexityKnob() const {
    // Takes the standard knob group, which is given a lock view model but no lock interactor.
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(
                        Texts::fillComplexityKnobLabel(), factory->fillComplexitySliderViewModel(),
                        factory->fillAmountLockViewModel(), TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                        "fillComplexityKnob"))
        .modifier(hintcardID("BDE_91_FillComplexityKnob"));
}

ui::View TWCharacterCommonEditorViewFactory::swingKnob() const {
    // Unlike the other knobs, which use the default transformer, swing gets its value transformer
    // from the factory, so its value conversion can depend on the player.
    return ui::View(TWKnobGroupFactory::makeLockToggleGlyphKnobGroup(
                        Texts::swingKnobLabel(), factory->swingSliderViewModel(), factory->swingLockViewModel(),
                        factory->swingLockInteractor(), factory->swingSliderValueTransformer(), std::nullopt,
                        Texts::swingLock(), "swingKnob"))
        .modifier(hintcardID("BDE_92_SwingKnob"));
}

ui::View TWCharacterCommonEditorViewFactory::swingTypeButton() const {
    // The sixteenth text comes first and the eighth second; this order has to agree with the
    // states of the swing type view model. The button also receives the swing lock's view model,
    // so it follows the lock that the swing knob toggles.
    return ui::View(TWToggleMultiStateButtonView{factory->swingTypeValueViewModel(),
                                                 {Texts::swingButton16th(), Texts::swingButton8th()},
                                                 false,
                                                 factory->swingTypeInteractor(),
                                                 factory->swingLockViewModel(),
                                                 AxStrings::EditorControls::swingTypeButtonLabel(),
                                                 "eighthSixteenthNoteButton"})
        .modifier(hintcardID("BDE_93_EighthSixteenButton"));
}

ui::View TWCharacterCommonEditorViewFactory::feelKnob() const { return feelKnob(true); }

ui::View TWCharacterCommonEditorViewFactory::feelKnob(bool withBottomLabels) const {
    // Stays empty when no labels are wanted, which equals the std::nullopt that the other knobs
    // pass. When filled, the pull text comes before the push text.
    std::optional<TWKnobBottomLabelStrings> labels;
    if (withBottomLabels) labels = TWKnobBottomLabelStrings{Texts::feelKnobPullLabel(), Texts::feelKnobPushLabel()};
    // Feel has no lock of its own in the factory calls here, so the default lock view model fills
    // that parameter, as it does for dynamics and humanize.
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(Texts::feelKnobLabel(), factory->feelSliderViewModel(),
                                                              TWKnobGroupFactory::defaultLockViewModel(),
                                                              TWKnobGroupFactory::defaultTransformer(), labels,
                                                              "feelKnob"))
        .modifier(hintcardID("BDE_94_FeelKnob"));
}

ui::View TWCharacterCommonEditorViewFactory::feelKnobWithLabels() const {
    // The first candidate that fits the height is taken, so the taller, labelled knob must come
    // first. In the reverse order the labels would not appear, because the shorter knob fits
    // wherever the taller one does.
    return ui::ViewThatFits(ui::Axes::vertical, {feelKnob(true), feelKnob(false)});
}

ui::View TWCharacterCommonEditorViewFactory::speedMenu() const {
    // Aggregate initialization follows the field order of SpeedMenu: view model, then controller.
    return SpeedMenu{factory->speedMenuViewModel(), factory->speedMenuInteractor()};
}

ui::View TWCharacterCommonEditorViewFactory::dynamicsKnob() const {
    // The identifier is plain "dynamics", without the Knob ending that feelKnob and swingKnob
    // carry; a lookup of this control has to use that exact spelling, and the same goes for
    // "humanize" below.
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(Texts::dynamicsKnobLabel(), factory->dynamicsViewModel(),
                                                              TWKnobGroupFactory::defaultLockViewModel(),
                                                              TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                                                              "dynamics"))
        .modifier(hintcardID("BDE_95_DynamicsKnob"));
}

ui::View TWCharacterCommonEditorViewFactory::humanizeKnob() const {
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(Texts::humanizeKnobLabel(),
                                                              factory->humanizeSliderViewModel(),
                                                              TWKnobGroupFactory::defaultLockViewModel(),
                                                              TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                                                              "humanize"))
        .modifier(hintcardID("BDE_96_HumanizeKnob"));
}

} // namespace ZRTonewrightUI
