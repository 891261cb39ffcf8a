/*
 * Gives each test one sample host, a signature provider made over it and a manual mode data source
 * that uses both. A test puts the region's state into the host, works through manual and inspects
 * the host afterwards; the destructor then fails the test if an edit fault was recorded.
 */
#pragma once
// The sample host with the manual pattern's data source over it, as the manual page wires them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TWParameterIDs.hpp"
#include "host/SampleHost.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"

namespace manual_pattern_test {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using Calls = std::vector<std::string>;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;

inline std::string id(std::string_view parameterID) { return std::string(parameterID); }

struct ManualHost {
    ManualHost()
        : host(std::make_shared<SampleDatasource>()),
          signatures(std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
              host, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>())),
          manual(TWProductionManualModeDatasource::make(host, signatures)) {}
    ~ManualHost() { EXPECT_EQ(host->editFaults(), Calls{}) << "the manual pattern never opens an edit"; }
    // A copy would share the same host through its pointer, and both destructors would check the
    // one ledger.
    ManualHost(const ManualHost&) = delete;
    ManualHost& operator=(const ManualHost&) = delete;

    // A region that used manual mode under the given stored signature.
    void storeUsed(bool enabled, bool isBars, std::int64_t steps, std::int64_t bars, std::int64_t numerator = 4,
                   std::int64_t denominator = 4) {
        // Uses store() and not setValue(), so preparing the region adds nothing to the call log
        // and announces nothing. Without the last two arguments the signature is 4/4.
        host->store(id(Common::manualModeEnabled), enabled);
        host->store(id(Common::manualModeIsBars), isBars);
        host->store(id(Common::manualModeStepsCount), steps);
        host->store(id(Common::manualModeBarsCount), bars);
        host->store(id(Common::manualModeNominator), numerator);
        host->store(id(Common::manualModeDenominator), denominator);
    }

    // Members are initialised in this order, and manual needs the two before it, so host has to
    // stay first and manual last.
    std::shared_ptr<SampleDatasource> host;
    std::shared_ptr<TWManualModeProductionCurrentSignatureConfigurationProvider> signatures;
    std::shared_ptr<TWProductionManualModeDatasource> manual;
};

} // namespace manual_pattern_test
