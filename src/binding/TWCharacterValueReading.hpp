#pragma once
// Typed reads of the current character's values. A missing dictionary, a missing entry or an entry
// of another shape reads as absent; a list reads only when every element has the expected shape.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/AnyValue.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

using TWStringLists = std::vector<std::vector<std::string>>;
using TWStringDictionary = std::map<std::string, std::string, std::less<>>;

namespace TWCharacterValueReading {

std::optional<TWStringLists> stringLists(const base::AnyValue& value);
std::optional<TWStringDictionary> stringDictionary(const base::AnyValue& value);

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
