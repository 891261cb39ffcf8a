#pragma once
// Where a picker's pattern list comes from: a list of variations, each a list of lane strings,
// read afresh from the current character's values at every call.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWGenericCharacterValueProvider.hpp"

namespace ZRTonewrightUI {

class TWVariationPatternProvider {
public:
    virtual ~TWVariationPatternProvider() = default;
    virtual TWStringLists variationPatterns() const = 0;
};

// The list under one fixed key; without a key, or when the entry is missing or of another shape,
// the default.
struct TWGenericVariationPatternProvider final : TWVariationPatternProvider,
                                                 TWGenericCharacterValueProvider<TWStringLists> {
    TWGenericVariationPatternProvider(std::shared_ptr<TonewrightUIDatasource> datasource,
                                      std::optional<std::string> characterKey, TWStringLists defaultValue = {})
        : datasource_(std::move(datasource)), characterKey_(std::move(characterKey)),
          defaultValue_(std::move(defaultValue)) {}

    TWStringLists variationPatterns() const override { return value(); }

    std::shared_ptr<TonewrightUIDatasource> datasource() const override { return datasource_; }
    std::optional<std::string> characterKey() const override { return characterKey_; }
    TWStringLists defaultValue() const override { return defaultValue_; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::optional<std::string> characterKey_;
    TWStringLists defaultValue_;
};

} // namespace ZRTonewrightUI
