// Every kit-piece glyph as the drummers' mute buttons show it, off and on, with its spoken name.
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/style/TWColors.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// The column count lays out the sheet and also gives the window's width and number of rows, so the
// two cannot drift apart.
constexpr int columns = 6;
constexpr double cellWidth = 150, cellHeight = 84, padding = 16;

// The actions do nothing, so a pressed button keeps the state its model was made with.
class StillController final : public TWGenericToggleInteractorActions {
public:
    void switchOn() override {}
    void switchOff() override {}
    void toggle() override {}
};

// Both buttons can share one controller because it holds no state; the off and on looks come from
// the two models.
ui::View cell(const TWGlyph& glyph) {
    const auto controller = std::make_shared<StillController>();
    auto buttons = ui::HStack(ui::alignment::vCenter, 10,
                              {TWGlyphToggleView{TWGlyphToggleViewModel::make(glyph.glyphDescription(), false), controller},
                               TWGlyphToggleView{TWGlyphToggleViewModel::make(glyph.glyphDescription(), true), controller}});
    return ui::View(ui::VStack(ui::alignment::hCenter, 8,
                               {ui::View(buttons),
                                ui::View(ui::Text(glyph.accessibilityLabel)).font(ui::Font::caption()).foregroundColor(TWColors::controlLabel())}))
        .frame(cellWidth, cellHeight);
}

ui::View contactSheet() {
    std::vector<ui::View> cells;
    for (const auto& glyph : TWGlyph::catalogue()) cells.push_back(cell(glyph));
    return sheet(std::move(cells), columns, padding);
}

} // namespace

std::vector<Subject> kitPieceGlyphSubjects() {
    // Integer division rounds up here: 12 glyphs give 17 / 6 = 2 rows and 13 give 18 / 6 = 3. The
    // cast comes after the division, or a fraction of a row would remain.
    const auto rows = static_cast<double>((TWGlyph::catalogue().size() + columns - 1) / columns);
    // Six cells of 150 with the padding make a width of 932, and three rows would make a height of
    // 284.
    return {{.name = "kit-piece-glyphs",
             .makeView = contactSheet,
             .sizes = {{"", {columns * cellWidth + 2 * padding, rows * cellHeight + 2 * padding}}},
             .truncatedTexts = {}}};
}

} // namespace preview
