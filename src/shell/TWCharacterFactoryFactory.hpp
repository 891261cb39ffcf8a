#pragma once
// Builds, on each request, everything one player kind's editor needs and returns its pair of
// editor factory and view factory. Every request makes new objects, registers their receivers with
// the dispatcher and ends with one all-values message to every live receiver, the previous
// player's included, before it returns. It keeps nothing of what it builds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "performer/TWCharacterDemoParameters.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWCharacterFactoryFactory {
public:
    TWCharacterFactoryFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                              std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                              std::shared_ptr<TWMessageDispatcher> dispatcher);
    static std::shared_ptr<TWCharacterFactoryFactory> make(
        std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<TWMessageDispatcher> dispatcher);
    virtual ~TWCharacterFactoryFactory() = default;
    TWCharacterFactoryFactory(const TWCharacterFactoryFactory&) = delete;
    TWCharacterFactoryFactory& operator=(const TWCharacterFactoryFactory&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }
    // Percent without fraction digits, for the accessibility values of continuous controls.
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }

    virtual TWCurrentCharacterFactories::acousticDrummer makeAcousticDrummerFactories();
    virtual TWCurrentCharacterFactories::electronicDrummer makeElectronicDrummerFactories();
    virtual TWCurrentCharacterFactories::percussion makePercussionFactories();
    virtual TWCurrentCharacterFactories::acousticPiano makeAcousticPianoFactories();
    virtual TWCurrentCharacterFactories::padPlayer makePadPlayerFactories();
    virtual TWCurrentCharacterFactories::electricBass makeElectricBassFactories();

    TWCurrentCharacterFactories::synthStepBass makeSynthStepBassFactories();
    TWCurrentCharacterFactories::synthSubBass makeSynthSubBassFactories();
    TWCurrentCharacterFactories::synthModulatedPad makeSynthModulatedPadFactories();
    TWCurrentCharacterFactories::synthChordStabs makeSynthChordStabsFactories();

    // What every synth request starts with: the common controls with the player's preset, the
    // generic page, the manual page without lane objects and the LFO page. It registers their
    // receivers in that order and leaves the all-values message to the caller.
    struct SynthCommonFactories {
        std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory;
        TWCharacterCommonEditorViewFactory commonViewFactory;
        TWCharacterDemoEditorViewFactory demoViewFactory;
        TWSynthEditorViewFactoryLFO lfoViewFactory;
        std::shared_ptr<TWManualModeFactory> manualModeFactory;
    };
    SynthCommonFactories makeSynthCommonFactories(const TWCharacterCommonParameterIDs& commonParameterIDs,
                                                  TWCharacterDemoParameters demoParameters,
                                                  const std::vector<std::string>& manualModeParameterIDs);

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
};

} // namespace ZRTonewrightUI
