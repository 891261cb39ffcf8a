#pragma once
// A reader of one entry of the current character's values, with the value it falls back on. The
// entry is read afresh at every call; nothing is cached.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWCharacterValueReading.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

template <class Value>
class TWGenericCharacterValueProvider {
public:
    virtual ~TWGenericCharacterValueProvider() = default;

    virtual std::shared_ptr<TonewrightUIDatasource> datasource() const = 0;
    // No key reads as the default.
    virtual std::optional<std::string> characterKey() const = 0;
    virtual Value defaultValue() const = 0;

    Value value() const {
        const auto source = datasource();
        const auto key = characterKey();
        if (source && key) {
            if (auto found = TWCharacterValueReading::read<Value>(*source, *key)) return std::move(*found);
        }
        return defaultValue();
    }
};

} // namespace ZRTonewrightUI
