#pragma once
// The named colour assets of the library's bundle, read from a resource table of lines
// "name<TAB>#RRGGBB[AA]". Lines that do not parse, and repeats of a name, are skipped and listed,
// so a broken table shows in tests instead of in the editor.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZRTonewrightUI {

// Straight (not premultiplied) sRGB components in 0...1.
struct TWColorAssetValue {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    friend bool operator==(const TWColorAssetValue&, const TWColorAssetValue&) = default;
};

class TWColorAssetTable {
public:
    TWColorAssetTable() = default;

    static TWColorAssetTable parse(std::string_view text);
    // None when the file cannot be read.
    static std::optional<TWColorAssetTable> load(const std::filesystem::path& path);

    std::optional<TWColorAssetValue> color(std::string_view name) const;
    std::vector<std::string> names() const;
    // One-based line numbers of the skipped lines.
    const std::vector<std::size_t>& malformedLines() const { return malformedLines_; }

private:
    std::map<std::string, TWColorAssetValue, std::less<>> colors_;
    std::vector<std::size_t> malformedLines_;
};

} // namespace ZRTonewrightUI
