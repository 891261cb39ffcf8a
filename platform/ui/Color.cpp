#include "ui/Color.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace ui {

Color Color::rgb(double red, double green, double blue, double alpha) {
    Color color;
    color.kind_ = Kind::components;
    color.components_ = {red, green, blue, alpha};
    return color;
}

const Color::Name* Color::intern(std::string_view name, std::string_view bundle) {
    // Colours are made on any thread; the names stay until the process ends.
    static std::mutex guard;
    static std::map<std::string, std::map<std::string, std::unique_ptr<Name>, std::less<>>, std::less<>> names;
    static const Name* const none = new Name{};
    if (name.empty() && bundle.empty()) return none;
    std::lock_guard lock(guard);
    auto inBundle = names.find(bundle);
    if (inBundle == names.end()) inBundle = names.emplace(std::string(bundle), std::map<std::string, std::unique_ptr<Name>, std::less<>>{}).first;
    auto found = inBundle->second.find(name);
    if (found == inBundle->second.end()) {
        found = inBundle->second.emplace(std::string(name), std::make_unique<Name>(Name{std::string(name), std::string(bundle)})).first;
    }
    const Name* kept = found->second.get();
    return kept;
}

Color Color::named(std::string_view assetName, std::string_view bundle) {
    Color color;
    color.kind_ = Kind::named;
    color.name_ = intern(assetName, bundle);
    return color;
}

Color Color::semantic(std::string_view semanticName) {
    Color color;
    color.kind_ = Kind::semantic;
    color.name_ = intern(semanticName, {});
    return color;
}

Color Color::opacity(double value) const {
    Color copy = *this;
    copy.opacity_ *= value;
    return copy;
}

bool operator==(const Color& a, const Color& b) {
    return a.kind_ == b.kind_ && a.components_ == b.components_ && a.opacity_ == b.opacity_ && a.name_ == b.name_;
}

LinearGradient::LinearGradient(const std::vector<Color>& colors, UnitPoint startPoint, UnitPoint endPoint)
    : start(startPoint), end(endPoint) {
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const double location = colors.size() < 2 ? 0.0 : static_cast<double>(index) / static_cast<double>(colors.size() - 1);
        stops.push_back({colors[index], location});
    }
}

} // namespace ui
