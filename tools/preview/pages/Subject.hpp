#pragma once
// One subject of the preview: a view, the window sizes it is drawn at, and the texts it shortens
// on purpose (any other shortened text is a fault of the picture).

#include <functional>
#include <string>
#include <vector>

#include "ui/ui.hpp"

namespace preview {

struct SubjectSize {
    std::string suffix; // added to the picture's name; empty for a subject with one size
    ui::Size window;
};

struct Subject {
    std::string name;
    std::function<ui::View()> makeView;
    std::vector<SubjectSize> sizes;
    std::vector<std::string> truncatedTexts;
    // Run on the hosted view before it is drawn (to open a menu, say); none: drawn as built.
    std::function<void(ui::ViewHost&)> prepare = {};
};

// Cells in rows of `columns`, from the top left, inside `padding` on the editor's view background.
ui::View sheet(std::vector<ui::View> cells, std::size_t columns, double padding);

// Every subject, in the order of the pictures.
const std::vector<Subject>& subjects();

// The rows of each group of subjects.
std::vector<Subject> panelSubjects();
std::vector<Subject> paletteSubjects();
std::vector<Subject> textSubjects();
std::vector<Subject> symbolSubjects();
std::vector<Subject> presentationSubjects();
std::vector<Subject> scrubberSubjects();
std::vector<Subject> buttonSubjects();
std::vector<Subject> knobSubjects();
std::vector<Subject> sliderSubjects();
std::vector<Subject> dualSliderSubjects();
std::vector<Subject> pickerSubjects();
std::vector<Subject> variationPickerSubjects();
std::vector<Subject> followPickerSubjects();
std::vector<Subject> commonControlSubjects();
std::vector<Subject> manualPatternSubjects();
std::vector<Subject> kitPieceGlyphSubjects();
std::vector<Subject> shellNoticesSubjects();
std::vector<Subject> shellSwitchSubjects();
std::vector<Subject> shellStylePickerSubjects();
std::vector<Subject> shellHeaderSubjects();
std::vector<Subject> shellPageAreaSubjects();
std::vector<Subject> shellEditorSubjects();
std::vector<Subject> acousticDrummerSubjects();
std::vector<Subject> acousticPianoSubjects();
std::vector<Subject> electricBassSubjects();
std::vector<Subject> synthSharedSubjects();
std::vector<Subject> kitPieceSubjects();
std::vector<Subject> padPlayerSubjects();
std::vector<Subject> modulatedPadSubjects();
std::vector<Subject> synthBassSubjects();
std::vector<Subject> synthBassDetailsSubjects();
std::vector<Subject> chordStabsSubjects();

} // namespace preview
