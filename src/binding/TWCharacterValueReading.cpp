/*
 * Looks up one of the character's values by key and converts it to the type the caller asks for.
 * The read specialisations fetch the entry first and then hand it to the converter for their type.
 * Absence passes straight through, so a caller can't tell a missing key from a value of the wrong
 * shape; entry alone shows that difference.
 */
#include "binding/TWCharacterValueReading.hpp"

namespace ZRTonewrightUI::TWCharacterValueReading {
std::optional<base::AnyValue> entry(const TonewrightUIDatasource& datasource, std::string_view key) {
    const auto values = datasource.characterValues();
    if (!values) return std::nullopt;
    const auto found = values->find(key);
    if (found == values->end()) return std::nullopt;
    return found->second;
}

namespace {

// An empty list gives an empty vector, not absence. One element that is no text drops the whole
// result: "a" followed by 3 reads as absent, not as "a" alone.
std::optional<std::vector<std::string>> strings(const base::AnyValue& value) {
    const auto* list = value.asList();
    if (!list) return std::nullopt;
    std::vector<std::string> result;
    result.reserve(list->size());
    for (const auto& element : *list) {
        auto text = element.asString();
        if (!text) return std::nullopt;
        result.push_back(std::move(*text));
    }
    return result;
}

} // namespace

std::optional<TWStringLists> stringLists(const base::AnyValue& value) {
    const auto* list = value.asList();
    if (!list) return std::nullopt;
    TWStringLists result;
    result.reserve(list->size());
    for (const auto& element : *list) {
        // The same strictness holds one level down: a single bad inner list discards the outer one
        // too.
        auto inner = strings(element);
        if (!inner) return std::nullopt;
        result.push_back(std::move(*inner));
    }
    return result;
}

std::optional<TWStringDictionary> stringDictionary(const base::AnyValue& value) {
    const auto* dictionary = value.asDictionary();
    if (!dictionary) return std::nullopt;
    TWStringDictionary result;
    for (const auto& [key, element] : *dictionary) {
        auto text = element.asString();
        if (!text) return std::nullopt;
        result.emplace(key, std::move(*text));
    }
    return result;
}

// The header declares the general template without a body, so a further type needs its own
// specialisation here and a matching declaration there.
template <>
std::optional<std::string> read<std::string>(const TonewrightUIDatasource& datasource, std::string_view key) {
    const auto value = entry(datasource, key);
    return value ? value->asString() : std::nullopt;
}

template <>
std::optional<TWStringLists> read<TWStringLists>(const TonewrightUIDatasource& datasource, std::string_view key) {
    const auto value = entry(datasource, key);
    return value ? stringLists(*value) : std::nullopt;
}

template <>
std::optional<TWStringDictionary> read<TWStringDictionary>(const TonewrightUIDatasource& datasource,
                                                           std::string_view key) {
    const auto value = entry(datasource, key);
    return value ? stringDictionary(*value) : std::nullopt;
}

} // namespace ZRTonewrightUI::TWCharacterValueReading
