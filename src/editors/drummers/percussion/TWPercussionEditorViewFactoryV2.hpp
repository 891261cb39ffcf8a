#pragma once
// The percussion player's page area: the main page (three rows of kit-piece buttons, each with its
// group's picker, beside the fills and swing panel), the details page (the kit pieces' complexity
// ranges and the phrase slider beside the groove panel) and the generic page. It has no manual
// page, so the generic page takes the third slot.

#include <memory>

#include "editors/drummers/electronic/TWKitPiecePageBuilders.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWCharacterCommonEditorFactory;
class TWPercussionEditorFactoryV2;
class TWVariationInstrumentObjectsFactory;

struct TWPercussionEditorViewFactoryV2 {
    std::shared_ptr<TWPercussionEditorFactoryV2> factory;
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    std::shared_ptr<TWVariationInstrumentObjectsFactory> variationObjectsFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;

    // Slots: main, details, generic, then three empty ones.
    TWEditorAreaView makeView() const;
    ui::View makeComplexityIntensityView() const;

    ui::View mainPage() const;
    ui::View detailsPage() const;
    TWKitPiecePageBuilders builders() const;
};

} // namespace ZRTonewrightUI
