#pragma once
// The electric bass's character-dependent choices: the melody options the character offers, the
// title of its pickup-hits toggle, the two additional controls it names and whether it offers
// muting. Nothing is kept: each member reads the current character afresh.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

struct TWElectricBassStrategyFactory {
    // One additional control: its title, the parameter it writes and its two identifiers.
    struct AdditionalControlConfiguration {
        std::string title;
        std::string parameterID;
        std::string accessibilityIdentifier;
        std::string hintcardIdentifier;

        friend bool operator==(const AdditionalControlConfiguration&, const AdditionalControlConfiguration&) = default;
    };
    // The controls a character may add, by the raw texts it names them with.
    enum class AdditionalControl : std::uint8_t { doubleStops, buzzTrills, bluesyness, layBackSyncopes };

    std::shared_ptr<TonewrightUIDatasource> datasource;

    // The character's known options in its own order; unknown texts are left out.
    std::vector<TWMenuPickerItem> melodyItems() const;
    std::vector<TWMenuPickerItem> octavesItems() const;
    std::vector<TWMenuPickerItem> phrasingItems() const;
    // Offered unless the character says it is disabled.
    bool isMutingEnabled() const;
    std::string pickupHitsLabel() const;

    static AdditionalControlConfiguration additionalControlConfiguration(AdditionalControl control);
    // None when the value under the key names no control.
    std::optional<AdditionalControlConfiguration> additionalControlConfiguration(std::string_view key) const;
    std::optional<AdditionalControlConfiguration> additionalControl1Configuration() const;
    std::optional<AdditionalControlConfiguration> additionalControl2Configuration() const;
};

} // namespace ZRTonewrightUI
