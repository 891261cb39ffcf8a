/*
 * Builds the views of the editor area by turning member functions into closures and handing these
 * to small layout structs. Control runs from makeEditorAreaView to the page functions, from there
 * into a layout's body, and only then to the functions that make the single controls. Because the
 * layouts hold closures and not finished views, a rebuilt body asks the factory again for labels,
 * models and configurations. The pages share that factory through a shared pointer, while the view
 * factory itself is copied into the closures, so these stay valid after the original object is
 * gone.
 */
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorViewFactoryV2.hpp"

#include <functional>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "base/NumberFormatter.hpp"
#include "controls/buttons/TWToggleButtonView.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWVariationIconCenterAlignedHStack.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/sliders/TWHorizontalSliderGroup.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorFactoryV2.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsElectricBass.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Texts = LocStrings::ElectricBass;
using ZRVistaformControls::hintcardID;
using Builder = std::function<ui::View()>;
using IntegerSliderViewModel = TWElectricBassEditorFactoryV2::IntegerSliderViewModel;

// Puts the accessibility identifier and the hint card on a finished control in one step. The
// control is taken by value and moved through the modifier chain, so callers use the returned view
// and not the one they passed in.
ui::View identified(ui::View control, const std::string& identifier, const std::string& helpIdentifier) {
    return std::move(control)
        .modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element))
        .modifier(hintcardID(helpIdentifier));
}

// The variation picker above the menus above the lowest-note slider, divided by lines.
struct ElectricBassMainEditorLayout {
    // Closures instead of views: each run of body calls them once and gets freshly built controls.
    Builder variation;
    Builder menuPickers;
    Builder lowestNote;

    ui::View body(ui::Context&) const {
        // The three rows need at least 57 + 76 + 76 = 209 and take at most 76 + 100 + 100 = 276 in
        // height, the dividers not counted. The outer frame has no upper limit, so the group can
        // still sit in a taller area without its rows growing past their own limits.
        return ui::View(ui::VStack(
                            ui::alignment::hCenter, 0,
                            {ui::View(TWVariationIconCenterAlignedHStack{variation()})
                                 .frame(ui::FlexibleFrame{.minHeight = 57, .maxHeight = 76}),
                             TWEditorViewDivider{},
                             menuPickers().frame(ui::FlexibleFrame{.minHeight = 76, .maxHeight = 100}).layoutPriority(1),
                             TWEditorViewDivider{},
                             lowestNote()
                                 .frame(ui::FlexibleFrame{.maxWidth = 257, .minHeight = 76, .maxHeight = 100})
                                 .layoutPriority(1)}))
            .frame(ui::FlexibleFrame{.maxHeight = ui::infinity});
    }
};

// The three menus spread evenly across the row.
struct ElectricBassMainMenusLayout {
    Builder melody;
    Builder octaves;
    Builder phrasing;

    ui::View body(ui::Context&) const {
        // Four spacers serve three menus, because the row also begins and ends with one; without
        // the outer two the first and last menu would stick to the edges. The label style is set
        // on the whole row, so a single menu does not have to name it.
        return ui::View(ui::HStack(ui::alignment::vCenter, 0,
                                   {ui::Spacer(), melody(), ui::Spacer(), octaves(), ui::Spacer(), phrasing(), ui::Spacer()}))
            .labeledContentStyle(std::make_shared<TWMenuPickerVerticalCenteredLabelStyle>());
    }
};

// Between a column's upper and lower control: at least 6, at most 28 high.
struct DynamicSpacer {
    // The maximum is what keeps the pair of controls together: a bare spacer would take up all the
    // spare height of the column.
    ui::View body(ui::Context&) const { return ui::View(ui::Spacer(6)).frame(ui::FlexibleFrame{.maxHeight = 28}); }
};

// Both details arrangements: the two knobs side by side above the content.
struct ElectricBassDetailsEditorLayout {
    Builder leftKnob;
    Builder rightKnob;
    Builder content;

    // Shared by the two- and three-column arrangements, which differ only in the content they
    // pass. The full-width frames let the knob pair and the content be placed independently of
    // each other's width, inside a horizontal padding of 24 on both sides.
    ui::View body(ui::Context&) const {
        auto stack = ui::View(ui::VStack(
                                  ui::alignment::hCenter, 0,
                                  {ui::View(ui::HStack(ui::alignment::vCenter, 58, {leftKnob(), rightKnob()}))
                                       .frame(ui::FlexibleFrame{.maxWidth = ui::infinity}),
                                   ui::Spacer(1), content().frame(ui::FlexibleFrame{.maxWidth = ui::infinity})}))
                         .padding(ui::Edges::horizontal, 24);
        // The vertical padding gives way before the controls have to: together it ranges from 12 +
        // 0 = 12 in a low area to 24 + 24 = 48 in a high one. The top keeps 12 in the tightest
        // case, while the bottom may vanish.
        return ui::View(TWAdaptiveVerticalPaddingContainer{.topMinHeight = 12,
                                                           .topMaxHeight = 24,
                                                           .bottomMinHeight = 0,
                                                           .bottomMaxHeight = 24,
                                                           .content = std::move(stack)})
            .frame(ui::FlexibleFrame{.maxHeight = ui::infinity});
    }
};

// Stacks one toggle over one scrubber cell with the flexible gap between them. Both views are
// taken by value and moved into the stack.
ui::View column(ui::View middle, ui::View bottom) {
    return ui::VStack(ui::alignment::hCenter, 0, {std::move(middle), DynamicSpacer{}, std::move(bottom)});
}

// The members are filled by position and share one type, so a swapped pair still compiles and
// merely shows the controls in the wrong places. The order is knobs, then the middle row from left
// to right, then the bottom row from left to right.
struct ElectricBassDetailsEditorThreeColumnsLayout {
    Builder leftKnob, rightKnob;
    Builder middleRowLeft, middleRowCenter, middleRowRight;
    Builder bottomRowLeft, bottomRowCenter, bottomRowRight;

    ui::View body(ui::Context&) const {
        // The closure below runs when the inner layout's body is evaluated, which is after this
        // function has returned. It therefore holds a copy of the builders and not a pointer to
        // this struct.
        const auto self = *this;
        return ElectricBassDetailsEditorLayout{leftKnob, rightKnob, [self] {
                                                   // Spacers stand between the columns but not outside
                                                   // them, so the outer columns reach the edges of the
                                                   // padded width and the middle one floats between
                                                   // them.
                                                   return ui::View(ui::HStack(
                                                       ui::alignment::vCenter, 0,
                                                       {column(self.middleRowLeft(), self.bottomRowLeft()), ui::Spacer(),
                                                        column(self.middleRowCenter(), self.bottomRowCenter()), ui::Spacer(),
                                                        column(self.middleRowRight(), self.bottomRowRight())}));
                                               }};
    }
};

// Filled by position like the three-column layout, only without the two centre builders. The
// columns stand a fixed 58 apart, the same distance as the knobs above them, instead of being
// pushed to the edges.
struct ElectricBassDetailsEditorTwoColumnsLayout {
    Builder leftKnob, rightKnob;
    Builder middleRowLeft, middleRowRight;
    Builder bottomRowLeft, bottomRowRight;

    ui::View body(ui::Context&) const {
        const auto self = *this;
        // Limits the lower control of a column to the common control width. With two columns there
        // is more room for each, and an unlimited scrubber could spread into it; the toggles in
        // the upper row get no such limit.
        const auto bounded = [](ui::View bottom) {
            return std::move(bottom).frame(ui::FlexibleFrame{.maxWidth = TWLayoutDeskora::controlColumnWidth});
        };
        // The width limiter is captured by copy along with the builders, as it too is needed only
        // after this call has ended.
        return ElectricBassDetailsEditorLayout{leftKnob, rightKnob, [self, bounded] {
                                                   return ui::View(ui::HStack(
                                                       ui::alignment::vCenter, 58,
                                                       {column(self.middleRowLeft(), bounded(self.bottomRowLeft())),
                                                        column(self.middleRowRight(), bounded(self.bottomRowRight()))}));
                                               }};
    }
};

// Rebuilt with every change of the knob's value, so that its identifier parameter is the shown one.
struct IdentifiedKnob {
    // The label is the visible text, while the two identifiers serve accessibility and the hint
    // card. The view model is shared with the editor factory, so turning the knob changes the
    // factory's value directly.
    std::string label;
    std::shared_ptr<TWElectricBassEditorFactoryV2::SliderViewModel> viewModel;
    std::string identifier;
    std::string helpIdentifier;

    ui::View body(ui::Context& ctx) const {
        // Ties this body to the view model. Without it the body would not run again on a change,
        // and the value parameter below would keep the number from the first build.
        ctx.observe(viewModel);
        // The host's value is unbounded: beyond the integer range the nearest end.
        const auto whole = base::Number(viewModel->value.get()).integerValue();
        // Carries the same identifier and hint-card modifiers as identified, with the extra
        // parameter set in between. A knob standing at 40 adds a parameter named value with the
        // text 40, so its position can be read without looking at the drawing.
        return ui::View(TWKnobGroupFactory::makeStandardKnobGroup(label, viewModel, TWKnobGroupFactory::defaultLockViewModel(),
                                                                  TWKnobGroupFactory::defaultTransformer(), std::nullopt,
                                                                  "", 0))
            .modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element))
            .modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", std::to_string(whole))}))
            .modifier(hintcardID(helpIdentifier));
    }
};

// The view model holds the state that the button shows, and the interactor is handed over
// separately next to it. A new toggle has to supply both from the same factory setting, as nothing
// here checks that they belong together.
ui::View toggleButton(const std::string& title, const std::shared_ptr<TWGenericBooleanViewModel>& viewModel,
                      const std::shared_ptr<TWElectricBassEditorFactoryV2::ToggleInteractor>& interactor,
                      const std::string& identifier, const std::string& helpIdentifier) {
    return identified(TWToggleButtonView(title, viewModel, interactor, ""), identifier, helpIdentifier);
}

// A mute-offset-sized cell whose control shows only with a configuration. The invisible copy beneath
// keeps the size and is neither announced nor usable.
ui::View additionalControlCell(const std::optional<TWElectricBassStrategyFactory::AdditionalControlConfiguration>& configuration,
                               const std::shared_ptr<IntegerSliderViewModel>& viewModel) {
    // The placeholder gets a newly made view model of its own, so it has no link to the
    // character's values. Its title is never seen and only helps to give the cell its size.
    const auto placeholder = hidden(TWTitledScrubber<std::int64_t>("Mute Offset", IntegerSliderViewModel::make()), true);
    // Without a configuration the default one stands in, so the control can be built in either
    // case and the view keeps the same structure.
    const auto shown = configuration.value_or(TWElectricBassStrategyFactory::AdditionalControlConfiguration{});
    auto control = identified(TWTitledScrubber<std::int64_t>(shown.title, viewModel), shown.accessibilityIdentifier,
                              shown.hintcardIdentifier);
    // With no configuration the second flag is true and both layers are hidden, leaving an empty
    // cell of full size; with one it is false and the real control shows above the placeholder.
    // The neighbouring columns stay in line either way.
    return ui::ZStack({placeholder, hidden(control, !configuration)});
}

} // namespace

// The arguments are slots by position, so moving one moves a page. The manual and generic pages
// capture just the member they need, while the first two capture the whole view factory because
// their pages reach many of its functions.
TWEditorAreaView TWElectricBassEditorViewFactoryV2::makeEditorAreaView() const {
    const auto self = *this;
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainPage(); }, [self] { return self.detailsPage(); },
        [manual = manualModeFactory] { return ui::View(TWManualModeContainerView{manual->manualModeViewModel()}); },
        [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); });
}

// The container receives the side panel in a regular and an alternative form and the page content
// apart from it, all as closures.
ui::View TWElectricBassEditorViewFactoryV2::mainPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([common = commonViewFactory] { return common.mainSidePanelRegular(); },
                               [common = commonViewFactory] { return common.mainSidePanelAlternative(); }),
        [self] {
            return ui::View(ElectricBassMainEditorLayout{
                [self] { return self.variationPicker(); },
                [self] {
                    // The three menus are wrapped into a single builder, since the main layout has
                    // one slot for the whole row.
                    return ui::View(ElectricBassMainMenusLayout{[self] { return self.melodyMenu(); },
                                                                [self] { return self.octavesMenu(); },
                                                                [self] { return self.phrasingMenu(); }});
                },
                [self] { return self.lowestNoteSlider(); }});
        });
}

// Passes detailsContent as a closure instead of calling it here, so the choice of columns is made
// when the content is built and not when the page is.
ui::View TWElectricBassEditorViewFactoryV2::detailsPage() const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([common = commonViewFactory] { return common.detailsSidePanelRegular(); },
                               [common = commonViewFactory] { return common.detailsSidePanelAlternative(); }),
        [self] { return self.detailsContent(); });
}

ui::View TWElectricBassEditorViewFactoryV2::detailsContent() const {
    const auto self = *this;
    const Builder left = [self] { return self.deadNotesKnob(); };
    const Builder right = [self] { return self.slidesKnob(); };
    // Muting adds the middle column: the dynamic mute toggle above the mute offset scrubber.
    // Without muting neither is created, and the four remaining controls keep their left or right
    // side, so six controls become four.
    if (factory->isMutingEnabled()) {
        return ElectricBassDetailsEditorThreeColumnsLayout{left,
                                                           right,
                                                           [self] { return self.pickupHitsToggle(); },
                                                           [self] { return self.dynamicMuteToggle(); },
                                                           [self] { return self.alignRootToggle(); },
                                                           [self] { return self.additionalControl1(); },
                                                           [self] { return self.muteOffsetScrubber(); },
                                                           [self] { return self.additionalControl2(); }};
    }
    return ElectricBassDetailsEditorTwoColumnsLayout{left,
                                                     right,
                                                     [self] { return self.pickupHitsToggle(); },
                                                     [self] { return self.alignRootToggle(); },
                                                     [self] { return self.additionalControl1(); },
                                                     [self] { return self.additionalControl2(); }};
}

// The two boolean models are made anew on every call, start at false and are not connected to the
// factory. The last closure supplies an empty view.
ui::View TWElectricBassEditorViewFactoryV2::variationPicker() const {
    return identified(TWVariation::FollowPickerView{factory->variationPicker(), TWGenericBooleanViewModel::make(false),
                                                    TWGenericBooleanViewModel::make(false), [] { return ui::View(); }},
                      "variations", "BDE_017_VariationSelecter");
}

ui::View TWElectricBassEditorViewFactoryV2::melodyMenu() const {
    return identified(TWMenuPickerView{Texts::melodyLabel(), factory->melodyMenuPickerViewModel(),
                                       factory->melodyMenuPickerInteractor()},
                      "melody", "BDE_023_MelodyPopupMenu");
}

// The identifier is "range" although the label speaks of octaves; whatever looks up this menu has
// to use "range".
ui::View TWElectricBassEditorViewFactoryV2::octavesMenu() const {
    return identified(TWMenuPickerView{Texts::octavesLabel(), factory->octavesMenuPickerViewModel(),
                                       factory->octavesMenuPickerInteractor()},
                      "range", "BDE_038_OctavesPopupMenu");
}

ui::View TWElectricBassEditorViewFactoryV2::phrasingMenu() const {
    return identified(TWMenuPickerView{Texts::phrasingLabel(), factory->phrasingMenuPickerViewModel(),
                                       factory->phrasingMenuPickerInteractor()},
                      "phrasing", "BDE_028_PhrasingPopupMenu");
}

// Does not go through identified, because the slider group takes both identifiers as arguments.
ui::View TWElectricBassEditorViewFactoryV2::lowestNoteSlider() const {
    return TWHorizontalSliderGroup::makeLowestNoteSlider(Texts::lowestNoteLabel(), factory->lowestNoteSliderViewModel(),
                                                         "lowestNoteSlider", "BDE_022_LowestNoteSlider");
}

// Uses IdentifiedKnob instead of identified, as a knob's current value has to accompany its
// identifier.
ui::View TWElectricBassEditorViewFactoryV2::deadNotesKnob() const {
    return IdentifiedKnob{Texts::deadNotesLabel(), factory->deadNotesSliderViewModel(), "deadNotesKnob", "BDE_032_DeadNotesKnob"};
}

ui::View TWElectricBassEditorViewFactoryV2::slidesKnob() const {
    return IdentifiedKnob{Texts::slidesLabel(), factory->slidesAmountViewModel(), "slides", "BDE_104_SlidesKnob"};
}

// The title is asked from the factory at each build, while the other two toggles take theirs from
// the fixed texts.
ui::View TWElectricBassEditorViewFactoryV2::pickupHitsToggle() const {
    return toggleButton(factory->pickupHitsToggleLabel(), factory->pickupHitsToggleViewModel(),
                        factory->pickupHitsToggleInteractor(), "pickupHits", "BDE_048_PickupHitsPopupMenu");
}

ui::View TWElectricBassEditorViewFactoryV2::dynamicMuteToggle() const {
    return toggleButton(Texts::dynamicMuteLabel(), factory->dynamicMuteToggleViewModel(), factory->dynamicMuteToggleInteractor(),
                        "dynamicMute", "BDE_034_MuteGradeDynamic");
}

ui::View TWElectricBassEditorViewFactoryV2::alignRootToggle() const {
    return toggleButton(Texts::alignRootLabel(), factory->autoRootToggleViewModel(), factory->autoRootToggleInteractor(),
                        "autoRootNote", "BDE_042_AutoRootNotePopupMenu");
}

// Label and identifiers use different words here: the user reads mute offset, while the model, the
// identifier and the hint card say mute grade.
ui::View TWElectricBassEditorViewFactoryV2::muteOffsetScrubber() const {
    return identified(TWTitledScrubber<std::int64_t>(Texts::muteOffsetLabel(), factory->muteGradeSliderViewModel()),
                      "muteGrade", "BDE_033_MuteGradePopupMenu");
}

// Configuration and view model are fetched separately. The model is passed on even if there is no
// configuration, in which case it is bound to a hidden control.
ui::View TWElectricBassEditorViewFactoryV2::additionalControl1() const {
    return additionalControlCell(factory->additionalControl1Configuration(), factory->additionalControl1ViewModel());
}

ui::View TWElectricBassEditorViewFactoryV2::additionalControl2() const {
    return additionalControlCell(factory->additionalControl2Configuration(), factory->additionalControl2ViewModel());
}

} // namespace ZRTonewrightUI
