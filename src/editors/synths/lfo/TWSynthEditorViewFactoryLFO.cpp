/*
 * Builds the views of an LFO page from the view models of one shared factory. makeView() hands the
 * page's pieces to layout containers as closures, and each piece fetches its view models when it
 * is built. Two small views observe a selection and react to it: the sync mode picks the rate
 * knob, and the waveform decides whether symmetry can be used. The page struct holds nothing but
 * the factory pointer, so copies of it are cheap and show the same state.
 */
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWScrubberStringBindingFactory.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/segmented/TWSegmentedControl.hpp"
#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayView.hpp"
#include "editors/synths/lfo/LFOMoreMenuView.hpp"
#include "editors/synths/lfo/TWLFOView.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsSynthLFOPage.hpp"
#include "vistaform/DefaultSegmentedControlStyle.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/ParameterUnit.hpp"
#include "vistaform/SegmentedControlColors.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthLFOPage;
namespace ax = ZRAccessibility;
using ZRVistaformControls::hintcardID;

ui::View identified(const ui::View& view, const std::string& identifier) {
    return view.modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
}

// The value is a string taken when the piece is built, not a binding: a phase of 90 is attached as
// "90", and a later change appears here once the piece is built again.
ui::View withValue(const ui::View& view, const std::string& value) {
    return view.modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", value)}));
}

// Background and divider come from the LFO palette and the other five colours from the shared
// segmented control palette, so a change to the shared one reaches these buttons too. title() and
// selection() return the same entry.
class TWLFOSegmentedControlColors final : public ZRVistaformControls::SegmentedControlColors {
public:
    ui::Color background() const override { return TWColors::LFO::segmentedBackground(); }
    ui::Color title() const override { return TWColors::SegmentedControl::selection(); }
    ui::Color selection() const override { return TWColors::SegmentedControl::selection(); }
    ui::Color selectionTitle() const override { return TWColors::SegmentedControl::selectionTitle(); }
    ui::Color divider() const override { return TWColors::LFO::segmentedDivider(); }
    ui::Color label() const override { return TWColors::SegmentedControl::label(); }
    ui::LinearGradient borderGradient() const override { return TWColors::SegmentedControl::borderGradient(); }
};

// Shows the knob of the selected sync mode; nothing for a mode the menu cannot show.
struct TWRateKnobContainerView {
    std::shared_ptr<TWMenuPickerViewModel> viewModel;
    // All three knobs are built beforehand by rateKnob(); a mode change only chooses among them.
    ui::View regionOrChordsView;
    ui::View beatsView;
    ui::View freeView;

    ui::View body(ui::Context& ctx) const {
        // Ties this body to the picker, so that a new sync mode runs the choice again.
        ctx.observe(viewModel);
        const auto index = viewModel->selectedIndex.get();
        // No selection is a valid state and must be ruled out before the index is dereferenced.
        if (!index) return ui::EmptyView();
        // Index 4 (random) lands on the same knob as 0 and 1, 2 gives the beats knob and 3 the
        // free one. An index of 5 matches no case and shows nothing.
        switch (*index) {
        case static_cast<std::int64_t>(TWLFOSync::region):
        case static_cast<std::int64_t>(TWLFOSync::chord):
        case static_cast<std::int64_t>(TWLFOSync::random): return regionOrChordsView;
        case static_cast<std::int64_t>(TWLFOSync::beats): return beatsView;
        case static_cast<std::int64_t>(TWLFOSync::free): return freeView;
        default: return ui::EmptyView();
        }
    }
};

// The random waveform has no symmetry: its scrubber is dimmed and cannot be used.
struct SymmetryConditionalModifier {
    std::shared_ptr<TWGenericSegmentedControlViewModel> segmentedViewModel;
    ui::View content;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(segmentedViewModel);
        const bool random = segmentedViewModel->selectedIndex.get() == static_cast<std::int64_t>(TWLFOWaveform::random);
        // Opacity changes only the look, so disabled() is needed as well to stop input. Index 3
        // gives the locked opacity and a disabled scrubber; 0 to 2 give opacity 1 and a usable
        // one. The symmetry value itself is left alone, so it is still there when another waveform
        // is chosen.
        return content.opacity(random ? TWColors::lockedOpacity : 1).disabled(random);
    }
};

} // namespace

// fixedSize() comes last so that it applies to the control with its style and colours already in
// place.
ui::View TWLFOSegmentedControl::body(ui::Context&) const {
    return ui::View(TWSegmentedControl(viewModel, accessibilityIdentifier, accessibilityLabel))
        .modifier(ZRVistaformControls::segmentedControlStyle(ZRVistaformControls::DefaultSegmentedControlStyle(
            32, ZRVistaformControls::ScaleableFont::system(11, ui::FontWeight::bold), 45, 1, 5, 12, false, true)))
        .modifier(ZRVistaformControls::segmentedControlColors(std::make_shared<const TWLFOSegmentedControlColors>()))
        .fixedSize();
}

// The segmented view model is the one that symmetryScrubber() and display() read, so a press here
// also changes the dimming and the drawn waveform.
ui::View TWSynthEditorViewFactoryLFO::waveformButtons() const {
    return ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt, {TWLFOSegmentedControl{factory->lfoSegmentedViewModel(), "", ""}}))
        .modifier(hintcardID("BDE_115_WaveformButtons"));
}

ui::View TWSynthEditorViewFactoryLFO::phaseScrubber() const {
    const auto& viewModel = factory->phaseScrubberViewModel();
    return withValue(identified(TWTitledScrubber<std::int64_t>(Texts::phase(), viewModel), "phase"), std::to_string(viewModel->value.get()))
        .modifier(hintcardID("BDE_116_PhaseValue"));
}

// The dimming wraps only the scrubber. Identifier, value and hint card are added outside it, so
// they are not part of what gets disabled.
ui::View TWSynthEditorViewFactoryLFO::symmetryScrubber() const {
    const auto& viewModel = factory->symmetryScrubberViewModel();
    const ui::View dimmed = SymmetryConditionalModifier{factory->lfoSegmentedViewModel(), TWTitledScrubber<std::int64_t>(Texts::symmetry(), viewModel)};
    return withValue(identified(dimmed, "symmetry"), std::to_string(viewModel->value.get())).modifier(hintcardID("BDE_117_Symmetry"));
}

// The grid comes first in the stack and so lies behind the waveform. The waveform view gets the
// very view models that the scrubbers and buttons use, plus the two curve settings, so nothing has
// to be passed on when one of them changes. Only the waveform carries the hint card.
ui::View TWSynthEditorViewFactoryLFO::display() const {
    const auto f = factory;
    return ui::ZStack(ui::Alignment::center(),
                      {TWLFOBackgroundView{TWColors::Displays::grid(), 1},
                       ui::View(TWLFOView<std::int64_t>{f->lfoSegmentedViewModel(), f->phaseScrubberViewModel(), f->symmetryScrubberViewModel(),
                                                        f->curveViewModel(), f->sCurveViewModel()})
                           .modifier(hintcardID("BDE_122_LFOdisplay"))});
}

ui::View TWSynthEditorViewFactoryLFO::moreMenu() const {
    // Taken by value, not as a reference, so the popover's closure owns its models and can run
    // after this method has returned.
    const auto models = factory->moreMenuViewModels();
    return identified(TWPopoverMoreMenuView([models] { return ui::View(LFOMoreMenuView(models)); }), "moreMenu")
        .modifier(hintcardID("BDE_121_LFOmore"));
}

ui::View TWSynthEditorViewFactoryLFO::rateKnob() const {
    const auto& f = *factory;
    const auto knob = [](const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel, ui::Binding<std::string> text,
                         std::optional<ZRVistaformControls::ParameterUnit> unit) {
        return ui::View(TWKnobGroupFactory::makeStaticLabelScrubberKnobGroup(Texts::rate(), viewModel, std::move(text), "", std::move(unit), 0));
    };
    // One transformer serves both logarithmic knobs. It has to match the strategy of their
    // interactors, or the text and the knob would read the same number on different scales.
    const auto logarithmic = std::make_shared<const TWLogarithmicValueTransformer<double>>();
    const ui::View container = TWRateKnobContainerView{
        f.lfoSyncPickerViewModel(),
        knob(f.lfoRegionOrChordRateKnobViewModel(),
             TWScrubberStringBindingFactory::makeDecimalBinding(f.lfoRegionOrChordRateKnobViewModel(), logarithmic), std::nullopt),
        knob(f.lfoBeatsRateKnobViewModel(), TWScrubberStringBindingFactory::makeReadOnlyBinding(f.lfoBeatsRateKnobViewModel()), std::nullopt),
        knob(f.lfoFreeRateKnobViewModel(), TWScrubberStringBindingFactory::makeDecimalBinding(f.lfoFreeRateKnobViewModel(), logarithmic),
             ZRVistaformControls::ParameterUnit{"Hz"}),
    };
    // The mode's label, not the rate: it tells which knob shows.
    return withValue(identified(container, "rate"), f.lfoSyncPickerViewModel()->selectedItemLabel.get()).modifier(hintcardID("BDE_118_Rate"));
}

// The menu gets the interactor as well as the view model. rateKnob() observes the same view model,
// so a choice made here also swaps the knob shown.
ui::View TWSynthEditorViewFactoryLFO::syncMenu() const {
    const auto& viewModel = factory->lfoSyncPickerViewModel();
    const ui::View menu = ui::View(TWMenuPickerView{Texts::sync(), viewModel, factory->lfoSyncPickerInteractor()})
                              .labeledContentStyle(std::make_shared<const TWMenuPickerVerticalCenteredLabelStyle>());
    return withValue(identified(menu, "sync"), viewModel->selectedItemLabel.get()).modifier(hintcardID("BDE_119_LFOsync"));
}

// Identifier and hint card go in as arguments here, while the other pieces add theirs as
// modifiers.
ui::View TWSynthEditorViewFactoryLFO::amountSlider() const {
    return TWVerticalSliderGroup(factory->lfoAmountKnobViewModel(), TWLockGlyphLabelViewModel::make(Texts::amount(), false), "amount",
                                 "BDE_120_AmountSlider", 0);
}

ui::View TWSynthEditorViewFactoryLFO::makeView() const {
    // The closures below may outlive this call, so they capture a copy instead of this. Each copy
    // also shares ownership of the factory and keeps it alive as long as the closure exists.
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels(
            [self] {
                // The first of two side panel arrangements stacks the rate knob over the sync menu
                // and hands the amount slider over separately. Both arrangements build their own
                // views from the same view models, so they show the same values.
                return ui::View(TWEditorMainPanelControlsViewLayout(
                    [self] {
                        return ui::View(ui::Group({ui::View(ui::VStack(ui::alignment::hCenter, 0, {self.rateKnob(), self.syncMenu()})), ui::Spacer()}));
                    },
                    [self] { return self.amountSlider(); }));
            },
            [self] {
                // The second arrangement sets the same three pieces in one row, aligned on their
                // first text baselines. The width is left open and the height fixed at 150.
                return ui::View(ui::HStack(ui::alignment::firstTextBaseline, 0, {self.rateKnob(), self.syncMenu(), self.amountSlider()}))
                    .frame(std::nullopt, 150);
            }),
        [self] {
            // The main area takes its four parts by position: buttons, scrubbers, display,
            // popover. All are closures returning a view, so the compiler would not notice two of
            // them swapped.
            return ui::View(TWEditorSynthDisplayView(
                [self] { return self.waveformButtons(); },
                [self] {
                    return ui::View(TWEditorSynthDisplayFixedSizeColumnsHStack([self] { return self.phaseScrubber(); },
                                                                               [self] { return self.symmetryScrubber(); }));
                },
                [self] { return self.display(); }, [self] { return self.moreMenu(); }));
        });
}

} // namespace ZRTonewrightUI
