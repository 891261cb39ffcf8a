/*
 * Lays out the acoustic drummer's pages from the view models and interactors of the editor
 * factory. makeView gives the page area a closure for each slot; the main and details closures
 * build a container with side panels around a layout view, and the layout view calls one closure
 * per control when its body runs. The closures hold copies of the view factory, whose shared
 * pointer keeps the editor factory alive. Controls stay in step because they ask that one factory
 * for the same objects, not because the views pass values to each other.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerEditorViewFactoryV2.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"
#include "editors/drummers/shared/TWDrummerGridRowViews.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "performer/TWVariationPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsAcousticDrummer.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Texts = LocStrings::AcousticDrummer;
using ZRVistaformControls::hintcardID;
using Button = TWVariationButtonRowButtonID;

// Both rows' pickers get the same identifier and the same help card. What tells them apart is the
// area identifier, "systems" or "accents", that gridRow puts on the row around them.
ui::View identifiedPicker(ui::View picker) {
    return std::move(picker)
        .modifier(ax::zrAccessibilityIdentifier("variation", false, ax::IdentifierScope::element))
        .modifier(hintcardID("BDE_017_VariationSelecter"));
}

// Both rows stand as tall as a plain picker, so that the divider between them meets the one at the right.
ui::View gridRow(const std::string& identifier, ui::View buttons, const std::string& buttonsLabel, ui::View picker,
                 const std::string& pickerLabel) {
    // The height is a minimum, so a picker that needs more room can still grow. The label goes on
    // the whole cell and names the picker for accessibility.
    auto pickerCell = ui::View(TWDrummerGridRowSecondColumnView{std::move(picker)})
                          .frame(ui::FlexibleFrame{.minHeight = TWVariation::PickerView::minimumHeight})
                          .accessibilityLabel(pickerLabel);
    // Buttons and picker are lined up on the variation icon's guide, not on their middles, so
    // content above or below the icon does not shift the buttons against it.
    return ui::View(ui::GridRow(variationIconCenter(),
                                {ui::View(TWDrummerGridRowFirstColumnView{std::move(buttons)}).accessibilityLabel(buttonsLabel),
                                 std::move(pickerCell)}))
        .modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::area));
}

// The systems and accents rows, with a column of dividers at the right.
struct AcousticDrummerMainEditorLayoutView {
    // The parts come as closures and are built when body runs. All four must be set: body calls
    // them unchecked, and an empty std::function throws when called.
    std::function<ui::View()> systemsButtons;
    std::function<ui::View()> systemsPicker;
    std::function<ui::View()> accentsButtons;
    std::function<ui::View()> accentsPicker;

    ui::View body(ui::Context&) const {
        // The divider is a grid child of its own between the two rows, and the spacing is 0, so
        // all distances come from the rows themselves. The contain behaviour keeps the single
        // controls reachable under the group's label.
        auto grid = ui::View(ui::Grid(ui::Alignment::center(), 0, 0,
                                      {gridRow("systems", systemsButtons(), AxStrings::systemsSelectionTogglesLabel(),
                                               systemsPicker(), AxStrings::systemsPatternPopupLabel()),
                                       TWGridRowEditorViewDivider{},
                                       gridRow("accents", accentsButtons(), AxStrings::accentsSelectionTogglesLabel(),
                                               accentsPicker(), AxStrings::accentsPatternPopupLabel())}))
                        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                        .accessibilityLabel(AxStrings::mainEditorGroupLabel());
        // The spacers above and below take up the height the divider leaves free in this column.
        auto dividers = ui::VStack(ui::alignment::hCenter, 0,
                                   {TWVSpacer{}, ui::HStack(ui::alignment::vCenter, 0, {TWEditorViewDivider{}}), TWVSpacer{}});
        return ui::HStack(ui::alignment::vCenter, 0, {std::move(grid), std::move(dividers)});
    }
};

// Gives a gap that can stretch within limits: boundedSpacer(24, 36) is at least 24 and at most 36
// high.
ui::View boundedSpacer(double minimumLength, double maximumHeight) {
    return ui::View(ui::Spacer(minimumLength)).frame(ui::FlexibleFrame{.maxHeight = maximumHeight});
}

// The knob above the three menus, spaced so that the group breathes where the page is tall.
struct AcousticDrummerDetailsEditorLayoutView {
    // All four closures have the same type, so their order in the initialiser alone decides which
    // control lands where.
    std::function<ui::View()> knobControl;
    std::function<ui::View()> leftMenu;
    std::function<ui::View()> centerMenu;
    std::function<ui::View()> rightMenu;

    ui::View body(ui::Context&) const {
        // The knob spans three columns to sit centred over the menus; in one column it would widen
        // the left menu's column. The three gaps add at least 24 + 16 + 22 = 62 and at most 36 +
        // 60 + 38 = 134 to the height of the knob and the menus. The label style is set on the
        // whole grid, so the menus need not set it themselves.
        return ui::View(ui::Grid(ui::Alignment::center(), 0, 0,
                                 {boundedSpacer(24, 36),
                                  ui::GridRow(ui::alignment::vCenter, {knobControl().gridCellColumns(3)}),
                                  boundedSpacer(16, 60),
                                  ui::GridRow(ui::alignment::vCenter, {leftMenu(), centerMenu(), rightMenu()}),
                                  boundedSpacer(22, 38)}))
            .labeledContentStyle(std::make_shared<TWMenuPickerVerticalCenteredLabelStyle>())
            .accessibilityElement(ui::AccessibilityChildBehavior::contain)
            .accessibilityLabel(AxStrings::detailsEditorGroupLabel())
            // The bounded spacers keep the group together; the page around it is the editor's.
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
    }
};

// Rebuilt whenever the focus changes the dynamic menu, so that its help identifier is the shown menu's.
struct RightHandMenu {
    // Held by shared pointer, so the menu can rebuild itself for as long as it is on show.
    std::shared_ptr<TWAcousticDrummerEditorFactoryV2> factory;

    ui::View body(ui::Context& ctx) const {
        const auto& viewModel = factory->rightHandArticulationMenuPickerViewModel();
        // Without this the body would not run again when the dynamic menu changes, and the help
        // identifier read below would stay at its old value.
        ctx.observe(viewModel);
        // The two lists run in parallel, hi-hat, toms, cymbals: the interactor and the view model
        // at the same position belong to one menu. Reordering one list alone would pair a menu
        // with another menu's interactor.
        return ui::View(TWDynamicMenuPickerView{viewModel,
                                                {factory->rightHandArticulation1HiHatMenuPickerInteractor(),
                                                 factory->rightHandArticulation2TomsMenuPickerInteractor(),
                                                 factory->rightHandArticulation3CymbalsMenuPickerInteractor()},
                                                {factory->rightHandArticulation1HiHatMenuPickerViewModel(),
                                                 factory->rightHandArticulation2TomsMenuPickerViewModel(),
                                                 factory->rightHandArticulation3CymbalsMenuPickerViewModel()}})
            .modifier(hintcardID(viewModel->hintcardID.get()));
    }
};

} // namespace

// The slots are, in order, the main page, the details page, the manual mode page, the generic
// parameter list and two empty ones. The closures own what they capture, so the returned view does
// not depend on this object still being there.
TWEditorAreaView TWAcousticDrummerEditorViewFactoryV2::makeView() const {
    const auto self = *this;
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainPage(); }, [self] { return self.detailsPage(); },
        [manual = manualModeFactory] { return ui::View(TWManualModeContainerView{manual->manualModeViewModel()}); },
        [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); });
}

// The container gets two side panel closures, regular and alternative, and a separate closure for
// the content. self is copied once more into each control's closure, since those run later than
// this method.
ui::View TWAcousticDrummerEditorViewFactoryV2::mainPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([common = commonViewFactory] { return common.mainSidePanelRegular(); },
                               [common = commonViewFactory] { return common.mainSidePanelAlternative(); }),
        [self] {
            // The order must match the layout's fields: systems buttons and picker, then accents
            // buttons and picker.
            return ui::View(AcousticDrummerMainEditorLayoutView{[self] { return self.systemsButtons(); },
                                                                [self] { return self.systemsPicker(); },
                                                                [self] { return self.accentsButtons(); },
                                                                [self] { return self.accentsPicker(); }});
        });
}

// Built like the main page but with the details side panels.
ui::View TWAcousticDrummerEditorViewFactoryV2::detailsPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([common = commonViewFactory] { return common.detailsSidePanelRegular(); },
                               [common = commonViewFactory] { return common.detailsSidePanelAlternative(); }),
        [self] {
            // The knob comes first, then the left, centre and right menus: snare, percussion,
            // right hand.
            return ui::View(AcousticDrummerDetailsEditorLayoutView{[self] { return self.ghostNotesKnob(); },
                                                                   [self] { return self.snareMenu(); },
                                                                   [self] { return self.percussionMenu(); },
                                                                   [self] { return self.rightHandMenu(); }});
        });
}

// The three buttons share one row interactor, and a controller for each passes on which button was
// used. The choice of system can thus be handled for the row as a whole, which three separate
// interactors could not do.
ui::View TWAcousticDrummerEditorViewFactoryV2::systemsButtons() const {
    const auto row = factory->systemsButtonsRowInteractor();
    const auto button = [row](const std::shared_ptr<TWGlyphToggleViewModel>& viewModel, Button id) {
        return ui::View(TWGlyphToggleView{viewModel, std::make_shared<TWAcousticDrummerSystemsToggleController>(id, row)});
    };
    // From left to right hi-hat, cymbals, toms. The button ID must go with its view model, as the
    // ID is all that the controller adds to the shared row interactor.
    return TWSharedDrummerToggleButtonsLayoutView{[f = factory, button] {
        return ui::View(ui::Group({button(f->systemsButtonHiHatViewModel(), Button::left),
                                   button(f->systemsButtonCymbalsViewModel(), Button::middle),
                                   button(f->systemsButtonTomsViewModel(), Button::right)}));
    }};
}

// The picker is the factory's kept one, but the boolean view model is made anew with false on each
// call, so nothing set on it carries over to the next build.
ui::View TWAcousticDrummerEditorViewFactoryV2::systemsPicker() const {
    return identifiedPicker(TWVariation::PickerView{factory->systemsVariationPicker(), TWGenericBooleanViewModel::make(false)});
}

// Kick and snare are switched independently, so each button takes its own interactor directly and
// needs no controller in between.
ui::View TWAcousticDrummerEditorViewFactoryV2::accentsButtons() const {
    return TWSharedDrummerToggleButtonsLayoutView{[f = factory] {
        return ui::View(ui::Group({TWGlyphToggleView{f->accentsButtonKickViewModel(), f->accentsButtonKickInteractor()},
                                   TWGlyphToggleView{f->accentsButtonSnareViewModel(), f->accentsButtonSnareInteractor()}}));
    }};
}

// The brush toggle goes in as a closure beside the boolean that says whether to show it. That
// boolean is the factory's shared one, so a region selection can change it while this view exists.
ui::View TWAcousticDrummerEditorViewFactoryV2::accentsPicker() const {
    const auto self = *this;
    return identifiedPicker(TWVariation::FollowPickerView{factory->accentsVariationPicker(),
                                                          TWGenericBooleanViewModel::make(false),
                                                          factory->additionalPopoverElementVisibilityViewModel(),
                                                          [self] { return self.brushToggle(); }});
}

// Building this view is what first reads the label and the help identifier from the character.
ui::View TWAcousticDrummerEditorViewFactoryV2::brushToggle() const {
    return ui::View(TWToggleView{factory->brushArticulationLabel(), factory->brushArticulationViewModel(),
                                 factory->brushArticulationInteractor()})
        .modifier(hintcardID(factory->brushArticulationHintcardID()));
}

// No interactor is passed: the one for this slider was registered by the editor factory's
// constructor and drives the same view model. The lock and the transformer are the knob group's
// defaults.
ui::View TWAcousticDrummerEditorViewFactoryV2::ghostNotesKnob() const {
    return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(Texts::ghostNotesKnobLabel(), factory->ghostNotesSliderViewModel(),
                                                              TWKnobGroupFactory::defaultLockViewModel(),
                                                              TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                                                              "ghostNotes", 0))
        .modifier(hintcardID("BDE_095_GhostNotesKnob"));
}

// Menus take both halves of their pair, unlike the knob, so view model and interactor must come
// from the same menu.
ui::View TWAcousticDrummerEditorViewFactoryV2::snareMenu() const {
    return ui::View(TWMenuPickerView{Texts::menuLabelSnareArticulation(), factory->snareArticulationMenuPickerViewModel(),
                                     factory->snareArticulationMenuPickerInteractor()})
        .modifier(hintcardID("BDE_096_SnarePopupMenu"));
}

ui::View TWAcousticDrummerEditorViewFactoryV2::percussionMenu() const {
    return ui::View(TWMenuPickerView{Texts::menuLabelPercInstrument(), factory->percInstrumentMenuPickerViewModel(),
                                     factory->percInstrumentMenuPickerInteractor()})
        .modifier(hintcardID("BDE_097_PercussionPopupMenu"));
}

// A view of its own, so that a change of the dynamic menu rebuilds this menu and not the whole
// details page.
ui::View TWAcousticDrummerEditorViewFactoryV2::rightHandMenu() const { return RightHandMenu{factory}; }

} // namespace ZRTonewrightUI
