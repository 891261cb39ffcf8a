/*
 * Builds the kit-piece pages by turning a list of instruments into buttons or slider columns and
 * handing them to the page containers. Each instrument is looked up through the objects factory,
 * and the button and the slider column of one kit piece take the mute view model and controller
 * from that lookup. The containers receive closures instead of finished views, so content is made
 * when a container asks for it. Those closures carry their own copies of the builders, lists and
 * layouts they need, and nothing built here is kept between calls.
 */
#include "editors/drummers/electronic/TWKitPiecePageBuilders.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWLabelViewModels.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWEditorAdaptiveContainerView.hpp"
#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "editors/drummers/kit_pieces/TWVariationInstrumentsRangeSliders.hpp"
#include "editors/drummers/shared/TWDrummerGridRowViews.hpp"
#include "editors/drummers/shared/TWSharedDrummerDetailsEditorLayout.hpp"
#include "performer/TWVariationPickerView.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "texts/LocStringsElectronicDrummer.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace Texts = LocStrings::ElectronicDrummer;
using ZRVistaformControls::hintcardID;

} // namespace

ui::View TWKitPiecePageBuilders::makeInstrumentButton(const TWVariationInstrument& instrument) const {
    const auto element = objectsFactory->element(instrument);
    // The image name is tested while the view is being built, and the empty view holds no link to
    // the view model. A glyph that gains an image later therefore shows up only when this method
    // runs again.
    if (element.muteButtonViewModel->glyphDescription.iconName.empty()) return ui::EmptyView();
    return TWGlyphToggleView{element.muteButtonViewModel, element.muteButtonController};
}

ui::View TWKitPiecePageBuilders::makeInstrumentButtonRow(const std::vector<TWVariationInstrument>& instruments) const {
    // A copy, not the pointer to this object, goes into the closure, since the builders are passed
    // around by value and may be a temporary that is gone when the row is laid out. The copy's
    // shared pointers also keep the objects factory alive.
    const auto self = *this;
    return TWSharedDrummerToggleButtonsLayoutView{[self, instruments] {
        // Identity comes from the instrument's id and not from its position, so the instruments of
        // one row need distinct ids.
        return ui::View(ui::ForEach(instruments, [](const TWVariationInstrument& i) { return i.id(); },
                                    [&self](const TWVariationInstrument& i) { return self.makeInstrumentButton(i); }));
    }};
}

ui::View TWKitPiecePageBuilders::makeVariationPickerView(const TWVariation::Picker& picker) {
    // The boolean model is made anew on every call, starting at false, so two views built from the
    // same picker do not share it.
    return ui::View(TWVariation::PickerView{picker, TWGenericBooleanViewModel::make(false)})
        .modifier(ax::zrAccessibilityIdentifier("variation", false, ax::IdentifierScope::element))
        .modifier(hintcardID("BDE_017_VariationSelecter"));
}

ui::View TWKitPiecePageBuilders::makeRangeSliderGroup(const TWVariationInstrument& instrument) const {
    const auto element = objectsFactory->element(instrument);
    // The mute state, range and visibility belong to this kit piece, while the complexity model
    // comes from the player's common factory and not from the piece.
    return TWVariationInstrumentsRangeSliderGroup{element.muteButtonViewModel, element.muteButtonController,
                                                  element.rangeSliderViewModel,
                                                  commonViewFactory.factory->complexitySliderViewModel(),
                                                  element.visibilityStateViewModel};
}

ui::View TWKitPiecePageBuilders::makeRangeSliders(const std::vector<TWVariationInstrument>& instruments) const {
    const auto self = *this;
    return TWVariationInstrumentsRangeSliderView{
        [] { return ui::View(TWEditorControlLabelView(Texts::complexityRange())); }, instruments,
        [self](const TWVariationInstrument& instrument) { return self.makeRangeSliderGroup(instrument); }};
}

ui::View TWKitPiecePageBuilders::makePhraseVariationSlider(
    const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel) {
    return ui::View(TWVerticalSliderGroup(viewModel, TWLockGlyphLabelViewModel::make(Texts::phraseVariation(), false), "",
                                          "", 24))
        .modifier(hintcardID("BDE_100_PhraseVariationSlider"));
}

// Both split arrangements draw the same shared content, so a change to the sliders has to be made
// once only. The arguments are functions because either arrangement may call for the content,
// possibly more than once, and each call builds fresh views.
ui::View TWKitPiecePageBuilders::makeDetailsLayout(const std::function<ui::View()>& rangeSliders,
                                                   const std::function<ui::View()>& phraseVariationSlider) {
    auto shared = [rangeSliders, phraseVariationSlider] {
        return ui::View(TWSharedDrummerDetailsEditorLayout(rangeSliders, phraseVariationSlider));
    };
    // As tall as the page, so that the editor's background behind it reaches the page's edges.
    return ui::View(TWEditorAdaptiveContainerView{
        .verticalThreshold = TWVerticalSizeClass::regular,
        .horizontalThreshold = TWHorizontalSizeClass::small,
        .horizontalSplitContent =
            [shared] {
                // Only the side-by-side arrangement gets the adaptive vertical padding; the
                // stacked one places the shared content bare.
                return ui::View(ui::HStack(ui::alignment::vCenter, 0,
                                           {TWAdaptiveVerticalPaddingContainer{.content = shared()}}));
            },
        .verticalSplitContent = [shared] { return ui::View(ui::VStack(ui::alignment::hCenter, 0, {shared()})); },
    }).frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

ui::View TWKitPiecePageBuilders::mainPage(TWSharedDrummerLayout layout) const {
    // The panel closures copy the common view factory and the layout is moved into the content
    // closure, so the page depends on neither this object nor the caller's layout after the
    // return.
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([common = commonViewFactory] { return common.mainSidePanelRegular(); },
                               [common = commonViewFactory] { return common.mainSidePanelAlternative(); }),
        [layout = std::move(layout)] { return ui::View(layout); });
}

ui::View TWKitPiecePageBuilders::detailsPage(
    std::vector<TWVariationInstrument> instruments,
    std::shared_ptr<TWGenericSliderViewModel<double>> phraseVariationSliderViewModel) const {
    const auto self = *this;
    return TWEditorAreaContainerView(
        TWEditorAreaSidePanels([common = commonViewFactory] { return common.detailsSidePanelRegular(); },
                               [common = commonViewFactory] { return common.detailsSidePanelAlternative(); }),
        [self, instruments = std::move(instruments), phrase = std::move(phraseVariationSliderViewModel)] {
            // The list and the slider model are copied again into the inner closures, not moved,
            // because this content closure may run more than once and must still hold them the
            // next time.
            return makeDetailsLayout([self, instruments] { return self.makeRangeSliders(instruments); },
                                     [phrase] { return makePhraseVariationSlider(phrase); });
        });
}

} // namespace ZRTonewrightUI
