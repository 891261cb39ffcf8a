#pragma once
// The generic parameter page: one row per parameter, its display name beside a plain control.
// The controls change nothing themselves; what they show follows the host's report.

#include <memory>
#include <string>
#include <vector>

#include "performer/TWCharacterDemoEditorFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWDemoParameterView {
    TWDemoParameterControl parameter;
    ui::View body(ui::Context& ctx) const;
};

struct TWDemoParameterListView {
    std::vector<TWDemoParameterControl> parameters;
    ui::View body(ui::Context& ctx) const;
};

struct TWCharacterDemoEditorViewFactory {
    std::shared_ptr<TWCharacterDemoEditorFactory> factory;
    TWDemoParameterListView makeParameterListView() const { return {factory->parameterControls()}; }
};

// The slider row's value text: two decimals, whatever the locale.
std::string twDemoSliderValueText(double value);

} // namespace ZRTonewrightUI
