// The icon set as a contact sheet: every drawn system symbol, then numbered circles across the
// range of figures, each with its name.
#include <algorithm>

#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"
#include "render/SystemSymbols.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

constexpr int columns = 5;
constexpr double cellWidth = 170, cellHeight = 78, padding = 16;

std::vector<std::string> symbolNames() {
    auto names = render::SystemSymbols::standard().names();
    std::sort(names.begin(), names.end());
    // Numbered circles are made from their figure: one, two and three of them.
    for (const char* number : {"0", "1", "8", "16", "64", "128", "999"}) {
        names.push_back(std::string(number) + ".circle");
        names.push_back(std::string(number) + ".circle.fill");
    }
    return names;
}

ui::View cell(const std::string& name) {
    return ui::View(ui::VStack(ui::alignment::hCenter, 8,
                               {ui::Image::system(name).resizable().frame(28, 28).foregroundColor(TWColors::controlValue()),
                                ui::View(ui::Text(name)).font(ui::Font::caption()).foregroundColor(TWColors::controlLabel())}))
        .frame(cellWidth, cellHeight);
}

ui::View contactSheet() {
    const auto names = symbolNames();
    std::vector<ui::View> cells;
    for (const auto& name : names) cells.push_back(cell(name));
    return sheet(std::move(cells), columns, padding);
}

} // namespace

std::vector<Subject> symbolSubjects() {
    const auto rows = static_cast<double>((symbolNames().size() + columns - 1) / columns);
    return {{.name = "symbols",
             .makeView = contactSheet,
             .sizes = {{"", {columns * cellWidth + 2 * padding, rows * cellHeight + 2 * padding}}},
             .truncatedTexts = {}}};
}

} // namespace preview
