#include "render/ImageTable.hpp"

#include <fstream>
#include <sstream>

namespace render {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A file inside the folder: relative and never climbing out of it.
bool isInsideFolder(const std::filesystem::path& file) {
    if (file.empty() || file.is_absolute() || file.has_root_name()) return false;
    for (const auto& part : file) {
        if (part == "..") return false;
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return contents.str();
}

ImageTable ImageTable::parse(std::string_view text, std::filesystem::path directory) {
    ImageTable table;
    table.directory_ = std::move(directory);
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
        const auto tab = line.find('\t');
        const std::string_view name = trimmed(line.substr(0, tab));
        const std::filesystem::path file =
            tab == std::string_view::npos ? std::filesystem::path() : std::filesystem::path(std::string(trimmed(line.substr(tab + 1))));
        if (!isPlainImageName(name) || !isInsideFolder(file) || table.files_.contains(name)) {
            table.malformedLines_.push_back(lineNumber);
            continue;
        }
        table.files_.emplace(std::string(name), file);
    }
    return table;
}

ImageTable ImageTable::load(const std::filesystem::path& directory, std::string_view tableName) {
    const auto text = readFile(directory / tableName);
    if (!text) {
        ImageTable empty;
        empty.directory_ = directory;
        return empty;
    }
    return parse(*text, directory);
}

std::shared_ptr<const ResolvedImage> ImageTable::image(std::string_view name) const {
    if (!isPlainImageName(name)) return nullptr;
    if (const auto cached = decoded_.find(name); cached != decoded_.end()) return cached->second;
    const auto file = files_.find(name);
    if (file == files_.end()) return nullptr;
    std::shared_ptr<const ResolvedImage> image;
    if (const auto bytes = readFile(directory_ / file->second)) image = decodeImage(std::string(name), *bytes);
    decoded_.emplace(std::string(name), image);
    return image;
}

std::vector<std::string> ImageTable::names() const {
    std::vector<std::string> result;
    for (const auto& [name, file] : files_) result.push_back(name);
    return result;
}

} // namespace render
