#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/AnyValue.hpp"

namespace ZRTonewrightUI {

// The editor pages; the raw values cross the host boundary.
enum class TWEditorPage : std::uint8_t {
    main = 0,
    details = 1,
    manual = 2,
    generic = 3,
    envelope = 4,
    slides = 5,
    lfo = 6,
};

constexpr std::int64_t rawValue(TWEditorPage page) { return static_cast<std::int64_t>(page); }

// The page of a raw value; nothing for any value outside 0 to 6.
std::optional<TWEditorPage> makeEditorPage(std::int64_t rawValue);

// The page picker's title: localized, except the generic page's fixed pictograph.
const std::string& title(TWEditorPage page);
// "Main", "Details", ...
std::string_view accessibilityIdentifier(TWEditorPage page);
// The accessibility identifier in lower case ("main").
std::string accessibilityIdentifierLowerCased(TWEditorPage page);
// The help identifier; empty for the generic page.
std::string_view hintcardID(TWEditorPage page);

// A page is coded as its raw value, one integer.
base::AnyValue encode(TWEditorPage page);

// Thrown by decodeEditorPage for a value that is no integer or names no page.
class TWEditorPageDecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a page coded by encode; a whole real counts as an integer, nothing else does.
TWEditorPage decodeEditorPage(const base::AnyValue& coded);

} // namespace ZRTonewrightUI
