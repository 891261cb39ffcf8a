/*
 * Builds the slides page of the synth bass editor: two rows of controls, a curve display, a
 * settings popover and a side panel for slide length and amount. Each piece fetches its view model
 * from the shared factory, so controls that show the same setting act on one state. Most pieces
 * are rebuilt through a follower of their model, and attach the current value to their identifier
 * on the way. The page itself only arranges these pieces through builders that hold a copy of the
 * struct.
 */
#include "editors/synths/slides/TWSynthBassEditorViewFactorySlides.hpp"

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWScrubberStringBindingFactory.hpp"
#include "controls/buttons/TWToggleButtonView.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "editors/synths/envelope/TWIdentifiedWithValue.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayView.hpp"
#include "editors/synths/slides/SlidesMoreMenuView.hpp"
#include "editors/synths/slides/TWSlidesEnvelopeView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthSlidesPage.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthSlidesPage;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

// Scopes the identifier to the element itself; the controls here then add their value to it as a
// separate parameter.
ui::View identified(const ui::View& view, const std::string& identifier) {
    return view.modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

// A template because the toggles pass a bool under "isOn" while the other controls pass text under
// "value".
template <class Value>
ui::View withParameter(const ui::View& view, const std::string& name, Value value) {
    return view.modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make(name, value)}));
}

} // namespace

ui::View TWSynthBassEditorViewFactorySlides::legatoScrubber() const {
    const auto viewModel = factory->legatoScrubberViewModel();
    // The model is captured by value, so the builder does not need this struct. The parameter text
    // is made inside the builder because it is a plain string: made outside, it would stay at the
    // value of the first build.
    return TWFollowingModel{viewModel, [viewModel] {
        const auto scrubber = ui::View(TWTitledScrubber<std::int64_t>(Texts::legato(), viewModel)).modifier(hintcardID("BDE_143_Legato"));
        return withParameter(identified(scrubber, "legato"), "value", std::to_string(viewModel->value.get()));
    }};
}

ui::View TWSynthBassEditorViewFactorySlides::startMenu() const {
    const auto viewModel = factory->startSlidesPickerViewModel();
    const auto controller = factory->startSlidesPickerInteractor();
    return TWFollowingModel{viewModel, [viewModel, controller] {
        const ui::View menu = ui::View(TWMenuPickerView{Texts::start(), viewModel, controller})
                                  .labeledContentStyle(std::make_shared<const TWMenuPickerVerticalCenteredLabelStyle>());
        // Uses the label of the selected item, not its position, so this parameter changes with
        // the wording of the items.
        return withParameter(identified(menu, "start"), "value", viewModel->selectedItemLabel.get()).modifier(hintcardID("BDE_142_Start"));
    }};
}

ui::View TWSynthBassEditorViewFactorySlides::curveScrubber() const {
    const auto viewModel = factory->curveScrubberViewModel();
    return TWFollowingModel{viewModel, [viewModel] {
        const auto scrubber = ui::View(TWTitledScrubber<std::int64_t>(Texts::curve(), viewModel)).modifier(hintcardID("BDE_145_CurveValue"));
        return withParameter(identified(scrubber, "curve"), "value", std::to_string(viewModel->value.get()));
    }};
}

ui::View TWSynthBassEditorViewFactorySlides::sCurveToggle() const {
    const auto viewModel = factory->sCurveViewModel();
    const auto controller = factory->sCurveInteractor();
    // The controller is captured along with the model: the button shows the state of one and is
    // driven through the other.
    return TWFollowingModel{viewModel, [viewModel, controller] {
        const ui::View toggle = TWToggleButtonView(Texts::sCurve(), viewModel, controller, "");
        return withParameter(identified(toggle, "sCurve"), "isOn", viewModel->isOn.get()).modifier(hintcardID("BDE_146_sCurve"));
    }};
}

// Uses the same two models as the curve scrubber and the S-curve toggle, so an edit in any of the
// three shows in the others. No follower is needed, as the envelope view observes both models
// itself.
ui::View TWSynthBassEditorViewFactorySlides::display() const {
    const ui::View envelope = TWSlidesEnvelopeView<std::int64_t>{factory->curveScrubberViewModel(), factory->sCurveViewModel()};
    // The grid line is one unit high, as wide as it is allowed to be, and centred. It comes first
    // in the stack so that the curve is drawn over it.
    return ui::ZStack(ui::Alignment::center(), {ui::View(ui::Rectangle().fill(TWColors::Displays::grid())).frame(std::nullopt, 1),
                                                identified(envelope, "sCurvePuck").modifier(hintcardID("BDE_147_CurveDisplay"))});
}

ui::View TWSynthBassEditorViewFactorySlides::moreMenu() const {
    // Captures the bundle of models by value, because the popover's content is built later, when
    // it is asked for.
    const auto models = factory->slidesMoreMenuViewModels();
    return identified(TWPopoverMoreMenuView([models] { return ui::View(SlidesMoreMenuView(models)); }), "moreMenu")
        .modifier(hintcardID("BDE_144_SlidesMore"));
}

ui::View TWSynthBassEditorViewFactorySlides::slideTimeKnob() const {
    const auto viewModel = factory->slideLengthKnobViewModel();
    return TWFollowingModel{viewModel, [viewModel] {
        // The model goes in twice: once for the knob itself and once as a string binding for the
        // scrubber's text. Both must come from the same model, or the text and the knob would show
        // different lengths.
        const ui::View knob = TWKnobGroupFactory::makeStaticLabelScrubberKnobGroup(
            Texts::length(), viewModel, TWScrubberStringBindingFactory::makeBinding(viewModel), "", std::nullopt, 0);
        return withParameter(identified(knob, "length"), "value", decimalTextWithFraction(viewModel->value.get()))
            .modifier(hintcardID("BDE_148_LengthKnob"));
    }};
}

ui::View TWSynthBassEditorViewFactorySlides::autoToggle() const {
    const auto viewModel = factory->autoLengthButtonViewModel();
    const auto controller = factory->autoLengthButtonInteractor();
    return TWFollowingModel{viewModel, [viewModel, controller] {
        const ui::View toggle = TWToggleButtonView(Texts::autoLength(), viewModel, controller, "");
        return withParameter(identified(toggle, "autoLength"), "isOn", viewModel->isOn.get()).modifier(hintcardID("BDE_149_AutoLength"));
    }};
}

// The identifier and the help card ID go straight to the group, so neither helper above is applied
// and no value parameter is added here.
ui::View TWSynthBassEditorViewFactorySlides::amountSlider() const {
    return TWVerticalSliderGroup(factory->slideAmountKnobViewModel(), TWLockGlyphLabelViewModel::make(Texts::amount(), false), "amount",
                                 "BDE_150_AmountSlider", 0);
}

// Both forms of the side panel use this column. Each call builds new views, but on the same
// models, so the length and the auto state carry over between the forms.
ui::View TWSynthBassEditorViewFactorySlides::slideTimeColumn() const {
    return ui::VStack(ui::alignment::hCenter, 0, {slideTimeKnob(), autoToggle()});
}

ui::View TWSynthBassEditorViewFactorySlides::makeView() const {
    // A copy, so that the builders below stay valid after this struct is gone; capturing this
    // would leave them dangling.
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels(
            [self] {
                // The spacer takes up the room left over beside the column, while the amount
                // slider goes to the layout's second builder.
                return ui::View(TWEditorMainPanelControlsViewLayout(
                    [self] { return ui::View(ui::Group({self.slideTimeColumn(), ui::Spacer()})); },
                    [self] { return self.amountSlider(); }));
            },
            [self] {
                // The alternative form sets the column and the slider side by side, aligned at the
                // top and 10 apart. Only the height is fixed; the width is left to the content.
                return ui::View(ui::HStack(ui::alignment::top, 10, {self.slideTimeColumn(), self.amountSlider()}))
                    .frame(std::nullopt, alternativePanelHeight);
            }),
        [self] {
            // The four builders are, in order, the upper row, the lower row, the curve display and
            // the more menu. All return a ui::View, so the compiler would not notice two of them
            // being swapped.
            return ui::View(TWEditorSynthDisplayView(
                [self] {
                    return ui::View(TWEditorSynthDisplayFixedSizeColumnsHStack(
                        ui::alignment::vCenter, [self] { return self.legatoScrubber(); }, [self] { return self.startMenu(); }));
                },
                [self] {
                    return ui::View(TWEditorSynthDisplayFixedSizeColumnsHStack(
                        ui::alignment::vCenter, [self] { return self.curveScrubber(); }, [self] { return self.sCurveToggle(); }));
                },
                [self] { return self.display(); }, [self] { return self.moreMenu(); }));
        });
}

} // namespace ZRTonewrightUI
