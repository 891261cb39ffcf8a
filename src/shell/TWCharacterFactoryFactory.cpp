/*
 * Assembles, for each kind of character, the editor factory and the view factory that draws its
 * pages. The make methods build new parts at each call over the same data source, dispatcher, page
 * picker and accessibility formatter, announce all values through the dispatcher once those parts
 * exist, and return the two factories together. The four synth kinds first get their common, demo,
 * LFO and manual mode parts from makeSynthCommonFactories and then add their own pages.
 */
#include "shell/TWCharacterFactoryFactory.hpp"

#include "core/TWParameterIDs.hpp"
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoFactoryConfiguration.hpp"
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorFactoryV2.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMainConfiguration.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryV2.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"
#include "editors/drummers/electronic/TWElectronicDrummerEditorFactoryV2.hpp"
#include "editors/drummers/kit_pieces/TWVariationInstrumentObjectsFactory.hpp"
#include "editors/drummers/percussion/TWPercussionEditorFactoryV2.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetailsViewConfiguration.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "editors/synths/chord_stabs/TWAcousticPianoFactoryChordStabsConfiguration.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactoryDetails.hpp"
#include "editors/synths/envelope/TWSynthEditorFactoryEnvelope.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorFactory.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"
#include "performer/TWSynthChordStabsParameterIDs.hpp"
#include "performer/TWSynthModulatedPadParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

using Factories = TWCurrentCharacterFactories;

// Copies the fixed ID list into the vector of strings that makeSynthCommonFactories takes. The
// list is named after the basses, but the modulated pad and the chord stabs use it too, so a
// change to it reaches all four synths.
std::vector<std::string> synthManualModeParameterIDs() {
    const auto& ids = TWParameterIDs::SynthBassCommon::manualModeIDs;
    return {ids.begin(), ids.end()};
}

} // namespace

// The percent formatter is made once here and handed to the factories of every kind, so their
// accessibility values are all formatted alike, without fraction digits.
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

// The order of steps matters here: the manual page borrows its lane buttons from the editor
// factory, so the editor factory has to be made before the lanes and the lanes before the manual
// mode factory.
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
    // Each entry keeps three things together: the ID of the lane's parameter, the button's view
    // model and the interactor that drives it. All three must belong to the same drum, since
    // nothing here checks that they match.
    std::vector<TWManualModeLaneObject> lanes{
        {std::string(IDs::snareEnabled), editorFactory->accentsButtonSnareViewModel(),
         editorFactory->accentsButtonSnareInteractor()},
        {std::string(IDs::kickEnabled), editorFactory->accentsButtonKickViewModel(),
         editorFactory->accentsButtonKickInteractor()},
    };
    // The factory takes the lane parameter IDs and the lane objects as separate arguments. The
    // lanes vector is moved in and must not be used after this.
    auto manualModeFactory =
        std::make_shared<TWManualModeFactory>(datasource_, IDs::manualLaneParameterIDs(), std::move(lanes));
    // Announced only now, with the editor, common, demo and manual mode parts in place. A part
    // created after this call would not yet exist when the values go out, so new parts belong
    // above it.
    dispatcher_->dispatchAllValuesDidChange();
    // The inner braces hold the editor factory and the view factory, the outer ones the wrapper
    // type of this kind. The same editor factory is given out by itself and inside the view
    // factory, so both work on one set of controls.
    return {{editorFactory,
             TWAcousticDrummerEditorViewFactoryV2{editorFactory, TWCharacterCommonEditorViewFactory{commonFactory},
                                                  TWCharacterDemoEditorViewFactory{demoFactory}, manualModeFactory}}};
}

// Unlike the acoustic drummer, this kind takes its lane buttons from the objects factory of the
// kit pieces and not from the editor factory. The objects factory must therefore come before the
// lanes, while the editor factory can be made after them.
Factories::electronicDrummer TWCharacterFactoryFactory::makeElectronicDrummerFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(
        datasource_, TWCharacterCommonParameterIDs::electronicDrummerV2(), dispatcher_, accessibilityFormatter_);
    auto demoFactory =
        TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::electronicDrummerV2);
    // Covers the full list of electronic pieces; the manual page below uses only three of them,
    // and the view factory receives the whole objects factory.
    auto objectsFactory = TWVariationInstrumentObjectsFactory::make(
        datasource_, dispatcher_, TWVariationInstrument::electronicDrummerAll(), accessibilityFormatter_);
    // The manual page's lane buttons are the main page's buttons of group A, its third piece
    // first: one set of objects, so toggling either shows on both.
    const auto& laneParameterIDs = TWParameterIDs::ElectronicDrummerV2::manualLaneParameterIDs();
    std::vector<TWManualModeLaneObject> lanes;
    // The list holds addresses, so the accessors must return references to objects that outlive
    // the loop. The lanes come out in the order written: A3, then A2, then A1.
    for (const auto* piece : {&TWVariationInstrument::electronicDrummerA3(), &TWVariationInstrument::electronicDrummerA2(),
                              &TWVariationInstrument::electronicDrummerA1()}) {
        // The parameter ID, button and controller are all read from one element, so a lane cannot
        // pair one piece's button with another piece's parameter.
        const auto element = objectsFactory->element(*piece);
        lanes.push_back({element.isEnabledParameterID, element.muteButtonViewModel, element.muteButtonController});
    }
    auto manualModeFactory = std::make_shared<TWManualModeFactory>(datasource_, laneParameterIDs, std::move(lanes));
    auto editorFactory =
        TWElectronicDrummerEditorFactoryV2::make(datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_);
    // The mute buttons' appearance is updated once by hand after the pieces' objects have been
    // made, and before all values are announced.
    objectsFactory->muteButtonAppearanceInteractor()->update();
    dispatcher_->dispatchAllValuesDidChange();
    // The common factory goes in twice, bare and wrapped in its view factory. Both refer to the
    // same object, so the common controls are not duplicated.
    return {{editorFactory,
             TWElectronicDrummerEditorViewFactoryV2{editorFactory, commonFactory, TWCharacterCommonEditorViewFactory{commonFactory},
                                                    objectsFactory, TWCharacterDemoEditorViewFactory{demoFactory},
                                                    manualModeFactory}}};
}

// Follows the electronic drummer's steps with the percussion pieces, but without a manual page: no
// lanes are collected and the view factory takes no manual mode factory.
Factories::percussion TWCharacterFactoryFactory::makePercussionFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(
        datasource_, TWCharacterCommonParameterIDs::percussionDrummerV2(), dispatcher_, accessibilityFormatter_);
    auto demoFactory =
        TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::percussionDrummerV2);
    auto objectsFactory = TWVariationInstrumentObjectsFactory::make(datasource_, dispatcher_,
                                                                    TWVariationInstrument::percussionAll(),
                                                                    accessibilityFormatter_);
    auto editorFactory =
        TWPercussionEditorFactoryV2::make(datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_);
    // As for the electronic drummer, the appearance update comes first and the announcement of all
    // values second.
    objectsFactory->muteButtonAppearanceInteractor()->update();
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory,
             TWPercussionEditorViewFactoryV2{editorFactory, commonFactory, TWCharacterCommonEditorViewFactory{commonFactory},
                                             objectsFactory, TWCharacterDemoEditorViewFactory{demoFactory}}}};
}

// The manual page gets its lane parameter IDs but an empty list of lane objects, so it shares no
// buttons with the main page. That leaves the manual mode factory independent of the editor
// factory, and it can be made first.
Factories::acousticPiano TWCharacterFactoryFactory::makeAcousticPianoFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(datasource_, TWCharacterCommonParameterIDs::acousticPiano(),
                                                              dispatcher_, accessibilityFormatter_);
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::acousticPianoV2);
    auto manualModeFactory = std::make_shared<TWManualModeFactory>(
        datasource_, TWParameterIDs::AcousticPiano::manualLaneParameterIDs(), std::vector<TWManualModeLaneObject>{});
    // The configuration is passed as a shared const object, so the editor factory can keep it but
    // not change it. It is built over the data source, whereas the configuration for the chord
    // stabs takes no arguments.
    auto editorFactory = TWAcousticPianoEditorFactoryV2::make(
        datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_,
        std::make_shared<const TWAcousticPianoFactoryConfiguration>(datasource_));
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory,
             TWAcousticPianoEditorViewFactoryV2{editorFactory, TWCharacterCommonEditorViewFactory{commonFactory},
                                                TWCharacterDemoEditorViewFactory{demoFactory}, manualModeFactory}}};
}

// Here the editor factory is made without arguments. The main page's parts come from a separate
// main factory with the pad player's configuration, and the page picker goes straight to the view
// factory. This kind has no manual mode factory.
Factories::padPlayer TWCharacterFactoryFactory::makePadPlayerFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(datasource_, TWCharacterCommonParameterIDs::padPlayer(),
                                                              dispatcher_, accessibilityFormatter_);
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::padPlayerV2);
    auto editorFactory = TWPadPlayerEditorFactoryV2::make();
    auto mainFactory = TWPadPlayerEditorFactoryMain::make(datasource_, dispatcher_, accessibilityFormatter_,
                                                          TWPadPlayerEditorFactoryMainConfiguration::padPlayer());
    // One common view factory is built and copied into both the main page and the outer view
    // factory, so both reach the same common factory underneath.
    const TWCharacterCommonEditorViewFactory commonViewFactory{commonFactory};
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory,
             TWPadPlayerEditorViewFactoryV2{editorAreaPickerViewModel_, TWPadPlayerEditorViewFactoryMain{mainFactory, commonViewFactory},
                                            commonViewFactory, TWCharacterDemoEditorViewFactory{demoFactory}}}};
}

// Has the same shape as the acoustic piano, except that its editor factory needs no configuration.
// The manual mode factory and the editor factory share no objects, so their order is free, unlike
// in the acoustic drummer.
Factories::electricBass TWCharacterFactoryFactory::makeElectricBassFactories() {
    auto commonFactory = TWCharacterCommonEditorFactory::make(datasource_, TWCharacterCommonParameterIDs::electricBass(),
                                                              dispatcher_, accessibilityFormatter_);
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, TWCharacterDemoParameters::electricBassV2);
    // The bass's manual lanes have no mute buttons of their own.
    auto manualModeFactory = std::make_shared<TWManualModeFactory>(
        datasource_, TWParameterIDs::ElectricBass::manualLaneParameterIDs(), std::vector<TWManualModeLaneObject>{});
    auto editorFactory =
        TWElectricBassEditorFactoryV2::make(datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_);
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory,
             TWElectricBassEditorViewFactoryV2{editorFactory, TWCharacterCommonEditorViewFactory{commonFactory},
                                               TWCharacterDemoEditorViewFactory{demoFactory}, manualModeFactory}}};
}

// Builds the parts that the four synths have in common; they differ only in the parameter IDs and
// demo parameters passed in. Each call makes new objects, so two synths do not share any of these
// parts. It does not announce the values: the caller still has pages to add and does that itself
// at the end.
TWCharacterFactoryFactory::SynthCommonFactories TWCharacterFactoryFactory::makeSynthCommonFactories(
    const TWCharacterCommonParameterIDs& commonParameterIDs, TWCharacterDemoParameters demoParameters,
    const std::vector<std::string>& manualModeParameterIDs) {
    auto commonFactory =
        TWCharacterCommonEditorFactory::make(datasource_, commonParameterIDs, dispatcher_, accessibilityFormatter_);
    auto demoFactory = TWCharacterDemoEditorFactory::make(datasource_, dispatcher_, demoParameters);
    // Synth lanes come without lane objects, so their manual pages work from the parameter IDs
    // alone.
    auto manualModeFactory =
        std::make_shared<TWManualModeFactory>(datasource_, manualModeParameterIDs, std::vector<TWManualModeLaneObject>{});
    auto lfoFactory = TWSynthEditorFactoryLFO::make(datasource_, dispatcher_, accessibilityFormatter_);
    // Filled by position, so the order must follow the fields of SynthCommonFactories.
    return {commonFactory, TWCharacterCommonEditorViewFactory{commonFactory}, TWCharacterDemoEditorViewFactory{demoFactory},
            TWSynthEditorViewFactoryLFO{lfoFactory}, manualModeFactory};
}

// The step bass and the sub bass use the same editor, details and more menu factories. What sets
// them apart is the restart items, the flag given to the editor factory, the two parameters of the
// more menu and the type of the details page.
Factories::synthStepBass TWCharacterFactoryFactory::makeSynthStepBassFactories() {
    namespace IDs = TWParameterIDs::SynthStepBass;
    auto restartItems = RestartPickerItemsProvider::stepBass();
    auto common = makeSynthCommonFactories(IDs::commonParameterIDs(), TWCharacterDemoParameters::synthStepBass, synthManualModeParameterIDs());
    // The final flag is the only argument that differs from the sub bass, which passes false.
    auto editorFactory = TWSynthBassEditorFactory::make(datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_, true);
    auto detailsFactory = TWSynthBassEditorFactoryDetails::make(datasource_, dispatcher_, accessibilityFormatter_, std::move(restartItems));
    // The last two arguments are both plain strings, the controller number's ID first and the
    // offset's second. Swapping them would still compile, so keep the order.
    auto moreMenuFactory = TWSynthBassEditorFactoryMoreMenu::make(datasource_, dispatcher_, accessibilityFormatter_,
                                                                  std::string(IDs::accentCCNr), std::string(IDs::accentCCOffset));
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out is default-initialised without an error. The main and slides pages are built over
    // the same editor factory, so they work on one set of controls.
    TWSynthStepBassEditorViewFactory viewFactory{
        .factory = editorFactory,
        .commonViewFactory = common.commonViewFactory,
        .mainViewFactory = TWSynthBassEditorViewFactoryMain{editorFactory, common.commonViewFactory},
        .lfoViewFactory = common.lfoViewFactory,
        .slidesViewFactory = TWSynthBassEditorViewFactorySlides{editorFactory},
        .detailsViewFactory = TWSynthStepBassEditorViewFactoryDetails{detailsFactory, moreMenuFactory, common.commonViewFactory},
        .demoViewFactory = common.demoViewFactory,
        .manualModeFactory = common.manualModeFactory,
    };
    dispatcher_->dispatchAllValuesDidChange();
    // The view factory is a local that is not used again, so it is moved into the result, while
    // the editor factory is copied because the view factory refers to it too.
    return {{editorFactory, std::move(viewFactory)}};
}

// Goes through the same steps as the step bass, plus a configuration for the details page that is
// worked out from the data source.
Factories::synthSubBass TWCharacterFactoryFactory::makeSynthSubBassFactories() {
    namespace IDs = TWParameterIDs::SynthSubBass;
    auto restartItems = RestartPickerItemsProvider::subBass();
    auto common = makeSynthCommonFactories(IDs::commonParameterIDs(), TWCharacterDemoParameters::synthSubBass, synthManualModeParameterIDs());
    auto editorFactory = TWSynthBassEditorFactory::make(datasource_, dispatcher_, editorAreaPickerViewModel_, accessibilityFormatter_, false);
    auto detailsFactory = TWSynthBassEditorFactoryDetails::make(datasource_, dispatcher_, accessibilityFormatter_, std::move(restartItems));
    // The more menu is the same type as the step bass's, here pointed at the pump's controller
    // target and offset, in that order.
    auto moreMenuFactory = TWSynthBassEditorFactoryMoreMenu::make(datasource_, dispatcher_, accessibilityFormatter_,
                                                                  std::string(IDs::pumpCCTarget), std::string(IDs::pumpOffset));
    // Chosen once per build: a character that starts or stops pumping shows at the next selection.
    auto configuration = makeSynthSubBassDetailsViewConfiguration(datasource_, detailsFactory);
    // The configuration needs the details factory, so both must exist before this point. The
    // details page takes the common view factory before the more menu factory, the other way round
    // from the step bass.
    TWSynthSubBassEditorViewFactory viewFactory{
        .factory = editorFactory,
        .commonViewFactory = common.commonViewFactory,
        .mainViewFactory = TWSynthBassEditorViewFactoryMain{editorFactory, common.commonViewFactory},
        .lfoViewFactory = common.lfoViewFactory,
        .slidesViewFactory = TWSynthBassEditorViewFactorySlides{editorFactory},
        .detailsViewFactory = TWSynthSubBassEditorViewFactoryDetails{detailsFactory, common.commonViewFactory, moreMenuFactory, configuration},
        .demoViewFactory = common.demoViewFactory,
        .manualModeFactory = common.manualModeFactory,
    };
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory, std::move(viewFactory)}};
}

// Combines the common synth parts with a main page borrowed from the pad player and with details
// and envelope pages of its own. Among the synths here, only this one has an envelope page.
Factories::synthModulatedPad TWCharacterFactoryFactory::makeSynthModulatedPadFactories() {
    auto common = makeSynthCommonFactories(TWParameterIDs::SynthModulatedPad::commonParameterIDs(),
                                           TWCharacterDemoParameters::synthModulatedPad, synthManualModeParameterIDs());
    // The pad player's main page serves this player too, over the synth's parameters.
    auto mainFactory =
        TWPadPlayerEditorFactoryMain::make(datasource_, dispatcher_, accessibilityFormatter_, makeSynthModulatedPadMainConfiguration());
    auto detailsFactory = std::make_shared<TWSynthModulatedPadEditorFactoryDetails>(datasource_, dispatcher_, accessibilityFormatter_);
    auto envelopeFactory = std::make_shared<TWSynthEditorFactoryEnvelope>(datasource_, dispatcher_, accessibilityFormatter_);
    // This editor factory is not given the page picker; the view factory below receives it
    // directly, as the pad player's does.
    auto editorFactory = std::make_shared<TWSynthModulatedPadEditorFactory>(datasource_, dispatcher_, accessibilityFormatter_);
    // The main page is the pad player's view factory over the synth's own main factory. It shares
    // the common view factory with the details page, so both show the same common controls.
    TWSynthModulatedPadEditorViewFactory viewFactory{
        .editorAreaPickerViewModel = editorAreaPickerViewModel_,
        .factory = editorFactory,
        .commonViewFactory = common.commonViewFactory,
        .mainViewFactory = TWPadPlayerEditorViewFactoryMain{mainFactory, common.commonViewFactory},
        .lfoViewFactory = common.lfoViewFactory,
        .envelopeViewFactory = TWSynthEditorViewFactoryEnvelope{envelopeFactory},
        .detailsViewFactory = TWSynthModulatedPadEditorViewFactoryDetails{detailsFactory, common.commonViewFactory},
        .demoViewFactory = common.demoViewFactory,
        .manualModeFactory = common.manualModeFactory,
    };
    // The main, details, envelope and editor factories have all been made by now, so this one
    // round comes after every part of the player.
    dispatcher_->dispatchAllValuesDidChange();
    return {{editorFactory, std::move(viewFactory)}};
}

// The chord stabs have main, LFO and details pages, but neither the slides page of the basses nor
// the envelope page of the modulated pad.
Factories::synthChordStabs TWCharacterFactoryFactory::makeSynthChordStabsFactories() {
    auto common = makeSynthCommonFactories(TWParameterIDs::SynthChordStabs::commonParameterIDs(),
                                           TWCharacterDemoParameters::synthChordStabs, synthManualModeParameterIDs());
    // The acoustic piano's configuration idea returns here with a chord stabs variant, which is
    // made without the data source and passed as a shared const object.
    auto editorFactory = TWSynthChordStabsEditorFactory::make(datasource_, dispatcher_, editorAreaPickerViewModel_,
                                                              accessibilityFormatter_,
                                                              std::make_shared<const TWAcousticPianoFactoryChordStabsConfiguration>());
    auto detailsFactory = TWSynthChordStabsEditorFactoryDetails::make(datasource_, dispatcher_, accessibilityFormatter_);
    dispatcher_->dispatchAllValuesDidChange();
    // This view factory is filled by position and not by field name, so the arguments must stay in
    // the declared order. The outer view factory and its main page hold the same editor factory,
    // and the common view factory is copied into the main and details pages as well.
    return {{editorFactory,
             TWSynthChordStabsEditorViewFactory{editorFactory, common.commonViewFactory,
                                                TWSynthChordStabsEditorViewFactoryMain{editorFactory, common.commonViewFactory},
                                                common.lfoViewFactory,
                                                TWSynthChordStabsEditorViewFactoryDetails{detailsFactory, common.commonViewFactory},
                                                common.demoViewFactory, common.manualModeFactory}}};
}

} // namespace ZRTonewrightUI
