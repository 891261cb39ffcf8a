#pragma once
// A host with every envelope parameter declared and the modulated pad's envelope factory built
// over it, as the shell builds it, refreshed once.

#include <memory>
#include <string>

#include "SynthTestSupport.hpp"
#include "editors/synths/envelope/TWSynthEditorFactoryEnvelope.hpp"

namespace envelope_test {

using namespace synth_test;

inline std::string pad(std::string_view member) { return "SynthModulatedPad." + std::string(member); }
inline std::string keys(std::string_view member) { return "SynthKeysCommon." + std::string(member); }

// Menus count from 1 so the offset shows.
struct EnvelopeHost : HostedSynth {
    EnvelopeHost() {
        host->declareInteger(pad("envAttack"), 0, 100, 10);
        host->declareInteger(pad("envAttackCurve"), -100, 100, -30);
        host->declareInteger(pad("envHold"), 0, 100, 20);
        host->declareInteger(pad("envDecay"), 0, 100, 40);
        host->declareInteger(pad("envDecayCurve"), -100, 100, 60);
        host->declareReal(pad("envPhase"), -50, 50, 12);
        host->declareInteger(pad("autoAlignPhase"), 1, 2, 1);
        host->declareParameter(pad("invertShape"), {Property::Boolean{}});
        host->store(pad("invertShape"), false);
        host->declareInteger(pad("envLengthType"), 1, 4, 3);
        host->declareInteger(keys("envTarget"), 0, 127, 74);
        host->declareInteger(keys("envOffset"), -64, 64, -8);
        factory = std::make_shared<TWSynthEditorFactoryEnvelope>(host, dispatcher, formatter);
        refresh();
        host->clearCalls();
    }
    std::shared_ptr<TWSynthEditorFactoryEnvelope> factory;
};

} // namespace envelope_test
