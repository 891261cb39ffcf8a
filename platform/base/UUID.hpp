/*
 * Holds a 16-byte identifier as a plain value. Default construction makes a new random one, not an
 * all-zero one, and ordering compares the bytes from the first.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A random (version 4) identifier.
class UUID {
public:
    UUID();
    static std::optional<UUID> parse(std::string_view text);

    std::string uuidString() const; // upper-case, 8-4-4-4-12
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend bool operator==(const UUID&, const UUID&) = default;
    friend auto operator<=>(const UUID&, const UUID&) = default;

private:
    // Takes the bytes as given, so a parsed identifier keeps whatever version it carries.
    explicit UUID(std::array<std::uint8_t, 16> bytes) : bytes_(bytes) {}
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace base
