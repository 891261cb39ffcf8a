#include "shell/TWCharacterFactoryFactory.hpp"

#include "core/TWParameterIDs.hpp"
#include "shell/TWProductionUIStateConfigurationProvider.hpp"
#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

using enum TWEditorPage;
using Factories = TWCurrentCharacterFactories;

// The pages a kind offers, generic page included, in the order the page picker lists them: a page
// area shows the slot at the chosen page's position, so its slots must follow this list.
std::vector<TWEditorPage> offeredPages(CharacterType kind) {
    return TWProductionUIStateConfigurationProvider(true).stateConfiguration(kind);
}

std::vector<std::string> synthManualModeParameterIDs() {
    const auto& ids = TWParameterIDs::SynthBassCommon::manualModeIDs;
    return {ids.begin(), ids.end()};
}

} // namespace

TWCharacterFactoryFactory::TWCharacterFactoryFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<TWMessageDispatcher> dispatcher)
    : datasource_(std::move(datasource)), editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)),
      accessibilityFormatter_(base::NumberFormatter::make(
          base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0))),
      dispatcher_(std::move(dispatcher)) {}

std::shared_ptr<TWCharacterFactoryFactory> TWCharacterFactoryFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<TWMessageDispatcher> dispatcher) {
    return std::make_shared<TWCharacterFactoryFactory>(std::move(datasource), std::move(editorAreaPickerViewModel),
                                                       std::move(dispatcher));
}

Factories::SharedPieces TWCharacterFactoryFactory::makeSharedPieces(const SharedPiecesRecipe& recipe) {
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory;
    if (recipe.commonParameterIDs)
        commonFactory = TWCharacterCommonEditorFactory::make(datasource_, *recipe.commonParameterIDs, dispatcher_,
                                                             accessibilityFormatter_);
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, recipe.demoParameters);
    std::shared_ptr<TWManualModeFactory> manualModeFactory;
    if (recipe.manualModeParameterIDs)
        manualModeFactory = std::make_shared<TWManualModeFactory>(datasource_, *recipe.manualModeParameterIDs,
                                                                  std::vector<TWManualModeLaneObject>{});

    TWSharedPiecesEditorViewFactory viewFactory{
        .editorAreaPickerViewModel = editorAreaPickerViewModel_,
        .pages = recipe.pages,
        .commonViewFactory = commonFactory ? std::optional(TWCharacterCommonEditorViewFactory{commonFactory}) : std::nullopt,
        .demoViewFactory = TWCharacterDemoEditorViewFactory{demoFactory},
        .manualModeFactory = manualModeFactory,
    };
    auto editorFactory = TWSharedPiecesEditorFactory::make(commonFactory, demoFactory, manualModeFactory);
    dispatcher_->dispatchAllValuesDidChange();
    return {editorFactory, std::move(viewFactory)};
}

Factories::acousticDrummer TWCharacterFactoryFactory::makeAcousticDrummerFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(datasource_, TWCharacterCommonParameterIDs::acousticDrummerV2(),
                                                              dispatcher_, accessibilityFormatter_);
    auto demoFactory =
        TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::acousticDrummerV2);
    auto editorFactory =
        TWAcousticDrummerEditorFactoryV2::make(datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_);
    // The manual page's lane buttons are the main page's accent buttons, snare first: one pair of
    // objects, so toggling either shows on both.
    namespace IDs = TWParameterIDs::AcousticDrummerV2;
    std::vector<TWManualModeLaneObject> lanes{
        {std::string(IDs::snareEnabled), editorFactory->accentsButtonSnareViewModel(),
         editorFactory->accentsButtonSnareInteractor()},
        {std::string(IDs::kickEnabled), editorFactory->accentsButtonKickViewModel(),
         editorFactory->accentsButtonKickInteractor()},
    };
    auto manualModeFactory =
        std::make_shared<TWManualModeFactory>(datasource_, IDs::manualLaneParameterIDs(), std::move(lanes));
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory,
             TWAcousticDrummerEditorViewFactoryV2{editorFactory, TWCharacterCommonEditorViewFactory{commonFactory},
                                                  TWCharacterDemoEditorViewFactory{demoFactory}, manualModeFactory}}};
}

Factories::electronicDrummer TWCharacterFactoryFactory::makeElectronicDrummerFactories() {
    return {makeSharedPieces({
        .commonParameterIDs = TWCharacterCommonParameterIDs::electronicDrummerV2(),
        .demoParameters = TWCharacterDemoParameters::electronicDrummerV2,
        .manualModeParameterIDs = TWParameterIDs::ElectronicDrummerV2::manualLaneParameterIDs(),
        .pages = offeredPages(CharacterType::electronicDrummer),
    })};
}

Factories::percussion TWCharacterFactoryFactory::makePercussionFactories() {
    return {makeSharedPieces({
        .commonParameterIDs = TWCharacterCommonParameterIDs::percussionDrummerV2(),
        .demoParameters = TWCharacterDemoParameters::percussionDrummerV2,
        .manualModeParameterIDs = std::nullopt,
        .pages = offeredPages(CharacterType::percussion),
    })};
}

Factories::acousticPiano TWCharacterFactoryFactory::makeAcousticPianoFactories() {
    return {makeSharedPieces({
        .commonParameterIDs = TWCharacterCommonParameterIDs::acousticPiano(),
        .demoParameters = TWCharacterDemoParameters::acousticPianoV2,
        .manualModeParameterIDs = TWParameterIDs::AcousticPiano::manualLaneParameterIDs(),
        .pages = offeredPages(CharacterType::acousticPiano),
    })};
}

Factories::padPlayer TWCharacterFactoryFactory::makePadPlayerFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(datasource_, TWCharacterCommonParameterIDs::padPlayer(),
                                                              dispatcher_, accessibilityFormatter_);
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::padPlayerV2);
    auto editorFactory = TWPadPlayerEditorFactoryV2::make();
    auto mainFactory = TWPadPlayerEditorFactoryMain::make(datasource_, dispatcher_, accessibilityFormatter_,
                                                          TWPadPlayerEditorFactoryMainConfiguration::padPlayer());
    const TWCharacterCommonEditorViewFactory commonViewFactory{commonFactory};
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory,
             TWPadPlayerEditorViewFactoryV2{editorAreaPickerViewModel_, TWPadPlayerEditorViewFactoryMain{mainFactory, commonViewFactory},
                                            commonViewFactory, TWCharacterDemoEditorViewFactory{demoFactory}}}};
}

Factories::electricBass TWCharacterFactoryFactory::makeElectricBassFactories() {
    return {makeSharedPieces({
        .commonParameterIDs = TWCharacterCommonParameterIDs::electricBass(),
        .demoParameters = TWCharacterDemoParameters::electricBassV2,
        .manualModeParameterIDs = TWParameterIDs::ElectricBass::manualLaneParameterIDs(),
        .pages = offeredPages(CharacterType::electricBass),
    })};
}

TWCharacterFactoryFactory::SynthCommonFactories TWCharacterFactoryFactory::makeSynthCommonFactories(
    TWCharacterDemoParameters demoParameters, const std::vector<std::string>& manualModeParameterIDs) {
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, demoParameters);
    auto manualModeFactory =
        std::make_shared<TWManualModeFactory>(datasource_, manualModeParameterIDs, std::vector<TWManualModeLaneObject>{});
    return {demoFactory, TWCharacterDemoEditorViewFactory{demoFactory}, manualModeFactory};
}

Factories::SharedPieces TWCharacterFactoryFactory::makeSynthPieces(TWCharacterDemoParameters demoParameters,
                                                                   std::vector<TWEditorPage> pages) {
    auto common = makeSynthCommonFactories(demoParameters, synthManualModeParameterIDs());
    TWSharedPiecesEditorViewFactory viewFactory{
        .editorAreaPickerViewModel = editorAreaPickerViewModel_,
        .pages = std::move(pages),
        .commonViewFactory = std::nullopt,
        .demoViewFactory = common.demoViewFactory,
        .manualModeFactory = common.manualModeFactory,
    };
    auto editorFactory = TWSharedPiecesEditorFactory::make(nullptr, common.demoFactory, common.manualModeFactory);
    dispatcher_->dispatchAllValuesDidChange();
    return {editorFactory, std::move(viewFactory)};
}

Factories::synthStepBass TWCharacterFactoryFactory::makeSynthStepBassFactories() {
    return {makeSynthPieces(TWCharacterDemoParameters::synthStepBass, offeredPages(CharacterType::synthStepBass))};
}

Factories::synthSubBass TWCharacterFactoryFactory::makeSynthSubBassFactories() {
    return {makeSynthPieces(TWCharacterDemoParameters::synthSubBass, offeredPages(CharacterType::synthSubBass))};
}

Factories::synthModulatedPad TWCharacterFactoryFactory::makeSynthModulatedPadFactories() {
    return {makeSynthPieces(TWCharacterDemoParameters::synthModulatedPad, offeredPages(CharacterType::synthModulatedPad))};
}

Factories::synthChordStabs TWCharacterFactoryFactory::makeSynthChordStabsFactories() {
    return {makeSynthPieces(TWCharacterDemoParameters::synthChordStabs, offeredPages(CharacterType::synthChordStabs))};
}

} // namespace ZRTonewrightUI
