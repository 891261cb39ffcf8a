#pragma once
// The hand menus' entries the keyboard-like synth players share. Each call builds a new list.

#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"

namespace ZRTonewrightUI::TWSynthSharedMenuPickerItems {

// Sixteen voicings: the pad player's ten, three shapes and three root voicings; no help identifiers.
std::vector<TWMenuPickerItem> rightHandVoicingItems();
// The piano's four left-hand voicings, then "Broken".
std::vector<TWMenuPickerItem> leftHandVoicingItems();

} // namespace ZRTonewrightUI::TWSynthSharedMenuPickerItems
