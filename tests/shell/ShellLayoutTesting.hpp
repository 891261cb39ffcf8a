#pragma once
// Stand-ins for the shell's layout tests, and frames as text, so a failed check reads as numbers.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"

namespace shell_layout_test {

// "x,y wxh"
inline std::string text(const ui::Rect& rect) {
    std::ostringstream out;
    out << rect.origin.x << "," << rect.origin.y << " " << rect.size.width << "x" << rect.size.height;
    return out.str();
}

// The window frame of the node identified `id`, as text; "none" when there is no such node.
inline std::string frameText(const ui::ViewHost& host, const std::string& id) {
    const auto node = ui::testing::findByIdentifier(host, id);
    return node ? text(node->frame()) : "none";
}

// A stand-in that takes what it is offered, inside a stack of its own, so that a layout's frames
// go on the stack and the identified view shows the room it was given. Logs its build in `built`.
inline std::function<ui::View()> part(const std::string& id, std::vector<std::string>* built = nullptr) {
    return [id, built] {
        if (built) built->push_back(id);
        return ui::View(ui::ZStack({ui::Color::blue().accessibilityIdentifier(id)}));
    };
}

// A stand-in of a fixed size, inside a stack of its own.
inline std::function<ui::View()> fixedPart(const std::string& id, double width, double height) {
    return [=] { return ui::View(ui::ZStack({ui::Color::blue().frame(width, height).accessibilityIdentifier(id)})); };
}

} // namespace shell_layout_test
