#pragma once
// The three faces of the synth bass details page and the controls each shows over the region of
// storeBassDetails: where a control is found, the value it names and the host calls one use sends.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassDetailsTestSupport.hpp"

namespace synth_bass_details_test {

enum class Face { step, sub, pump };

inline const char* name(Face face) { return face == Face::step ? "step bass" : face == Face::sub ? "sub bass" : "pump bass"; }

inline const BassKind& kind(Face face) { return face == Face::step ? stepBass : subBass; }

inline std::optional<base::AnyValue> pumpingFlag(Face face) {
    if (face == Face::step) return std::nullopt;
    return base::AnyValue(face == Face::pump);
}

struct ControlCase {
    const char* identifier;
    const char* help;
    std::optional<std::string> value;
    std::function<bool(EditorPages&, const ui::NodePtr&)> use;
    Calls calls;
};

inline std::vector<ControlCase> controlsOf(Face face) {
    const bool step = face == Face::step;
    std::vector<ControlCase> cases{
        {"Rhythm", "BDE_153_Rhythm", "3", up, edit("SynthBassCommon.rVar", "4")},
        {"Octave", "BDE_154_Octave", "5", up, edit("SynthBassCommon.oVar", "6")},
        {"Melody", "BDE_155_Melody", "1", up, edit("SynthBassCommon.mVar", "2")},
        // Host value 3 is "4 Bars" for both kinds, at a position of each kind's own.
        {"Restart", "BDE_156_Restart", "4 Bars", pick(step ? 5 : 1), {step ? "setValue(SynthBassCommon.restart, 7)" : "setValue(SynthBassCommon.restart, 2)"}},
        {"speed", "BDE_043_SpeedPopupMenu", std::nullopt, pick(0), {"setValue(Common.halfTimeDoubleTime, 1)"}},
        {"feelKnob", "BDE_94_FeelKnob", std::nullopt, turn, edit("SynthBassCommon.pushPull", "30")},
        {"humanize", "BDE_96_HumanizeKnob", std::nullopt, turn, edit("SynthBassCommon.humanize", "40")},
    };
    const std::vector<ControlCase> own =
        step ? std::vector<ControlCase>{{"Velocity", "BDE_158_VelocityAccent", "25.0", turn, edit("SynthStepBass.accentToVelocity", "35")},
                                        {"noteLength", "BDE_159_NoteLength", "50.0", turn, edit("SynthStepBass.accentToNoteLength", "60")},
                                        {"midiCC", "BDE_160_MIDIcc", "75.0", turn, edit("SynthStepBass.accentToMidiCC", "85")},
                                        {"Transpose", "BDE_164_ChordResponse", "1st In Chord", pick(4),
                                         {"setValue(SynthStepBass.transposeMode, 5)"}}}
        : face == Face::sub
            ? std::vector<ControlCase>{{"repeat", "BDE_151_Repeats", "20.0", turn, edit("SynthSubBass.repeats", "30")},
                                       {"triplets", "BDE_152_Triplets", "40.0", turn, edit("SynthSubBass.triplets", "50")}}
            : std::vector<ControlCase>{{"pumpAmount", "BDE_157_PumpAmount", "60.0", turn, edit("SynthSubBass.pumpAmount", "70")},
                                       {"pumpShape", "BDE_158_PumpShape", "80.0", turn, edit("SynthSubBass.pumpShape", "90")}};
    cases.insert(cases.end(), own.begin(), own.end());
    return cases;
}

// Finds the control by its help identifier in the window, checks what it names and that one use
// sends exactly its calls.
inline void checkControl(EditorPages& pages, const ControlCase& c) {
    const auto node = pages.byHelp(c.help);
    ASSERT_TRUE(node) << ui::testing::dumpTree(*pages.window);
    EXPECT_TRUE(ui::testing::findByIdentifier(node, c.identifier)) << "the control of that help carries the identifier";
    if (c.value) {
        EXPECT_EQ(ui::testing::identifierParameter(node, "value"), c.value);
    }
    ASSERT_TRUE(c.use(pages, node));
    EXPECT_EQ(pages.host->calls(), c.calls);
}

} // namespace synth_bass_details_test
