#pragma once
// One segment of a segmented control.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "base/Bundle.hpp"

namespace ZRTonewrightUI {

struct TWSegmentedControlItem {
    // The image of a segment: a named system symbol, or an image by name from a resource bundle.
    struct Glyph {
        struct SystemImage {
            std::string name;
            friend bool operator==(const SystemImage&, const SystemImage&) = default;
        };
        struct Custom {
            std::string name;
            std::optional<base::Bundle> bundle;
            friend bool operator==(const Custom&, const Custom&) = default;
        };

        static Glyph systemImage(std::string name) { return {SystemImage{std::move(name)}}; }
        static Glyph custom(std::string name, std::optional<base::Bundle> bundle = std::nullopt) {
            return {Custom{std::move(name), std::move(bundle)}};
        }

        std::variant<SystemImage, Custom> value;
        friend bool operator==(const Glyph&, const Glyph&) = default;
    };

    std::string title; // may be empty when the segment shows only its glyph
    std::optional<Glyph> glyph; // absent: a text-only segment
    std::string hintcardIdentifier;
    std::string accessibilityIdentifier;
    friend bool operator==(const TWSegmentedControlItem&, const TWSegmentedControlItem&) = default;
};

} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWSegmentedControlItem> {
    std::size_t operator()(const ZRTonewrightUI::TWSegmentedControlItem& item) const noexcept;
};
