/*
 * Assembles the electronic drummer's page area from the shared kit-piece page builders and the
 * pickers of its editor factory. makeView() passes one closure per slot, and a page is put
 * together when its closure runs. The main page fills a shared six-cell layout, with instrument
 * buttons on the left and the matching variation picker on the right. The closures capture copies
 * and not this object, so they can run after it is gone.
 */
#include "editors/drummers/electronic/TWElectronicDrummerEditorViewFactoryV2.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "editors/drummers/electronic/TWElectronicDrummerEditorFactoryV2.hpp"
#include "editors/drummers/kit_pieces/TWVariationInstrumentObjectsFactory.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
using I = TWVariationInstrument;

} // namespace

// Gives a new value on each call, which the main page's cell closures then copy, so no cell refers
// back to a local variable of mainPage().
TWKitPiecePageBuilders TWElectronicDrummerEditorViewFactoryV2::builders() const {
    return {variationObjectsFactory, commonViewFactory};
}

TWEditorAreaView TWElectronicDrummerEditorViewFactoryV2::makeView() const {
    // Capturing this in the page closures would leave them with a dangling pointer once a
    // temporary view factory is destroyed. The copy travels with the closures.
    const auto self = *this;
    // The slots are told apart by argument position alone: main, details, manual pattern,
    // parameter list, then two that yield an empty view. Swapping two closures would still compile
    // but show the wrong page.
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainPage(); }, [self] { return self.detailsPage(); },
        [manual = manualModeFactory] { return ui::View(TWManualModeContainerView{manual->manualModeViewModel()}); },
        [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); });
}

ui::View TWElectronicDrummerEditorViewFactoryV2::makeComplexityIntensityView() const {
    return commonViewFactory.complexityIntensitySliders();
}

ui::View TWElectronicDrummerEditorViewFactoryV2::mainPage() const {
    const auto self = *this;
    const auto b = builders();
    // Each row pairs a group with the picker built for it: group C with perc at the top, B with
    // systems in the centre, A with accents at the bottom. Changing one side alone would put
    // buttons beside another group's picker. Designated initializers must also keep the order in
    // which the layout declares its fields.
    return b.mainPage(TWSharedDrummerLayout{
        .accessibilityIdentifiers = TWSharedDrummerLayoutAccessibilityIdentifiers::electronicDrummer(),
        .topLeft = [b] { return b.makeInstrumentButtonRow(I::electronicDrummerGroupC()); },
        .topRight = [f = factory] { return TWKitPiecePageBuilders::makeVariationPickerView(f->percVariationPicker()); },
        .centerLeft = [b] { return b.makeInstrumentButtonRow(I::electronicDrummerGroupB()); },
        .centerRight = [f = factory] { return TWKitPiecePageBuilders::makeVariationPickerView(f->systemsVariationPicker()); },
        .bottomLeft = [b] { return b.makeInstrumentButtonRow(I::electronicDrummerGroupA()); },
        .bottomRight = [self] { return self.makeAccentsPickerView(); },
    });
}

// Shows all the instruments as one set, unlike the main page with its three groups, and adds the
// factory's phrase-variation slider.
ui::View TWElectronicDrummerEditorViewFactoryV2::detailsPage() const {
    return builders().detailsPage(I::electronicDrummerAll(), factory->phraseVariationSliderViewModel());
}

// The accents row needs its own view because its picker is a FollowPicker. The two false booleans
// are created on each call and not kept here, so no interactor of the editor factory drives them,
// and the closure fills its place with an empty view.
ui::View TWElectronicDrummerEditorViewFactoryV2::makeAccentsPickerView() const {
    return ui::View(TWVariation::FollowPickerView{factory->accentsVariationPicker(), TWGenericBooleanViewModel::make(false),
                                                  TWGenericBooleanViewModel::make(false), [] { return ui::View(); }})
        .modifier(ax::zrAccessibilityIdentifier("variation", false, ax::IdentifierScope::element))
        .modifier(ZRVistaformControls::hintcardID("BDE_017_VariationSelecter"));
}

} // namespace ZRTonewrightUI
