/*
 * Looks up how the bars of a time signature split into steps and pages. The provider picks a table
 * function by denominator, and that function picks a row by numerator. The rows keep two rules:
 * steps per bar times bars is at most 64, and bars times pages per bar is at most 4. A signature
 * outside the table, or none from the host, gives the all-zero configuration, whose step and page
 * counts are 0 too.
 */
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"

#include <algorithm>
#include <utility>

#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

namespace {

using Config = TWManualModeSignatureConfiguration;
using Int = std::int64_t;

// The four page sizes run over the whole pattern, not over one bar: with two bars of two pages,
// the third and fourth repeat the first two. An unused page has size 0.
Config row(Int steps, Int grouping, Int bars, Int pages, Int p1, Int p2, Int p3, Int p4) {
    return Config{steps, grouping, bars, pages, p1, p2, p3, p4};
}
Config evenRow(Int steps, Int grouping) { return row(steps, grouping, 4, 1, steps, steps, steps, steps); }
Config oneBarOf64(Int grouping) { return row(64, grouping, 1, 4, 16, 16, 16, 16); }

Config wholes(Int a) {
    switch (a) {
    case 1: return row(16, 16, 4, 1, 16, 16, 16, 16);
    case 2: return row(32, 16, 2, 2, 16, 16, 16, 16);
    case 3: return row(48, 16, 1, 3, 16, 16, 16, 0);
    default: return oneBarOf64(16);
    }
}

Config halves(Int a) {
    switch (a) {
    case 1: return evenRow(8, 8);
    case 2: return evenRow(16, 8);
    case 3: return row(24, 8, 2, 2, 16, 8, 16, 8);
    case 4: return row(32, 8, 2, 2, 16, 16, 16, 16);
    case 5: return row(40, 8, 1, 3, 16, 16, 8, 0);
    case 6: return row(48, 8, 1, 3, 16, 16, 16, 0);
    case 7: return row(56, 8, 1, 4, 16, 16, 16, 8);
    default: return oneBarOf64(8);
    }
}

Config quarters(Int a) {
    // Capping before the multiplication keeps a huge numerator from overflowing; it then falls
    // through to the full bar of 64 steps.
    const Int s = 4 * std::min<Int>(a, 16);
    if (a <= 4) return evenRow(s, 4);
    switch (a) {
    case 5: return row(20, 4, 2, 2, 12, 8, 12, 8);
    case 6: return row(24, 4, 2, 2, 12, 12, 12, 12);
    case 7: return row(28, 4, 2, 2, 16, 12, 16, 12);
    case 8: return row(32, 4, 2, 2, 16, 16, 16, 16);
    case 9: return row(36, 4, 1, 3, 12, 12, 12, 0);
    default: break;
    }
    // The last page takes the remainder: numerator 11 gives 44 steps, split 12, 12, 12 and 8.
    if (a <= 12) return row(s, 4, 1, 4, 12, 12, 12, s - 36);
    if (a <= 15) return row(s, 4, 1, 4, 16, 16, 16, s - 48);
    return oneBarOf64(4);
}

Config eighths(Int a) {
    const Int s = 2 * std::min<Int>(a, 32);
    if (a <= 8) return evenRow(s, 2);
    // Numerator 9 gives 18 steps, so each of the two bars has a page of 12 and a page of 6.
    if (a <= 12) return row(s, 2, 2, 2, 12, s - 12, 12, s - 12);
    if (a <= 16) return row(s, 2, 2, 2, 16, s - 16, 16, s - 16);
    if (a <= 18) return row(s, 2, 1, 3, 12, 12, s - 24, 0);
    if (a <= 24) return row(s, 2, 1, 4, 12, 12, 12, s - 36);
    if (a <= 32) return row(s, 2, 1, 4, 16, 16, 16, s - 48);
    return oneBarOf64(2);
}

// Sixteenths have no cap: beyond one bar of 64 steps there is no grid.
Config sixteenths(Int a) {
    if (a <= 16) return evenRow(a, 1);
    if (a <= 32) return row(a, 1, 2, 2, 16, a - 16, 16, a - 16);
    if (a <= 48) return row(a, 1, 1, 3, 16, 16, a - 32, 0);
    if (a <= 64) return row(a, 1, 1, 4, 16, 16, 16, a - 48);
    return Config{};
}

} // namespace

Int TWManualModeSignatureConfiguration::stepsPerPage(Int index) const {
    switch (index) {
    case 0: return stepsPerPage1;
    case 1: return stepsPerPage2;
    case 2: return stepsPerPage3;
    case 3: return stepsPerPage4;
    default: return 0;
    }
}

Int TWManualModeSignatureConfiguration::numberOfSteps(Int bars) const {
    // Only the upper end is limited: 5/4 has 20 steps and at most two bars, so asking for three
    // bars gives 40.
    return stepsPerBar * std::min(bars, maximumBars);
}

TWManualModeSignatureConfiguration TWProductionManualModeSignatureConfigurationProvider::configuration(
    Int numerator, Int denominator) const {
    // Without this check the tables would take a negative numerator for a short bar: -1 in
    // quarters would give -4 steps.
    if (numerator <= 0) return Config{};
    switch (denominator) {
    case 1: return wholes(numerator);
    case 2: return halves(numerator);
    case 4: return quarters(numerator);
    case 8: return eighths(numerator);
    case 16: return sixteenths(numerator);
    // Shorter notes round up to whole sixteenths.
    case 32: return sixteenths((numerator - 1) / 2 + 1);
    // Five 64ths give 4 / 4 + 1 = 2 sixteenths. Subtracting first cannot overflow, as adding 3
    // before the division could.
    case 64: return sixteenths((numerator - 1) / 4 + 1);
    default: return Config{};
    }
}

TWManualModeProductionCurrentSignatureConfigurationProvider::TWManualModeProductionCurrentSignatureConfigurationProvider(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<const TWManualModeSignatureConfigurationProvider> signatureConfigurationProvider)
    : datasource(std::move(datasource)), signatureConfigurationProvider(std::move(signatureConfigurationProvider)) {}

TWManualModeSignatureConfiguration TWManualModeProductionCurrentSignatureConfigurationProvider::currentConfiguration()
    const {
    const auto signature = datasource->timeSignature();
    if (!signature) return Config{};
    return signatureConfigurationProvider->configuration(signature->numerator, signature->denominator);
}

} // namespace ZRTonewrightUI
