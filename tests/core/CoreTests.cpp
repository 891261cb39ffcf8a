/*
 * Checks the small value types and identifier constants of the core. Character kinds are sorted
 * into generations by raw value, a parameter property answers only through the accessor of the
 * case it holds, and the identifier strings must not collide. The icon conversion must refuse raw
 * numbers that belong to no case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

#include "core/CharacterType.hpp"
#include "core/TWCharacterIDs.hpp"
#include "core/TWParameterIDs.hpp"
#include "core/TWParameterProperty.hpp"

namespace {

using ZRTonewrightCore::CharacterType;

TEST(CharacterType, OnlyKindsOneToThreeAreFirstGeneration) {
    // Covers 0 to 255, and so both neighbours of the range: 0 and 4 must not count as first
    // generation. Raw values must also come back unchanged, whether or not a case is named for
    // them.
    for (int raw = 0; raw <= 255; ++raw) {
        auto type = static_cast<CharacterType>(raw);
        EXPECT_EQ(ZRTonewrightCore::isV1Character(type), raw >= 1 && raw <= 3) << raw;
        EXPECT_EQ(ZRTonewrightCore::rawValue(type), raw);
    }
}

TEST(TWParameterProperty, AccessorsAnswerOnlyForTheirOwnCase) {
    using P = ZRTonewrightCore::TWParameterProperty;
    P integer{P::Integer{1, 8, 2}};
    P real{P::Real{0.0, 1.0, 0.5, 0.25}};
    P text{P::String{"abc"}};
    P boolean{P::Boolean{}};
    P other{P::Other{}};
    EXPECT_EQ(integer.integer()->minimum, 1);
    // Asking for a case the property does not hold gives a null pointer, so a caller can test the
    // result instead of checking the kind first.
    EXPECT_EQ(integer.real(), nullptr);
    // The default is the last of the four numbers, after the 0.5.
    EXPECT_EQ(real.real()->defaultValue, 0.25);
    EXPECT_EQ(real.integer(), nullptr);
    EXPECT_EQ(text.string()->value, "abc");
    EXPECT_TRUE(boolean.isBoolean());
    EXPECT_FALSE(other.isBoolean());
    EXPECT_EQ(other.integer(), nullptr);
    EXPECT_EQ(other.string(), nullptr);
}

TEST(CoreIdentifiers, AreDistinctAcrossNamespaces) {
    namespace P = TWParameterIDs;
    namespace C = TWCharacterIDs;
    // Several constants share a member name across namespaces, such as the variation patterns of
    // the players, and a string copied from one to another would make two settings use one
    // identifier. A new identifier is checked only once it is added to this list.
    const std::string_view ids[] = {
        P::Common::presetUniqueIdentifier, P::Common::follow, P::Common::followUUID, P::Common::swingLock,
        P::Common::fillLock, P::Common::swingType, P::Common::halfTimeDoubleTime, P::Common::manualModeEnabled,
        P::Common::manualModeIsBars, P::Common::manualModeStepsCount, P::Common::manualModeBarsCount,
        P::Common::manualModeNominator, P::Common::manualModeDenominator, C::Common::icon,
        C::Common::muteButtonSetup, C::AcousticDrummerV2::accentVariationPatterns,
        C::ElectronicDrummerV2::accentVariationPatterns, C::ElectricBassV2::variationPatterns,
        C::AcousticPianoV2::variationPatterns, C::SynthCommon::variationPatterns, P::SynthCommon::variation,
        P::SynthCommon::accentsFromChords, P::LFO::amount, P::LFO::curve, P::LFO::offset, P::LFO::phase,
        P::LFO::rateScale, P::LFO::rateFree, P::LFO::rateBeats, P::LFO::rateSync, P::LFO::shape,
        P::LFO::smoothing, P::LFO::symmetry, P::LFO::target, P::LFO::type, P::LFO::toNoteLength,
        P::LFO::toVelocity, P::SynthBassCommon::manualModeIDs[0], P::SynthStepBass::accentCCNr,
        P::SynthStepBass::accentCCOffset, P::SynthSubBass::pumpCCTarget, P::SynthSubBass::pumpOffset,
        C::SynthSubBass::supportsPumping};
    // string_view compares characters and not addresses, so two constants with the same text
    // collapse into one entry and the sizes differ.
    std::set<std::string_view> unique(std::begin(ids), std::end(ids));
    EXPECT_EQ(unique.size(), std::size(ids));
}

TEST(CharacterIcons, OnlyTheRawValuesOfCasesMakeACase) {
    using ZRTonewrightCore::TWCharacterIDs::Common::icons;
    using ZRTonewrightCore::TWCharacterIDs::Common::makeIcons;
    for (auto icon : {icons::standard, icons::uprightBass})
        EXPECT_EQ(makeIcons(ZRTonewrightCore::TWCharacterIDs::Common::rawValue(icon)), icon);
    // The extremes check that the whole 64-bit number is compared: narrowed to 32 bits, INT64_MIN
    // would become 0 and INT64_MAX would become -1.
    for (std::int64_t raw : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{255}, INT64_MIN, INT64_MAX})
        EXPECT_EQ(makeIcons(raw), std::nullopt) << raw;
}

} // namespace
