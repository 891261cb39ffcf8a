/*
 * Puts the percussion player's pages together from the shared kit-piece builders, the percussion
 * factory's pickers and phrase slider, and the common and demo views. makeView() hands the editor
 * area one closure per slot, and a page is built when its closure is called.
 */
#include "editors/drummers/percussion/TWPercussionEditorViewFactoryV2.hpp"

#include "editors/drummers/kit_pieces/TWVariationInstrumentObjectsFactory.hpp"
#include "editors/drummers/percussion/TWPercussionEditorFactoryV2.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"

namespace ZRTonewrightUI {

namespace {

using I = TWVariationInstrument;

} // namespace

TWKitPiecePageBuilders TWPercussionEditorViewFactoryV2::builders() const {
    return {variationObjectsFactory, commonViewFactory};
}

TWEditorAreaView TWPercussionEditorViewFactoryV2::makeView() const {
    // The closures keep a copy of this struct, whose shared pointers hold the factories alive even
    // after this object is gone.
    const auto self = *this;
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [self] { return self.mainPage(); }, [self] { return self.detailsPage(); },
        [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); }, [] { return ui::View(); });
}

// Offered separately: makeView() gives it no slot.
ui::View TWPercussionEditorViewFactoryV2::makeComplexityIntensityView() const {
    return commonViewFactory.complexityIntensitySliders();
}

// From top to bottom the rows are groups C, B and A with pickers 3, 2 and 1; a row's buttons and
// picker must name the same group.
ui::View TWPercussionEditorViewFactoryV2::mainPage() const {
    const auto b = builders();
    const auto f = factory;
    return b.mainPage(TWSharedDrummerLayout{
        .accessibilityIdentifiers = TWSharedDrummerLayoutAccessibilityIdentifiers::percussion(),
        .topLeft = [b] { return b.makeInstrumentButtonRow(I::percussionGroupC()); },
        .topRight = [f] { return TWKitPiecePageBuilders::makeVariationPickerView(f->variationPicker3()); },
        .centerLeft = [b] { return b.makeInstrumentButtonRow(I::percussionGroupB()); },
        .centerRight = [f] { return TWKitPiecePageBuilders::makeVariationPickerView(f->variationPicker2()); },
        .bottomLeft = [b] { return b.makeInstrumentButtonRow(I::percussionGroupA()); },
        .bottomRight = [f] { return TWKitPiecePageBuilders::makeVariationPickerView(f->variationPicker1()); },
    });
}

// Takes all percussion kit pieces at once, with the one phrase slider they share.
ui::View TWPercussionEditorViewFactoryV2::detailsPage() const {
    return builders().detailsPage(I::percussionAll(), factory->phraseVariationSliderViewModel());
}

} // namespace ZRTonewrightUI
