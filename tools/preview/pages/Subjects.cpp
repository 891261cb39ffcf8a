/*
 * Gathers the subjects of every group into one table and lays out sheets of sample cells for the
 * groups that want a grid. The table is built on the first call of subjects() by running each
 * group function in turn, and later calls return the same table. Group functions only describe
 * their pictures, and views are made when a subject's makeView is called. sheet() is used from
 * inside such makeView functions and keeps no state.
 */
#include "preview/pages/Subject.hpp"

#include <algorithm>
#include <iterator>

#include "controls/style/TWColors.hpp"

namespace preview {

// The column count must be at least 1, because the loop advances by it and would never end at 0 if
// there are cells. Eleven cells in six columns give the rows 0 to 5 and 6 to 10; no cells give an
// empty stack.
ui::View sheet(std::vector<ui::View> cells, std::size_t columns, double padding) {
    std::vector<ui::View> rows;
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        const auto end = std::min(first + columns, cells.size());
        // The cells were taken by value, so they can be moved into their row; each index falls in
        // just one row.
        rows.push_back(ui::HStack(ui::alignment::vCenter, 0,
                                  std::vector<ui::View>(std::make_move_iterator(cells.begin() + static_cast<std::ptrdiff_t>(first)),
                                                        std::make_move_iterator(cells.begin() + static_cast<std::ptrdiff_t>(end)))));
    }
    return ui::View(ui::VStack(ui::alignment::leading, 0, std::move(rows)))
        .padding(padding)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(ZRTonewrightUI::TWColors::editorViewBackground1());
}

const std::vector<Subject>& subjects() {
    static const std::vector<Subject> table = [] {
        std::vector<Subject> all;
        // The list order is the picture order. A new group must be added here as well as declared
        // in the header, or its subjects never reach the table.
        for (auto group : {
                 panelSubjects,
                 paletteSubjects,
                 textSubjects,
                 symbolSubjects,
                 presentationSubjects,
                 scrubberSubjects,
                 buttonSubjects,
                 knobSubjects,
                 dualSliderSubjects,
                 sliderSubjects,
                 pickerSubjects,
                 variationPickerSubjects,
                 followPickerSubjects,
                 commonControlSubjects,
                 manualPatternSubjects,
                 kitPieceGlyphSubjects,
                 shellNoticesSubjects,
                 shellSwitchSubjects,
                 shellStylePickerSubjects,
                 shellHeaderSubjects,
                 shellPageAreaSubjects,
                 shellEditorSubjects,
                 acousticDrummerSubjects,
                 acousticPianoSubjects,
                 electricBassSubjects,
                 synthSharedSubjects,
                 kitPieceSubjects,
                 padPlayerSubjects,
                 modulatedPadSubjects,
                 synthBassSubjects,
                 synthBassDetailsSubjects,
                 chordStabsSubjects,
             }) {
            for (auto& subject : group()) all.push_back(std::move(subject));
        }
        return all;
    }();
    return table;
}

} // namespace preview
