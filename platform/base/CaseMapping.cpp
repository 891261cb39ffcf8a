#include "base/CaseMapping.hpp"

#include <cstdint>

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "base/Graphemes.hpp"

namespace base {
namespace {

// Length of the well-formed UTF-8 run at the start of text.
std::size_t wellFormedPrefix(std::string_view text) {
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), offset, length, c);
        if (c < 0) return static_cast<std::size_t>(start);
    }
    return text.size();
}

void appendLowercasedRun(std::string_view run, std::string& out) {
    if (run.empty()) return;
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(run.data(), static_cast<std::int32_t>(run.size())));
    unicode.toLower(icu::Locale::getRoot());
    unicode.toUTF8String(out);
}

} // namespace

std::string lowercased(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Well-formed runs are mapped whole, so context-dependent rules (a word-final sigma) still apply.
    while (!text.empty()) {
        const std::size_t valid = wellFormedPrefix(text);
        appendLowercasedRun(text.substr(0, valid), out);
        text.remove_prefix(valid);
        if (!text.empty()) {
            out.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return out;
}

std::string lowercasedFirstCharacter(std::string_view text) {
    const auto characters = graphemes(text);
    if (characters.empty()) return {};
    const std::string_view first = characters.front();
    return lowercased(first) + std::string(text.substr(first.size()));
}

} // namespace base
