/*
 * Lays the pattern out as consecutive pages, each with a step count and an offset into the lane
 * pattern. The data source's state picks the path: first use shows the longest bar layout the
 * signature allows, steps mode cuts the count into pages of 16, and bars mode takes page sizes
 * from the signature. Page offsets are running sums, so pages adjoin without gaps.
 */
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"

#include <algorithm>
#include <utility>

namespace ZRTonewrightUI {

namespace {
constexpr std::int64_t stepsPerPage = 16;

// One page per started 16 steps, none past the end of the lane pattern.
std::vector<TWManualModeDisplayConfiguration::Page> pagesForSteps(std::int64_t steps) {
    // 20 steps give a page of 16 at offset 0 and one of 4 at offset 16. 80 steps stop after offset
    // 48, so four full pages end exactly at 64. A count of 0 or less gives no pages.
    std::vector<TWManualModeDisplayConfiguration::Page> pages;
    for (std::int64_t offset = 0; offset < steps && offset < TWManualModeProductionDisplayConfigurationProvider::patternLength;
         offset += stepsPerPage) {
        pages.push_back({std::min(stepsPerPage, steps - offset), offset});
    }
    return pages;
}
} // namespace

TWManualModeProductionDisplayConfigurationProvider::TWManualModeProductionDisplayConfigurationProvider(
    std::shared_ptr<const TWManualModeDatasource> manualModeDatasource,
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider)
    : manualModeDatasource_(std::move(manualModeDatasource)),
      currentSignatureConfigurationProvider_(std::move(currentSignatureConfigurationProvider)) {}

TWManualModeDisplayConfiguration TWManualModeProductionDisplayConfigurationProvider::displayConfiguration() const {
    const auto state = manualModeDatasource_->state();
    // The payload is absent only in first use, when no length has been chosen yet.
    if (!state.stepsOrBar) {
        const auto maximumBars = currentSignatureConfigurationProvider_->currentConfiguration().maximumBars;
        return {pagesForBars(maximumBars), currentSignatureConfigurationProvider_->currentConfiguration().stepsGrouping};
    }
    if (state.stepsOrBar->kind == TWManualModeDatasourceState::StepsOrBars::Kind::stepsMode) {
        // A free step count has no bars to follow, so the stride is 0.
        return {pagesForSteps(state.stepsOrBar->count), 0};
    }
    auto pages = pagesForBars(state.stepsOrBar->count);
    return {std::move(pages), currentSignatureConfigurationProvider_->currentConfiguration().stepsGrouping};
}

std::vector<TWManualModeDisplayConfiguration::Page> TWManualModeProductionDisplayConfigurationProvider::pagesForBars(
    std::int64_t bars) const {
    const auto configuration = currentSignatureConfigurationProvider_->currentConfiguration();
    // A bar count past 64 counts as 64, which keeps the page count small and the product in range.
    const std::int64_t pageCount = configuration.pagesPerBar * std::min<std::int64_t>(bars, patternLength);
    std::vector<TWManualModeDisplayConfiguration::Page> pages;
    std::int64_t offset = 0;
    for (std::int64_t index = 0; index < pageCount; ++index) {
        // The index runs on across bars and does not restart in each one. With 2 pages per bar and
        // 12 steps on each page, 2 bars give offsets 0, 12, 24 and 36.
        const auto steps = configuration.stepsPerPage(index);
        pages.push_back({steps, offset});
        offset += steps;
    }
    return pages;
}

} // namespace ZRTonewrightUI
