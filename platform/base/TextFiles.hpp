#pragma once
// Reading the small text files and tables a bundle holds.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Calls `line(text, number)` for each line of `text`, numbered from 1, without its line feed.
template <class LineHandler>
void forEachLine(std::string_view text, LineHandler&& line) {
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        line(text.substr(0, end), ++number);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

// Without the spaces, tabs and carriage returns at either end.
std::string_view trimmed(std::string_view text);

} // namespace base
