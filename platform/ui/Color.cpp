#include "ui/Color.hpp"

#include <utility>

namespace ui {

Color Color::rgb(double red, double green, double blue, double alpha) {
    Color color;
    color.kind_ = Kind::components;
    color.components_ = {red, green, blue, alpha};
    return color;
}

Color Color::named(std::string assetName, std::string bundle) {
    Color color;
    color.kind_ = Kind::named;
    color.name_ = std::move(assetName);
    color.bundle_ = std::move(bundle);
    return color;
}

Color Color::semantic(std::string semanticName) {
    Color color;
    color.kind_ = Kind::semantic;
    color.name_ = std::move(semanticName);
    return color;
}

Color Color::opacity(double value) const {
    Color copy = *this;
    copy.opacity_ *= value;
    return copy;
}

bool operator==(const Color& a, const Color& b) {
    return a.kind_ == b.kind_ && a.components_ == b.components_ && a.opacity_ == b.opacity_ && a.name_ == b.name_ &&
           a.bundle_ == b.bundle_;
}

LinearGradient::LinearGradient(const std::vector<Color>& colors, UnitPoint startPoint, UnitPoint endPoint)
    : start(startPoint), end(endPoint) {
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const double location = colors.size() < 2 ? 0.0 : static_cast<double>(index) / static_cast<double>(colors.size() - 1);
        stops.push_back({colors[index], location});
    }
}

} // namespace ui
