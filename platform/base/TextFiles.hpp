#pragma once
// Reading the small text files and tables a bundle holds.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Without the spaces, tabs and carriage returns at either end.
std::string_view trimmed(std::string_view text);

} // namespace base
