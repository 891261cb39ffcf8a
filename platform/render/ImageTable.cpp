/*
 * Reads a folder's list of image names and files, then decodes each image when it is first asked
 * for. load passes the list's text to parse, which keeps the usable lines and notes the numbers of
 * the others. image() goes from name to cache, then to the file and the decoder, and remembers the
 * outcome inside a const method without a lock.
 */
#include "render/ImageTable.hpp"

#include "base/TextFiles.hpp"

namespace render {
namespace {

// A file inside the folder: relative and never climbing out of it.
bool isInsideFolder(const std::filesystem::path& file) {
    // On Windows "C:file" is not absolute but has a root name, so both are tested.
    if (file.empty() || file.is_absolute() || file.has_root_name()) return false;
    // Compared part by part, so a file called "a..b.png" is accepted.
    for (const auto& part : file) {
        if (part == "..") return false;
    }
    return true;
}

} // namespace

ImageTable ImageTable::parse(std::string_view text, std::filesystem::path directory) {
    ImageTable table;
    table.directory_ = std::move(directory);
    base::forEachLine(text, [&table](std::string_view line, std::size_t lineNumber) {
        if (base::trimmed(line).empty() || base::trimmed(line).starts_with('#')) return;
        // Without a tab the whole line becomes the name and the file stays empty, which makes the
        // line malformed.
        const auto tab = line.find('\t');
        const std::string_view name = base::trimmed(line.substr(0, tab));
        const std::filesystem::path file =
            tab == std::string_view::npos ? std::filesystem::path() : std::filesystem::path(std::string(base::trimmed(line.substr(tab + 1))));
        // The first line with a name wins; a repeat is only noted.
        if (!isPlainImageName(name) || !isInsideFolder(file) || table.files_.contains(name)) {
            table.malformedLines_.push_back(lineNumber);
            return;
        }
        table.files_.emplace(std::string(name), file);
    });
    return table;
}

ImageTable ImageTable::load(const std::filesystem::path& directory, std::string_view tableName) {
    const auto text = base::readFile(directory / tableName);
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
    if (const auto bytes = base::readFile(directory_ / file->second)) image = decodeImage(std::string(name), *bytes);
    // A null result is kept too, so a file that failed is not read again.
    decoded_.emplace(std::string(name), image);
    return image;
}

std::vector<std::string> ImageTable::names() const {
    std::vector<std::string> result;
    for (const auto& [name, file] : files_) result.push_back(name);
    return result;
}

} // namespace render
