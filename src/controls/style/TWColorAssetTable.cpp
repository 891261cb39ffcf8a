/*
 * Reads a text table of named colours into a sorted map. Each line is split at its first tab and
 * then stored, passed over as blank or comment, or listed by number as malformed, so one bad line
 * does not stop the rest. Loading from a file only adds the reading and hands the text to the same
 * parser.
 */
#include "controls/style/TWColorAssetTable.hpp"

#include "base/TextFiles.hpp"

namespace ZRTonewrightUI {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#FF8000" gives 1, 128 / 255 (about 0.502) and 0, with alpha left at its preset 1; a fourth pair
// of digits replaces that alpha.
std::optional<TWColorAssetValue> parseHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    // Only these two lengths pass, so the loop below finds complete pairs and fills at most four
    // components.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    double components[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const auto high = hexDigit(text[2 * i]);
        const auto low = hexDigit(text[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        components[i] = (*high * 16 + *low) / 255.0;
    }
    return TWColorAssetValue{components[0], components[1], components[2], components[3]};
}

} // namespace

TWColorAssetTable TWColorAssetTable::parse(std::string_view text) {
    TWColorAssetTable table;
    base::forEachLine(text, [&table](std::string_view line, std::size_t lineNumber) {
        // Without a tab the search returns npos, and the name becomes the whole line.
        const auto tab = line.find('\t');
        const std::string_view name = base::trimmed(line.substr(0, tab));
        // A line with a tab but no name is not blank: it goes on and is listed as malformed. A
        // name starting with '#' makes the line a comment, whatever follows the tab.
        if (name.starts_with('#') || (name.empty() && tab == std::string_view::npos)) return;
        const auto value = tab == std::string_view::npos ? std::nullopt : parseHex(base::trimmed(line.substr(tab + 1)));
        // The first valid entry for a name wins. A malformed line does not claim its name, so a
        // later correct line can still define it.
        if (name.empty() || !value || table.colors_.contains(name)) {
            table.malformedLines_.push_back(lineNumber);
            return;
        }
        table.colors_.emplace(std::string(name), *value);
    });
    return table;
}

// A readable file gives a table even if no line in it was valid, so an empty result differs from a
// failed read.
std::optional<TWColorAssetTable> TWColorAssetTable::load(const std::filesystem::path& path) {
    const auto text = base::readFile(path);
    if (!text) return std::nullopt;
    return parse(*text);
}

std::optional<TWColorAssetValue> TWColorAssetTable::color(std::string_view name) const {
    // The map's transparent comparison lets the view be looked up without building a string.
    const auto found = colors_.find(name);
    if (found == colors_.end()) return std::nullopt;
    return found->second;
}

// The names come out in the map's sorted order, not in the order of the file.
std::vector<std::string> TWColorAssetTable::names() const {
    std::vector<std::string> result;
    result.reserve(colors_.size());
    for (const auto& [name, value] : colors_) result.push_back(name);
    return result;
}

} // namespace ZRTonewrightUI
