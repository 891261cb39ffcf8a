#pragma once
// The library's own resource bundle, in which every text but the host application's is looked up.

#include "base/Bundle.hpp"

namespace ZRTonewrightUI {

// "ZRTonewrightUI.resources" beside the module that holds the library, installed or built alike;
// a bundle without tables when there is none. Each call looks again; nothing is kept.
base::Bundle local();

// The same bundle, as the controls name it.
base::Bundle frameworkBundle();

} // namespace ZRTonewrightUI
