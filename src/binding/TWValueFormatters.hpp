#pragma once
// Texts of note numbers, plain numbers and note ranges, each once to show and once to speak.

#include <cstdint>
#include <map>
#include <string>

namespace ZRTonewrightUI {

struct TWFormattedValue {
    std::string display;
    std::string accessibility;
    friend bool operator==(const TWFormattedValue&, const TWFormattedValue&) = default;
};

// Note 60 is C3. Sharps only; a sharp is spoken with the localized word for it.
struct TWMIDINoteValueFormatter {
    // Pitch class (0 to 11) to name: the seven letters and the letter below followed by "#".
    static std::map<std::int64_t, std::string> defaultNoteMap();

    TWMIDINoteValueFormatter() : noteMap(defaultNoteMap()) {}
    explicit TWMIDINoteValueFormatter(std::map<std::int64_t, std::string> noteMap) : noteMap(std::move(noteMap)) {}

    // A pitch class without a name shows "?".
    TWFormattedValue format(std::int64_t note) const;

    std::map<std::int64_t, std::string> noteMap;
};

// The value truncated toward zero, as the current locale writes integers. A value that is no
// finite number has no text.
struct TWPlainValueFormatter {
    TWFormattedValue format(double value) const;
};

// "C1 - C2": shown in the host's wording of the range, spoken as the two spoken note names.
struct TWNoteRangeSliderFormatter {
    TWFormattedValue format(std::int64_t low, std::int64_t high) const;

    TWMIDINoteValueFormatter midiNoteValueFormatter;
};

} // namespace ZRTonewrightUI
