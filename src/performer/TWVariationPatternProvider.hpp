#pragma once
// Where a picker's pattern list comes from: a list of variations, each a list of lane strings,
// read afresh from the current character's values at every call.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWGenericCharacterValueProvider.hpp"
#include "performer/TWVariationInteractorConfiguration.hpp"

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

// The list of the systems parameter in focus, whose key follows the configuration's current
// parameter; without one, the default.
struct TWAcousticDrummerSystemVariationPatternProvider final : TWVariationPatternProvider,
                                                              TWGenericCharacterValueProvider<TWStringLists> {
    TWAcousticDrummerSystemVariationPatternProvider(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                    TWVariation::InteractorConfiguration configuration,
                                                    TWStringLists defaultValue = {})
        : datasource_(std::move(datasource)), configuration_(std::move(configuration)),
          defaultValue_(std::move(defaultValue)) {}

    TWStringLists variationPatterns() const override { return value(); }

    std::shared_ptr<TonewrightUIDatasource> datasource() const override { return datasource_; }
    std::optional<std::string> characterKey() const override {
        const auto parameterID = configuration_.currentParameterIDStrategy();
        return parameterID ? TWVariation::acousticDrummerSystemsPatternsKey(*parameterID) : std::nullopt;
    }
    TWStringLists defaultValue() const override { return defaultValue_; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    TWVariation::InteractorConfiguration configuration_;
    TWStringLists defaultValue_;
};

} // namespace ZRTonewrightUI
