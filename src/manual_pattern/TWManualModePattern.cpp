#include "manual_pattern/TWManualModePattern.hpp"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace ZRTonewrightUI {

namespace {

// Splits one well-formed UTF-8 run into grapheme clusters.
void appendClusters(std::string_view run, std::vector<std::string_view>& out) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* text = utext_openUTF8(nullptr, run.data(), static_cast<int64_t>(run.size()), &status);
    if (U_FAILURE(status) || !iterator) {
        if (text) utext_close(text);
        // Without a segmenter every code point counts on its own.
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(run.size());) {
            const std::int32_t start = i;
            UChar32 c;
            U8_NEXT(run.data(), i, static_cast<std::int32_t>(run.size()), c);
            out.push_back(run.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        }
        return;
    }
    iterator->setText(text, status);
    std::int32_t start = iterator->first();
    for (std::int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
        out.push_back(run.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
        start = end;
    }
    utext_close(text);
}

} // namespace

std::vector<std::string_view> TWManualModePatternUtilities::characters(std::string_view pattern) {
    std::vector<std::string_view> out;
    const auto* bytes = pattern.data();
    const auto length = static_cast<std::int32_t>(pattern.size());
    std::int32_t runStart = 0;
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0) continue;
        if (start > runStart) appendClusters(pattern.substr(static_cast<std::size_t>(runStart), static_cast<std::size_t>(start - runStart)), out);
        out.push_back(pattern.substr(static_cast<std::size_t>(start), 1));
        i = start + 1;
        runStart = i;
    }
    if (length > runStart) appendClusters(pattern.substr(static_cast<std::size_t>(runStart)), out);
    return out;
}

std::vector<bool> TWManualModePatternUtilities::stepStates(std::string_view pattern) {
    std::vector<bool> states;
    for (auto character : characters(pattern)) states.push_back(character != ".");
    return states;
}

std::string TWProductionManualModePatternBitToggler::toggle(std::int64_t index, const std::string& pattern) const {
    // Offset and index both come from outside: the sum is checked, not assumed to fit.
    std::int64_t position = 0;
    if (__builtin_add_overflow(offset_, index, &position) || position < 0 || position >= patternLength_) {
        throw TWManualModePatternBitTogglerError::outOfBoundsError;
    }
    auto characters = TWManualModePatternUtilities::characters(pattern);
    std::string result;
    result.reserve(pattern.size() + static_cast<std::size_t>(patternLength_));
    const auto count = std::max<std::int64_t>(static_cast<std::int64_t>(characters.size()), patternLength_);
    for (std::int64_t p = 0; p < count; ++p) {
        const bool stored = p < static_cast<std::int64_t>(characters.size());
        const std::string_view character = stored ? characters[static_cast<std::size_t>(p)] : std::string_view(".");
        if (p == position) {
            result += character == "." ? "x" : ".";
        } else {
            result += character;
        }
    }
    return result;
}

} // namespace ZRTonewrightUI
