/*
 * Checks how a stored length is laid out as pages of steps, and which stride goes with it. A case
 * stores its length through ManualHost, sets the host signature, and asks a provider built on the
 * fixture's data source and signature provider for the configuration. The last test keeps one
 * provider across a signature change, since its answer has to come from the host's current values
 * on each call.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"

namespace manual_pattern_test {
namespace {

using Pages = std::vector<TWManualModeDisplayConfiguration::Page>;
// Multiplying this by the steps of a bar does not fit into 64 bits, so the cases using it require
// the count to be limited before such a product is formed.
constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();

// Says which length the host holds. In the first-use case nothing is stored at all, and the layout
// depends on the host signature alone.
enum class Stored { firstUse, bars, steps };

struct LayoutCase {
    const char* name;
    std::optional<TWTimeSignature> hostSignature;
    Stored stored;
    std::int64_t count;
    Pages pages;
    std::int64_t stride;
};

// n pages of 16 steps, one after another.
Pages sixteens(int n) {
    Pages pages;
    // A page is its number of steps followed by its first position, so the third page is {16, 32}.
    for (int i = 0; i < n; ++i) pages.push_back({16, 16 * i});
    return pages;
}

// Long bars are split: 5/4 has 20 steps and becomes 12 + 8, 7/4 has 28 and becomes 16 + 12. First
// use fills at most four pages, so 5/4 shows two bars although a third would still end at step 60.
// Steps are cut into sixteens with a shorter last page, 20 giving 16 + 4, and stop at position 64.
// Surplus bars instead keep their pages, with no steps and starting at 64.
const LayoutCase layoutCases[] = {
    {"4/4, three bars", TWTimeSignature{4, 4}, Stored::bars, 3, sixteens(3), 4},
    {"3/4, four bars", TWTimeSignature{3, 4}, Stored::bars, 4, {{12, 0}, {12, 12}, {12, 24}, {12, 36}}, 4},
    {"5/4, two bars", TWTimeSignature{5, 4}, Stored::bars, 2, {{12, 0}, {8, 12}, {12, 20}, {8, 32}}, 4},
    {"7/8, one bar", TWTimeSignature{7, 8}, Stored::bars, 1, {{14, 0}}, 2},
    {"7/4, one bar", TWTimeSignature{7, 4}, Stored::bars, 1, {{16, 0}, {12, 16}}, 4},
    {"9/4, one bar of three pages", TWTimeSignature{9, 4}, Stored::bars, 1, {{12, 0}, {12, 12}, {12, 24}}, 4},
    {"4/4, five bars: pages past the fourth are empty", TWTimeSignature{4, 4}, Stored::bars, 5,
     {{16, 0}, {16, 16}, {16, 32}, {16, 48}, {0, 64}}, 4},
    {"4/4, a huge bar count counts as 64", TWTimeSignature{4, 4}, Stored::bars, int64Max,
     [] { Pages p = sixteens(4); p.resize(64, {0, 64}); return p; }(), 4},
    {"bars, negative count", TWTimeSignature{4, 4}, Stored::bars, -2, {}, 4},
    {"steps, 20", TWTimeSignature{4, 4}, Stored::steps, 20, {{16, 0}, {4, 16}}, 0},
    {"steps, 64", TWTimeSignature{4, 4}, Stored::steps, 64, sixteens(4), 0},
    {"steps, 0", TWTimeSignature{4, 4}, Stored::steps, 0, {}, 0},
    {"steps, negative", TWTimeSignature{4, 4}, Stored::steps, -5, {}, 0},
    {"steps, 1", TWTimeSignature{4, 4}, Stored::steps, 1, {{1, 0}}, 0},
    {"steps past the pattern stop at position 64", TWTimeSignature{4, 4}, Stored::steps, 70, sixteens(4), 0},
    {"steps, the largest count", TWTimeSignature{4, 4}, Stored::steps, int64Max, sixteens(4), 0},
    {"steps without a host signature", std::nullopt, Stored::steps, 20, {{16, 0}, {4, 16}}, 0},
    {"first use under 4/4", TWTimeSignature{4, 4}, Stored::firstUse, 0, sixteens(4), 4},
    {"first use under 7/8", TWTimeSignature{7, 8}, Stored::firstUse, 0, {{14, 0}, {14, 14}, {14, 28}, {14, 42}}, 2},
    {"first use under 5/4", TWTimeSignature{5, 4}, Stored::firstUse, 0, {{12, 0}, {8, 12}, {12, 20}, {8, 32}}, 4},
    {"first use without a host signature", std::nullopt, Stored::firstUse, 0, {}, 0},
};

TEST(TWManualModeProductionDisplayConfigurationProvider, laysTheLengthOutAsPages) {
    for (const auto& c : layoutCases) {
        ManualHost fixture;
        // The stored signature is the host's, so a bars length stays in bars.
        const auto stored = c.hostSignature.value_or(TWTimeSignature{4, 4});
        if (c.stored == Stored::bars) fixture.storeUsed(true, true, 16, c.count, stored.numerator, stored.denominator);
        // The flag is off here and on for bars. The layout follows the length and not whether
        // manual mode is enabled.
        if (c.stored == Stored::steps) fixture.storeUsed(false, false, c.count, 1, stored.numerator, stored.denominator);
        fixture.host->setTimeSignature(c.hostSignature);
        const TWManualModeProductionDisplayConfigurationProvider provider(fixture.manual, fixture.signatures);
        const auto configuration = provider.displayConfiguration();
        EXPECT_EQ(configuration.pages, c.pages) << c.name;
        EXPECT_EQ(configuration.stride, c.stride) << c.name;
    }
}

TEST(TWManualModeProductionDisplayConfigurationProvider, followsTheHostOnEveryCall) {
    ManualHost fixture;
    fixture.storeUsed(true, true, 48, 3);
    const TWManualModeProductionDisplayConfigurationProvider provider(fixture.manual, fixture.signatures);
    // The page count is 3 before and after the change, so the count alone could not show it. The
    // comparison below takes in the stride as well, which drops from 4 to 0 once the length is
    // read as 48 steps.
    EXPECT_EQ(provider.displayConfiguration().pages.size(), 3u);
    // Under another signature the stored bars read as the stored step count.
    fixture.host->setTimeSignature(TWTimeSignature{3, 4});
    EXPECT_EQ(provider.displayConfiguration(), (TWManualModeDisplayConfiguration{sixteens(3), 0}));
}

} // namespace
} // namespace manual_pattern_test
