#include "vistaform/TwoLineTextThatFits.hpp"

namespace ZRVistaformControls {

std::string TwoLineTextThatFits::describe() const {
    return ui::describeValue(text) + ", short: " + ui::describeValue(shortText);
}

ui::View TwoLineTextThatFits::body(ui::Context&) const {
    // Both axes: two lines that would be cut off by the height on offer do not fit either.
    return ui::ViewThatFits(ui::Axes::both, {ui::Text(text).lineLimit(lineLimit), ui::Text(shortText).lineLimit(lineLimit)});
}

} // namespace ZRVistaformControls
