#pragma once
// What a two-handed pad editor binds: the entries of its three menus and its nine parameters.
// The pad player has its own; a synth pad builds another over its own parameters and reuses the
// same factory and page.

#include <string>
#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"

namespace ZRTonewrightUI {

struct TWPadPlayerEditorFactoryMainConfiguration {
    struct ParameterIDs {
        std::string lowerEnabled;  // left hand on
        std::string upperEnabled;  // right hand on
        std::string lowerPosition; // the two ends of the note range
        std::string upperPosition;
        std::string upperVoicingStyle;
        std::string lowerVoicingStyle;
        std::string tieNotes;
        std::string noteStartOffset;
        std::string noteLengthOffset;
        friend bool operator==(const ParameterIDs&, const ParameterIDs&) = default;
    };

    std::vector<TWMenuPickerItem> rightHandVoicingMenuPickerItems;
    std::vector<TWMenuPickerItem> leftHandVoicingMenuPickerItems;
    std::vector<TWMenuPickerItem> tieNotesMenuPickerItems;
    ParameterIDs parameterIDs;
    friend bool operator==(const TWPadPlayerEditorFactoryMainConfiguration&,
                           const TWPadPlayerEditorFactoryMainConfiguration&) = default;

    // The pad player's: its own parameters, ten right-hand voicings, four left-hand voicings and
    // four tie-note choices.
    static TWPadPlayerEditorFactoryMainConfiguration padPlayer();
};

} // namespace ZRTonewrightUI
