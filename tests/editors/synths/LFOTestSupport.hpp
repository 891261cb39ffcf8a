#pragma once
// A host with every LFO parameter declared and a synth player's LFO factory built over it, as
// the shell builds it, refreshed once.

#include <memory>
#include <optional>
#include <string>

#include "SynthTestSupport.hpp"
#include "core/TWCharacterIDs.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"

namespace lfo_test {

using namespace synth_test;

inline const std::string kFlag(ZRTonewrightCore::TWCharacterIDs::SynthCommon::showLFOAdditionalMoreMenuParameters);

inline std::string lfo(std::string_view member) { return "LFO." + std::string(member); }

// An LFO with every parameter declared; menus count from 1 so the offset shows.
struct LFOHost : HostedSynth {
    explicit LFOHost(std::optional<base::AnyValue> flag = std::nullopt) {
        host->declareInteger(lfo("phase"), -180, 180, 90);
        host->declareInteger(lfo("symmetry"), -100, 100, 20);
        host->declareInteger(lfo("type"), 1, 4, 2);
        host->declareReal(lfo("amount"), 0, 100, 30);
        host->declareReal(lfo("rateScale"), 0.01, 16, 1);
        host->declareReal(lfo("rateBeats"), 0, 10, 4);
        host->declareReal(lfo("rateFree"), 0.01, 16, 0.01);
        host->declareInteger(lfo("rateSync"), 1, 5, 3);
        host->declareInteger(lfo("shape"), -100, 100, 50);
        host->store(lfo("curve"), true);
        host->declareInteger(lfo("target"), 0, 127, 1);
        host->declareInteger(lfo("toVelocity"), -100, 100, 10);
        host->declareInteger(lfo("toNoteLength"), -100, 100, -10);
        host->declareInteger(lfo("offset"), -64, 64, 3);
        if (flag) host->setCharacterValues(base::AnyValue::Dictionary{{kFlag, *flag}});
        factory = TWSynthEditorFactoryLFO::make(host, dispatcher, formatter);
        refresh();
        host->clearCalls();
    }
    std::shared_ptr<TWSynthEditorFactoryLFO> factory;
};

} // namespace lfo_test
