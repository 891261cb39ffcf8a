#pragma once
// The octave-range choice: shown through an inner value map; choosing the choice that is already
// stored stores 0.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWValueTransformer.hpp"

namespace ZRTonewrightUI {

struct TWOctaveRangeValueTransformer final : TWValueTransformer<std::int64_t> {
    TWOctaveRangeValueTransformer(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID,
                                  TWValueTransformerValueMap<std::int64_t> innerTransformer);

    std::int64_t forward(std::int64_t value) const override { return innerTransformer.forward(value); }
    std::int64_t inverse(std::int64_t value) const override;

    std::shared_ptr<TonewrightUIDatasource> datasource;
    std::string parameterID;
    TWValueTransformerValueMap<std::int64_t> innerTransformer;
};

} // namespace ZRTonewrightUI
