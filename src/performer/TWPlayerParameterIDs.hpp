#pragma once
// The program's own parameter identifiers of six players, with their manual-lane lists and the
// lists of their generic parameter page. Members sit in the core's namespaces, beside its own.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightUI {
// A parameter identifier and the name the generic page shows for it.
using TWDemoParameter = std::pair<std::string, std::string>;
using TWDemoParameterList = std::vector<TWDemoParameter>;
} // namespace ZRTonewrightUI

namespace ZRTonewrightCore::TWParameterIDs {

namespace AcousticDrummerV2 {
// A constant's text, not its C++ name, is what a table or a lookup sees at run time. The compiler
// checks the name at each use but never the text, so a misspelt literal still builds and simply
// becomes another identifier. Being constexpr, these values are ready before any dynamic
// initialiser runs, so a static table in another source file can read them. They view string
// literals, so they stay valid for the whole run.
inline constexpr std::string_view accentVariation = "accentVariation";
inline constexpr std::string_view accentsFromChords = "accentsFromChords";
inline constexpr std::string_view brushSweepEnabled = "brushSweepEnabled";
// Five of the six players declare this text, together with dynamics, fillsAmount, fillsComp,
// humanize, intensity and pushPull; PadPlayer has none of those seven. Since the text does not
// name the player, code that handles several players must know from elsewhere which one an
// identifier belongs to.
inline constexpr std::string_view rComp = "rComp";
inline constexpr std::string_view dynamics = "dynamics";
inline constexpr std::string_view fillsAmount = "fillsAmount";
inline constexpr std::string_view fillsComp = "fillsComp";
inline constexpr std::string_view ghostNotes = "ghostNotes";
inline constexpr std::string_view humanize = "humanize";
inline constexpr std::string_view intensity = "intensity";
inline constexpr std::string_view kickEnabled = "kickEnabled";
inline constexpr std::string_view kitpieceFocus = "kitpieceFocus";
inline constexpr std::string_view percStyle = "percStyle";
inline constexpr std::string_view pushPull = "pushPull";
// The three numbered identifiers are independent parameters, not an array. Code that walks over
// them has to list each one, and a fourth would need its own constant and its own place in every
// table that lists these.
inline constexpr std::string_view rightHandArticulation1 = "rightHandArticulation1";
inline constexpr std::string_view rightHandArticulation2 = "rightHandArticulation2";
inline constexpr std::string_view rightHandArticulation3 = "rightHandArticulation3";
inline constexpr std::string_view snareArticulation = "snareArticulation";
inline constexpr std::string_view snareEnabled = "snareEnabled";
// This is the one identifier that all six namespaces here declare with the same text. A using
// directive for two of the namespaces at once would make the bare name ambiguous, so qualify it
// with the player's namespace.
inline constexpr std::string_view swing = "swing";
inline constexpr std::string_view swingType = "swingType";
// This player numbers its system variations 1 to 3, while ElectronicDrummerV2 has a single
// systemVariation without a number. Neither text matches the other, so a table copied from one
// drummer to the other needs these entries rewritten.
inline constexpr std::string_view systemVariation1 = "systemVariation1";
inline constexpr std::string_view systemVariation2 = "systemVariation2";
inline constexpr std::string_view systemVariation3 = "systemVariation3";
// One identifier covers the systems here, where the electronic and percussion drummers have nine
// separate Enabled identifiers, a1 to c3.
inline constexpr std::string_view systemsEnabled = "systemsEnabled";
// The parameters that hold one manual pattern each, in lane order.
const std::vector<std::string>& manualLaneParameterIDs();
// The player's own pairs, then the debug pairs; built on first read.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
} // namespace AcousticDrummerV2

namespace ElectronicDrummerV2 {
// The first 27 constants form a regular grid: letters a to c, numbers 1 to 3, and three
// identifiers for each cell, so 3 x 3 x 3 = 27. Cell b2, for example, owns b2Enabled,
// b2CompEditorMin and b2CompEditorMax. Keep the pattern unbroken, because a slip in a single
// literal is easy to overlook and the compiler will not report it.
inline constexpr std::string_view a1Enabled = "a1Enabled";
// Min and Max are two separate parameters, so a change to both ends of a cell's range means two
// values under two identifiers. This header holds names only and states no limits or defaults for
// them.
inline constexpr std::string_view a1CompEditorMin = "a1CompEditorMin";
inline constexpr std::string_view a1CompEditorMax = "a1CompEditorMax";
inline constexpr std::string_view a2Enabled = "a2Enabled";
inline constexpr std::string_view a2CompEditorMin = "a2CompEditorMin";
inline constexpr std::string_view a2CompEditorMax = "a2CompEditorMax";
inline constexpr std::string_view a3Enabled = "a3Enabled";
inline constexpr std::string_view a3CompEditorMin = "a3CompEditorMin";
inline constexpr std::string_view a3CompEditorMax = "a3CompEditorMax";
inline constexpr std::string_view b1Enabled = "b1Enabled";
inline constexpr std::string_view b1CompEditorMin = "b1CompEditorMin";
inline constexpr std::string_view b1CompEditorMax = "b1CompEditorMax";
inline constexpr std::string_view b2Enabled = "b2Enabled";
inline constexpr std::string_view b2CompEditorMin = "b2CompEditorMin";
inline constexpr std::string_view b2CompEditorMax = "b2CompEditorMax";
inline constexpr std::string_view b3Enabled = "b3Enabled";
inline constexpr std::string_view b3CompEditorMin = "b3CompEditorMin";
inline constexpr std::string_view b3CompEditorMax = "b3CompEditorMax";
inline constexpr std::string_view c1Enabled = "c1Enabled";
inline constexpr std::string_view c1CompEditorMin = "c1CompEditorMin";
inline constexpr std::string_view c1CompEditorMax = "c1CompEditorMax";
inline constexpr std::string_view c2Enabled = "c2Enabled";
inline constexpr std::string_view c2CompEditorMin = "c2CompEditorMin";
inline constexpr std::string_view c2CompEditorMax = "c2CompEditorMax";
inline constexpr std::string_view c3Enabled = "c3Enabled";
inline constexpr std::string_view c3CompEditorMin = "c3CompEditorMin";
inline constexpr std::string_view c3CompEditorMax = "c3CompEditorMax";
// From here on come the 13 identifiers that stand outside the grid. Unlike AcousticDrummerV2, this
// player declares no swingType and no ghostNotes, so a control shared by the drummers cannot
// assume that every identifier exists for each of them.
inline constexpr std::string_view accentVariation = "accentVariation";
inline constexpr std::string_view accentsFromChords = "accentsFromChords";
inline constexpr std::string_view dynamics = "dynamics";
inline constexpr std::string_view fillsAmount = "fillsAmount";
inline constexpr std::string_view fillsComp = "fillsComp";
inline constexpr std::string_view humanize = "humanize";
inline constexpr std::string_view intensity = "intensity";
inline constexpr std::string_view rComp = "rComp";
// percVariation, phraseVariation and systemVariation are three distinct parameters beside
// accentVariation. Of these four, PercussionDrummerV2 declares only phraseVariation.
inline constexpr std::string_view percVariation = "percVariation";
inline constexpr std::string_view phraseVariation = "phraseVariation";
inline constexpr std::string_view pushPull = "pushPull";
inline constexpr std::string_view swing = "swing";
inline constexpr std::string_view systemVariation = "systemVariation";
// The parameters that hold one manual pattern each, in lane order.
const std::vector<std::string>& manualLaneParameterIDs();
// The player's own pairs, then the debug pairs; built on first read.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
} // namespace ElectronicDrummerV2

namespace PercussionDrummerV2 {
// The same 27 grid texts as in ElectronicDrummerV2, but declared anew and not as aliases. Changing
// a literal in one namespace leaves the other as it was, so a change meant for both drummers has
// to be made twice.
inline constexpr std::string_view a1Enabled = "a1Enabled";
inline constexpr std::string_view a1CompEditorMin = "a1CompEditorMin";
inline constexpr std::string_view a1CompEditorMax = "a1CompEditorMax";
inline constexpr std::string_view a2Enabled = "a2Enabled";
inline constexpr std::string_view a2CompEditorMin = "a2CompEditorMin";
inline constexpr std::string_view a2CompEditorMax = "a2CompEditorMax";
inline constexpr std::string_view a3Enabled = "a3Enabled";
inline constexpr std::string_view a3CompEditorMin = "a3CompEditorMin";
inline constexpr std::string_view a3CompEditorMax = "a3CompEditorMax";
inline constexpr std::string_view b1Enabled = "b1Enabled";
inline constexpr std::string_view b1CompEditorMin = "b1CompEditorMin";
inline constexpr std::string_view b1CompEditorMax = "b1CompEditorMax";
inline constexpr std::string_view b2Enabled = "b2Enabled";
inline constexpr std::string_view b2CompEditorMin = "b2CompEditorMin";
inline constexpr std::string_view b2CompEditorMax = "b2CompEditorMax";
inline constexpr std::string_view b3Enabled = "b3Enabled";
inline constexpr std::string_view b3CompEditorMin = "b3CompEditorMin";
inline constexpr std::string_view b3CompEditorMax = "b3CompEditorMax";
inline constexpr std::string_view c1Enabled = "c1Enabled";
inline constexpr std::string_view c1CompEditorMin = "c1CompEditorMin";
inline constexpr std::string_view c1CompEditorMax = "c1CompEditorMax";
inline constexpr std::string_view c2Enabled = "c2Enabled";
inline constexpr std::string_view c2CompEditorMin = "c2CompEditorMin";
inline constexpr std::string_view c2CompEditorMax = "c2CompEditorMax";
inline constexpr std::string_view c3Enabled = "c3Enabled";
inline constexpr std::string_view c3CompEditorMin = "c3CompEditorMin";
inline constexpr std::string_view c3CompEditorMax = "c3CompEditorMax";
// The remaining 12 identifiers differ from the electronic drummer's 13: accentVariation,
// accentsFromChords, percVariation and systemVariation are absent, and the three group sliders are
// added. This namespace also declares no manual-lane list, so generic code cannot ask every
// drummer for one.
inline constexpr std::string_view dynamics = "dynamics";
inline constexpr std::string_view fillsAmount = "fillsAmount";
inline constexpr std::string_view fillsComp = "fillsComp";
// The underscore before the number is part of the text. The numbered identifiers of
// AcousticDrummerV2, such as systemVariation1, have none, so a text built from a stem and a number
// must follow the right form for its player.
inline constexpr std::string_view groupVariationSlider_1 = "groupVariationSlider_1";
inline constexpr std::string_view groupVariationSlider_2 = "groupVariationSlider_2";
inline constexpr std::string_view groupVariationSlider_3 = "groupVariationSlider_3";
inline constexpr std::string_view humanize = "humanize";
inline constexpr std::string_view intensity = "intensity";
inline constexpr std::string_view phraseVariation = "phraseVariation";
inline constexpr std::string_view pushPull = "pushPull";
inline constexpr std::string_view rComp = "rComp";
inline constexpr std::string_view swing = "swing";
// The player's own pairs, then the debug pairs; built on first read.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
} // namespace PercussionDrummerV2

namespace ElectricBass {
// The bass has 25 identifiers and no grid. Constants are found by name, so their order in this
// block has no effect on the program; what matters is that a new name is not yet taken in this
// namespace, which the core may open as well.
inline constexpr std::string_view accentsFromChords = "accentsFromChords";
inline constexpr std::string_view dynamicMute = "dynamicMute";
inline constexpr std::string_view autoRoot = "autoRoot";
inline constexpr std::string_view deadNotes = "deadNotes";
inline constexpr std::string_view doubleStops = "doubleStops";
inline constexpr std::string_view dynamics = "dynamics";
inline constexpr std::string_view fillsAmount = "fillsAmount";
inline constexpr std::string_view fillsComp = "fillsComp";
inline constexpr std::string_view humanize = "humanize";
inline constexpr std::string_view intensity = "intensity";
inline constexpr std::string_view layBackSyncopes = "layBackSyncopes";
inline constexpr std::string_view buzzTrills = "buzzTrills";
// Only a lowest note is declared for this player. The synth basses' table lists both a lowestNote
// and a highestNote, so a range control written for them has no second identifier to bind here.
inline constexpr std::string_view lowestNote = "lowestNote";
// mComp and rComp differ by one letter and have the same type, so swapping them compiles without a
// warning. Check which one a table row means; in the synth basses' common table it is the rComp
// constant that fills the complexity field.
inline constexpr std::string_view mComp = "mComp";
inline constexpr std::string_view muteGradeOffset = "muteGradeOffset";
inline constexpr std::string_view oRange = "oRange";
inline constexpr std::string_view phrasing = "phrasing";
inline constexpr std::string_view pickupHits = "pickupHits";
inline constexpr std::string_view pushPull = "pushPull";
inline constexpr std::string_view rComp = "rComp";
inline constexpr std::string_view slidesAmount = "slidesAmount";
inline constexpr std::string_view swing = "swing";
// Besides this player, only AcousticDrummerV2 declares swingType among the six here. The other
// four have swing without it.
inline constexpr std::string_view swingType = "swingType";
inline constexpr std::string_view variation = "variation";
inline constexpr std::string_view bluesyness = "bluesyness";
// The parameters that hold one manual pattern each, in lane order.
const std::vector<std::string>& manualLaneParameterIDs();
// The player's own pairs, then the debug pairs; built on first read.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
} // namespace ElectricBass

namespace AcousticPiano {
// Of these 22 identifiers, eight are spelt the same in the three drummers and the bass: dynamics,
// fillsAmount, fillsComp, humanize, intensity, pushPull, rComp and swing.
inline constexpr std::string_view accentsFromChords = "accentsFromChords";
inline constexpr std::string_view dynamics = "dynamics";
inline constexpr std::string_view fillsAmount = "fillsAmount";
inline constexpr std::string_view fillsComp = "fillsComp";
inline constexpr std::string_view graceNotesAmount = "graceNotesAmount";
inline constexpr std::string_view humanize = "humanize";
inline constexpr std::string_view intensity = "intensity";
// The lower part has four identifiers and the upper part three, because lowerPlayingStyle has no
// upper counterpart. Code that derives one side's identifier by swapping the word would produce an
// upperPlayingStyle that is not declared here.
inline constexpr std::string_view lowerEnabled = "lowerEnabled";
inline constexpr std::string_view lowerPlayingStyle = "lowerPlayingStyle";
inline constexpr std::string_view lowerPosition = "lowerPosition";
inline constexpr std::string_view lowerVoicingStyle = "lowerVoicingStyle";
inline constexpr std::string_view mComp = "mComp";
inline constexpr std::string_view phrasing = "phrasing";
inline constexpr std::string_view arpDirection = "arpDirection";
inline constexpr std::string_view pushPull = "pushPull";
inline constexpr std::string_view rComp = "rComp";
inline constexpr std::string_view swing = "swing";
inline constexpr std::string_view upperEnabled = "upperEnabled";
inline constexpr std::string_view upperPosition = "upperPosition";
inline constexpr std::string_view upperVoicingStyle = "upperVoicingStyle";
inline constexpr std::string_view variation = "variation";
inline constexpr std::string_view steady8th = "steady8th";
// The parameters that hold one manual pattern each, in lane order.
const std::vector<std::string>& manualLaneParameterIDs();
// The player's own pairs, then the debug pairs; built on first read.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
} // namespace AcousticPiano

namespace PadPlayer {
// The smallest set, with ten identifiers. Six of them, the Enabled, Position and VoicingStyle of
// the lower and upper parts, are spelt as in AcousticPiano. There is no intensity, rComp or fill
// identifier, so shared controls for those have nothing in this namespace to bind.
inline constexpr std::string_view tieNotes = "tieNotes";
inline constexpr std::string_view lowerEnabled = "lowerEnabled";
inline constexpr std::string_view lowerPosition = "lowerPosition";
inline constexpr std::string_view lowerVoicingStyle = "lowerVoicingStyle";
// The length offset and the start offset are separate parameters, so moving a note's start through
// one leaves the value stored under the other untouched.
inline constexpr std::string_view noteLengthOffset = "noteLengthOffset";
inline constexpr std::string_view noteStartOffset = "noteStartOffset";
inline constexpr std::string_view swing = "swing";
inline constexpr std::string_view upperEnabled = "upperEnabled";
inline constexpr std::string_view upperPosition = "upperPosition";
inline constexpr std::string_view upperVoicingStyle = "upperVoicingStyle";
// The player's own pairs, then the debug pairs; built on first read.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
} // namespace PadPlayer

// The generator's seed and debug parameters, at the end of every generic-page list.
const ZRTonewrightUI::TWDemoParameterList& commonDebugDemoParameters();
// The LFO parameters of the synth players that have an LFO page.
const ZRTonewrightUI::TWDemoParameterList& lfoDemoParameters();

} // namespace ZRTonewrightCore::TWParameterIDs
