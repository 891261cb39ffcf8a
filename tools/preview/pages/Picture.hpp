#pragma once
// A subject drawn at one window size: hosted, laid out, turned into a display list, and written as
// PNG (at scale 2) and SVG.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "preview/pages/Subject.hpp"
#include "render/DisplayList.hpp"

namespace preview {

struct Picture {
    std::string name;
    render::DisplayList list;
};

std::vector<Picture> draw(const Subject& subject);

struct WrittenPicture {
    std::filesystem::path png;
    std::filesystem::path svg;
};

// None when either file could not be written (the folder is made first).
std::optional<WrittenPicture> write(const Picture& picture, const std::filesystem::path& folder);

// The texts of the list drawn shortened, in drawing order.
std::vector<std::string> truncatedTexts(const render::DisplayList& list);

} // namespace preview
