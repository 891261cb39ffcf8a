#pragma once
// The step grid of a time signature: a step is a sixteenth note, a pattern has at most 64 steps
// shown in at most four pages of at most 16 steps.

#include <cstdint>
#include <memory>

namespace ZRTonewrightUI {

class TonewrightUIDatasource;

struct TWManualModeSignatureConfiguration {
    std::int64_t stepsPerBar = 0;
    std::int64_t stepsGrouping = 0;
    std::int64_t maximumBars = 0;
    std::int64_t pagesPerBar = 0;
    std::int64_t stepsPerPage1 = 0;
    std::int64_t stepsPerPage2 = 0;
    std::int64_t stepsPerPage3 = 0;
    std::int64_t stepsPerPage4 = 0;

    // Pages 0 to 3; 0 for any other index.
    std::int64_t stepsPerPage(std::int64_t index) const;
    // Never more bars than the signature allows.
    std::int64_t numberOfSteps(std::int64_t bars) const;
    std::int64_t maximumNumberOfPages() const { return maximumBars * pagesPerBar; }

    friend bool operator==(const TWManualModeSignatureConfiguration&,
                           const TWManualModeSignatureConfiguration&) = default;
};

class TWManualModeSignatureConfigurationProvider {
public:
    virtual ~TWManualModeSignatureConfigurationProvider() = default;
    // The zero configuration for a signature the table does not know.
    virtual TWManualModeSignatureConfiguration configuration(std::int64_t numerator,
                                                             std::int64_t denominator) const = 0;
};

struct TWProductionManualModeSignatureConfigurationProvider final : TWManualModeSignatureConfigurationProvider {
    TWManualModeSignatureConfiguration configuration(std::int64_t numerator, std::int64_t denominator) const override;
};

class TWManualModeCurrentSignatureConfigurationProvider {
public:
    virtual ~TWManualModeCurrentSignatureConfigurationProvider() = default;
    virtual TWManualModeSignatureConfiguration currentConfiguration() const = 0;
};

// Reads the host's signature on every call, so a change there shows at the next call.
struct TWManualModeProductionCurrentSignatureConfigurationProvider final
    : TWManualModeCurrentSignatureConfigurationProvider {
    TWManualModeProductionCurrentSignatureConfigurationProvider(
        std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<const TWManualModeSignatureConfigurationProvider> signatureConfigurationProvider);

    TWManualModeSignatureConfiguration currentConfiguration() const override;

    std::shared_ptr<TonewrightUIDatasource> datasource;
    std::shared_ptr<const TWManualModeSignatureConfigurationProvider> signatureConfigurationProvider;
};

} // namespace ZRTonewrightUI
