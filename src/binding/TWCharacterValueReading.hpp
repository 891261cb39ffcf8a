#pragma once
// Typed reads of the current character's values. A missing dictionary, a missing entry or an entry
// of another shape reads as absent; a list reads only when every element has the expected shape.

#include <map>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/AnyValue.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

using TWStringLists = std::vector<std::vector<std::string>>;
using TWStringDictionary = std::map<std::string, std::string, std::less<>>;

namespace TWCharacterValueReading {

std::optional<TWStringLists> stringLists(const base::AnyValue& value);
std::optional<TWStringDictionary> stringDictionary(const base::AnyValue& value);

// The entry under key as the host stored it; none without character values or without the key.
std::optional<base::AnyValue> entry(const TonewrightUIDatasource& datasource, std::string_view key);

// The case of an enumeration whose raw value the entry under key holds: none when the entry is
// missing, is not of the raw value's type, or names no case (`make` answers none).
template <class Raw, class Enum>
std::optional<Enum> rawValue(const TonewrightUIDatasource& datasource, std::string_view key,
                             std::optional<Enum> (*make)(Raw)) {
    const auto value = entry(datasource, key);
    if (!value) return std::nullopt;
    using Plain = std::remove_cvref_t<Raw>;
    if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
        const auto text = value->asString();
        if (!text) return std::nullopt;
        return make(Raw(*text));
    } else {
        static_assert(std::is_integral_v<Plain> && !std::is_same_v<Plain, bool>, "raw values are texts or integers");
        const auto number = value->asInt();
        if (!number || !std::in_range<Plain>(*number)) return std::nullopt;
        return make(static_cast<Plain>(*number));
    }
}

// The entry under key, converted by the reader of its type.
template <class Value>
std::optional<Value> read(const TonewrightUIDatasource& datasource, std::string_view key);

template <>
std::optional<std::string> read<std::string>(const TonewrightUIDatasource& datasource, std::string_view key);
template <>
std::optional<TWStringLists> read<TWStringLists>(const TonewrightUIDatasource& datasource, std::string_view key);
template <>
std::optional<TWStringDictionary> read<TWStringDictionary>(const TonewrightUIDatasource& datasource,
                                                           std::string_view key);

} // namespace TWCharacterValueReading
} // namespace ZRTonewrightUI
