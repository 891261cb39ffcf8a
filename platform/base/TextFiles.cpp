/*
 * Loads a file whole into a string and trims views of text.
 */
#include "base/TextFiles.hpp"

#include <fstream>
#include <iterator>

namespace base {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return std::nullopt;
    return text;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace base
