#pragma once
// A host with every control of a synth bass's details page declared, and the factories the page
// reads built over it as the editor builds them, refreshed once: the details factory, the more
// menu's factory of the kind, the common controls and the sub bass's configuration.

#include <memory>
#include <optional>
#include <string>

#include "core/TWCharacterIDs.hpp"
#include "core/TWSynthBassParameterIDs.hpp"
#include "editors/PlayerRegionTestSupport.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetailsViewConfiguration.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"

namespace synth_bass_details_test {

using namespace editor_test;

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
// pumping: the character's pumping flag (none: the character has no such value).
inline StoreRegion storeBassDetails(const BassKind& kind, std::optional<base::AnyValue> pumping = std::nullopt) {
    return [&kind, pumping](SampleDatasource& host) {
        namespace IDs = TWParameterIDs;
        host.declareInteger(id(IDs::SynthBassCommon::rVar), 0, 8, 3);
        host.declareInteger(id(IDs::SynthBassCommon::oVar), 0, 8, 5);
        host.declareInteger(id(IDs::SynthBassCommon::mVar), 0, 8, 1);
        host.declareInteger(id(IDs::SynthBassCommon::restart), 1, 7, 3);
        host.declareInteger(id(IDs::SynthStepBass::transposeMode), 1, 5, 3);
        host.declareReal(id(IDs::SynthStepBass::accentToVelocity), 0, 100, 25);
        host.declareReal(id(IDs::SynthStepBass::accentToNoteLength), 0, 100, 50);
        host.declareReal(id(IDs::SynthStepBass::accentToMidiCC), 0, 100, 75);
        host.declareReal(id(IDs::SynthSubBass::repeats), 0, 100, 20);
        host.declareReal(id(IDs::SynthSubBass::triplets), 0, 100, 40);
        host.declareReal(id(IDs::SynthSubBass::pumpAmount), 0, 100, 60);
        host.declareReal(id(IDs::SynthSubBass::pumpShape), 0, 100, 80);
        host.declareInteger(kind.moreMenuTarget, 0, 127, 74);
        host.declareInteger(kind.moreMenuOffset, -64, 64, 5);
        host.declareReal(id(IDs::SynthBassCommon::pushPull), -100, 100, 10);
        host.declareReal(id(IDs::SynthBassCommon::humanize), 0, 100, 30);
        host.declareInteger(id(IDs::Common::halfTimeDoubleTime), 1, 3, 2);
        if (pumping) host.setCharacterValues(base::AnyValue::Dictionary{{kPumping, *pumping}});
    };
}

// The factories a details page reads, made on a region as the editor makes them, then refreshed.
struct BassDetailsFactories {
    BassDetailsFactories(PlayerRegion& region, const BassKind& kind) {
        const auto formatter = region.factoryFactory->accessibilityFormatter();
        details = TWSynthBassEditorFactoryDetails::make(region.host, region.dispatcher, formatter, kind.provider());
        moreMenu = TWSynthBassEditorFactoryMoreMenu::make(region.host, region.dispatcher, formatter, kind.moreMenuTarget, kind.moreMenuOffset);
        common = TWCharacterCommonEditorFactory::make(region.host, TWParameterIDs::SynthStepBass::commonParameterIDs(), region.dispatcher,
                                                      formatter);
        configuration = makeSynthSubBassDetailsViewConfiguration(region.host, details);
        region.refresh();
    }
    TWCharacterCommonEditorViewFactory commonViewFactory() const { return {common}; }

    std::shared_ptr<TWSynthBassEditorFactoryDetails> details;
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> moreMenu;
    std::shared_ptr<TWCharacterCommonEditorFactory> common;
    std::shared_ptr<const TWSynthBassEditorFactoryDetailsViewConfigurationProtocol> configuration;
};

struct BassDetailsHost : PlayerRegion, BassDetailsFactories {
    explicit BassDetailsHost(const BassKind& kind, std::optional<base::AnyValue> pumping = std::nullopt)
        : PlayerRegion(storeBassDetails(kind, std::move(pumping))), BassDetailsFactories(*this, kind) {}
};

} // namespace synth_bass_details_test
