#pragma once
// The pattern button and its popover, with the follow texts.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>
#include <string_view>

namespace ZRTonewrightUI::LocStrings::Variations {

const std::string& manualPatternLabel();
const std::string& followHeaderLabel();
const std::string& followChordsRhythmLabel();
const std::string& followTrackLabel();
const std::string& followLabel();

// "Follow: Chord Rhythm": the follow label and the chords.
std::string followChords();

// "Follow: Chord Rhythm / <track>". An empty name stays empty.
std::string followChordsAndTrack(std::string_view trackName);

// "Follow: <track>". An empty name stays empty.
std::string followTrack(std::string_view trackName);

} // namespace ZRTonewrightUI::LocStrings::Variations
