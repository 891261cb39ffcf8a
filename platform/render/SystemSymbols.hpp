#pragma once
// The platform's system symbols, drawn by us: SVG documents on a 24 by 24 grid with one line
// style, listed in the table "symbols.tsv" of their folder, plus the numbered
// circles "N.circle" and "N.circle.fill" for N from 0 to 999, made from the number. All are
// template images: only their coverage counts, the foreground colour fills it.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/ImageTable.hpp"

namespace render {

class SystemSymbols {
public:
    explicit SystemSymbols(const std::filesystem::path& directory);

    // The symbols of the resources beside the built libraries; loaded once.
    static const SystemSymbols& standard();

    // None for an unknown or unsafe name.
    std::shared_ptr<const ResolvedImage> symbol(std::string_view name) const;
    // The names of the drawn symbols (the numbered circles come on top).
    std::vector<std::string> names() const { return table_.names(); }
    const ImageTable& table() const { return table_; }

private:
    ImageTable table_;
    mutable std::map<std::string, std::shared_ptr<const ResolvedImage>, std::less<>> numbered_;
};

// The SVG of "N.circle" or "N.circle.fill" with N written in decimal without leading zeros;
// none for any other name.
std::optional<std::string> numberedCircleDocument(std::string_view name);

} // namespace render
