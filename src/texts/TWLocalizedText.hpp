#pragma once
// Resolution of the catalogue's texts, for the text group files. A text is looked up on its first
// read, under a once-guard, and kept for the life of the process; later reads take no lock.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Format.hpp"
#include "texts/TWTextCatalogue.hpp"

namespace ZRTonewrightUI {

// The text of a catalogue entry. An alias resolves its target and keeps a copy.
const std::string& twResolvedText(std::size_t index);

// A format text filled with the arguments. Where the localized format does not fit them, its
// English default is used; the table's text never reaches printf.
std::string twFormattedText(std::size_t index, std::initializer_list<base::FormatArgument> arguments);

} // namespace ZRTonewrightUI

// Defines the accessor of one text of the enclosing group (a `group` constant in scope).
#define TW_TEXT(member)                                                                                    \
    const std::string& member() {                                                                          \
        static constexpr std::size_t index = ::ZRTonewrightUI::twTextIndex(group, #member);                \
        return ::ZRTonewrightUI::twResolvedText(index);                                                    \
    }
