#pragma once
// The electronic drummer's page area: the main page (three rows of kit-piece buttons, each with
// its group's picker, beside the fills and swing panel), the details page (the kit pieces'
// complexity ranges and the phrase slider beside the groove panel), the manual-pattern page and
// the generic page. The page builders keep the factories alive while the page area lives.

#include <memory>

#include "editors/drummers/electronic/TWKitPiecePageBuilders.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWCharacterCommonEditorFactory;
class TWVariationInstrumentObjectsFactory;
class TWElectronicDrummerEditorFactoryV2;
class TWManualModeFactory;

struct TWElectronicDrummerEditorViewFactoryV2 {
    std::shared_ptr<TWElectronicDrummerEditorFactoryV2> factory;
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    std::shared_ptr<TWVariationInstrumentObjectsFactory> variationObjectsFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    // Slots: main, details, manual pattern, generic, then two empty ones.
    TWEditorAreaView makeView() const;
    ui::View makeComplexityIntensityView() const;

    ui::View mainPage() const;
    ui::View detailsPage() const;
    // The follow picker of group A, with no view of its own above the follow section.
    ui::View makeAccentsPickerView() const;
    TWKitPiecePageBuilders builders() const;
};

} // namespace ZRTonewrightUI
