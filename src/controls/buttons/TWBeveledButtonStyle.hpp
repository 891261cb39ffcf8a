#pragma once
// The beveled buttons of the empty-selection prompt and the legacy-region notice: the control
// library's beveled style in the editor's prompt colours and body font.
//
//   button.buttonStyle(TWBeveledButtonStyle::shared())

#include <memory>

#include "vistaform/BeveledButtonStyle.hpp"

namespace ZRTonewrightUI::TWBeveledButtonStyle {

// Built on first use (once, from any thread) and kept for the life of the process.
const ZRVistaformControls::BeveledButtonColors& colors();
// A style made from those colours on each call.
std::shared_ptr<const ZRVistaformControls::BeveledButtonStyle> shared();

} // namespace ZRTonewrightUI::TWBeveledButtonStyle
