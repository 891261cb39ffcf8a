#pragma once
// The current pattern length laid out as pages of the 64-step lane pattern.

#include <cstdint>
#include <memory>
#include <vector>

#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"

namespace ZRTonewrightUI {

struct TWManualModeDisplayConfiguration {
    struct Page {
        std::int64_t numberOfSteps = 0;
        std::int64_t bitPatternOffset = 0;
        friend bool operator==(const Page&, const Page&) = default;
    };
    std::vector<Page> pages;
    // Steps per visual group of a lane; 0 draws no groups.
    std::int64_t stride = 0;
    friend bool operator==(const TWManualModeDisplayConfiguration&, const TWManualModeDisplayConfiguration&) = default;
};

class TWManualModeDisplayConfigurationProvider {
public:
    virtual ~TWManualModeDisplayConfigurationProvider() = default;
    virtual TWManualModeDisplayConfiguration displayConfiguration() const = 0;
};

// Computed afresh from the host on every call.
class TWManualModeProductionDisplayConfigurationProvider : public TWManualModeDisplayConfigurationProvider {
public:
    TWManualModeProductionDisplayConfigurationProvider(
        std::shared_ptr<const TWManualModeDatasource> manualModeDatasource,
        std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider);

    TWManualModeDisplayConfiguration displayConfiguration() const override;
    virtual std::vector<TWManualModeDisplayConfiguration::Page> pagesForBars(std::int64_t bars) const;

    // The lane pattern never has more steps than this.
    static constexpr std::int64_t patternLength = 64;

private:
    std::shared_ptr<const TWManualModeDatasource> manualModeDatasource_;
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider_;
};

} // namespace ZRTonewrightUI
