#pragma once
// The look of the synth players' envelope and slides displays, from the library's colour assets.

#include "vistaform/Envelope.hpp"

namespace ZRTonewrightUI {

struct TWEnvelopeColors : ZRVistaformControls::EnvelopeColors {
    TWEnvelopeColors();
};

struct TWEnvelopeDimensions : ZRVistaformControls::EnvelopeDimensions {
    TWEnvelopeDimensions() = default;
};

} // namespace ZRTonewrightUI
