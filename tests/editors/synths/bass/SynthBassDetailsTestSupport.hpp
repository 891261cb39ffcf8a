#pragma once
// A host with every control of a synth bass's details page declared, and the factories the page
// reads built over it as the editor builds them, refreshed once: the details factory, the more
// menu's factory of the kind and the common controls.

#include <memory>
#include <optional>
#include <string>

#include "editors/synths/SynthTestSupport.hpp"
#include "core/TWCharacterIDs.hpp"
#include "core/TWSynthBassParameterIDs.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetailsViewConfiguration.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"

namespace synth_bass_test {

using namespace synth_test;

inline std::string id(std::string_view parameterID) { return std::string(parameterID); }

inline const std::string kPumping(ZRTonewrightCore::TWCharacterIDs::SynthSubBass::supportsPumping);

// One synth bass kind as the editor builds it.
struct BassKind {
    const char* name;
    RestartPickerItemsProvider (*provider)();
    std::string moreMenuTarget;
    std::string moreMenuOffset;
};

inline const BassKind stepBass{"step bass", &RestartPickerItemsProvider::stepBass, id(TWParameterIDs::SynthStepBass::accentCCNr),
                               id(TWParameterIDs::SynthStepBass::accentCCOffset)};
inline const BassKind subBass{"sub bass", &RestartPickerItemsProvider::subBass, id(TWParameterIDs::SynthSubBass::pumpCCTarget),
                              id(TWParameterIDs::SynthSubBass::pumpOffset)};

// Every control on a value of its own; the chord-response menu and the speed menu count from 1.
struct BassDetailsHost : HostedSynth {
    explicit BassDetailsHost(const BassKind& kind, std::optional<base::AnyValue> pumping = std::nullopt) {
        namespace IDs = TWParameterIDs;
        declareInteger(id(IDs::SynthBassCommon::rVar), 0, 8, 3);
        declareInteger(id(IDs::SynthBassCommon::oVar), 0, 8, 5);
        declareInteger(id(IDs::SynthBassCommon::mVar), 0, 8, 1);
        declareInteger(id(IDs::SynthBassCommon::restart), 1, 7, 3);
        declareInteger(id(IDs::SynthStepBass::transposeMode), 1, 5, 3);
        declareReal(id(IDs::SynthStepBass::accentToVelocity), 0, 100, 25);
        declareReal(id(IDs::SynthStepBass::accentToNoteLength), 0, 100, 50);
        declareReal(id(IDs::SynthStepBass::accentToMidiCC), 0, 100, 75);
        declareReal(id(IDs::SynthSubBass::repeats), 0, 100, 20);
        declareReal(id(IDs::SynthSubBass::triplets), 0, 100, 40);
        declareReal(id(IDs::SynthSubBass::pumpAmount), 0, 100, 60);
        declareReal(id(IDs::SynthSubBass::pumpShape), 0, 100, 80);
        declareInteger(kind.moreMenuTarget, 0, 127, 74);
        declareInteger(kind.moreMenuOffset, -64, 64, 5);
        declareReal(id(IDs::SynthBassCommon::pushPull), -100, 100, 10);
        declareReal(id(IDs::SynthBassCommon::humanize), 0, 100, 30);
        declareInteger(id(IDs::Common::halfTimeDoubleTime), 1, 3, 2);
        if (pumping) host->setCharacterValues(base::AnyValue::Dictionary{{kPumping, *pumping}});
        details = TWSynthBassEditorFactoryDetails::make(host, dispatcher, formatter, kind.provider());
        moreMenu = TWSynthBassEditorFactoryMoreMenu::make(host, dispatcher, formatter, kind.moreMenuTarget, kind.moreMenuOffset);
        common = TWCharacterCommonEditorFactory::make(host, IDs::SynthStepBass::commonParameterIDs(), dispatcher, formatter);
        configuration = makeSynthSubBassDetailsViewConfiguration(host, details);
        refresh();
        host->clearCalls();
    }
    TWCharacterCommonEditorViewFactory commonViewFactory() const { return {common}; }

    std::shared_ptr<TWSynthBassEditorFactoryDetails> details;
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> moreMenu;
    std::shared_ptr<TWCharacterCommonEditorFactory> common;
    std::shared_ptr<const TWSynthBassEditorFactoryDetailsViewConfigurationProtocol> configuration;
};

} // namespace synth_bass_test
