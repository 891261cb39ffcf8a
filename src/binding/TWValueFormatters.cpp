/*
 * Splits a note number into octave and pitch class, or cuts a plain number to an integer, and
 * returns the text to show beside the text to speak. The range formatter runs both ends through
 * the note formatter and joins the two results, so a custom note map reaches ranges too.
 */
#include "binding/TWValueFormatters.hpp"

#include <cmath>

#include "base/Format.hpp"
#include "binding/TWSliderValueProtocol.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsNoteRangeSlider.hpp"

namespace ZRTonewrightUI {

std::map<std::int64_t, std::string> TWMIDINoteValueFormatter::defaultNoteMap() {
    return {{0, "C"},  {1, "C#"}, {2, "D"},  {3, "D#"},  {4, "E"},   {5, "F"},
            {6, "F#"}, {7, "G"},  {8, "G#"}, {9, "A"},   {10, "A#"}, {11, "B"}};
}

// Note 61 gives octave 5 and pitch class 1, so it shows "C#3" and is spoken as "C", the word for
// sharp, then "3".
TWFormattedValue TWMIDINoteValueFormatter::format(std::int64_t note) const {
    const std::int64_t octaves = note / 12; // toward zero
    const std::int64_t pitchClass = note - 12 * octaves;
    auto found = noteMap.find(pitchClass);
    const std::string name = found == noteMap.end() ? "?" : found->second;
    std::string spoken = name;
    // Only a two-character name ending in "#" is reworded; other names from a custom map are
    // spoken as written.
    if (name.size() == 2 && name[1] == '#') {
        spoken = name.substr(0, 1) + " " + AxStrings::EditorControls::horizontalSliderGroupSharpString();
    }
    const std::string octave = std::to_string(octaves - 2);
    return {name + octave, spoken + octave};
}

TWFormattedValue TWPlainValueFormatter::format(double value) const {
    // Infinity and NaN have to leave before the conversion to an integer.
    if (!std::isfinite(value)) return {};
    const std::string text = base::formatInteger(TWSliderValueProtocol<std::int64_t>::make(value));
    return {text, text};
}

// The ends keep the order given; a low above high is not swapped.
TWFormattedValue TWNoteRangeSliderFormatter::format(std::int64_t low, std::int64_t high) const {
    const auto lowNote = midiNoteValueFormatter.format(low);
    const auto highNote = midiNoteValueFormatter.format(high);
    return {LocStrings::NoteRangeSlider::range(lowNote.display, highNote.display),
            lowNote.accessibility + " - " + highNote.accessibility};
}

} // namespace ZRTonewrightUI
