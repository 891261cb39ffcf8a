/*
 * Checks how a stored character value is turned into an enum case. The reader looks up a key in
 * the host's character values and hands the raw value to a mapping function, whose parameter type
 * decides which entries qualify: text for one enum, a byte for the other. A missing dictionary, a
 * missing key, an entry of the wrong type and a raw value without a case all give an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "binding/TWCharacterValueReading.hpp"
#include "host/SampleHost.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;

enum class Shape : std::uint8_t { round, square };
std::optional<Shape> shapeOf(std::string text) {
    if (text == "round") return Shape::round;
    if (text == "square") return Shape::square;
    return std::nullopt;
}

// The raw values have gaps, so a number can fit the byte and still name no case, as 3 does.
enum class Level : std::uint8_t { low = 1, high = 7 };
std::optional<Level> levelOf(std::uint8_t raw) {
    // Checked before the cast, since a cast alone would produce a Level holding a value that
    // matches none of its cases.
    if (raw == 1 || raw == 7) return static_cast<Level>(raw);
    return std::nullopt;
}

TEST(CharacterValueRawValue, ReadsTheCaseOfTheStoredRawValueAndNothingForAnyOtherEntry) {
    SampleDatasource host;
    const std::string key = "Common.icon";
    // Both readers hold the host by reference and look it up again at each call, so they see
    // whatever dictionary was set last.
    auto shape = [&] { return TWCharacterValueReading::rawValue(host, key, &shapeOf); };
    auto level = [&] { return TWCharacterValueReading::rawValue(host, key, &levelOf); };

    EXPECT_EQ(shape(), std::nullopt) << "no character values";
    host.setCharacterValues(base::AnyValue::Dictionary{{"other", base::AnyValue("round")}});
    EXPECT_EQ(shape(), std::nullopt) << "no such key";

    struct Row {
        base::AnyValue stored;
        std::optional<Shape> asShape;
        std::optional<Level> asLevel;
    };
    // Text is matched with its case, so "Square" finds nothing. A whole real counts as its
    // integer, so 1.0 gives low, while 1.5 is refused rather than cut to 1. 263 is 256 + 7 and
    // -249 is 7 - 256: both would become 7 if simply narrowed to a byte, so the range has to be
    // checked first.
    const Row rows[] = {
        {base::AnyValue("square"), Shape::square, std::nullopt},
        {base::AnyValue("Square"), std::nullopt, std::nullopt},
        {base::AnyValue(std::int64_t{7}), std::nullopt, Level::high},
        {base::AnyValue(1.0), std::nullopt, Level::low},
        {base::AnyValue(1.5), std::nullopt, std::nullopt},
        {base::AnyValue(std::int64_t{3}), std::nullopt, std::nullopt},
        {base::AnyValue(std::int64_t{263}), std::nullopt, std::nullopt}, // 7 past the byte, not 7
        {base::AnyValue(std::int64_t{-249}), std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        host.setCharacterValues(base::AnyValue::Dictionary{{key, row.stored}});
        // Both readers run on the same entry, which shows that a value fit for one raw type is not
        // converted to suit the other.
        EXPECT_EQ(shape(), row.asShape) << base::describe(row.stored);
        EXPECT_EQ(level(), row.asLevel) << base::describe(row.stored);
    }
}

} // namespace
