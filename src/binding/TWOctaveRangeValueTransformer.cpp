/*
 * Maps a picked choice back to the value to store, reading the stored value afresh on each call so
 * that a repeated pick turns into 0.
 */
#include "binding/TWOctaveRangeValueTransformer.hpp"

#include "binding/TWValueReading.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

TWOctaveRangeValueTransformer::TWOctaveRangeValueTransformer(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                             std::string parameterID,
                                                             TWValueTransformerValueMap<std::int64_t> innerTransformer)
    : datasource(std::move(datasource)), parameterID(std::move(parameterID)),
      innerTransformer(std::move(innerTransformer)) {}

std::int64_t TWOctaveRangeValueTransformer::inverse(std::int64_t value) const {
    if (!datasource) return value;
    auto stored = readAs<std::int64_t>(datasource->value(parameterID));
    if (!stored) return value;
    auto result = innerTransformer.inverse(value);
    // Compared after the inner map, because the stored value is in mapped terms: with 2 stored, a
    // choice mapping to 2 gives 0 and one mapping to 3 gives 3.
    return result == *stored ? 0 : result;
}

} // namespace ZRTonewrightUI
