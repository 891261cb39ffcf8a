#include "ui/Color.hpp"

#include <array>
#include <cstdint>
#include <cstring>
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

namespace {

// Eight bytes a step: names are a few dozen characters, and this runs for every colour made.
std::uint64_t mix(std::uint64_t hash, std::string_view text) {
    constexpr std::uint64_t prime = 0x100000001b3u;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * prime;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    // An empty view may have no data at all.
    if (at < text.size()) std::memcpy(&tail, text.data() + at, text.size() - at);
    hash = (hash ^ tail ^ (static_cast<std::uint64_t>(text.size()) << 56)) * prime;
    return hash ^ (hash >> 29);
}

std::uint64_t hashOf(std::string_view name, std::string_view bundle) {
    // Each part's length counts, so that the split between name and bundle does.
    return mix(mix(0xcbf29ce484222325u, name), bundle);
}

} // namespace

const Color::Name Color::unnamed_{};

const Color::Name* Color::intern(std::string_view name, std::string_view bundle) {
    if (name.empty() && bundle.empty()) return &unnamed_;
    // Most names are literals of a few call sites: each thread remembers the name it found for the
    // text at an address, and compares the text, which may be another by now.
    struct Seen {
        const char* name = nullptr;
        const char* bundle = nullptr;
        const Name* kept = nullptr;
    };
    static constexpr std::size_t seenCount = 64;
    thread_local std::array<Seen, seenCount> seen{};
    const auto address = reinterpret_cast<std::uintptr_t>(name.data());
    auto& place = seen[((address >> 3) ^ (address >> 11)) % seenCount];
    if (place.kept && place.name == name.data() && place.bundle == bundle.data() && place.kept->name == name &&
        place.kept->bundle == bundle) {
        return place.kept;
    }
    // Names made at run time: each thread remembers the names it found last by their hash, so
    // that most look-ups take neither the lock nor the shared table.
    struct Recent {
        std::uint64_t hash = 0;
        const Name* name = nullptr;
    };
    static constexpr std::size_t recentCount = 64;
    thread_local std::array<Recent, recentCount> recent{};
    const std::uint64_t hash = hashOf(name, bundle);
    auto& slot = recent[hash % recentCount];
    if (slot.name && slot.hash == hash && slot.name->name == name && slot.name->bundle == bundle) {
        place = Seen{name.data(), bundle.data(), slot.name};
        return slot.name;
    }
    // Never destroyed: colours kept by statics, and threads still running at exit, point into it
    // (as do the threads' remembered names), and may look names up after every static is gone.
    struct Table {
        std::mutex guard;
        std::map<std::string, std::map<std::string, std::unique_ptr<Name>, std::less<>>, std::less<>> names;
    };
    static Table& table = *new Table;
    std::lock_guard lock(table.guard);
    auto& names = table.names;
    auto inBundle = names.find(bundle);
    if (inBundle == names.end()) inBundle = names.emplace(std::string(bundle), std::map<std::string, std::unique_ptr<Name>, std::less<>>{}).first;
    auto found = inBundle->second.find(name);
    if (found == inBundle->second.end()) {
        found = inBundle->second.emplace(std::string(name), std::make_unique<Name>(Name{std::string(name), std::string(bundle)})).first;
    }
    const Name* kept = found->second.get();
    slot = Recent{hash, kept};
    place = Seen{name.data(), bundle.data(), kept};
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
