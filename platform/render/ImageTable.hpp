#pragma once
// The images of a resource folder, found by name only: the folder's table lists each name with the
// file that holds it ("name<TAB>file", the file relative to the folder, SVG or PNG). A name is
// only ever a key into the table, never part of a path, so a name with a path separator or "..",
// or one the table lacks, gives no image. Images are decoded on first use and kept.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/ResolvedImage.hpp"

namespace render {

class ImageTable {
public:
    ImageTable() = default;

    // Lines naming an unusable file (absolute, "..", empty) or repeating a name are skipped and listed.
    static ImageTable parse(std::string_view text, std::filesystem::path directory);
    // The table file inside `directory`; an empty table when it cannot be read.
    static ImageTable load(const std::filesystem::path& directory, std::string_view tableName = "images.tsv");

    // None for an unknown or unsafe name, or a file that is missing or does not decode.
    std::shared_ptr<const ResolvedImage> image(std::string_view name) const;

    std::vector<std::string> names() const;
    const std::vector<std::size_t>& malformedLines() const { return malformedLines_; }

private:
    std::filesystem::path directory_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    mutable std::map<std::string, std::shared_ptr<const ResolvedImage>, std::less<>> decoded_;
    std::vector<std::size_t> malformedLines_;
};

} // namespace render
