#pragma once
// Fixtures of the button and toggle tests: a controller that records what it is asked, and what a
// hosted tree draws.

#include <memory>
#include <string>
#include <vector>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "render/ImageCatalog.hpp"
#include "render/TreeDrawing.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"

namespace buttons_testing {

class RecordingToggleController final : public ZRTonewrightUI::TWGenericToggleInteractorActions {
public:
    void switchOn() override { requests.emplace_back("switchOn"); }
    void switchOff() override { requests.emplace_back("switchOff"); }
    void toggle() override { requests.emplace_back("toggle"); }

    std::vector<std::string> requests;
};

using Requests = std::vector<std::string>;

// The items a tree draws, in drawing order, groups opened; the effects of the groups met on the way.
struct Drawing {
    std::vector<render::FillItem> fills;
    std::vector<render::StrokeItem> strokes;
    std::vector<render::TextItem> texts;
    std::vector<render::ImageItem> images;
    std::vector<render::Effect> effects;
};

inline void collect(const std::vector<render::Item>& items, Drawing& drawing) {
    for (const auto& item : items) {
        if (const auto* fill = std::get_if<render::FillItem>(&item.value)) drawing.fills.push_back(*fill);
        if (const auto* stroke = std::get_if<render::StrokeItem>(&item.value)) drawing.strokes.push_back(*stroke);
        if (const auto* text = std::get_if<render::TextItem>(&item.value)) drawing.texts.push_back(*text);
        if (const auto* image = std::get_if<render::ImageItem>(&item.value)) drawing.images.push_back(*image);
        if (const auto* group = std::get_if<render::Group>(&item.value)) {
            drawing.effects.push_back(group->effect);
            collect(group->items, drawing);
        }
    }
}

inline Drawing drawing(const ui::ViewHost& host, const render::ImageCatalog& images = render::ImageCatalog()) {
    Drawing found;
    collect(render::displayList(host, images).items, found);
    return found;
}

inline std::string drawn(const ui::ViewHost& host, const render::ImageCatalog& images = render::ImageCatalog()) {
    return render::displayList(host, images).description();
}

// The colour a fill or a text item paints with (a gradient paints none).
inline std::optional<ui::Color> colorOf(const render::FillItem& fill) {
    if (const auto* color = fill.paint.color()) return *color;
    return std::nullopt;
}

} // namespace buttons_testing
