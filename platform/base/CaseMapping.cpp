/*
 * Lower-cases text by cutting it into well-formed runs, which ICU maps, and single stray bytes,
 * which are copied as they are.
 */
#include "base/CaseMapping.hpp"

#include <cstdint>

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "base/Graphemes.hpp"

namespace base {
namespace {

void appendLowercasedRun(std::string_view run, std::string& out) {
    if (run.empty()) return;
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(run.data(), static_cast<std::int32_t>(run.size())));
    unicode.toLower(icu::Locale::getRoot());
    // Appends to out, keeping the runs already written there.
    unicode.toUTF8String(out);
}

} // namespace

std::string lowercased(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Well-formed runs are mapped whole, so context-dependent rules (a word-final sigma) still apply.
    while (!text.empty()) {
        // Zero when a stray byte comes first; the byte copied below then still moves the loop on.
        const std::size_t valid = wellFormedUtf8Prefix(text);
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
    // The tail starts at the original byte length, because mapping can change it: "İ" has two
    // bytes, its lower case three.
    return lowercased(first) + std::string(text.substr(first.size()));
}

} // namespace base
