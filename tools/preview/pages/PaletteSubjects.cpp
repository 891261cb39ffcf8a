// Every named colour of the library's table as a swatch with its name and value, in light text
// on the editor's dark background, as the palette is meant to be seen.
#include <cmath>
#include <cstdio>

#include "controls/style/TWColorAsset.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

constexpr int columns = 4;
constexpr double cellWidth = 300, cellHeight = 40, padding = 16;

std::string hexOf(const TWColorAssetValue& value) {
    const auto byte = [](double component) { return static_cast<unsigned>(std::lround(component * 255)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(value.red), byte(value.green), byte(value.blue), byte(value.alpha));
    return text;
}

ui::View swatch(const std::string& name) {
    const auto value = colorAssetTable().color(name);
    // A hairline around each swatch, so the dark and translucent ones show where they are.
    const ui::View chip = ui::RoundedRectangle(5)
                              .fill(ui::Color::named(name, std::string(colorAssetBundle)))
                              .overlay(ui::RoundedRectangle(5).strokeBorder(TWColors::divider(), 1))
                              .frame(28, 28);
    const ui::View caption = ui::VStack(ui::alignment::leading, 1,
                                        {ui::View(ui::Text(name)).font(ui::Font::footnote()).foregroundColor(TWColors::controlValue()),
                                         ui::View(ui::Text(value ? hexOf(*value) : std::string("missing")))
                                             .font(ui::Font::caption2().monospacedDigit())
                                             .foregroundColor(TWColors::controlLabel())});
    return ui::View(ui::HStack(ui::alignment::vCenter, 8, {chip, caption})).frame(cellWidth, cellHeight, ui::Alignment::leading());
}

std::vector<std::string> names() { return colorAssetTable().names(); }

ui::View palette() {
    const auto all = names();
    std::vector<ui::View> cells;
    for (const auto& name : all) cells.push_back(swatch(name));
    return sheet(std::move(cells), columns, padding);
}

} // namespace

std::vector<Subject> paletteSubjects() {
    const double rows = std::ceil(static_cast<double>(names().size()) / columns);
    return {{.name = "palette",
             .makeView = palette,
             .sizes = {{"", {columns * cellWidth + 2 * padding, rows * cellHeight + 2 * padding}}},
             .truncatedTexts = {}}};
}

} // namespace preview
