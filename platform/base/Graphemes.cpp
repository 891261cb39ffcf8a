#include "base/Graphemes.hpp"

#include <cstdint>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace base {
namespace {

void appendRun(std::string_view run, icu::BreakIterator& iterator, std::vector<std::string_view>& out) {
    if (run.empty()) return;
    const auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(run.data(), static_cast<std::int32_t>(run.size())));
    iterator.setText(unicode);
    // Break positions are UTF-16 offsets: walk the run alongside to turn them into byte offsets.
    std::size_t byte = 0;
    std::int32_t unit = 0;
    iterator.first();
    std::size_t previousByte = 0;
    for (std::int32_t next = iterator.next(); next != icu::BreakIterator::DONE; next = iterator.next()) {
        while (unit < next) {
            const UChar32 c = unicode.char32At(unit);
            unit += U16_LENGTH(c);
            byte += static_cast<std::size_t>(U8_LENGTH(c));
        }
        out.push_back(run.substr(previousByte, byte - previousByte));
        previousByte = byte;
    }
    // The kept iterator must not hold on to this run's text once it is gone.
    static const icu::UnicodeString none;
    iterator.setText(none);
}

} // namespace

std::size_t wellFormedUtf8Prefix(std::string_view text) {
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

std::vector<std::string_view> graphemes(std::string_view text) {
    std::vector<std::string_view> out;
    // Making an iterator loads ICU's rules: one a thread, kept, since every text is set anew.
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    if (!iterator) {
        // Without ICU's data every byte stands alone rather than losing the text.
        for (std::size_t i = 0; i < text.size(); ++i) out.push_back(text.substr(i, 1));
        return out;
    }
    while (!text.empty()) {
        const std::size_t valid = wellFormedUtf8Prefix(text);
        appendRun(text.substr(0, valid), *iterator, out);
        text.remove_prefix(valid);
        if (!text.empty()) {
            out.push_back(text.substr(0, 1));
            text.remove_prefix(1);
        }
    }
    return out;
}

} // namespace base
